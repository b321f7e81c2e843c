/*
 * Runs the number readers, the number writers and the table writer under a C locale whose decimal
 * mark is a comma, and expects the same results as under a point. The fixture switches the locale
 * of the whole process and puts it back, so other tests in the same program are not affected.
 */
#include "protocol/loading_protocol.h"
#include "protocol/number_reading.h"
#include "protocol/number_writing.h"
#include "protocol/series_rows.h"
#include "protocol/table_writer.h"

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
        // A null locale only asks for the current name. The text it points to may be overwritten
        // by the next setlocale call, hence the copy into a string.
        m_previous = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, COMMA_LOCALE), nullptr) << "locale " << COMMA_LOCALE;
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    // GoogleTest calls this even when an assertion in SetUp fails, so m_previous has to be set
    // before the first assertion there.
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

TEST_F(CommaDecimalLocale, TablesKeepTheirOwnDecimalMarks)
{
    EXPECT_EQ(protocol::parsePositiveNumber("2.5"), 2.5);
    EXPECT_FALSE(protocol::parsePositiveNumber("2,5"));
    const auto generated =
        protocol::generateProtocol({1, 0.5, 0.5, protocol::ZeroOption::WithoutZero});
    for (const auto &[format, table] :
         {std::pair{protocol::TableFormat::Csv, "0,0.00\r\n1,0.50\r\n2,-0.50\r\n"},
          std::pair{protocol::TableFormat::CsvCommaDecimal, "0;0,00\r\n1;0,50\r\n2;-0,50\r\n"},
          std::pair{protocol::TableFormat::Tsv, "0\t0.00\r\n1\t0.50\r\n2\t-0.50\r\n"}}) {
        protocol::SeriesRows rows(generated.times, generated.amplitudes);
        EXPECT_EQ(protocol::writeTable(rows, {format, false, false}), table);
    }
}

} // namespace
