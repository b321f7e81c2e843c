#include "loading_protocol.h"

#include "number_writing.h"

#include <cmath>

namespace protocol {
namespace {

// The series' lengths, worked out from the loop bounds instead of by running the loops: times run
// t = 1, 2, ... while t <= T, levels k = 1, 2, ... while k <= L, cycles c = 1, 2, ... while c <= N.
struct Counts {
    double timeLimit;   // T
    double levelLimit;  // L
    double wholeLevels; // levels generated
    double wholeCycles; // cycles per level
    double timeRows;
    double amplitudeRows;
};

double wholeIterations(double limit)
{
    return limit >= 1 ? std::floor(limit) : 0;
}

Counts countsFor(const ProtocolInputs &in)
{
    const double pointsPerCycle = in.zeroOption == ZeroOption::WithZero ? 4 : 2;
    Counts c{};
    // The order of operations is part of the result: it decides where inexact decimals land.
    c.timeLimit = pointsPerCycle * in.cycleCount * in.finalAmplitude / in.step;
    c.levelLimit = in.finalAmplitude / in.step;
    c.wholeLevels = wholeIterations(c.levelLimit);
    c.wholeCycles = wholeIterations(in.cycleCount);
    c.timeRows = 1 + wholeIterations(c.timeLimit);
    // With no whole cycle the level loop adds nothing, however many levels there are.
    c.amplitudeRows = c.wholeCycles == 0 || c.wholeLevels == 0
                          ? 1
                          : 1 + pointsPerCycle * c.wholeCycles * c.wholeLevels;
    return c;
}

std::optional<ProtocolRefusal> refusalFor(const Counts &counts)
{
    if (!std::isfinite(counts.timeLimit) || !std::isfinite(counts.levelLimit)) {
        return ProtocolRefusal::NotFinite;
    }
    if (counts.timeRows > kMaxProtocolRows || counts.amplitudeRows > kMaxProtocolRows) {
        return ProtocolRefusal::TooManyRows;
    }
    return std::nullopt;
}

} // namespace

ZeroOption zeroOptionFromText(std::string_view text)
{
    if (text == "是") {
        return ZeroOption::WithZero;
    }
    if (text == "否") {
        return ZeroOption::WithoutZero;
    }
    return ZeroOption::Unrecognised;
}

std::optional<ProtocolRefusal> protocolRefusal(const ProtocolInputs &inputs)
{
    if (inputs.zeroOption == ZeroOption::Unrecognised) {
        return std::nullopt;
    }
    return refusalFor(countsFor(inputs));
}

LoadingProtocol generateProtocol(const ProtocolInputs &inputs)
{
    LoadingProtocol protocol;
    if (inputs.zeroOption == ZeroOption::Unrecognised) {
        return protocol;
    }
    const Counts counts = countsFor(inputs);
    if (refusalFor(counts)) {
        return protocol;
    }
    const auto timeRows = static_cast<std::size_t>(counts.timeRows);
    const auto amplitudeRows = static_cast<std::size_t>(counts.amplitudeRows);

    protocol.times.reserve(timeRows);
    protocol.times.push_back("0");
    for (std::size_t t = 1; t < timeRows; ++t) {
        protocol.times.push_back(writeWhole(static_cast<double>(t)));
    }

    protocol.amplitudes.reserve(amplitudeRows);
    protocol.amplitudes.push_back("0.00");
    if (amplitudeRows > 1) {
        const auto levels = static_cast<int>(counts.wholeLevels);
        const auto cycles = static_cast<int>(counts.wholeCycles);
        for (int level = 1; level <= levels; ++level) {
            const double peak = inputs.step * level;
            const std::string positive = writeTwoDecimals(peak);
            const std::string negative = writeTwoDecimals(-peak);
            for (int cycle = 1; cycle <= cycles; ++cycle) {
                protocol.amplitudes.push_back(positive);
                if (inputs.zeroOption == ZeroOption::WithZero) {
                    protocol.amplitudes.push_back("0.00");
                }
                protocol.amplitudes.push_back(negative);
                if (inputs.zeroOption == ZeroOption::WithZero) {
                    protocol.amplitudes.push_back("0.00");
                }
            }
        }
    }
    return protocol;
}

} // namespace protocol
