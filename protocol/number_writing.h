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

// Pattern "0" followed by `decimals` decimals (0 to 9), as writeTwoDecimals otherwise: the
// amplitudes and the seconds of plans.
std::string writeDecimals(double value, int decimals);
void writeDecimals(double value, int decimals, std::string &text);

// A whole count of the last of `decimals` places (0 to 9) in the same pattern: -125 with 2 decimals
// is "-1.25", as writeDecimals writes the value it stands for.
void writeUnits(std::int64_t units, int decimals, std::string &text);

// The value writeDecimals writes, as a whole number of its last place ("-1.25" with 2 decimals is
// -125). The scaled magnitude must be below 1e18 so that the count fits.
std::int64_t unitsAsWritten(double value, int decimals);
std::int64_t hundredthsAsWritten(double value);

// The double nearest the value's 15-significant-digit form: a level worked out from a factor or a
// ratio without the last bits the arithmetic leaves (0.7 x 3 is 2.1, not 2.0999999999999996).
double withFifteenDigits(double value);
// The double nearest the value rounded to `digits` significant digits (1 to 17).
double withSignificantDigits(double value, int digits);

// The value in fixed notation with the fewest digits that read back to the same double.
std::string writeShortest(double value);

} // namespace protocol
