/*
 * Works out how many decimals a plan's amplitudes need. Each stage passes through take(), which
 * tests its amplitude and then a separate negative one with unwritten(); in auto mode each
 * accepted amplitude can only raise the running number of decimals, so decimals() is final once
 * every stage is in.
 */
#include "protocol/amplitude_decimals.h"

#include "protocol/number_writing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

namespace protocol {

int decimalsToKeep(double amplitude)
{
    // Written as a negation so that NaN gives 0 decimals as well.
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
    // 0.00375 is written 3.75000e-03: the last kept digit is at index 3, giving 2 fraction digits,
    // and 2 + 3 makes 5 decimals. 37.5 is 3.75000e+01, so 2 - 1 makes 1.
    const int fractionDigits =
        lastDigit == 0 || mantissa[lastDigit] == '.' ? 0 : static_cast<int>(lastDigit) - 1;
    const int exponent = std::atoi(std::string(text.substr(exponentMark + 1)).c_str());
    return std::max(0, fractionDigits - exponent);
}

PlanDecimals::PlanDecimals(std::optional<int> chosen)
    : m_chosen(chosen)
{}

std::optional<UnwrittenAmplitude> PlanDecimals::take(const Stage &stage)
{
    if (auto problem = unwritten(stage.amplitude, false)) {
        return problem;
    }
    // A negative amplitude left out is the amplitude, already taken.
    if (stage.negativeAmplitude && *stage.negativeAmplitude > 0) {
        return unwritten(*stage.negativeAmplitude, true);
    }
    return std::nullopt;
}

std::optional<UnwrittenAmplitude> PlanDecimals::unwritten(double amplitude, bool negative)
{
    if (m_chosen) {
        // Chosen decimals may round an amplitude; it is refused only when nothing but 0 is left.
        if (unitsAsWritten(amplitude, *m_chosen) != 0) {
            return std::nullopt;
        }
        return UnwrittenAmplitude{amplitude, negative, *m_chosen, decimalsToKeep(amplitude)};
    }
    const int needed = decimalsToKeep(amplitude);
    if (needed > kMaxDecimals) {
        return UnwrittenAmplitude{amplitude, negative, kMaxDecimals, needed};
    }
    m_autoDecimals = std::max(m_autoDecimals, needed);
    return std::nullopt;
}

} // namespace protocol
