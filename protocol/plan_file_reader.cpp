#include "protocol/plan_file_reader.h"

#include "protocol/number_reading.h"
#include "protocol/stage_values.h"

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
constexpr std::size_t kQuotedBytes = 24;

bool inRange(int c, int low, int high)
{
    return c >= low && c <= high;
}

// The length of the character a byte starts, and the range the character's second byte must be
// in; a length of 0 for a byte that starts none. After RFC 3629's table.
struct Lead {
    std::size_t length;
    int low;
    int high;
};

Lead leadOf(int c)
{
    if (c < 0x80) {
        return {1, 0, 0};
    }
    if (inRange(c, 0xC2, 0xDF)) {
        return {2, 0x80, 0xBF};
    }
    if (inRange(c, 0xE0, 0xEF)) {
        return {3, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF};
    }
    if (inRange(c, 0xF0, 0xF4)) {
        return {4, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF};
    }
    return {0, 0, 0};
}

// UTF-8 and no NUL byte. The C library's iconv is no check: it passes code points above U+10FFFF.
bool isText(std::string_view text)
{
    const auto byte = [text](std::size_t at) {
        return static_cast<unsigned char>(text[at]);
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const Lead lead = leadOf(byte(at));
        if (byte(at) == 0 || lead.length == 0 || at + lead.length > text.size()) {
            return false;
        }
        if (lead.length > 1 && !inRange(byte(at + 1), lead.low, lead.high)) {
            return false;
        }
        for (std::size_t next = at + 2; next < at + lead.length; ++next) {
            if (!inRange(byte(next), 0x80, 0xBF)) {
                return false;
            }
        }
        at += lead.length;
    }
    return true;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}

// A cell as a message quotes it: at most kQuotedBytes, cut between characters.
std::string inQuotes(std::string_view cell)
{
    if (cell.size() <= kQuotedBytes) {
        return "“" + std::string(cell) + "”";
    }
    std::size_t cut = kQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "“" + std::string(cell.substr(0, cut)) + "…”";
}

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
        if (csv_parse(&m_parser, body.data() + at, size, onCell, onRecordEnd, this) != size &&
            !m_error) {
            fail("引号不成对");
        }
        csv_set_blk_size(&m_parser, std::max(kFirstCellGrowthBytes, m_parser.entry_size));
    }
    if (!m_error && csv_fini(&m_parser, onCell, onRecordEnd, this) != 0 && !m_error) {
        fail("引号不成对");
    }
    if (!m_error && !m_headerSeen) {
        m_line = 1;
        fail("缺少表头，第一行应为“幅值,循环次数”");
    }
    if (m_error) {
        return *m_error;
    }
    return std::move(m_stages);
}

void PlanFileReader::onCell(void *text, std::size_t size, void *reader)
{
    auto &self = *static_cast<PlanFileReader *>(reader);
    if (self.m_error) {
        return;
    }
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
    if (!std::all_of(first, end, [](const std::string &cell) { return isText(cell); })) {
        fail("含有 NUL 字节或无效的 UTF-8 编码，不是文本文件");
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
    const bool chinese = m_cellCount == 2 && m_cells[0] == "幅值" && m_cells[1] == "循环次数";
    const bool english = m_cellCount == 2 && equalsIgnoringAsciiCase(m_cells[0], "amplitude") &&
                         equalsIgnoringAsciiCase(m_cells[1], "cycles");
    if (chinese || english) {
        m_headerSeen = true;
    } else if (m_cellCount == 0 || number(m_cells[0])) {
        fail("缺少表头，第一行应为“幅值,循环次数”");
    } else {
        fail("表头无法识别，应为“幅值,循环次数”或“amplitude,cycles”");
    }
}

void PlanFileReader::takeStage()
{
    if (m_cellCount != 2) {
        fail("应有两个单元格：幅值和循环次数");
        return;
    }
    const auto amplitude = number(m_cells[0]);
    if (!amplitude) {
        fail("幅值" + inQuotes(m_cells[0]) + "不是数字");
        return;
    }
    const auto cycles = number(m_cells[1]);
    if (!cycles) {
        fail("循环次数" + inQuotes(m_cells[1]) + "不是数字");
        return;
    }
    if (const auto problem = amplitudeProblem(*amplitude)) {
        fail(*problem);
        return;
    }
    if (const auto problem = cyclesProblem(*cycles)) {
        fail(*problem);
        return;
    }
    m_stages.push_back({*amplitude, static_cast<std::int64_t>(*cycles)});
}

std::optional<double> PlanFileReader::number(std::string_view cell) const
{
    if (m_delimiter != ';') {
        return parseWholeNumber(cell);
    }
    std::string pointed(cell);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return parseWholeNumber(pointed);
}

void PlanFileReader::fail(std::string problem)
{
    m_error = PlanFileError{m_line, "第" + std::to_string(m_line) + "行：" + std::move(problem)};
}

} // namespace protocol
