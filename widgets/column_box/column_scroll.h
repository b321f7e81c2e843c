#pragma once

#include <QPointF>
#include <optional>

class ColumnLayout;
class ColumnText;

// Where a column's viewport stands over its rows and how it scrolls, by the rules a plain text
// editor keeps: the scroll bar counts rows, the top margin shows only at the very top, a caret
// below the viewport comes to its bottom, and a page turns to the first row not wholly shown.
// y values are measured from the top of the line that holds the top row ("document") or from
// the viewport's top edge.
class ColumnScroll
{
public:
    ColumnScroll(const ColumnText &text, const ColumnLayout &layout);

    void setViewportHeight(int height) { m_height = height; }
    qsizetype top() const { return m_top; }
    // Follows the scroll bar to a new top row; a shown viewport moves by whole pixels and keeps
    // what is left of a pixel for the next scroll, as the editor does.
    void scrollTo(qsizetype top, bool shown);
    void reset();

    // The rows the scroll bar pages by, and its largest value.
    qsizetype visibleRows() const;
    qsizetype maximumTop() const;

    qreal topOffset() const;
    qreal documentY(qsizetype row) const;
    qreal viewportY(qsizetype row) const { return documentY(row) - topOffset(); }
    qsizetype rowOf(qsizetype position) const;
    // Where a click at a viewport point puts the caret.
    qsizetype positionAt(QPointF point) const;

    // The top row that brings a position's row into view, if it is not.
    std::optional<qsizetype> topShowing(qsizetype position) const;

    struct Page {
        std::optional<qsizetype> top; // none where the last line is already in view
        // Where the caret goes to instead of back to its place in the viewport, measured
        // before the page turns.
        std::optional<qreal> caretY;
    };
    Page pageDown() const;
    Page pageUp() const;

    // A line's height on screen; the last one's takes in the bottom margin.
    qreal lineHeight(qsizetype line) const;

private:
    qreal offsetForTop(qsizetype top) const;
    qsizetype topLine() const;

    const ColumnText *m_text;
    const ColumnLayout *m_layout;
    int m_height = 0;
    qsizetype m_top = 0;
    qreal m_fraction = 0;
};
