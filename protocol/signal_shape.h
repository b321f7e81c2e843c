#pragma once

#include "protocol/signal_options.h"

#include <cstdint>

namespace protocol {

// The command over one segment from `from` to `to` (units of the last amplitude decimal), at
// the fraction u (0 to 1) of the segment's time. `quarterWaves` is a plan with returns to zero:
// its sine runs a quarter wave between 0 and a peak, and a half-cosine otherwise.
double shapedValue(SignalShape shape, bool quarterWaves, std::int64_t from, std::int64_t to,
                   double u);

// The fraction of the segment's time at which the command has covered the fraction s (0 to 1)
// of its travel: the inverse of shapedValue.
double shapedTime(SignalShape shape, bool quarterWaves, std::int64_t from, std::int64_t to,
                  double s);

// The triangle's value at step j of n exactly, rounded half away from zero to a whole unit.
std::int64_t stepValue(std::int64_t from, std::int64_t to, std::int64_t j, std::int64_t n);

// The peak speed and acceleration of a segment of `travel` (any unit) over `seconds`, in that
// unit per second and per second squared; no acceleration for straight segments.
double peakSpeed(SignalShape shape, double travel, double seconds);
double peakAcceleration(SignalShape shape, bool quarterWaves, std::int64_t from, std::int64_t to,
                        double travel, double seconds);

} // namespace protocol
