#include "protocol/amplitude_decimals.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

namespace protocol {

int decimalsToKeep(double amplitude)
{
    if (!(amplitude > 0)) {
        return 0;
    }
    // d.ddddde±x: the digits after the point that are not trailing zeros, shifted by the exponent.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), amplitude,
                                       std::chars_format::scientific, kKeptSignificantDigits - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t exponentMark = text.find('e');
    const std::string_view mantissa = text.substr(0, exponentMark);
    const std::size_t lastDigit = mantissa.find_last_not_of('0');
    const int fractionDigits =
        lastDigit == 0 || mantissa[lastDigit] == '.' ? 0 : static_cast<int>(lastDigit) - 1;
    const int exponent = std::atoi(std::string(text.substr(exponentMark + 1)).c_str());
    return std::max(0, fractionDigits - exponent);
}

int planDecimals(const LoadingPlan &plan)
{
    if (plan.decimals) {
        return *plan.decimals;
    }
    int decimals = kFewestAutoDecimals;
    for (const Stage &stage : plan.stages) {
        decimals =
            std::max({decimals, decimalsToKeep(stage.amplitude), decimalsToKeep(stage.negative())});
        if (decimals >= kMaxDecimals) {
            return kMaxDecimals;
        }
    }
    return decimals;
}

} // namespace protocol
