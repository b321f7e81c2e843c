#include "widgets/column_box/column_scroll.h"

#include "widgets/column_box/column_layout.h"
#include "widgets/column_box/column_text.h"

#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kMargin = ColumnLayout::kMargin;

} // namespace

ColumnScroll::ColumnScroll(const ColumnText &text, const ColumnLayout &layout)
    : m_text(&text)
    , m_layout(&layout)
{}

void ColumnScroll::scrollTo(qsizetype top, bool shown)
{
    const qreal shift =
        topOffset() - offsetForTop(top) -
        qreal(m_layout->firstRow(m_layout->lineAtRow(top)) - m_layout->firstRow(topLine())) *
            m_layout->rowHeight();
    const qreal wholePixels = std::trunc(shift);
    m_fraction = shown && wholePixels != 0 ? shift - wholePixels : 0;
    m_top = top;
}

void ColumnScroll::reset()
{
    m_top = 0;
    m_fraction = 0;
}

// The rows that fit above the bottom margin, counted up from the last row.
qsizetype ColumnScroll::visibleRows() const
{
    const qreal room = qreal(m_height) - 2 * kMargin - 1;
    const auto fitting = qsizetype(std::floor(room / m_layout->rowHeight()));
    return std::clamp<qsizetype>(fitting, 0, m_layout->rowCount());
}

qsizetype ColumnScroll::maximumTop() const
{
    return m_layout->rowCount() - visibleRows();
}

// How far the viewport's top lies below the top of its first line: above it by the margin at
// the very top, or inside the line when its first rows are scrolled away.
qreal ColumnScroll::offsetForTop(qsizetype top) const
{
    if (top == 0) {
        return -kMargin;
    }
    const qsizetype rowInLine = top - m_layout->firstRow(m_layout->lineAtRow(top));
    return rowInLine > 0 ? qreal(rowInLine - 1) * m_layout->rowHeight() + m_layout->naturalHeight()
                         : 0;
}

qreal ColumnScroll::topOffset() const
{
    return offsetForTop(m_top) + m_fraction;
}

qreal ColumnScroll::documentY(qsizetype row) const
{
    return qreal(row - m_layout->firstRow(topLine())) * m_layout->rowHeight();
}

qsizetype ColumnScroll::rowOf(qsizetype position) const
{
    const qsizetype line = m_text->lineAt(position);
    if (m_layout->rowsOf(line) == 1) {
        return m_layout->firstRow(line);
    }
    const int column = int(position - m_text->lineStart(line));
    return m_layout->firstRow(line) +
           m_layout->layOut(line)->lineForTextPosition(column).lineNumber();
}

// In the line whose rows hold the point (the first or last line beyond them all), on the row
// under the point, or else at the end of the row above it. Going up, the editor steps back by
// the height of the line it leaves rather than of the line it comes to; so does this.
qsizetype ColumnScroll::positionAt(QPointF point) const
{
    const qsizetype lastLine = m_text->lineCount() - 1;
    qsizetype line = topLine();
    const qreal y = point.y() + topOffset();
    qreal lineTop = 0;
    while (line < lastLine && lineTop + lineHeight(line) <= y) {
        lineTop += lineHeight(line);
        ++line;
    }
    while (line > 0 && lineTop > y) {
        lineTop -= lineHeight(line);
        --line;
    }
    const std::unique_ptr<QTextLayout> layout = m_layout->layOut(line);
    int column = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine row = layout->lineAt(i);
        const QRectF rect = row.naturalTextRect();
        if (rect.top() > y - lineTop) {
            column = std::min(column, row.textStart());
        } else if (rect.bottom() <= y - lineTop) {
            column = std::max(column, row.textStart() + row.textLength());
        } else {
            column = row.xToCursor(point.x());
            break;
        }
    }
    return m_text->lineStart(line) + column;
}

// A row reaching below the viewport comes to its bottom, with as many rows above as fit; a row
// above the viewport comes to its top.
std::optional<qsizetype> ColumnScroll::topShowing(qsizetype position) const
{
    const qsizetype line = m_text->lineAt(position);
    const qsizetype row = rowOf(position);
    const qreal rowHeight = m_layout->rowHeight();
    const qreal height = m_height;
    const qreal rowTop = documentY(row);
    if (rowTop + m_layout->naturalHeight() >= topOffset() + height) {
        qreal above = qreal(row - m_layout->firstRow(line)) * rowHeight + m_layout->naturalHeight();
        qsizetype first = line;
        qsizetype shown = line;
        while (above < height && first > 0) {
            shown = first;
            --first;
            above += qreal(m_layout->rowsOf(first)) * rowHeight;
        }
        const qreal firstOffset = first == 0 ? -kMargin : 0;
        qsizetype rowInFirst = 0;
        while (rowInFirst < m_layout->rowsOf(first) &&
               above - firstOffset - qreal(rowInFirst) * rowHeight > height) {
            ++rowInFirst;
        }
        if (rowInFirst >= m_layout->rowsOf(first)) {
            first = shown;
            rowInFirst = 0;
        }
        return m_layout->firstRow(first) + rowInFirst;
    }
    if (rowTop < topOffset()) {
        return row;
    }
    return std::nullopt;
}

// The first row that does not wholly fit comes to the top; where the last line is in view
// already nothing scrolls, and the caret goes to the bottom.
ColumnScroll::Page ColumnScroll::pageDown() const
{
    const qreal bottom = topOffset() + qreal(m_height);
    const qsizetype lastLine = m_text->lineCount() - 1;
    qsizetype line = topLine();
    qreal lineTop = 0;
    while (lineTop + lineHeight(line) <= bottom) {
        if (line == lastLine) {
            return {std::nullopt, bottom};
        }
        lineTop += lineHeight(line);
        ++line;
    }
    qsizetype rowInLine = 0;
    while (rowInLine < m_layout->rowsOf(line) - 1 &&
           qreal(rowInLine) * m_layout->rowHeight() + m_layout->naturalHeight() <=
               bottom - lineTop) {
        ++rowInLine;
    }
    return {m_layout->firstRow(line) + rowInLine, std::nullopt};
}

// The rows a viewport's height above come into view, the first of them at the top; at the
// very top the caret goes to the first row.
ColumnScroll::Page ColumnScroll::pageUp() const
{
    const qreal pageTop = topOffset() - qreal(m_height);
    const qsizetype lastLine = m_text->lineCount() - 1;
    const qsizetype firstShown = topLine();
    qsizetype line = firstShown;
    qreal lineTop = 0;
    std::optional<qreal> caretY;
    while (lineTop >= pageTop) {
        if (line == 0) {
            if (m_top == 0) {
                caretY = 0;
            }
            break;
        }
        --line;
        lineTop -= lineHeight(line);
    }
    qsizetype rowInLine = 0;
    while (rowInLine < m_layout->rowsOf(line) &&
           qreal(rowInLine) * m_layout->rowHeight() < pageTop - lineTop) {
        ++rowInLine;
    }
    if (rowInLine == m_layout->rowsOf(line)) {
        if (line < lastLine && line + 1 != firstShown) {
            ++line;
            rowInLine = 0;
        } else {
            --rowInLine;
        }
    }
    return {m_layout->firstRow(line) + rowInLine, caretY};
}

qreal ColumnScroll::lineHeight(qsizetype line) const
{
    const bool last = line == m_text->lineCount() - 1;
    return qreal(m_layout->rowsOf(line)) * m_layout->rowHeight() + (last ? kMargin : 0);
}

qsizetype ColumnScroll::topLine() const
{
    return m_layout->lineAtRow(m_top);
}
