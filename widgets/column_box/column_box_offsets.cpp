// The text by offsets into text(), read and set in the box or in the editor that took its place.
#include "widgets/column_box/column_box.h"
#include "widgets/column_box/column_editor.h"

namespace {

// A character's rectangle: from the caret before it to the caret after it, where both lie on one
// row; a line break's, or a character's at the end of a row, is the caret's.
QRect spanning(QRect before, QRect after)
{
    if (after.top() == before.top() && after.left() > before.left()) {
        before.setRight(after.left() - 1);
    }
    return before;
}

} // namespace

void ColumnBox::setTextCursor(qsizetype anchor, qsizetype position)
{
    if (m_editor != nullptr) {
        QTextCursor cursor = m_editor->cursorAt(anchor);
        cursor.setPosition(m_editor->cursorAt(position).position(), QTextCursor::KeepAnchor);
        m_editor->setTextCursor(cursor);
        return;
    }
    ColumnCursor selected = m_cursor;
    selected.setPosition(m_text.positionAt(anchor));
    selected.setPosition(m_text.positionAt(position), QTextCursor::KeepAnchor);
    // A new selection ends what a double or triple click began, as a click does.
    m_clickedWord.reset();
    m_clickedLine.reset();
    applyCursor(selected);
    ensureVisible(m_cursor.position());
}

QRect ColumnBox::characterRect(qsizetype offset) const
{
    if (m_editor != nullptr) {
        const QTextCursor cursor = m_editor->cursorAt(offset);
        QTextCursor next = cursor;
        next.movePosition(QTextCursor::NextCharacter);
        const QRect rect = cursor.atBlockEnd()
                               ? m_editor->cursorRect(cursor)
                               : spanning(m_editor->cursorRect(cursor), m_editor->cursorRect(next));
        return rect.translated(m_editor->viewport()->mapTo(this, QPoint()));
    }
    const qsizetype position = m_text.positionAt(offset);
    const qsizetype line = m_text.lineAt(position);
    const QRect caret = caretRectAt(position).toRect();
    const bool inLine = position < m_text.lineStart(line) + m_text.lineLength(line);
    const QRect rect = inLine ? spanning(caret, caretRectAt(position + 1).toRect()) : caret;
    return rect.translated(viewport()->pos());
}

qsizetype ColumnBox::offsetAt(QPoint point) const
{
    if (m_editor != nullptr) {
        const QPoint inViewport = m_editor->viewport()->mapFrom(this, point);
        return m_editor->offsetOf(m_editor->cursorForPosition(inViewport).position());
    }
    return m_text.offsetOf(m_scroll.positionAt(viewport()->mapFrom(this, point)));
}

void ColumnBox::showOffset(qsizetype offset)
{
    if (m_editor != nullptr) {
        m_editor->showOffset(offset);
    } else {
        ensureVisible(m_text.positionAt(offset));
    }
}
