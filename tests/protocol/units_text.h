#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

// Counts of a last decimal place written out on their own terms, to check the writers against.

// 10 to the exponent, for exponents 0 to 18.
inline std::int64_t powerOfTen(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// A count of the last of `decimals` places through std::to_chars: the digits, zeros in front up
// to one integer digit, the point put in.
inline std::string unitsByToChars(std::int64_t units, int decimals, char point)
{
    std::array<char, 24> buffer{};
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string digits(buffer.data(),
                       std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr);
    if (static_cast<int>(digits.size()) <= decimals) {
        digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, point);
    }
    return (units < 0 ? "-" : "") + digits;
}
