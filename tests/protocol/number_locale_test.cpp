#include "number_reading.h"
#include "number_writing.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// Qt programs take their C locale from the environment; a comma decimal must change nothing.
class CommaDecimalLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, COMMA_LOCALE), nullptr) << "locale " << COMMA_LOCALE;
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }

private:
    std::string m_previous;
};

TEST_F(CommaDecimalLocale, ReadsAndWritesWithAPoint)
{
    EXPECT_EQ(protocol::parseLeadingNumber("1.5"), 1.5);
    EXPECT_EQ(protocol::parseLeadingNumber("1,5"), 1.0);
    EXPECT_EQ(protocol::parseLeadingNumber("2.5e-1"), 0.25);
    EXPECT_EQ(protocol::writeTwoDecimals(-12.345), "-12.35");
    EXPECT_EQ(protocol::writeTwoDecimals(1234567.5), "1234567.50");
}

} // namespace
