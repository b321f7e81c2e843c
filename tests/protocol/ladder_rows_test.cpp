#include "protocol/ladder_rows.h"
#include "protocol/loading_protocol.h"
#include "protocol/plan_summary.h"
#include "protocol/series_rows.h"
#include "protocol/table_writer.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using protocol::LadderRows;
using protocol::ProtocolInputs;
using protocol::RowSource;
using protocol::TableRow;
using protocol::ZeroOption;

// Drains the source, which is used up afterwards; a second pass needs a new object.
std::vector<TableRow> allRows(RowSource &rows)
{
    std::vector<TableRow> collected;
    TableRow row;
    while (rows.next(row)) {
        collected.push_back(row);
    }
    return collected;
}

std::string describe(const ProtocolInputs &inputs)
{
    std::ostringstream text;
    // 17 significant digits identify a double exactly, so a failing case can be reproduced from
    // the message.
    text.precision(17);
    text << "N=" << inputs.cycleCount << " s=" << inputs.step << " A=" << inputs.finalAmplitude
         << (inputs.zeroOption == ZeroOption::WithZero ? " 是" : " 否");
    return text.str();
}

// Row for row what the window lists for the same inputs: each time with its amplitude, or none.
void expectWindowRows(const ProtocolInputs &inputs)
{
    const protocol::LoadingProtocol generated = protocol::generateProtocol(inputs);
    protocol::SeriesRows listed(generated.times, generated.amplitudes);
    LadderRows streamed(inputs);
    const std::vector<TableRow> expected = allRows(listed);
    const std::vector<TableRow> actual = allRows(streamed);
    ASSERT_EQ(actual.size(), expected.size()) << describe(inputs);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i].time, expected[i].time) << describe(inputs) << " row " << i;
        ASSERT_EQ(actual[i].amplitude, expected[i].amplitude) << describe(inputs) << " row " << i;
    }
    // Written straight into the table, the rows are the same bytes in every format.
    for (const auto format : {protocol::TableFormat::Csv, protocol::TableFormat::CsvCommaDecimal,
                              protocol::TableFormat::Tsv}) {
        const protocol::TableOptions options = protocol::defaultTableOptions(format);
        protocol::SeriesRows listedAgain(generated.times, generated.amplitudes);
        LadderRows written(inputs);
        ASSERT_EQ(protocol::writeTable(written, options),
                  protocol::writeTable(listedAgain, options))
            << describe(inputs);
    }
}

TEST(LadderRows, AgreeWithTheGeneratedSeriesOverASpreadOfInputs)
{
    // Whole and fractional cycles, steps and finals whose quotients land just under or over a
    // whole number, finals below one step, and inputs over the row limit (no rows at all).
    const double cycles[] = {0.5, 1, 1.5, 2, 3, 7.25, 13, 100};
    const double steps[] = {0.001, 0.01, 0.1, 0.125, 0.3, 0.7, 1, 2.5, 10, 33.3};
    const double finals[] = {0.3, 0.7, 1, 1.2, 5, 10, 37.7, 100, 1000};
    // 8 x 10 x 9 x 2 = 1440 combinations. The largest, 100 cycles up to 1000 in steps of 0.001, is
    // far over the limit, and both sides must then be empty.
    for (const double n : cycles) {
        for (const double s : steps) {
            for (const double a : finals) {
                for (const ZeroOption zero : {ZeroOption::WithZero, ZeroOption::WithoutZero}) {
                    expectWindowRows({n, s, a, zero});
                }
            }
        }
    }
}

TEST(LadderRows, DropTheAmplitudesPastTheLastTime)
{
    // 3 x 0.7 / 0.7 is just under 3, so T = 5 while the level loop makes 7 amplitudes.
    const ProtocolInputs inputs{3, 0.7, 0.7, ZeroOption::WithoutZero};
    const auto generated = protocol::generateProtocol(inputs);
    // Guards the premise: if rounding ever gave both series the same length, this case would no
    // longer test the cut.
    ASSERT_GT(generated.amplitudes.size(), generated.times.size());
    expectWindowRows(inputs);
    LadderRows rows(inputs);
    const auto streamed = allRows(rows);
    // The times 0 to 5 make six rows, so the seventh amplitude has no row.
    ASSERT_EQ(streamed.size(), 6U);
    EXPECT_EQ(streamed.back().time, "5");
    EXPECT_EQ(streamed.back().amplitude, "0.70");
}

TEST(LadderRows, OverTheWindowLimitWithALargerBound)
{
    // T = 32768: one row more than the window lists.
    const ProtocolInputs inputs{16384, 1, 1, ZeroOption::WithoutZero};
    LadderRows windowRows(inputs);
    TableRow row;
    EXPECT_FALSE(windowRows.next(row));

    LadderRows rows(inputs, protocol::kMaxPlanRows);
    std::size_t count = 0;
    TableRow last;
    while (rows.next(row)) {
        ++count;
        last = row;
    }
    EXPECT_EQ(count, 32769U);
    EXPECT_EQ(last.time, "32768");
    EXPECT_EQ(last.amplitude, "-1.00");
}

TEST(LadderRows, NoRowsForInputsThatGiveNoProtocol)
{
    const ProtocolInputs refused[] = {
        {2, 10, 100, ZeroOption::Unrecognised},
        {2, 10, std::numeric_limits<double>::infinity(), ZeroOption::WithZero},
        {1e308, 10, 100, ZeroOption::WithoutZero},
    };
    for (const ProtocolInputs &inputs : refused) {
        // With the largest possible bound, a refusal cannot come from the row limit and must come
        // from the inputs themselves, such as 1e308 cycles, whose product overflows.
        LadderRows rows(inputs, std::numeric_limits<std::uint64_t>::max());
        TableRow row;
        EXPECT_FALSE(rows.next(row)) << describe(inputs);
    }
}

TEST(ProtocolRefusalBound, TheRowLimitIsAParameter)
{
    // The command line's bound, 100,000,000. T = 2 x N: 99,999,999 gives exactly kBound times,
    // 100,000,000 one more.
    constexpr std::uint64_t kBound = protocol::kMaxPlanRows;
    EXPECT_FALSE(protocol::protocolRefusal({49'999'999.5, 1, 1, ZeroOption::WithoutZero}, kBound));
    EXPECT_EQ(protocol::protocolRefusal({50'000'000, 1, 1, ZeroOption::WithoutZero}, kBound),
              protocol::ProtocolRefusal::TooManyRows);
    EXPECT_EQ(protocol::protocolRefusal({16384, 1, 1, ZeroOption::WithoutZero}),
              protocol::ProtocolRefusal::TooManyRows);
    EXPECT_EQ(protocol::protocolRefusal({2, 1e-308, 1e10, ZeroOption::WithZero}, kBound),
              protocol::ProtocolRefusal::NotFinite);
}

} // namespace
