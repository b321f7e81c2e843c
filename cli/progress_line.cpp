/*
 * Counts rows on their way from a wrapped source to the caller and redraws one line about them.
 * Single rows and pieces add to the same count, and when the source gives no more, both paths go
 * through rowsEnded.
 */
#include "cli/progress_line.h"

#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "protocol/message_pattern.h"

#include <string>

namespace {

using namespace std::chrono_literals;

constexpr auto kQuietRun = 1s;
constexpr auto kRedrawEvery = 100ms;
// The clock is read only this often, so that it costs nothing beside the writing.
constexpr std::int64_t kRowsBetweenLooks = 4096;

} // namespace

// The quiet second runs from here, not from the first row. Both references are kept, so the source
// and the stream must outlive this object.
ProgressLine::ProgressLine(protocol::RowSource &rows, std::int64_t totalRows, std::ostream &err,
                           bool shown, protocol::Language language)
    : m_rows(rows)
    , m_totalRows(totalRows)
    , m_err(err)
    , m_shown(shown)
    , m_language(language)
    , m_nextDraw(Clock::now() + kQuietRun)
{}

ProgressLine::~ProgressLine()
{
    endLine();
}

bool ProgressLine::next(protocol::TableRow &row)
{
    if (!m_rows.next(row)) {
        rowsEnded();
        return false;
    }
    if (++m_rowsPassed % kRowsBetweenLooks == 0 && m_shown) {
        lookAtTheClock();
    }
    return true;
}

std::int64_t ProgressLine::appendRows(protocol::TableCells &cells)
{
    // A piece of rows at a time, which takes long enough for the clock to cost nothing.
    const std::int64_t rows = m_rows.appendRows(cells);
    if (rows == 0) {
        rowsEnded();
        return 0;
    }
    m_rowsPassed += rows;
    if (m_shown) {
        lookAtTheClock();
    }
    return rows;
}

void ProgressLine::rowsEnded()
{
    // A run too short to have drawn anything stays silent to the end.
    if (m_drawn) {
        draw();
    }
    endLine();
}

void ProgressLine::endLine()
{
    if (m_drawn) {
        m_err << "\n" << std::flush;
    }
    // Clearing both flags makes a second call harmless, the destructor's included, and stops later
    // drawing.
    m_drawn = false;
    m_shown = false;
}

void ProgressLine::lookAtTheClock()
{
    const Clock::time_point now = Clock::now();
    if (now >= m_nextDraw) {
        draw();
        m_nextDraw = now + kRedrawEvery;
    }
}

void ProgressLine::draw()
{
    // Whole percent, rounded down: 4096 of 10000 rows gives 40. A total of 0 counts as done.
    const std::int64_t percent = m_totalRows > 0 ? m_rowsPassed * 100 / m_totalRows : 100;
    m_err << protocol::filled(cliTexts(m_language).progress,
                              {kProgram, std::to_string(m_rowsPassed), std::to_string(m_totalRows),
                               std::to_string(percent)})
          << std::flush;
    m_drawn = true;
}
