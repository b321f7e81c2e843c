#include "protocol/input_check.h"

#include "protocol/number_reading.h"

namespace protocol {

bool isPositiveNumberText(std::string_view text)
{
    return !text.empty() && parseLeadingNumber(text) > 0.0;
}

bool inputsPassCheck(std::string_view step, std::string_view cycleCount,
                     std::string_view finalAmplitude)
{
    // Every text is tested, as the user sees one verdict for all three.
    const bool stepOk = isPositiveNumberText(step);
    const bool cyclesOk = isPositiveNumberText(cycleCount);
    const bool finalOk = isPositiveNumberText(finalAmplitude);
    return stepOk && cyclesOk && finalOk;
}

} // namespace protocol
