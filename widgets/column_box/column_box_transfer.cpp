// Text in and out of the box: copying, the context menu and drops.
#include "widgets/column_box/column_box.h"
#include "widgets/column_box/column_editor.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMimeData>

// Copies the selection out as plain text, and lets text in only by way of the editor: cut, paste,
// delete and drop each call startEditing() first and then act on m_editor, which by then holds the
// text and the selection. The menu's paste entry and the drag handlers share this one test, which
// refuses missing data and empty text, so that an empty drop does not begin an edit. During a drag
// m_dropPosition holds the position under the pointer, until the drag leaves or drops.
bool ColumnBox::canInsert(const QMimeData *data)
{
    return data != nullptr && data->hasText() && !data->text().isEmpty();
}

void ColumnBox::copy()
{
    if (m_editor != nullptr) {
        m_editor->copy();
    } else if (m_cursor.hasSelection()) {
        // Without a selection the clipboard keeps what it had.
        QGuiApplication::clipboard()->setMimeData(selectionMimeData());
    }
}

// The caller owns the result. Both callers give it to the clipboard, which takes ownership, so
// each call makes a new object.
QMimeData *ColumnBox::selectionMimeData() const
{
    auto *mime = new QMimeData;
    mime->setText(selectedText());
    return mime;
}

// Where the system has one, a selection made by keys or the mouse also becomes the selection
// clipboard, for pasting with the middle button.
void ColumnBox::copyToSelectionClipboard() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (m_cursor.hasSelection() && clipboard->supportsSelection()) {
        clipboard->setMimeData(selectionMimeData(), QClipboard::Selection);
    }
}

void ColumnBox::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint globalPosition = event->globalPos();
    // A menu opened by key belongs at the caret, not at the pointer. The caret is scrolled into
    // view first, because caretRectAt() depends on the scroll position.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ensureVisible(m_cursor.position());
        globalPosition =
            viewport()->mapToGlobal(caretRectAt(m_cursor.position()).center().toPoint());
    }
    QMenu *menu = createContextMenu();
    // popup() returns while the menu is still open, so the menu has to delete itself once it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

// The menu a plain text editor offers; what would change the text hands it to the editor first.
QMenu *ColumnBox::createContextMenu()
{
    auto *menu = new QMenu(this);
    // Named as an editor names them, in Qt's own words and translations, with the theme's icon of
    // the same name.
    const auto add = [menu](const char *text, QKeySequence::StandardKey key, const char *name,
                            bool enabled, const char *icon = nullptr) {
        QString label = QCoreApplication::translate("QWidgetTextControl", text);
        // The shortcut is only text after a tab, which the menu shows in a column of its own; the
        // action itself gets no shortcut. UnknownKey, as for Delete, leaves the label bare.
        if (key != QKeySequence::UnknownKey &&
            !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
            label += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
        }
        QAction *action = menu->addAction(label);
        action->setEnabled(enabled);
        action->setObjectName(QLatin1String(name));
        const QIcon themed = QIcon::fromTheme(QLatin1String(icon != nullptr ? icon : name));
        if (!themed.isNull()) {
            action->setIcon(themed);
        }
        return action;
    };
    const bool selected = m_cursor.hasSelection();
    // Nothing has been edited as long as the box itself shows the text, so there is nothing to
    // undo or redo.
    add("&Undo", QKeySequence::Undo, "edit-undo", false);
    add("&Redo", QKeySequence::Redo, "edit-redo", false);
    menu->addSeparator();
    connect(add("Cu&t", QKeySequence::Cut, "edit-cut", selected), &QAction::triggered, this,
            [this] {
                // m_editor is null until startEditing() creates it, so this call has to come first
                // here and in the entries below.
                startEditing(FocusHandover::Now);
                m_editor->cut();
            });
    connect(add("&Copy", QKeySequence::Copy, "edit-copy", selected), &QAction::triggered, this,
            &ColumnBox::copy);
    // The clipboard is looked at once, when the menu is built.
    connect(add("&Paste", QKeySequence::Paste, "edit-paste",
                canInsert(QGuiApplication::clipboard()->mimeData())),
            &QAction::triggered, this, [this] {
                startEditing(FocusHandover::Now);
                m_editor->paste();
            });
    connect(add("Delete", QKeySequence::UnknownKey, "edit-delete", selected), &QAction::triggered,
            this, [this] {
                startEditing(FocusHandover::Now);
                // textCursor() returns a copy, but removing through it changes the editor's
                // document all the same.
                m_editor->textCursor().removeSelectedText();
            });
    menu->addSeparator();
    connect(add("Select All", QKeySequence::SelectAll, "select-all", m_text.crLfLength() > 0,
                "edit-select-all"),
            &QAction::triggered, this, &ColumnBox::selectAll);
    return menu;
}

void ColumnBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (canInsert(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ColumnBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!canInsert(event->mimeData())) {
        event->ignore();
        return;
    }
    // The scroll area hands on its viewport's drag events, so the point is already in the
    // viewport's coordinates, as positionAt() expects.
    m_dropPosition = m_scroll.positionAt(event->position());
    viewport()->update();
    event->acceptProposedAction();
}

void ColumnBox::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dropPosition.reset();
    viewport()->update();
}

void ColumnBox::dropEvent(QDropEvent *event)
{
    // Cleared before the test, so that a refused drop leaves no drop position behind.
    m_dropPosition.reset();
    if (!canInsert(event->mimeData())) {
        event->ignore();
        return;
    }
    startEditing(FocusHandover::Now);
    // The editor takes drops only where a drag has entered it.
    QDragEnterEvent enter(event->position().toPoint(), event->possibleActions(), event->mimeData(),
                          event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(m_editor->viewport(), &enter);
    // The editor has taken over the box's area and scroll position, so the event goes on with its
    // coordinates unchanged.
    QCoreApplication::sendEvent(m_editor->viewport(), event);
}
