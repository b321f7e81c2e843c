#pragma once

#include "protocol/loading_protocol.h"

#include <cstdint>
#include <optional>

namespace protocol {

// The series' lengths, worked out from the loop bounds instead of by running the loops: times run
// t = 1, 2, ... while t <= T, levels k = 1, 2, ... while k <= L, cycles c = 1, 2, ... while c <= N.
struct ProtocolCounts {
    double pointsPerCycle; // 4 with a return to zero after each peak, else 2
    double timeLimit;      // T
    double levelLimit;     // L
    double wholeLevels;    // levels generated
    double wholeCycles;    // cycles per level
    double timeRows;
    double amplitudeRows;
};

// Levels k = 1, 2, ... while k <= final / step, in binary floating point: the single ladder's
// count, which the plan's linear ladder also takes when its texts are no exact decimals.
double linearLevelCount(double step, double finalAmplitude);

// The inputs' zero option must be recognised.
ProtocolCounts countsFor(const ProtocolInputs &inputs);

// Why these counts give no protocol when a series may hold at most maxRows rows.
std::optional<ProtocolRefusal> refusalFor(const ProtocolCounts &counts, std::uint64_t maxRows);

} // namespace protocol
