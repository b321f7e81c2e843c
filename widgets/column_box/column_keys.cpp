/*
 * Sorts key events by matching them against tables of standard key sequences, so that the
 * platform's own bindings decide, and adds direct tests of key, modifiers and text where the
 * tables do not reach. The three public functions keep no state and answer separate questions, so
 * one event can satisfy several: an unmodified arrow key both moves the caret and is kept from the
 * window's shortcuts.
 */
#include "widgets/column_box/column_keys.h"

#include <QKeyEvent>
#include <algorithm>

namespace column_keys {

namespace {

// The keys a plain text editor moves its caret by, in the order it tries them.
constexpr CaretMove kCaretMoves[] = {
    {QKeySequence::MoveToNextChar, QTextCursor::Right, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousChar, QTextCursor::Left, QTextCursor::MoveAnchor},
    {QKeySequence::SelectNextChar, QTextCursor::Right, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousChar, QTextCursor::Left, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextWord, QTextCursor::WordRight, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfDocument, QTextCursor::Start, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfDocument, QTextCursor::End, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousLine, QTextCursor::Up, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextLine, QTextCursor::Down, QTextCursor::KeepAnchor},
    {QKeySequence::MoveToNextWord, QTextCursor::WordRight, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousWord, QTextCursor::WordLeft, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfBlock, QTextCursor::EndOfBlock, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfBlock, QTextCursor::StartOfBlock, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToNextLine, QTextCursor::Down, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousLine, QTextCursor::Up, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfLine, QTextCursor::StartOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfLine, QTextCursor::EndOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfDocument, QTextCursor::Start, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfDocument, QTextCursor::End, QTextCursor::MoveAnchor},
};

// Keys that edit without inserting printable text. Return needs its entry here because its text is
// a control character, which insertsText refuses.
constexpr QKeySequence::StandardKey kEditingKeys[] = {
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::InsertParagraphSeparator,
    QKeySequence::InsertLineSeparator,
};

// Reached only for modifier combinations that isEditorShortcut does not settle by key code, so
// plain character moves need no entry. Undo and Redo are listed here but not in kEditingKeys, so
// changesText does not match them by table.
constexpr QKeySequence::StandardKey kEditorShortcuts[] = {
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Redo,
    QKeySequence::Undo,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
    QKeySequence::SelectAll,
};

// Whether an editor would insert the key's text, as it does for printable characters that are
// not control shortcuts.
bool insertsText(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar first = text.front();
    // Format characters such as the zero width joiner are accepted before the modifiers are looked
    // at, so they count as text even with Ctrl or Ctrl+Shift held.
    if (first.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // The comparison is exact, so Ctrl+Alt passes on to the test below. Windows reports AltGr that
    // way, and characters typed with it must still count as text.
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    // Private use characters and the tab are not printable to QChar, so they are named. Neither is
    // half of a surrogate pair: a character beyond U+FFFF, such as U+1F600, arrives as two units
    // and is recognised by a high one followed by a low one. A high surrogate alone is refused.
    return first.isPrint() || first.category() == QChar::Other_PrivateUse || first == u'\t' ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace

// The first matching entry wins, so the table's order matters if a platform binds one key to two
// of its sequences. The result is a copy of the entry, or none if the key moves no caret.
std::optional<CaretMove> caretMove(const QKeyEvent &event)
{
    const auto *move = std::find_if(std::begin(kCaretMoves), std::end(kCaretMoves),
                                    [&event](const CaretMove &m) { return event.matches(m.key); });
    if (move == std::end(kCaretMoves)) {
        return std::nullopt;
    }
    return *move;
}

bool changesText(const QKeyEvent &event)
{
    // Tested by key because Shift+Backspace must count too, whether or not the platform binds it.
    // With any other modifier, Backspace has to match an entry of kEditingKeys.
    if (event.key() == Qt::Key_Backspace && !(event.modifiers() & ~Qt::ShiftModifier)) {
        return true;
    }
    return std::any_of(std::begin(kEditingKeys), std::end(kEditingKeys),
                       [&event](QKeySequence::StandardKey key) { return event.matches(key); }) ||
           insertsText(event);
}

// Keys the editor keeps from shortcuts elsewhere in the window: plain typing and moving, and the
// common editing and selecting combinations.
bool isEditorShortcut(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Again exact: Shift together with the keypad modifier goes to the table at the end, as Ctrl
    // combinations do. Ctrl+C is kept there through Copy.
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
        modifiers == Qt::KeypadModifier) {
        // Qt numbers character keys by their code, below Key_Escape, and keys without a character
        // from there up. So A (0x41) is kept at once, while Home has to be named in the switch.
        if (event.key() < Qt::Key_Escape) {
            return true;
        }
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Insert:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        // Escape, Tab and the function keys end here and stay free for the window's shortcuts.
        default:
            return false;
        }
    }
    return std::any_of(std::begin(kEditorShortcuts), std::end(kEditorShortcuts),
                       [&event](QKeySequence::StandardKey key) { return event.matches(key); });
}

} // namespace column_keys
