#pragma once

#include <string_view>

namespace protocol {

// A text is a usable input when it is not empty and reads as a number greater than 0.
bool isPositiveNumberText(std::string_view text);

// The check the three numeric inputs must pass before anything is generated.
bool inputsPassCheck(std::string_view step, std::string_view cycleCount,
                     std::string_view finalAmplitude);

} // namespace protocol
