/*
 * Counts a linear ladder's levels in exact decimals.
 */
#include "protocol/decimal_levels.h"

namespace protocol {

std::optional<DecimalLevels> decimalLevels(std::string_view stepText, std::string_view finalText)
{
    const std::optional<ExactDecimal> step = exactDecimalOf(stepText);
    const std::optional<ExactDecimal> finalAmplitude = exactDecimalOf(finalText);
    if (!step || !finalAmplitude) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> count = wholeUnitsIn(*finalAmplitude, *step);
    // Proving that the last level's mantissa fits covers every smaller k, so level() can multiply
    // unchecked.
    if (!count || !multiplied(*step, *count)) {
        return std::nullopt;
    }
    return DecimalLevels{*step, *count};
}

} // namespace protocol
