#include "number_writing.h"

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

} // namespace
