/*
 * Checks the writing of doubles and integer counts as decimal text. The texts expected of doubles
 * follow one rule: take the value's 15 significant digits, round those half away from zero at the
 * last decimal, and give a result of zero no minus sign. Tables of fixed values pin the rule down
 * first; then byTheRule works it out on the digit text, and generated values are written both ways
 * and compared. The last test holds table cells to the same texts, with a comma for the point
 * where the format has one.
 */
#include "protocol/number_writing.h"
#include "protocol/table_cells.h"
#include "units_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct Writing {
    double value;
    const char *twoDecimals;
    const char *whole;
};

class NumberPatterns : public testing::TestWithParam<Writing>
{
};

TEST_P(NumberPatterns, WriteBothPatterns)
{
    const Writing writing = GetParam();
    EXPECT_EQ(protocol::writeTwoDecimals(writing.value), writing.twoDecimals) << writing.value;
    EXPECT_EQ(protocol::writeWhole(writing.value), writing.whole) << writing.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberPatterns,
    testing::Values(Writing{0, "0.00", "0"}, Writing{-0.0, "0.00", "0"}, Writing{0.5, "0.50", "1"},
                    Writing{-0.5, "-0.50", "-1"}, Writing{1.5, "1.50", "2"},
                    Writing{2.5, "2.50", "3"}, Writing{-100, "-100.00", "-100"},
                    Writing{1000, "1000.00", "1000"}, Writing{32767, "32767.00", "32767"},
                    Writing{0.125, "0.13", "0"}, Writing{-0.125, "-0.13", "0"},
                    Writing{2.675, "2.68", "3"}, Writing{1.005, "1.01", "1"},
                    Writing{9.995, "10.00", "10"}, Writing{99.5, "99.50", "100"},
                    Writing{0.004, "0.00", "0"}, Writing{-0.004, "0.00", "0"},
                    Writing{0.005, "0.01", "0"}, Writing{-0.005, "-0.01", "0"},
                    Writing{0.1 * 3, "0.30", "0"}, Writing{1e-300, "0.00", "0"},
                    Writing{123456.785, "123456.79", "123457"},
                    Writing{std::nextafter(2.675, 0.0), "2.68", "3"},
                    Writing{1e20, "100000000000000000000.00", "100000000000000000000"},
                    // Around 1e15 whole numbers stop being their own 15-digit form.
                    Writing{999999999999999, "999999999999999.00", "999999999999999"},
                    Writing{-999999999999999, "-999999999999999.00", "-999999999999999"},
                    Writing{1234567890123456, "1234567890123460.00", "1234567890123460"}));

TEST(NumberPatternsLimits, LargeValuesAreWrittenInFullFromTheirFifteenDigitForm)
{
    // 1e300 has no exact double, so the stored value written in full would show other digits than
    // these zeros. In the same way -1.5e100 is 15 followed by 99 zeros.
    EXPECT_EQ(protocol::writeTwoDecimals(1e300), "1" + std::string(300, '0') + ".00");
    EXPECT_EQ(protocol::writeWhole(-1.5e100), "-15" + std::string(99, '0'));
}

struct Seconds {
    double value;
    const char *threeDecimals;
};

class SecondsPattern : public testing::TestWithParam<Seconds>
{
};

TEST_P(SecondsPattern, WritesThreeDecimals)
{
    EXPECT_EQ(protocol::writeDecimals(GetParam().value, 3), GetParam().threeDecimals)
        << GetParam().value;
}

// The 15 digits decide at the large end: 99999999999.9995 has exactly 15, so its half carries
// through every 9, while 1e15 + 0.5 would need 17, so its half is lost.
INSTANTIATE_TEST_SUITE_P(Values, SecondsPattern,
                         testing::Values(Seconds{0, "0.000"}, Seconds{-0.0, "0.000"},
                                         Seconds{1.5, "1.500"}, Seconds{0.0005, "0.001"},
                                         Seconds{-0.0005, "-0.001"}, Seconds{0.0004999, "0.000"},
                                         Seconds{-0.0004, "0.000"}, Seconds{2.0005, "2.001"},
                                         Seconds{1.0 / 3, "0.333"}, Seconds{2.0 / 3, "0.667"},
                                         Seconds{0.1 * 3, "0.300"}, Seconds{9.9995, "10.000"},
                                         Seconds{4054054.054054054, "4054054.054"},
                                         Seconds{92.5e-3 * 3, "0.278"},
                                         // A half in 15 digits, the binary value just either
                                         // side of it, rounds up.
                                         Seconds{std::nextafter(2.0005, 0.0), "2.001"},
                                         Seconds{std::nextafter(2.0005, 3.0), "2.001"},
                                         Seconds{99999999999.9995, "100000000000.000"},
                                         Seconds{1e15 + 0.5, "1000000000000000.000"}));

struct Hundredths {
    double value;
    std::int64_t hundredths;
};

class HundredthsAsWritten : public testing::TestWithParam<Hundredths>
{
};

// The count must be the written text without its point, for whatever the text rounds.
TEST_P(HundredthsAsWritten, MatchTheWrittenText)
{
    const Hundredths h = GetParam();
    EXPECT_EQ(protocol::hundredthsAsWritten(h.value), h.hundredths) << h.value;
    std::string digits = protocol::writeTwoDecimals(h.value);
    // Without its point the text is the count itself: "-1.25" becomes "-125", and "0.00" becomes
    // "000", which reads as 0.
    digits.erase(digits.find('.'), 1);
    EXPECT_EQ(std::stoll(digits), h.hundredths) << h.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, HundredthsAsWritten,
    testing::Values(Hundredths{0, 0}, Hundredths{0.004, 0}, Hundredths{-0.004, 0},
                    Hundredths{0.005, 1}, Hundredths{-0.005, -1}, Hundredths{0.125, 13},
                    Hundredths{-1.25, -125}, Hundredths{2.675, 268}, Hundredths{1.005, 101},
                    Hundredths{9.995, 1000}, Hundredths{1e-300, 0}, Hundredths{1e8, 10'000'000'000},
                    Hundredths{123456.785, 12'345'679}, Hundredths{9e13, 9'000'000'000'000'000}));

// Differential checks of the quick ways against the rule worked out on its own terms.

// The rounding rule with nothing of the writer's: the value's 15 significant digits from
// std::to_chars, then the digit text cut at the last decimal and rounded half up by hand.
std::string byTheRule(double value, int decimals)
{
    // One digit before the point and 14 after it make 15. The value must be finite, as the text of
    // an infinity has no exponent to find.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buffer.data(), written.ptr);
    const std::size_t mark = text.find('e');
    // Leaves out the point at index 1: 2.675 gives 267500000000000, and with exponent 0 and two
    // decimals the shift is -12.
    std::string digits = text.substr(0, 1) + text.substr(2, mark - 2);
    // The value is digits x 10^shift in units of the last decimal.
    const int shift = std::stoi(text.substr(mark + 1)) - 14 + decimals;
    // No digit lies past the last decimal, so there is nothing to round and zeros fill the rest:
    // 1e20 with two decimals gets 8 of them.
    if (shift >= 0) {
        digits.append(static_cast<std::size_t>(shift), '0');
    } else if (-shift > 15) {
        // With a shift of -16 or less the value is under a tenth of the last decimal's unit and
        // rounds to zero. At -15 the first digit still decides: 0.005 with two decimals keeps no
        // digits and rounds up to 1.
        digits = "0";
    } else {
        const std::size_t kept = digits.size() - static_cast<std::size_t>(-shift);
        const bool up = digits[kept] >= '5';
        // The added zero takes a carry out of the top digit: 9.995 with two decimals keeps 999,
        // which goes from 0999 to 1000 and so to 10.00.
        digits = "0" + digits.substr(0, kept);
        for (std::size_t at = digits.size(); up && at-- > 0;) {
            digits[at] = digits[at] == '9' ? '0' : static_cast<char>(digits[at] + 1);
            if (digits[at] != '0') {
                break;
            }
        }
    }
    // In a text of zeros the search finds nothing and returns npos, which std::min turns into the
    // length, so the text is emptied. An empty text then stands for zero, which takes no sign.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    const bool zero = digits.empty();
    // At least one digit must stand before the point: 1 with two decimals becomes 001 and then
    // 0.01, and an empty text ends as 0.00.
    if (static_cast<int>(digits.size()) <= decimals) {
        digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return (value < 0 && !zero ? "-" : "") + digits;
}

// Counts at every digit count and either side of each power of ten, the extremes, and random
// counts of random lengths.
std::vector<std::int64_t> unitCounts()
{
    std::vector<std::int64_t> counts{0, std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min()};
    // Stops at 18 because 2 x 10^18 - 1 still fits in a signed 64-bit count and 10^19 does not.
    for (int digits = 0; digits <= 18; ++digits) {
        const std::int64_t power = powerOfTen(digits);
        for (const std::int64_t count : {power - 1, power, power + 1, 2 * power - 1}) {
            counts.push_back(count);
            counts.push_back(-count);
        }
    }
    std::mt19937_64 random(22);
    for (int i = 0; i < 20'000; ++i) {
        // The length is drawn first, since counts drawn evenly up to 10^18 would nearly all have
        // 17 or 18 digits.
        const int digits = std::uniform_int_distribution<int>(1, 18)(random);
        const auto limit = static_cast<std::int64_t>(std::pow(10.0, digits));
        const std::int64_t count = std::uniform_int_distribution<std::int64_t>(0, limit)(random);
        counts.push_back(random() % 2 == 0 ? count : -count);
    }
    return counts;
}

TEST(UnitsText, AgreesWithToCharsForEveryCountAndDecimals)
{
    for (const std::int64_t units : unitCounts()) {
        for (int decimals = 0; decimals <= 9; ++decimals) {
            for (const char point : {'.', ','}) {
                // Past its room nothing is touched.
                std::array<char, 2 * protocol::kUnitsRoom> buffer{};
                // The second half of the buffer must still hold these marks afterwards, which
                // shows up a write past kUnitsRoom.
                buffer.fill('#');
                const char *const end = protocol::writeUnits(units, decimals, point, buffer.data());
                ASSERT_EQ(std::string(static_cast<const char *>(buffer.data()), end),
                          unitsByToChars(units, decimals, point))
                    << units << " " << decimals;
                ASSERT_TRUE(std::all_of(buffer.begin() + protocol::kUnitsRoom, buffer.end(),
                                        [](char c) { return c == '#'; }))
                    << units << " " << decimals;
            }
        }
    }
}

// Values of every size, halves of each last decimal in 15 digits and the doubles either side of
// them, and random bit patterns.
std::vector<double> valuesToWrite()
{
    std::vector<double> values{0, -0.0, 2.675, 1.005, 9.995, 0.125, 1e-300, 1e300, 4.5e15};
    std::mt19937_64 random(2027);
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int i = 0; i < 20'000; ++i) {
        const int exponent = std::uniform_int_distribution<int>(-12, 19)(random);
        const double value = mantissa(random) * std::pow(10.0, exponent);
        values.push_back(random() % 2 == 0 ? value : -value);
    }
    for (int i = 0; i < 20'000; ++i) {
        const int decimals = std::uniform_int_distribution<int>(0, 9)(random);
        // A count of up to 14 digits and the 5 of its half fit in the 15 digits that decide the
        // rounding. With 9 decimals the upper bound is still 5, so the range is never empty.
        const int digits = std::uniform_int_distribution<int>(1, 14 - decimals)(random);
        const auto count = std::uniform_int_distribution<std::int64_t>(
            0, static_cast<std::int64_t>(std::pow(10.0, digits)))(random);
        // A count of 267 with two decimals gives 2.675, halfway between 2.67 and 2.68.
        const double half = (static_cast<double>(count) + 0.5) / std::pow(10.0, decimals);
        values.insert(values.end(),
                      {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), -half});
    }
    for (int i = 0; i < 5'000; ++i) {
        const double bits = std::bit_cast<double>(random());
        // Random bits can spell an infinity or a NaN, which have no digits for byTheRule to round.
        if (std::isfinite(bits)) {
            values.push_back(bits);
        }
    }
    return values;
}

TEST(DecimalsByTheRule, EveryValueIsWrittenAsTheRuleSays)
{
    for (const double value : valuesToWrite()) {
        ASSERT_EQ(protocol::writeWhole(value), byTheRule(value, 0)) << value;
        for (int decimals = 0; decimals <= 9; ++decimals) {
            const std::string written = protocol::writeDecimals(value, decimals);
            ASSERT_EQ(written, byTheRule(value, decimals)) << value << " " << decimals;
            // The quick count, where there is one, is the text's.
            if (const auto units = protocol::quickUnits(value, decimals)) {
                ASSERT_EQ(unitsByToChars(*units, decimals, '.'), written)
                    << value << " " << decimals;
            }
        }
    }
}

// A table's number cells are the texts writeDecimals writes, the decimal mark as the format has
// it, whichever way each takes.
TEST(DecimalsByTheRule, TableCellsWriteTheSameTexts)
{
    const std::vector<double> values = valuesToWrite();
    for (const auto format : {protocol::TableFormat::Csv, protocol::TableFormat::CsvCommaDecimal}) {
        protocol::TableCells cells({format, false, false}, 4096);
        std::string expected;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double value = values[i];
            // The decimals follow the index, so the values take turns at 0 to 9 decimals instead
            // of each being written with all ten.
            const int decimals = static_cast<int>(i % 10);
            cells.decimals(value, decimals);
            cells.endRow();
            std::string text = protocol::writeDecimals(value, decimals);
            if (format == protocol::TableFormat::CsvCommaDecimal) {
                std::replace(text.begin(), text.end(), '.', ',');
            }
            expected += text + "\r\n";
        }
        // Comparing the whole text at once also covers the order of the rows and the line end
        // after each cell.
        EXPECT_EQ(cells.piece(), expected);
    }
}

} // namespace
