/*
 * Pins down how leniently an input text is read: a leading positive number is enough, whatever
 * follows it.
 */
#include "protocol/input_check.h"

#include <gtest/gtest.h>

namespace {

TEST(InputCheck, AcceptsTextsThatReadAsPositiveNumbers)
{
    // "12abc" passes on its 12, and "1e999" passes although it overflows a double.
    for (const char *text : {"12abc", "1e1", ".5", "1 0", "0.001", "1e999"}) {
        EXPECT_TRUE(protocol::isPositiveNumberText(text)) << '"' << text << '"';
    }
}

TEST(InputCheck, RefusesEmptyZeroNegativeAndNonNumbers)
{
    // "1e-999" underflows to zero, and "0x10" counts as the 0 before the x.
    for (const char *text : {"0", "-5", "abc", " ", "", "1e-999", "-1e999", "0x10", "inf"}) {
        EXPECT_FALSE(protocol::isPositiveNumberText(text)) << '"' << text << '"';
    }
}

TEST(InputCheck, OneBadTextFailsTheWholeCheck)
{
    EXPECT_TRUE(protocol::inputsPassCheck("10", "2", "100"));
    EXPECT_FALSE(protocol::inputsPassCheck("0", "2", "100"));
    EXPECT_FALSE(protocol::inputsPassCheck("10", "-2", "100"));
    EXPECT_FALSE(protocol::inputsPassCheck("10", "2", ""));
}

} // namespace
