#pragma once

#include <string>

namespace protocol {

// The two number patterns of the protocol's columns. Halves round away from zero, judged on the
// value's 15-significant-digit decimal form, so that 2.675 and 1.005 round up as typed. The decimal
// point is always "." and there is no grouping. The value must be finite.

// Pattern "0": a whole number, "-" before negatives.
std::string writeWhole(double value);

// Pattern "0.00": at least one integer digit, ".", two decimals, "-" before negatives; a value that
// rounds to zero is written without a sign.
std::string writeTwoDecimals(double value);

} // namespace protocol
