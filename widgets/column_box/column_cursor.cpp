/*
 * Keeps a caret and an anchor as positions in a ColumnText and works out moves from Qt text
 * layouts built on demand for the caret's line. movePosition passes most operations to target,
 * which answers with a new position or -1, and handles the start of a word itself. Helpers work in
 * columns of one line and add the line's start to get back to a position. The remembered x is
 * refreshed after a move unless the caret went up or down a row, so vertical moves can return to
 * it. The drag methods change copies and leave this cursor as it was.
 */
#include "widgets/column_box/column_cursor.h"

#include "widgets/column_box/column_layout.h"
#include "widgets/column_box/column_text.h"

namespace {

// The characters a text layout counts as separating words besides spaces.
bool isWordSeparator(QChar c)
{
    // Whitespace is not in this set; callers test for it apart.
    static const QString separators = QStringLiteral(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\");
    return separators.contains(c);
}

} // namespace

ColumnCursor::ColumnCursor(const ColumnText &text, const ColumnLayout &layout)
    : m_text(&text)
    , m_layout(&layout)
{}

// The position is stored unchecked, so it must lie within the text. The result speaks of the caret
// alone: with the caret at 5 and the anchor at 2, setting 5 again drops the selection yet returns
// false.
bool ColumnCursor::setPosition(qsizetype position, QTextCursor::MoveMode mode)
{
    const bool moved = position != m_position;
    m_position = position;
    if (mode == QTextCursor::MoveAnchor) {
        m_anchor = position;
    }
    rememberX();
    return moved;
}

bool ColumnCursor::movePosition(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode)
{
    // Belongs to the line the caret is on before the move; the helpers rely on that line being
    // unchanged while they run.
    const std::unique_ptr<QTextLayout> layout = m_layout->layOut(line());
    bool keepX = false;
    qsizetype from = m_position;
    qsizetype to = m_position;
    if (operation == QTextCursor::StartOfWord) {
        // Looked for from just after the caret, so that a caret at a word's start stays there.
        const QString text = m_text->line(line()).toString();
        const int at = column();
        // At a line's end after a space or separator there is no word to go back to. Caret, anchor
        // and x stay as they are.
        if (at == text.size() && at > 0 &&
            (text[at - 1].isSpace() || isWordSeparator(text[at - 1]))) {
            return false;
        }
        if (at > 0) {
            // In "foo bar" a caret at 4 searches from 5 and lands on 4; searching from 4 would
            // land on 0. At the line's end there is no character to step over, so the search
            // begins at the caret.
            from = at < text.size() ? m_position + 1 : m_position;
            to = previousPosition(from, QTextLayout::SkipWords, *layout);
        }
    } else {
        to = target(operation, *layout, keepX);
    }
    if (to < 0) {
        return false;
    }
    // Compared with where the search began, so a word start found from one past the caret counts
    // as a move, which draggedByWords takes as a word found.
    const bool moved = to != from;
    m_position = to;
    if (mode == QTextCursor::MoveAnchor) {
        m_anchor = to;
    }
    // After a move up or down the old x stays, so a caret that passes a short row returns to its
    // former column on the next long one.
    if (!keepX) {
        rememberX();
    }
    return moved;
}

void ColumnCursor::selectWord()
{
    // The first move drops any selection and puts the anchor at the word's start; the second
    // extends from there. In "foo bar" a caret at 5 gives anchor 4 and caret 7.
    movePosition(QTextCursor::StartOfWord);
    movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
}

void ColumnCursor::selectLine()
{
    movePosition(QTextCursor::StartOfBlock);
    movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // Steps over the line break to the start of the next line. On the last line the caret is
    // already at the text's end and stays.
    movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
}

std::optional<ColumnCursor> ColumnCursor::draggedByWords(qsizetype position, qreal x) const
{
    if (position >= selectionStart() && position <= selectionEnd()) {
        return *this;
    }
    ColumnCursor probe = *this;
    // The word is looked for with a copy, so giving up part way leaves this selection untouched.
    probe.setPosition(position, QTextCursor::KeepAnchor);
    if (!probe.movePosition(QTextCursor::StartOfWord)) {
        return std::nullopt;
    }
    const qsizetype wordStart = probe.position();
    if (!probe.movePosition(QTextCursor::EndOfWord)) {
        return std::nullopt;
    }
    const qsizetype wordEnd = probe.position();
    const QPointF start = placeOf(wordStart);
    const QPointF end = placeOf(wordEnd);
    // The y values are row numbers, so a word split over two rows is refused, as is a pointer
    // beside the word, such as one past the end of a short line.
    if (wordEnd == wordStart || start.y() != end.y() || x < start.x() || x > end.x()) {
        return std::nullopt;
    }
    ColumnCursor dragged = *this;
    // The position is outside the selection here, so comparing it with the caret tells the
    // direction whichever end the caret is at. The anchor goes to the far end to keep the first
    // word selected: with 4 to 7 selected, a drag into the word at 0 to 3 anchors at 7.
    dragged.setPosition(position < m_position ? selectionEnd() : selectionStart());
    // A pointer exactly halfway takes the word's end.
    dragged.setPosition(x - start.x() < end.x() - x ? wordStart : wordEnd, QTextCursor::KeepAnchor);
    return dragged;
}

ColumnCursor ColumnCursor::draggedByLines(qsizetype position) const
{
    if (position >= selectionStart() && position <= selectionEnd()) {
        return *this;
    }
    ColumnCursor dragged = *this;
    if (position < m_position) {
        // Anchoring at the far end keeps the first line selected while the caret goes up to the
        // start of the line pointed at.
        dragged.setPosition(selectionEnd());
        dragged.setPosition(position, QTextCursor::KeepAnchor);
        dragged.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    } else {
        dragged.setPosition(selectionStart());
        dragged.setPosition(position, QTextCursor::KeepAnchor);
        dragged.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // Takes in the line break as selectLine does, so the selection ends at the start of the
        // following line.
        dragged.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    }
    return dragged;
}

// The position an operation leads to, or -1 where it cannot move.
qsizetype ColumnCursor::target(QTextCursor::MoveOperation operation, const QTextLayout &layout,
                               bool &keepX) const
{
    const qsizetype lineStart = m_text->lineStart(line());
    const qsizetype lineEnd = lineStart + m_text->lineLength(line());
    const QTextLine row = layout.lineForTextPosition(column());
    switch (operation) {
    case QTextCursor::NoMove:
        return m_position;
    case QTextCursor::Start:
        return 0;
    case QTextCursor::End:
        return m_text->endPosition();
    case QTextCursor::StartOfBlock:
        return lineStart;
    case QTextCursor::EndOfBlock:
        return lineEnd;
    case QTextCursor::StartOfLine:
        return lineStart + (row.isValid() ? row.textStart() : 0);
    case QTextCursor::EndOfLine: {
        if (!row.isValid() || row.textLength() == 0) {
            return lineEnd;
        }
        const int rowEnd = row.textStart() + row.textLength();
        // A row broken at a space ends before that space.
        const bool brokenAtSpace =
            row.lineNumber() < layout.lineCount() - 1 && layout.text().at(rowEnd - 1).isSpace();
        // If "abc def" wraps after its space, the first row holds four characters and its end is
        // 3, since position 4 already belongs to the next row.
        return lineStart + rowEnd - (brokenAtSpace ? 1 : 0);
    }
    case QTextCursor::PreviousBlock:
        return line() == 0 ? -1 : m_text->lineStart(line() - 1);
    case QTextCursor::NextBlock:
        // One past the line's end, because a line break takes one position.
        return line() + 1 == m_text->lineCount() ? -1 : lineEnd + 1;
    case QTextCursor::Left:
    case QTextCursor::PreviousCharacter:
        return previousPosition(m_position, QTextLayout::SkipCharacters, layout);
    case QTextCursor::Right:
    case QTextCursor::NextCharacter:
        return nextPosition(QTextLayout::SkipCharacters, layout);
    case QTextCursor::WordLeft:
    case QTextCursor::PreviousWord:
        return previousPosition(m_position, QTextLayout::SkipWords, layout);
    case QTextCursor::WordRight:
    case QTextCursor::NextWord:
        return nextPosition(QTextLayout::SkipWords, layout);
    case QTextCursor::EndOfWord:
        return endOfWord();
    case QTextCursor::Up:
        // Tells movePosition to leave the remembered x alone.
        keepX = true;
        return rowAbove(layout);
    case QTextCursor::Down:
        keepX = true;
        return rowBelow(layout);
    default:
        return -1;
    }
}

qsizetype ColumnCursor::rowAbove(const QTextLayout &layout) const
{
    const int row = layout.lineForTextPosition(column()).lineNumber();
    if (row > 0) {
        return m_text->lineStart(line()) + layout.lineAt(row - 1).xToCursor(m_x);
    }
    if (line() == 0) {
        return -1;
    }
    const std::unique_ptr<QTextLayout> above = m_layout->layOut(line() - 1);
    // The caret enters the line above through its last row, which needs that line's own layout.
    return m_text->lineStart(line() - 1) + above->lineAt(above->lineCount() - 1).xToCursor(m_x);
}

qsizetype ColumnCursor::rowBelow(const QTextLayout &layout) const
{
    const int row = layout.lineForTextPosition(column()).lineNumber();
    if (row + 1 < layout.lineCount()) {
        return m_text->lineStart(line()) + layout.lineAt(row + 1).xToCursor(m_x);
    }
    if (line() + 1 == m_text->lineCount()) {
        return -1;
    }
    const std::unique_ptr<QTextLayout> below = m_layout->layOut(line() + 1);
    return m_text->lineStart(line() + 1) + below->lineAt(0).xToCursor(m_x);
}

// Across a line break the previous position is the end of the line before.
qsizetype ColumnCursor::previousPosition(qsizetype from, QTextLayout::CursorMode mode,
                                         const QTextLayout &layout) const
{
    const qsizetype lineStart = m_text->lineStart(line());
    if (from == lineStart) {
        // At the very start this gives 0 rather than -1, so movePosition completes but reports no
        // movement.
        return std::max<qsizetype>(from - 1, 0);
    }
    // The layout counts from its line's start, so the position is converted to a column and back.
    return lineStart + layout.previousCursorPosition(int(from - lineStart), mode);
}

qsizetype ColumnCursor::nextPosition(QTextLayout::CursorMode mode, const QTextLayout &layout) const
{
    if (m_position == m_text->endPosition()) {
        return m_position;
    }
    // A step from a line's end only crosses the break, in word mode too, and does not go on into
    // the next line's first word.
    if (column() == m_text->lineLength(line())) {
        return m_position + 1;
    }
    return m_text->lineStart(line()) + layout.nextCursorPosition(column(), mode);
}

// After a run of separators, or else after a run of word characters.
qsizetype ColumnCursor::endOfWord() const
{
    const QString text = m_text->line(line()).toString();
    qsizetype at = column();
    // At a line's end nothing follows to run over, so the move fails instead of crossing into the
    // next line.
    if (at >= text.size()) {
        return -1;
    }
    if (isWordSeparator(text[at])) {
        do {
            ++at;
        } while (at < text.size() && isWordSeparator(text[at]));
    } else {
        // On a space this stops at once and returns the caret's own position, which movePosition
        // reports as no movement. In "12;;34" column 2 leads to 4, and 4 leads to 6.
        while (at < text.size() && !text[at].isSpace() && !isWordSeparator(text[at])) {
            ++at;
        }
    }
    return m_text->lineStart(line()) + at;
}

qsizetype ColumnCursor::line() const
{
    return m_text->lineAt(m_position);
}

int ColumnCursor::column() const
{
    return int(m_position - m_text->lineStart(line()));
}

void ColumnCursor::rememberX()
{
    // Lays out the line anew, as the caret may have come to another one.
    m_x = placeOf(m_position).x();
}

QPointF ColumnCursor::placeOf(qsizetype position) const
{
    const qsizetype at = m_text->lineAt(position);
    const int inLine = int(position - m_text->lineStart(at));
    const std::unique_ptr<QTextLayout> layout = m_layout->layOut(at);
    const QTextLine row = layout->lineForTextPosition(inLine);
    // The y is a row number, not a height in pixels.
    return row.isValid() ? QPointF(row.cursorToX(inLine), row.lineNumber()) : QPointF();
}
