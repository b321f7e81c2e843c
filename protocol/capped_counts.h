#pragma once

#include <cstdint>
#include <limits>

namespace protocol {

// Counts of rows that may pass 64 bits read as the largest 64-bit value.
inline constexpr std::int64_t kLargestCount = std::numeric_limits<std::int64_t>::max();

// a + b for counts that are not negative, stopping at kLargestCount.
constexpr std::int64_t cappedSum(std::int64_t a, std::int64_t b)
{
    return b > kLargestCount - a ? kLargestCount : a + b;
}

// a x b for counts that are not negative, stopping at kLargestCount.
constexpr std::int64_t cappedProduct(std::int64_t a, std::int64_t b)
{
    return b != 0 && a > kLargestCount / b ? kLargestCount : a * b;
}

} // namespace protocol
