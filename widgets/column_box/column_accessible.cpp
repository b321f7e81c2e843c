/*
 * Lets assistive technology read and operate a ColumnBox as a multi-line editable text field, and
 * reports the box's changes to it. Qt obtains the adapter through the factory that install()
 * registers. The adapter keeps no text or cursor of its own: queries read the box's current state,
 * and requests to move or select go back through setTextCursor. The announce functions take the
 * earlier text or cursor from the caller and read the new one from the box, so they must be called
 * after the change.
 */
#include "widgets/column_box/column_accessible.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <utility>

namespace {

class ColumnAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ColumnAccessible(ColumnBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the pointer turns into void*: the text interface is the second
        // base, so its address differs from that of the object.
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
    }

    // Offsets come out in ascending order even if the selection was made backwards: anchor 15 and
    // position 2 give 2 and 15. An index other than 0, or no selection, gives 0 and 0.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
        const ColumnBox::Cursor cursor = box()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = int(std::min(cursor.anchor, cursor.position));
            *endOffset = int(std::max(cursor.anchor, cursor.position));
        }
    }

    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }

    // The box has one selection: adding one replaces it.
    void addSelection(int startOffset, int endOffset) override
    {
        box()->setTextCursor(startOffset, endOffset);
    }

    // Collapses the selection onto the caret, which stays where it is: anchor 2 and position 15
    // become 15 and 15.
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) {
            setCursorPosition(cursorPosition());
        }
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) {
            box()->setTextCursor(startOffset, endOffset);
        }
    }

    int cursorPosition() const override { return int(box()->textCursor().position); }

    void setCursorPosition(int position) override { box()->setTextCursor(position, position); }

    // The end offset is exclusive: 2 and 15 give the 13 characters from 2 to 14.
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(box()->textCursor().textLength); }

    // Qt expects screen coordinates while the box answers in its own, so only the corner is
    // mapped; offsetAtPoint maps the opposite way.
    QRect characterRect(int offset) const override
    {
        const QRect rect = box()->characterRect(offset);
        return {box()->mapToGlobal(rect.topLeft()), rect.size()};
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return int(box()->offsetAt(box()->mapFromGlobal(point)));
    }

    // The end first, so that the start shows even where the whole does not fit.
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box()->showOffset(endIndex);
        box()->showOffset(startIndex);
    }

    // Plain text: the same (no) attributes throughout.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The cast holds because the constructor accepts nothing but a ColumnBox.
    ColumnBox *box() const { return static_cast<ColumnBox *>(widget()); }
};

QAccessibleInterface *columnAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(ColumnBox::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new ColumnAccessible(static_cast<ColumnBox *>(object));
    }
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

namespace column_accessible {

void install()
{
    // Installing the same factory again is ignored.
    QAccessible::installFactory(columnAccessibleFactory);
}

void announceText(ColumnBox &box, const QString &before)
{
    if (!QAccessible::isActive()) {
        return;
    }
    // Reported as a replacement of the whole text from offset 0, however little differs.
    QAccessibleTextUpdateEvent replaced(&box, 0, before, box.text());
    QAccessible::updateAccessibility(&replaced);
    QAccessibleTextCursorEvent caret(&box, int(box.textCursor().position));
    QAccessible::updateAccessibility(&caret);
}

void announceCursor(ColumnBox &box, const ColumnBox::Cursor &before)
{
    const ColumnBox::Cursor after = box.textCursor();
    const auto range = [](const ColumnBox::Cursor &cursor) -> std::pair<qsizetype, qsizetype> {
        return std::minmax(cursor.anchor, cursor.position);
    };
    // Going from 2–15 to a bare caret at 15 is still a selection event, now empty, so the reader
    // learns that the selection is gone. A bare caret moving from 4 to 5 changes the range too,
    // but selects nothing before or after and falls to the caret event.
    if (range(after) != range(before) && (after.hasSelection() || before.hasSelection())) {
        const auto [start, end] = range(after);
        QAccessibleTextSelectionEvent selected(&box, int(start), int(end));
        // The caret may sit at either end of the ordered range, so it is passed separately.
        selected.setCursorPosition(int(after.position));
        QAccessible::updateAccessibility(&selected);
    } else if (after.position != before.position) {
        QAccessibleTextCursorEvent caret(&box, int(after.position));
        QAccessible::updateAccessibility(&caret);
    }
}

} // namespace column_accessible
