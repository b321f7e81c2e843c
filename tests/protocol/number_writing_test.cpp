#include "protocol/number_writing.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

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

} // namespace
