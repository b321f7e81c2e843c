#pragma once

#include "protocol/loading_plan.h"

#include <array>
#include <cstdint>
#include <optional>

namespace protocol {

// The points of one cycle of a stage, in order: +1 for the positive peak, -1 for the negative
// one, 0 for a return to zero. Fully reversed cycles are a, 0, -a, 0 with returns to zero and
// a, -a without, the negative peak first when pulling first; one-sided cycles (a negative
// amplitude of 0) are a, 0 either way.
struct CycleShape {
    std::array<int, 4> signs{};
    int points = 0;
    int heldPeaks = 0; // the peaks written twice, for a stage with a hold

    // Rows a cycle adds: its points and the second row of each held peak.
    int rows() const { return points + heldPeaks; }
};

// The zero option must be recognised.
CycleShape cycleShape(const Stage &stage, ZeroOption zeroOption, FirstDirection direction);

// Whether a stage holds at its peaks.
bool holds(const Stage &stage);

} // namespace protocol

namespace protocol {

// A point's amplitude as written, in units of the last decimal: the positive peak's, minus the
// negative peak's, or 0.
struct PeakUnits {
    std::int64_t positive = 0;
    std::int64_t negative = 0;

    std::int64_t of(int sign) const { return sign > 0 ? positive : sign < 0 ? -negative : 0; }
};

// The stage's peaks with `decimals` amplitude decimals, as written.
PeakUnits peakUnits(const Stage &stage, int decimals);

// How far a move between two points travels, in their units.
inline std::int64_t travel(std::int64_t from, std::int64_t to)
{
    return to > from ? to - from : from - to;
}

// What a whole stage adds: its segments, the amplitude they travel (in units of the last decimal),
// the shortest travel of one of them, its holds, and the point it ends on. `from` is the point
// before the stage. No path for a stage whose travel does not fit 62 bits.
struct StageTotals {
    std::int64_t segments = 0;
    std::optional<std::int64_t> path;
    std::int64_t shortestSegment = 0;
    std::int64_t holds = 0;
    std::int64_t last = 0;
};

StageTotals stageTotals(const CycleShape &shape, const PeakUnits &peaks, std::int64_t cycles,
                        std::int64_t from);

} // namespace protocol
