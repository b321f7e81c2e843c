/*
 * Parses decoded plan text with libcsv and builds the stages, stopping at the first problem. read
 * feeds the text in chunks; onCell collects the cells of a line, and onRecordEnd passes them to
 * takeRecord, which treats the first line as the header and later ones as stages. The header fixes
 * m_columns, by which each later cell is understood. Once fail has set m_error, both callbacks do
 * nothing more. The content is moved out at the end and the line state is not reset, so a reader
 * serves one text.
 */
#include "protocol/plan_file_reader.h"

#include "protocol/number_reading.h"
#include "protocol/plan_messages.h"
#include "protocol/stage_values.h"
#include "protocol/text_encoding.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace protocol {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{64} << 10;
// libcsv grows a cell's buffer by a fixed step; its default of 128 bytes makes a cell of megabytes
// cost a quadratic amount of copying. The step starts small, as plans have short cells, and is
// raised to the buffer's size after every chunk, so that a long cell's buffer doubles instead.
constexpr std::size_t kFirstCellGrowthBytes = 256;

const std::string kHeaderExpected = "缺少表头，第一行应为“幅值,循环次数”";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view withoutBlanks(std::string_view cell)
{
    while (!cell.empty() && isBlank(cell.front())) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && isBlank(cell.back())) {
        cell.remove_suffix(1);
    }
    return cell;
}

std::string optionalNames()
{
    std::string names;
    for (const PlanColumn column : kOptionalColumns) {
        names += names.empty() ? "" : "、";
        names += chineseColumnName(column);
    }
    return names;
}

// Tells libcsv that no byte is a blank, so it strips none; withoutBlanks does that later, where
// blanks are allowed.
int noBlanks(unsigned char)
{
    return 0;
}

} // namespace

PlanFileReader::PlanFileReader(char delimiter)
    : m_delimiter(delimiter)
{
    // Strict quotes; every CR and LF reported, so that lines can be counted; cells kept as they
    // are, blanks included, so that a number is the whole cell.
    csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    csv_set_delim(&m_parser, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&m_parser, noBlanks);
    csv_set_blk_size(&m_parser, kFirstCellGrowthBytes);
}

PlanFileReader::~PlanFileReader()
{
    csv_free(&m_parser);
}

PlanFileReading PlanFileReader::read(std::string_view body)
{
    for (std::size_t at = 0; at < body.size() && !m_error; at += kChunkBytes) {
        const std::size_t size = std::min(kChunkBytes, body.size() - at);
        // The callbacks cannot stop the parser, so the rest of a chunk still runs through it after
        // a failure. The second look at m_error keeps a quote error from replacing the problem
        // found first.
        if (csv_parse(&m_parser, body.data() + at, size, onCell, onRecordEnd, this) != size &&
            !m_error) {
            fail("引号不成对");
        }
        csv_set_blk_size(&m_parser, std::max(kFirstCellGrowthBytes, m_parser.entry_size));
    }
    // csv_fini delivers a last line that has no line end, so the callbacks may fail during this
    // call; hence m_error is tested before and after it.
    if (!m_error && csv_fini(&m_parser, onCell, onRecordEnd, this) != 0 && !m_error) {
        fail("引号不成对");
    }
    // Reached only when no record came at all, as with an empty text: a first record either sets
    // m_headerSeen or fails.
    if (!m_error && !m_headerSeen) {
        m_line = 1;
        fail(kHeaderExpected);
    }
    if (m_error) {
        return *m_error;
    }
    return std::move(m_content);
}

void PlanFileReader::onCell(void *text, std::size_t size, void *reader)
{
    auto &self = *static_cast<PlanFileReader *>(reader);
    if (self.m_error) {
        return;
    }
    // Strings are reused from line to line, so m_cells only grows. Entries from m_cellCount on are
    // left over from earlier lines and must not be read.
    if (self.m_cellCount == self.m_cells.size()) {
        self.m_cells.emplace_back();
    }
    self.m_cells[self.m_cellCount++].assign(static_cast<const char *>(text), size);
}

void PlanFileReader::onRecordEnd(int terminator, void *reader)
{
    auto &self = *static_cast<PlanFileReader *>(reader);
    if (self.m_error) {
        return;
    }
    // The LF of a CR LF pair ends an empty record of its own.
    const bool pairedLineFeed =
        terminator == '\n' && self.m_lastTerminator == '\r' && self.m_cellCount == 0;
    // Forgetting the CR after its LF lets a following LF count as a line: "\r\n\n" ends one line
    // and then an empty one.
    self.m_lastTerminator = pairedLineFeed ? 0 : terminator;
    if (pairedLineFeed) {
        return;
    }
    self.takeRecord();
    self.m_cellCount = 0;
    ++self.m_line;
}

void PlanFileReader::takeRecord()
{
    const auto first = m_cells.begin();
    const auto end = first + static_cast<std::ptrdiff_t>(m_cellCount);
    if (!std::all_of(first, end, [](const std::string &cell) { return isUtf8Text(cell); })) {
        fail("含有 NUL 字节，或编码不是 UTF-8、带 BOM 的 UTF-16 或 GB18030，不是文本文件");
        return;
    }
    // Spreadsheets pad short lines with empty cells up to the widest line.
    while (m_cellCount > 0 && m_cells[m_cellCount - 1].empty()) {
        --m_cellCount;
    }
    if (!m_headerSeen) {
        takeHeader();
    } else if (m_cellCount == 0) {
        m_emptyLine = m_emptyLine == 0 ? m_line : m_emptyLine;
    } else if (m_emptyLine != 0) {
        m_line = m_emptyLine;
        fail("此行为空，阶段之间不能有空行");
    } else {
        takeStage();
    }
}

void PlanFileReader::takeHeader()
{
    std::vector<NamedColumn> named;
    for (std::size_t at = 0; at < m_cellCount; ++at) {
        auto column = columnNamed(withoutBlanks(m_cells[at]));
        if (!column) {
            // Stopping here makes named.size() the index of the first unknown cell, which the
            // messages below rely on.
            break;
        }
        named.push_back(std::move(*column));
    }
    const bool starts = named.size() >= 2 && named[0].column == PlanColumn::Amplitude &&
                        named[1].column == PlanColumn::Cycles;
    if (!starts) {
        // A number in the first cell means the stages start at once with no header, which deserves
        // a different message from a misspelt one.
        if (m_cellCount == 0 || number(m_cells[0])) {
            fail(kHeaderExpected);
        } else {
            fail("表头无法识别，应为“幅值,循环次数”或“amplitude,cycles”");
        }
        return;
    }
    if (named.size() < m_cellCount) {
        fail("表头第" + std::to_string(named.size() + 1) + "列" +
             quotedCell(m_cells[named.size()]) + "无法识别，其后可有的列为" + optionalNames());
        return;
    }
    for (std::size_t at = 0; at < named.size(); ++at) {
        // Refusing repeats also keeps Amplitude and Cycles out of the third and later places, so
        // takeStage can pass those columns to optionalValue.
        const auto earlier = std::find(m_columns.begin(), m_columns.end(), named[at].column);
        if (earlier != m_columns.end()) {
            fail("表头第" + std::to_string(at + 1) + "列" + quotedCell(m_cells[at]) + "重复");
            return;
        }
        m_columns.push_back(named[at].column);
    }
    m_content.unit = named[0].unit;
    if (const auto problem = unitProblem(m_content.unit)) {
        fail(*problem);
        return;
    }
    m_headerSeen = true;
}

void PlanFileReader::takeStage()
{
    // Trailing empty cells are already gone, so a line may be shorter than the header; the
    // optional values it lacks stay unset.
    if (m_cellCount < 2 || m_cellCount > m_columns.size()) {
        fail(m_columns.size() == 2
                 ? std::string("应有两个单元格：幅值和循环次数")
                 : "应有 2 到 " + std::to_string(m_columns.size()) + " 个单元格，与表头的列对应");
        return;
    }
    const auto amplitude = number(m_cells[0]);
    if (!amplitude) {
        fail(notANumberMessage(PlanColumn::Amplitude, m_cells[0]));
        return;
    }
    const auto cycles = number(m_cells[1]);
    if (!cycles) {
        fail(notANumberMessage(PlanColumn::Cycles, m_cells[1]));
        return;
    }
    if (const auto problem = amplitudeProblem(*amplitude)) {
        fail(*problem);
        return;
    }
    // This check must come before the cast below: "1e999" reads as an infinity, and converting
    // that to an integer is undefined.
    if (const auto problem = cyclesProblem(*cycles)) {
        fail(*problem);
        return;
    }
    Stage stage(*amplitude, static_cast<std::int64_t>(*cycles));
    for (std::size_t at = 2; at < m_cellCount; ++at) {
        if (!takeOptionalValue(m_columns[at], m_cells[at], stage)) {
            return;
        }
    }
    m_content.stages.push_back(stage);
}

// Returns false only after fail has been called. A cell of blanks counts as left out and leaves
// the stage's value unset.
bool PlanFileReader::takeOptionalValue(PlanColumn column, std::string_view cell, Stage &stage)
{
    if (withoutBlanks(cell).empty()) {
        return true;
    }
    const auto value = number(cell);
    if (!value) {
        fail(notANumberMessage(column, cell));
        return false;
    }
    if (const auto problem = optionalValueProblem(column, *value)) {
        fail(*problem);
        return false;
    }
    optionalValue(stage, column) = value;
    return true;
}

std::optional<double> PlanFileReader::number(std::string_view cell) const
{
    cell = withoutBlanks(cell);
    if (m_delimiter != ';') {
        return parseWholeNumber(cell);
    }
    std::string pointed(cell);
    // In a ";" file "2,5" reads as 2.5, while "1,234,5" becomes "1.234.5" and is no number. With
    // other delimiters "2,5" in one cell is refused.
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return parseWholeNumber(pointed);
}

void PlanFileReader::fail(std::string problem)
{
    // The message takes m_line as it is now, so a caller reporting another line sets m_line first.
    // An earlier error would be overwritten, so callers make sure there is none.
    m_error = PlanFileError{m_line, "第" + std::to_string(m_line) + "行：" + std::move(problem)};
}

} // namespace protocol
