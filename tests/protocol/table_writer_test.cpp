/*
 * Checks the text written for a table of times and amplitudes in each format: separators, decimal
 * mark, header, byte order mark and line ends. Most cases feed two lists of texts through
 * SeriesRows into writeTable and compare the whole result. The later tests go below that, to the
 * cells that build a piece of text and to the writer that hands a table on piece by piece, whose
 * joined pieces must equal the table written at once.
 */
#include "protocol/loading_protocol.h"
#include "protocol/series_rows.h"
#include "protocol/table_cells.h"
#include "protocol/table_writer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using protocol::defaultTableOptions;
using protocol::SeriesRows;
using protocol::TableFormat;
using protocol::TableOptions;
using protocol::writeTable;
using Texts = std::vector<std::string>;

// The UTF-8 byte order mark. Cases add it to the expected text only where the format and its
// options call for one.
const std::string kBom = "\xEF\xBB\xBF";

// Makes a new row source for each table, since writing reads the rows through to the end.
std::string tableOf(const Texts &times, const Texts &amplitudes, const TableOptions &options)
{
    SeriesRows rows(times, amplitudes);
    return writeTable(rows, options);
}

struct FormatCase {
    const char *name;
    // When given as a list, the two flags after the format are the header and then the byte order
    // mark.
    TableOptions options;
    Texts times;
    Texts amplitudes;
    std::string table;
};

class TableFormats : public testing::TestWithParam<FormatCase>
{
};

TEST_P(TableFormats, WriteTheRowsInTheFormat)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(tableOf(c.times, c.amplitudes, c.options), c.table);
}

const Texts kTimes{"0", "1", "2"};
// One fewer than the times, so the third row has an empty amplitude: "2," in CSV and an empty line
// where only values are written.
const Texts kShorterAmplitudes{"0.00", "-10.50"};

// The times decide the number of rows: a missing amplitude leaves an empty cell, and amplitudes
// beyond the last time are dropped. With a decimal comma the separator becomes a semicolon, so
// "-10.50" can be written as "-10,50" without splitting the cell. The function at the end turns
// each case's name into the test's name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableFormats,
    testing::Values(
        FormatCase{"CsvFileDefault", defaultTableOptions(TableFormat::Csv), kTimes,
                   kShorterAmplitudes, kBom + "时间,幅值\r\n0,0.00\r\n1,-10.50\r\n2,\r\n"},
        FormatCase{"CsvWithoutHeaderOrMark",
                   {TableFormat::Csv, false, false},
                   kTimes,
                   kShorterAmplitudes,
                   "0,0.00\r\n1,-10.50\r\n2,\r\n"},
        FormatCase{"CommaDecimalFileDefault", defaultTableOptions(TableFormat::CsvCommaDecimal),
                   kTimes, kShorterAmplitudes, kBom + "时间;幅值\r\n0;0,00\r\n1;-10,50\r\n2;\r\n"},
        FormatCase{"CommaDecimalWithoutMark",
                   {TableFormat::CsvCommaDecimal, true, false},
                   {"0", "1"},
                   {"1234567.25", "0.00"},
                   "时间;幅值\r\n0;1234567,25\r\n1;0,00\r\n"},
        FormatCase{"TsvDefaultHasNoHeader", defaultTableOptions(TableFormat::Tsv), kTimes,
                   kShorterAmplitudes, "0\t0.00\r\n1\t-10.50\r\n2\t\r\n"},
        FormatCase{"TsvNeverHasAMark",
                   {TableFormat::Tsv, true, true},
                   kTimes,
                   kShorterAmplitudes,
                   "时间\t幅值\r\n0\t0.00\r\n1\t-10.50\r\n2\t\r\n"},
        FormatCase{"ValuesAreTheAmplitudesAlone", defaultTableOptions(TableFormat::Values), kTimes,
                   kShorterAmplitudes, "0.00\r\n-10.50\r\n\r\n"},
        FormatCase{"ValuesNeverHaveAHeaderOrAMark",
                   {TableFormat::Values, true, true},
                   kTimes,
                   kShorterAmplitudes,
                   "0.00\r\n-10.50\r\n\r\n"},
        FormatCase{"AmplitudesPastTheLastTimeHaveNoRow",
                   {TableFormat::Csv, false, false},
                   {"0"},
                   {"0.00", "0.70", "-0.70"},
                   "0,0.00\r\n"},
        FormatCase{"NoRowsLeavesTheStart",
                   defaultTableOptions(TableFormat::Csv),
                   {},
                   {},
                   kBom + "时间,幅值\r\n"}),
    [](const testing::TestParamInfo<FormatCase> &param) { return std::string(param.param.name); });

TEST(TableOfAProtocol, DefaultsWithAndWithoutZero)
{
    // Ten levels from 10 to 100, two cycles each and four rows a cycle, make 80 rows after the one
    // at zero. That is why the table ends at time 80.
    const auto withZero = protocol::generateProtocol({2, 10, 100, protocol::ZeroOption::WithZero});
    const std::string csv =
        tableOf(withZero.times, withZero.amplitudes, defaultTableOptions(TableFormat::Csv));
    const std::string start = kBom + "时间,幅值\r\n0,0.00\r\n1,10.00\r\n2,0.00\r\n3,-10.00\r\n";
    // Starts with a line end so that 78 is matched as a whole cell and not as the tail of a longer
    // number.
    const std::string end = "\r\n78,0.00\r\n79,-100.00\r\n80,0.00\r\n";
    EXPECT_EQ(csv.substr(0, start.size()), start);
    EXPECT_EQ(csv.substr(csv.size() - end.size()), end);

    const auto withoutZero =
        protocol::generateProtocol({2, 10, 100, protocol::ZeroOption::WithoutZero});
    const std::string commaDecimal = tableOf(withoutZero.times, withoutZero.amplitudes,
                                             {TableFormat::CsvCommaDecimal, false, false});
    // Without zeros the signal goes straight from 10 to -10 and back.
    const std::string rows = "0;0,00\r\n1;10,00\r\n2;-10,00\r\n3;10,00\r\n";
    EXPECT_EQ(commaDecimal.substr(0, rows.size()), rows);
}

TEST(TableOfAProtocol, EveryTimeRowIsWrittenWhenTheAmplitudesEndFirst)
{
    // The final amplitude is below one step: times 0 to 4, one amplitude.
    const auto protocol = protocol::generateProtocol({2, 10, 5, protocol::ZeroOption::WithZero});
    EXPECT_EQ(tableOf(protocol.times, protocol.amplitudes, defaultTableOptions(TableFormat::Tsv)),
              "0\t0.00\r\n1\t\r\n2\t\r\n3\t\r\n4\t\r\n");
}

TEST(TableWriterPieces, CellsFollowWhatThePieceHolds)
{
    // The header is already in the piece before the first cell is added, as the expected text
    // shows.
    protocol::TableCells cells({TableFormat::CsvCommaDecimal, true, false}, 64);
    cells.text("7");
    cells.text("-0.25");
    cells.endRow();
    // An integer with a count of decimals: -125 with 3 is -0.125.
    cells.units(-125, 3);
    // An empty cell still gets its separator, so the row keeps two columns.
    cells.text("");
    cells.endRow();
    // The double nearest to 2.675 lies slightly below it, and rounding that binary value would
    // give 2.67. The expected 2,68 requires rounding the decimal as written.
    cells.decimals(2.675, 2);
    // 1e20 is beyond the range of a 64-bit integer, so the digits cannot come from a conversion to
    // one.
    cells.decimals(1e20, 1);
    cells.endRow();
    EXPECT_EQ(cells.piece(), "时间;幅值\r\n7;-0,25\r\n-0,125;\r\n2,68;100000000000000000000,0\r\n");
}

TEST(TableWriterPieces, PiecesOfAnySizeMakeTheSameTable)
{
    const auto generated = protocol::generateProtocol({3, 0.5, 40, protocol::ZeroOption::WithZero});
    for (const auto format : {TableFormat::Csv, TableFormat::Values}) {
        const TableOptions options = defaultTableOptions(format);
        const std::string whole = tableOf(generated.times, generated.amplitudes, options);
        // From a single byte, which each piece reaches at once, to sizes that take in many rows.
        for (const std::size_t pieceBytes : {1, 7, 100, 4096}) {
            // A writer uses up its rows, so each size starts from a new source.
            SeriesRows rows(generated.times, generated.amplitudes);
            protocol::TableWriter writer(rows, options, pieceBytes);
            std::string joined;
            std::vector<std::size_t> sizes;
            // An empty piece marks the end of the table.
            for (std::string_view piece = writer.nextPiece(); !piece.empty();
                 piece = writer.nextPiece()) {
                joined += piece;
                sizes.push_back(piece.size());
            }
            EXPECT_EQ(joined, whole) << pieceBytes << " " << static_cast<int>(format);
            // The header is not counted as a row, so both formats give the same number.
            EXPECT_EQ(writer.rowsWritten(), static_cast<std::int64_t>(generated.times.size()));
            // Every piece but the last is full: no more pieces are handed on than need be.
            sizes.pop_back();
            for (const std::size_t size : sizes) {
                EXPECT_GE(size, pieceBytes);
            }
        }
    }
}

} // namespace
