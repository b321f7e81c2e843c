// Focus and keys: the caret moves by keys as in a plain text editor; a key that edits hands the
// text to the editor.
#include "widgets/column_box/column_box.h"
#include "widgets/column_box/column_editor.h"
#include "widgets/column_box/column_keys.h"

#include <QKeyEvent>

// While an editor exists it gets the focus and the keys. Without one, keyPressEvent tries a key in
// turn as paging, select all, copy and a caret move; only then is it tested as an edit, which
// opens the editor and sends it the same event. Gaining and losing the focus also start and stop
// the blinking caret.
void ColumnBox::focusInEvent(QFocusEvent *event)
{
    if (m_editor != nullptr) {
        m_editor->setFocus(event->reason());
        return;
    }
    QAbstractScrollArea::focusInEvent(event);
    showCaret();
}

void ColumnBox::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    stopCaret();
}

void ColumnBox::keyPressEvent(QKeyEvent *event)
{
    if (m_editor != nullptr) {
        forwardToEditor(event);
        return;
    }
    if (event->matches(QKeySequence::SelectPreviousPage) ||
        event->matches(QKeySequence::SelectNextPage)) {
        turnPage(event->matches(QKeySequence::SelectNextPage), QTextCursor::KeepAnchor, true);
    } else if (event->matches(QKeySequence::MoveToPreviousPage) ||
               event->matches(QKeySequence::MoveToNextPage)) {
        turnPage(event->matches(QKeySequence::MoveToNextPage), QTextCursor::MoveAnchor, true);
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        copyToSelectionClipboard();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (moveByKey(event)) {
        copyToSelectionClipboard();
        m_caretOn = true;
    } else if (column_keys::changesText(*event)) {
        // The editor has to exist before the key is forwarded, or the key that began the editing
        // would be lost.
        startEditing(FocusHandover::Now);
        forwardToEditor(event);
        return;
    } else {
        event->ignore();
        return;
    }
    event->accept();
}

bool ColumnBox::moveByKey(QKeyEvent *event)
{
    const std::optional<column_keys::CaretMove> move = column_keys::caretMove(*event);
    if (!move) {
        return false;
    }
    QTextCursor::MoveOperation operation = move->operation;
    // Selecting up from the first row or down from the last reaches the end of the text.
    const qsizetype row = m_scroll.rowOf(m_cursor.position());
    // A step up or down past the edge finds no row, so without this the selection would stay as it
    // is. With 5 rows, a caret in row 4 matches 5 - 1 and goes to the end.
    if (move->key == QKeySequence::SelectPreviousLine && row == 0) {
        operation = QTextCursor::Start;
    } else if (move->key == QKeySequence::SelectNextLine && row == m_layout.rowCount() - 1) {
        operation = QTextCursor::End;
    }
    ColumnCursor moved = m_cursor;
    moved.movePosition(operation, move->mode);
    applyCursor(moved);
    ensureVisible(m_cursor.position());
    // Also true when the caret could not move, so an arrow key at the edge of the text is still
    // accepted.
    return true;
}
