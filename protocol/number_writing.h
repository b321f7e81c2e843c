#pragma once

#include <cstdint>
#include <string>

namespace protocol {

// The two number patterns of the protocol's columns. Halves round away from zero, judged on the
// value's 15-significant-digit decimal form, so that 2.675 and 1.005 round up as typed. The decimal
// point is always "." and there is no grouping. The value must be finite.

// Pattern "0": a whole number, "-" before negatives.
std::string writeWhole(double value);
// The same into `text`, replacing what it held: a text reused from row to row needs no new memory.
void writeWhole(double value, std::string &text);

// Pattern "0.00": at least one integer digit, ".", two decimals, "-" before negatives; a value that
// rounds to zero is written without a sign.
std::string writeTwoDecimals(double value);

// Pattern "0.000", for seconds: as writeTwoDecimals with three decimals.
std::string writeThreeDecimals(double value);
void writeThreeDecimals(double value, std::string &text);

// The value writeTwoDecimals writes, as a whole number of hundredths ("-1.25" is -125). The
// magnitude must be below 1e16 so that the count fits.
std::int64_t hundredthsAsWritten(double value);

} // namespace protocol
