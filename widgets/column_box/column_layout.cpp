/*
 * Works out how many rows each line takes at a given font and width, and builds the Qt layouts for
 * single lines. update must run before the counts mean anything, as it sets the line width and row
 * height that countRows and the layouts use. Counting tries cheap bounds on character widths first
 * and lays a line out only when they cannot show that it fits. The result is a table of first
 * rows, left empty while every line takes one row, and the row lookups read it either way.
 */
#include "widgets/column_box/column_layout.h"

#include "widgets/column_box/column_text.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kLastPrintable = 0x7e;

// A line's characters as UTF-16 code units, whether it is kept as UTF-16 or as Latin-1.
char16_t codeOf(QChar c)
{
    return c.unicode();
}

char16_t codeOf(char c)
{
    // Going through unsigned char keeps a byte such as 0xE9 at 0xE9 where char is signed, instead
    // of extending it to 0xFFE9.
    return static_cast<unsigned char>(c);
}

} // namespace

ColumnLayout::ColumnLayout(const ColumnText &text)
    : m_text(&text)
{
    m_option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void ColumnLayout::update(const QFont &font, const QPaintDevice *device, int width)
{
    m_font = font;
    m_device = device;
    // As a plain text document layout: no width means no wrapping.
    m_lineWidth = (width > 0 ? qreal(width) : qreal(INT_MAX)) - 2 * kMargin;

    // One laid out character gives the height used for every row, so rows can be placed without
    // asking each for its own height.
    QTextLayout sample(QStringLiteral("0"), m_font, m_device);
    sample.setTextOption(m_option);
    sample.beginLayout();
    QTextLine line = sample.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(m_lineWidth);
    sample.endLayout();
    m_rowHeight = line.height();
    if (line.leading() < 0) {
        m_rowHeight += std::ceil(line.leading());
    }
    m_naturalHeight = line.naturalTextRect().height();
    // The old advances belong to the former font or device; countRows measures them again if it
    // needs them.
    m_advancesMeasured = false;
    countRows();
}

void ColumnLayout::measureAdvances()
{
    const QFontMetricsF metrics(m_font, m_device);
    m_widestAdvance = 0;
    for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c) {
        m_advances[c] = metrics.horizontalAdvance(QChar(c));
        m_widestAdvance = std::max(m_widestAdvance, m_advances[c]);
    }
    // Kerning or rounding might widen a line a little beyond the sum of its advances.
    m_slack = metrics.averageCharWidth();
    m_advancesMeasured = true;
}

void ColumnLayout::countRows()
{
    // An empty table stands for one row a line, which the early returns below depend on.
    m_firstRows.clear();
    // An empty column is one row; the advances, which load every printable glyph of the font,
    // are measured when a text first needs them, not for a column that starts empty.
    if (m_text->endPosition() == 0) {
        return;
    }
    if (!m_advancesMeasured) {
        measureAdvances();
    }
    const std::optional<qsizetype> longest = m_text->longestAsciiLine();
    // An upper bound for all lines at once: 10 characters of at most 8 make 80, which fits a width
    // of 92 less a slack of 7, so no line is looked at.
    if (longest && qreal(*longest) * m_widestAdvance <= m_lineWidth - m_slack) {
        return;
    }
    const qsizetype lines = m_text->lineCount();
    for (qsizetype line = 0; line < lines; ++line) {
        const qsizetype rows = countRowsOf(line);
        if (rows != 1 && m_firstRows.empty()) {
            m_firstRows.reserve(std::size_t(lines) + 1);
            for (qsizetype earlier = 0; earlier <= line; ++earlier) {
                m_firstRows.push_back(earlier);
            }
        }
        if (!m_firstRows.empty()) {
            m_firstRows.push_back(m_firstRows.back() + rows);
        }
    }
}

qsizetype ColumnLayout::rowCount() const
{
    return m_firstRows.empty() ? m_text->lineCount() : m_firstRows.back();
}

qsizetype ColumnLayout::firstRow(qsizetype line) const
{
    // The line may equal the line count, which gives the total; rowsOf needs that for the last
    // line.
    return m_firstRows.empty() ? line : m_firstRows[std::size_t(line)];
}

qsizetype ColumnLayout::lineAtRow(qsizetype row) const
{
    if (m_firstRows.empty()) {
        return row;
    }
    const auto after = std::upper_bound(m_firstRows.begin(), m_firstRows.end() - 1, row);
    return qsizetype(after - m_firstRows.begin()) - 1;
}

std::unique_ptr<QTextLayout> ColumnLayout::prepare(qsizetype line) const
{
    auto layout = std::make_unique<QTextLayout>(m_text->line(line).toString(), m_font, m_device);
    layout->setTextOption(m_option);
    return layout;
}

void ColumnLayout::breakIntoRows(QTextLayout &layout) const
{
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLeadingIncluded(true);
        // The width decides where the row ends, so it must be set before the next row is created.
        row.setLineWidth(m_lineWidth);
        row.setPosition(QPointF(kMargin, y));
        y += m_rowHeight;
    }
    layout.endLayout();
}

std::unique_ptr<QTextLayout> ColumnLayout::layOut(qsizetype line) const
{
    std::unique_ptr<QTextLayout> layout = prepare(line);
    breakIntoRows(*layout);
    return layout;
}

qsizetype ColumnLayout::countRowsOf(qsizetype line) const
{
    const bool fits = m_text->line(line).visit([this](auto text) {
        qreal width = 0;
        for (const auto c : text) {
            const char16_t code = codeOf(c);
            // Only printable ASCII has a measured advance; any other character sends the line to a
            // full layout. An empty line fits without one.
            if (code < kFirstPrintable || code > kLastPrintable) {
                return false;
            }
            width += m_advances[code];
            if (width > m_lineWidth - m_slack) {
                return false;
            }
        }
        return true;
    });
    return fits ? 1 : layOut(line)->lineCount();
}
