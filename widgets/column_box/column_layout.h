#pragma once

#include <QFont>
#include <QTextOption>
#include <array>
#include <memory>
#include <vector>

class ColumnText;
class QPaintDevice;
class QTextLayout;

// How a column's lines fall into rows as a plain text editor of the same width and font lays
// them out: a line too wide for the width wraps, at a word boundary or else anywhere, and every
// row has the height of the font's line. Rows are counted once per text, font or width; only
// lines that may be too wide are laid out for it, so a column of short numbers costs one pass,
// and none where its longest line of ASCII fits in any characters.
class ColumnLayout
{
public:
    // The margin a text document leaves around its text.
    static constexpr qreal kMargin = 4;

    explicit ColumnLayout(const ColumnText &text);

    // Takes the font and the viewport's width, then counts the rows again.
    void update(const QFont &font, const QPaintDevice *device, int width);
    // Counts the rows again after the text changed.
    void countRows();

    qreal rowHeight() const { return m_rowHeight; }
    // The height of a row's text before it is rounded up to whole pixels.
    qreal naturalHeight() const { return m_naturalHeight; }
    qsizetype rowCount() const;
    qsizetype firstRow(qsizetype line) const;
    qsizetype rowsOf(qsizetype line) const { return firstRow(line + 1) - firstRow(line); }
    qsizetype lineAtRow(qsizetype row) const;

    // A line's text with the font and wrapping, not yet broken into rows.
    std::unique_ptr<QTextLayout> prepare(qsizetype line) const;
    // Breaks a prepared line into rows, each at the left margin and one row below the last.
    void breakIntoRows(QTextLayout &layout) const;
    std::unique_ptr<QTextLayout> layOut(qsizetype line) const;

private:
    void measureAdvances();
    qsizetype countRowsOf(qsizetype line) const;

    const ColumnText *m_text;
    QFont m_font;
    const QPaintDevice *m_device = nullptr;
    QTextOption m_option;
    qreal m_lineWidth = 0;
    qreal m_rowHeight = 1;
    qreal m_naturalHeight = 1;
    // Advances of the printable ASCII characters, to tell cheaply that a line fits.
    std::array<qreal, 128> m_advances{};
    qreal m_widestAdvance = 0;
    qreal m_slack = 0;
    bool m_advancesMeasured = false;
    // The first row of each line and, last, the row count; empty while no line wraps.
    std::vector<qsizetype> m_firstRows;
};
