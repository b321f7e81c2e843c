/*
 * Turns the inputs into the two complete series, or tells why they are refused. Both paths rest on
 * countsFor() and refusalFor(), here directly and in generateProtocol() through LadderSteps.
 */
#include "protocol/loading_protocol.h"

#include "protocol/ladder_steps.h"
#include "protocol/protocol_counts.h"

namespace protocol {

int pointsPerCycle(ZeroOption zeroOption)
{
    switch (zeroOption) {
    case ZeroOption::WithZero:
        return 4;
    case ZeroOption::WithoutZero:
        return 2;
    case ZeroOption::Unrecognised:
        break;
    }
    return 0;
}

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

std::optional<ProtocolRefusal> protocolRefusal(const ProtocolInputs &inputs, std::uint64_t maxRows)
{
    if (inputs.zeroOption == ZeroOption::Unrecognised) {
        // No refusal is not a promise of rows: an unrecognised option passes here, yet
        // generateProtocol() gives an empty protocol for it.
        return std::nullopt;
    }
    return refusalFor(countsFor(inputs), maxRows);
}

LoadingProtocol generateProtocol(const ProtocolInputs &inputs)
{
    LadderSteps steps(inputs, kMaxProtocolRows);
    LoadingProtocol protocol;
    std::string text;
    protocol.times.reserve(steps.timeCount());
    // The series are drained one after the other, which works because LadderSteps counts them
    // separately; push_back copies the text, so one buffer serves both.
    while (steps.nextTime(text)) {
        protocol.times.push_back(text);
    }
    protocol.amplitudes.reserve(steps.amplitudeCount());
    while (steps.nextAmplitude(text)) {
        protocol.amplitudes.push_back(text);
    }
    return protocol;
}

} // namespace protocol
