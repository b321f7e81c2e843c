#pragma once

#include "protocol/exact_decimal.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace protocol {

// A linear ladder's levels step x k for k = 1, 2, ... while step x k <= final, counted on the
// decimals the texts are read as, so that a final amplitude a whole number of steps away is the
// last level however binary rounds the quotient.
struct DecimalLevels {
    ExactDecimal step;
    std::uint64_t count = 0;

    // Level k, from 1 to count, as written: the step's mantissa x k, which decimalLevels made sure
    // fits, with its exponent.
    ExactDecimal level(std::uint64_t k) const { return {step.mantissa * k, step.exponent}; }
};

// The levels of the texts, each read as parseLeadingNumber reads it; nothing when either text is
// no exact decimal (exactDecimalOf), the step is 0, or the last level's mantissa would not fit.
std::optional<DecimalLevels> decimalLevels(std::string_view stepText, std::string_view finalText);

} // namespace protocol
