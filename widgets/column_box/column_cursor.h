#pragma once

#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <optional>

class ColumnLayout;
class ColumnText;

// The caret and the selection of a column, moved as a text editor's cursor moves over the same
// text and rows: by characters, words, rows (keeping the x the caret left from), lines or to
// either end. Positions are those of ColumnText.
class ColumnCursor
{
public:
    ColumnCursor(const ColumnText &text, const ColumnLayout &layout);

    qsizetype position() const { return m_position; }
    qsizetype anchor() const { return m_anchor; }
    bool hasSelection() const { return m_position != m_anchor; }
    qsizetype selectionStart() const { return std::min(m_position, m_anchor); }
    qsizetype selectionEnd() const { return std::max(m_position, m_anchor); }

    // Each returns whether the caret moved.
    bool setPosition(qsizetype position, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    bool movePosition(QTextCursor::MoveOperation operation,
                      QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    void selectWord();
    // The caret's line with its line break.
    void selectLine();

    // What a drag to a position (at viewport x) selects after this word was double-clicked: this
    // word and whole words up to the nearer end of the word under the pointer; none where the
    // pointer is not over a word.
    std::optional<ColumnCursor> draggedByWords(qsizetype position, qreal x) const;
    // What a drag to a position selects after this line was triple-clicked: whole lines.
    ColumnCursor draggedByLines(qsizetype position) const;

private:
    qsizetype target(QTextCursor::MoveOperation operation, const QTextLayout &layout,
                     bool &keepX) const;
    qsizetype rowAbove(const QTextLayout &layout) const;
    qsizetype rowBelow(const QTextLayout &layout) const;
    qsizetype previousPosition(qsizetype from, QTextLayout::CursorMode mode,
                               const QTextLayout &layout) const;
    qsizetype nextPosition(QTextLayout::CursorMode mode, const QTextLayout &layout) const;
    qsizetype endOfWord() const;
    qsizetype line() const;
    int column() const;
    void rememberX();
    // The x and the row of a position in its line's layout.
    QPointF placeOf(qsizetype position) const;

    const ColumnText *m_text;
    const ColumnLayout *m_layout;
    qsizetype m_position = 0;
    qsizetype m_anchor = 0;
    qreal m_x = 0;
};
