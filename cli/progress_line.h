#pragma once

#include "protocol/language.h"
#include "protocol/table_rows.h"

#include <chrono>
#include <cstdint>
#include <ostream>

// The rows passed on as they are asked for, with a line on `err` that shows how many have been,
// for a person watching a long run: it appears once the writing has taken a second, is redrawn
// in place a few times a second, and ends when the rows run out, at endLine or at the latest
// when this goes, in the language given. With `shown` false nothing is ever written.
class ProgressLine : public protocol::RowSource
{
public:
    ProgressLine(protocol::RowSource &rows, std::int64_t totalRows, std::ostream &err, bool shown,
                 protocol::Language language);
    ~ProgressLine() override;
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    bool next(protocol::TableRow &row) override;
    std::int64_t appendRows(protocol::TableCells &cells) override;

    // Ends the line, if one is drawn, so that a message after it starts a line of its own.
    void endLine();

private:
    using Clock = std::chrono::steady_clock;

    // After the last row: the line shows them all and ends.
    void rowsEnded();
    void lookAtTheClock();
    void draw();

    protocol::RowSource &m_rows;
    std::int64_t m_totalRows;
    std::ostream &m_err;
    bool m_shown;
    protocol::Language m_language;
    bool m_drawn = false;
    std::int64_t m_rowsPassed = 0;
    Clock::time_point m_nextDraw;
};
