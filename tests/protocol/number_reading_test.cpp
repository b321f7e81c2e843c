/*
 * Pins down three readers of decimal text that differ in strictness. parseLeadingNumber takes what
 * it can from the start and falls back to 0, parseWholeNumber gives nothing unless the entire text
 * is one number, and parsePositiveNumber also demands a finite value above 0. Many texts appear in
 * more than one table, so a change to shared number syntax shows up in several suites.
 */
#include "protocol/number_reading.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

struct Reading {
    const char *text;
    double value;
};

class ParseLeadingNumber : public testing::TestWithParam<Reading>
{
};

TEST_P(ParseLeadingNumber, ReadsTheNumberAtTheStart)
{
    const Reading reading = GetParam();
    // The comparison is exact, with no tolerance: the reader must give the same double as the
    // compiler does for the literal.
    EXPECT_EQ(protocol::parseLeadingNumber(reading.text), reading.value)
        << '"' << reading.text << '"';
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Blanks are skipped even between digits, so "1 0" is 10. An exponent without digits is dropped,
// so "1e+" is 1, and "0x10" stops at the x and gives 0. The exponent must be combined with the
// digits before the range is judged: 0.000001e309 is 1e303, although 1e309 alone would overflow.
// Exponents too long for an integer type still have to end at 0 or infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseLeadingNumber,
    testing::Values(Reading{"12", 12}, Reading{"12abc", 12}, Reading{"1e1", 10}, Reading{".5", 0.5},
                    Reading{"5.", 5}, Reading{"1 0", 10}, Reading{" \t1\n0 ", 10},
                    Reading{"-5", -5}, Reading{"+3", 3}, Reading{"-.25", -0.25}, Reading{"1,5", 1},
                    Reading{"2.5E-1", 0.25}, Reading{"1e", 1}, Reading{"1e+", 1}, Reading{"1ex", 1},
                    Reading{"0x10", 0}, Reading{"&H10", 0}, Reading{"abc", 0}, Reading{"", 0},
                    Reading{" ", 0}, Reading{".", 0}, Reading{"-", 0}, Reading{"+.e5", 0},
                    Reading{"inf", 0}, Reading{"nan", 0},
                    Reading{"\xef\xbc\x91\xef\xbc\x90", 0}, // full-width digits
                    Reading{"1e999", kInfinity}, Reading{"-1e999", -kInfinity},
                    Reading{"0.000001e309", 1e303}, Reading{"1e-999", 0},
                    Reading{"123456789e-999999999999999999999", 0},
                    Reading{"1e99999999999999999999999", kInfinity}, Reading{"1.5\r", 1.5}));

TEST(ParseLeadingNumberLimits, HugeDigitStringsOverflowToInfinity)
{
    // 400 nines are about 1e400, past the largest double (about 1.8e308); 1e-401 below is under
    // the smallest one and becomes 0.
    EXPECT_EQ(protocol::parseLeadingNumber(std::string(400, '9')), kInfinity);
    EXPECT_EQ(protocol::parseLeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(ParseLeadingNumberLimits, ReadsAMegabyteOfBlanksAndDigits)
{
    // The single digit sits in the middle of 1,048,576 characters, so the blanks on both sides
    // must be passed over.
    std::string text(1 << 20, ' ');
    text[text.size() / 2] = '7';
    EXPECT_EQ(protocol::parseLeadingNumber(text), 7.0);
}

struct WholeText {
    const char *text;
    std::optional<double> value;
};

class ParseWholeNumber : public testing::TestWithParam<WholeText>
{
};

TEST_P(ParseWholeNumber, ReadsOnlyTextsThatAreOneNumber)
{
    EXPECT_EQ(protocol::parseWholeNumber(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

// Here blanks are not skipped, and no number is an empty optional rather than 0. Range is not
// judged: 1e999 is accepted as infinity and 1e-999 as 0, both of which parsePositiveNumber
// rejects.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseWholeNumber,
    testing::Values(WholeText{"12", 12}, WholeText{"-1.5", -1.5}, WholeText{"+3", 3},
                    WholeText{".5", 0.5}, WholeText{"5.", 5}, WholeText{"2.5E-1", 0.25},
                    WholeText{"1e-05", 1e-05}, WholeText{"1e999", kInfinity},
                    WholeText{"1e-999", 0}, WholeText{"", std::nullopt},
                    WholeText{" 1", std::nullopt}, WholeText{"1 ", std::nullopt},
                    WholeText{"1,5", std::nullopt}, WholeText{"12abc", std::nullopt},
                    WholeText{"1e", std::nullopt}, WholeText{"1e+", std::nullopt},
                    WholeText{".", std::nullopt}, WholeText{"-", std::nullopt},
                    WholeText{"inf", std::nullopt}, WholeText{"nan", std::nullopt},
                    WholeText{"0x10", std::nullopt}, WholeText{"1.5\r", std::nullopt}));

} // namespace

namespace {

struct StrictReading {
    const char *text;
    std::optional<double> value;
};

class ParsePositiveNumber : public testing::TestWithParam<StrictReading>
{
};

TEST_P(ParsePositiveNumber, TakesOnlyAWholeFinitePositiveDecimal)
{
    const StrictReading reading = GetParam();
    EXPECT_EQ(protocol::parsePositiveNumber(reading.text), reading.value)
        << '"' << reading.text << '"';
}

// The value is judged after conversion as well as the text: 1e-999 is well formed but underflows
// to 0, and 1e999 overflows, so both are refused, while 1e308 still fits. One leading plus is
// allowed, a second sign is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePositiveNumber,
    testing::Values(StrictReading{"2", 2}, StrictReading{"0.5", 0.5}, StrictReading{".5", 0.5},
                    StrictReading{"5.", 5}, StrictReading{"+3", 3}, StrictReading{"1e3", 1000},
                    StrictReading{"2.5E-1", 0.25}, StrictReading{"1e+2", 100},
                    StrictReading{"1e308", 1e308}, StrictReading{"abc", std::nullopt},
                    StrictReading{"12abc", std::nullopt}, StrictReading{"0", std::nullopt},
                    StrictReading{"0.0e5", std::nullopt}, StrictReading{"-5", std::nullopt},
                    StrictReading{"-0", std::nullopt}, StrictReading{"inf", std::nullopt},
                    StrictReading{"infinity", std::nullopt}, StrictReading{"nan", std::nullopt},
                    StrictReading{"1e999", std::nullopt}, StrictReading{"1e-999", std::nullopt},
                    StrictReading{"", std::nullopt}, StrictReading{" 5", std::nullopt},
                    StrictReading{"5 ", std::nullopt}, StrictReading{"1 0", std::nullopt},
                    StrictReading{"1,5", std::nullopt}, StrictReading{"0x10", std::nullopt},
                    StrictReading{"1e", std::nullopt}, StrictReading{"+-1", std::nullopt},
                    StrictReading{"++1", std::nullopt}, StrictReading{".", std::nullopt},
                    StrictReading{"+", std::nullopt}));

} // namespace
