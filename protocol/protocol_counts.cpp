#include "protocol/protocol_counts.h"

#include <cmath>

namespace protocol {
namespace {

double wholeIterations(double limit)
{
    return limit >= 1 ? std::floor(limit) : 0;
}

} // namespace

double linearLevelCount(double step, double finalAmplitude)
{
    return wholeIterations(finalAmplitude / step);
}

ProtocolCounts countsFor(const ProtocolInputs &inputs)
{
    ProtocolCounts c{};
    c.pointsPerCycle = pointsPerCycle(inputs.zeroOption); // never asked for Unrecognised
    // The order of operations is part of the result: it decides where inexact decimals land.
    c.timeLimit = c.pointsPerCycle * inputs.cycleCount * inputs.finalAmplitude / inputs.step;
    c.levelLimit = inputs.finalAmplitude / inputs.step;
    c.wholeLevels = linearLevelCount(inputs.step, inputs.finalAmplitude);
    c.wholeCycles = wholeIterations(inputs.cycleCount);
    c.timeRows = 1 + wholeIterations(c.timeLimit);
    // With no whole cycle the level loop adds nothing, however many levels there are.
    c.amplitudeRows = c.wholeCycles == 0 || c.wholeLevels == 0
                          ? 1
                          : 1 + c.pointsPerCycle * c.wholeCycles * c.wholeLevels;
    return c;
}

std::optional<ProtocolRefusal> refusalFor(const ProtocolCounts &counts, std::uint64_t maxRows)
{
    if (!std::isfinite(counts.timeLimit) || !std::isfinite(counts.levelLimit)) {
        return ProtocolRefusal::NotFinite;
    }
    const auto limit = static_cast<double>(maxRows);
    if (counts.timeRows > limit || counts.amplitudeRows > limit) {
        return ProtocolRefusal::TooManyRows;
    }
    return std::nullopt;
}

} // namespace protocol
