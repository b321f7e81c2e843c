#pragma once

#include <QKeySequence>
#include <QTextCursor>
#include <optional>

class QKeyEvent;

// How a plain text editor reads keys: which move its caret, which would change its text, and
// which it keeps from the window's shortcuts.
namespace column_keys {

struct CaretMove {
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation operation;
    QTextCursor::MoveMode mode;
};

std::optional<CaretMove> caretMove(const QKeyEvent &event);
bool changesText(const QKeyEvent &event);
bool isEditorShortcut(const QKeyEvent &event);

} // namespace column_keys
