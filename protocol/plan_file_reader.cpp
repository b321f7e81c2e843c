/*
 * Turns the text of a plan into stages, or into the first problem met. read() feeds the body to
 * libcsv in chunks; libcsv calls onCell for a finished cell and onRecordEnd at a record's end,
 * where takeRecord passes the collected cells to takeHeader or takeStage. Stages are matched to
 * m_columns, which the constructor or the header must fill first. A problem is kept in m_error,
 * and once it is set the callbacks do nothing and no further chunk is fed. The state is not reset,
 * so one reader serves one body.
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

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's text and lasts no longer than that text.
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

std::string optionalNames(Language language)
{
    std::string names;
    for (const PlanColumn column : kOptionalColumns) {
        names += names.empty() ? std::string_view() : messageText(Message::ListSeparator, language);
        names += columnName(column, language);
    }
    return names;
}

int noBlanks(unsigned char)
{
    return 0;
}

} // namespace

// Headerless text starts with m_headerSeen already true, so its first record goes to takeStage.
// m_headerSeen is copied from m_headerless, which must therefore stay declared before it in the
// class.
PlanFileReader::PlanFileReader(char delimiter, Language language, FirstLine firstLine)
    : m_commaDecimals(delimiter != ',')
    , m_language(language)
    , m_headerless(firstLine == FirstLine::Stage)
    , m_headerSeen(m_headerless)
{
    if (m_headerless) {
        m_columns.assign(kPlanColumns.begin(), kPlanColumns.end());
    }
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
        // A callback cannot stop libcsv, which parses on to the chunk's end after a problem;
        // testing m_error keeps a bad quote further on from replacing the earlier problem.
        if (csv_parse(&m_parser, body.data() + at, size, onCell, onRecordEnd, this) != size &&
            !m_error) {
            fail(Message::UnpairedQuote);
        }
        csv_set_blk_size(&m_parser, std::max(kFirstCellGrowthBytes, m_parser.entry_size));
    }
    // The last line may lack a line break: csv_fini then delivers its pending cell and record, so
    // a stage can still be added, or a problem found, here.
    if (!m_error && csv_fini(&m_parser, onCell, onRecordEnd, this) != 0 && !m_error) {
        fail(Message::UnpairedQuote);
    }
    // Reached only when no record came at all, as a first record either sets m_headerSeen or
    // fails.
    if (!m_error && !m_headerSeen) {
        m_line = 1;
        fail(Message::HeaderMissing);
    }
    // This problem belongs to no line, so it bypasses fail(), which would put a line number before
    // the text.
    if (!m_error && m_content.stages.empty()) {
        m_error = PlanFileError{0, message(Message::NoStages, m_language)};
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
    // Entries past m_cellCount are left over from longer records and must not be read as part of
    // this one.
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
    // Clearing it after a pair lets the next break count afresh: in CR LF CR LF the first LF is
    // dropped, the second CR ends an empty line, and the second LF is dropped too.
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
    // Checked first, so that a cell quoted in a later message is known to be UTF-8 text.
    if (!std::all_of(first, end, [](const std::string &cell) { return isUtf8Text(cell); })) {
        fail(Message::NotText);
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
        fail(Message::EmptyLineBetweenStages);
    } else {
        takeStage();
    }
}

void PlanFileReader::takeHeader()
{
    // Reading names stops at the first unknown cell, so named.size() is also that cell's index:
    // for amplitude,cycles,foo it is 2, and the message says column 3.
    std::vector<NamedColumn> named;
    for (std::size_t at = 0; at < m_cellCount; ++at) {
        auto column = columnNamed(withoutBlanks(m_cells[at]));
        if (!column) {
            break;
        }
        named.push_back(std::move(*column));
    }
    const bool starts = named.size() >= 2 && named[0].column == PlanColumn::Amplitude &&
                        named[1].column == PlanColumn::Cycles;
    if (!starts) {
        // A first line that is empty or begins with a number points to a header left out rather
        // than one misspelt.
        const bool stageFirst =
            m_cellCount == 0 || number(m_cells[0]) || hasAmbiguousDecimal(m_cells[0]);
        fail(stageFirst ? Message::HeaderMissing : Message::HeaderUnknown);
        return;
    }
    if (named.size() < m_cellCount) {
        fail(Message::HeaderColumnUnknown,
             {std::to_string(named.size() + 1), quotedCell(m_cells[named.size()]),
              optionalNames(m_language)});
        return;
    }
    for (std::size_t at = 0; at < named.size(); ++at) {
        const auto earlier = std::find(m_columns.begin(), m_columns.end(), named[at].column);
        if (earlier != m_columns.end()) {
            fail(Message::HeaderColumnRepeated, {std::to_string(at + 1), quotedCell(m_cells[at])});
            return;
        }
        m_columns.push_back(named[at].column);
    }
    m_content.unit = named[0].unit;
    if (const auto problem = unitProblem(m_content.unit, m_language)) {
        fail(*problem);
        return;
    }
    m_headerSeen = true;
}

void PlanFileReader::takeStage()
{
    if (m_cellCount < 2 || m_cellCount > m_columns.size()) {
        fail(cellCountProblem());
        return;
    }
    // Both cells must be numbers before either is held to its rule, so a line with a forbidden
    // amplitude and text for its cycles is reported for the cycles.
    const auto amplitude = takeNumber(PlanColumn::Amplitude, m_cells[0]);
    if (!amplitude) {
        return;
    }
    const auto cycles = takeNumber(PlanColumn::Cycles, m_cells[1]);
    if (!cycles || !keepsTheRule(PlanColumn::Amplitude, *amplitude) ||
        !keepsTheRule(PlanColumn::Cycles, *cycles)) {
        return;
    }
    // The cycles are converted only after keeping their rule, since a double outside the integer's
    // range has no defined conversion.
    Stage stage(*amplitude, static_cast<std::int64_t>(*cycles));
    for (std::size_t at = 2; at < m_cellCount; ++at) {
        if (!takeOptionalValue(m_columns[at], m_cells[at], stage)) {
            return;
        }
    }
    m_content.stages.push_back(stage);
}

std::string PlanFileReader::cellCountProblem() const
{
    if (m_headerless) {
        return message(Message::CellsInTableOrder, m_language);
    }
    if (m_columns.size() == 2) {
        return message(Message::TwoCellsExpected, m_language);
    }
    return message(Message::CellsForColumns, m_language, {std::to_string(m_columns.size())});
}

// A blank cell leaves the stage's value unset and is no problem. The amplitude and cycles get no
// such pass, as takeStage hands them straight to takeNumber.
bool PlanFileReader::takeOptionalValue(PlanColumn column, std::string_view cell, Stage &stage)
{
    if (withoutBlanks(cell).empty()) {
        return true;
    }
    const auto value = takeNumber(column, cell);
    if (!value || !keepsTheRule(column, *value)) {
        return false;
    }
    optionalValue(stage, column) = value;
    return true;
}

// With ";" or tabs between cells, 1,5 reads as 1.5 and 1,234 as 1.234, while 1,234.5 and 1,2,3
// give none. With "," between cells, the cell is parsed without changing any comma in it.
std::optional<double> PlanFileReader::number(std::string_view cell) const
{
    cell = withoutBlanks(cell);
    if (!m_commaDecimals) {
        return parseWholeNumber(cell);
    }
    if (hasAmbiguousDecimal(cell)) {
        return std::nullopt;
    }
    std::string pointed(cell);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return parseWholeNumber(pointed);
}

bool PlanFileReader::hasAmbiguousDecimal(std::string_view cell) const
{
    const auto commas = std::count(cell.begin(), cell.end(), ',');
    return m_commaDecimals && (commas > 1 || (commas == 1 && cell.find('.') != cell.npos));
}

std::optional<double> PlanFileReader::takeNumber(PlanColumn column, std::string_view cell)
{
    if (const auto value = number(cell)) {
        return value;
    }
    // number() gives none for either reason, so the cell is tested again to choose the message.
    fail(hasAmbiguousDecimal(cell) ? message(Message::AmbiguousNumber, m_language,
                                             {columnName(column, m_language), quotedCell(cell)})
                                   : notANumberMessage(column, cell, m_language));
    return std::nullopt;
}

bool PlanFileReader::keepsTheRule(PlanColumn column, double value)
{
    if (const auto problem = valueProblem(column, value, m_language)) {
        fail(*problem);
        return false;
    }
    return true;
}

// m_line must already be the line at fault when this is called; takeRecord moves it back to the
// empty line for that reason.
void PlanFileReader::fail(const std::string &problem)
{
    m_error = PlanFileError{
        m_line, message(Message::PlanFileLine, m_language, {std::to_string(m_line), problem})};
}

void PlanFileReader::fail(Message problem, std::initializer_list<std::string_view> values)
{
    fail(message(problem, m_language, values));
}

} // namespace protocol
