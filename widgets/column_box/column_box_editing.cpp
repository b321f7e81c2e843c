// The hand-over between the box and the plain text editor that takes its place once it edits.
#include "widgets/column_box/column_box.h"
#include "widgets/column_box/column_editor.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <utility>

// The editor takes the box's place over its whole area, its text, caret, selection and scroll
// position the box's own; the box gives up its focus and its text.
void ColumnBox::startEditing(FocusHandover handover)
{
    m_editor = new ColumnEditor(this);
    m_editor->setGeometry(rect());
    m_editor->setPlainText(m_text.crLfText());
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(int(m_cursor.anchor()));
    cursor.setPosition(int(m_cursor.position()), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    const int top = int(m_scroll.top());
    const bool focused = hasFocus();
    // In the tab order the editor stands where the box stood.
    QWidget::setTabOrder(this, m_editor);
    setFocusPolicy(Qt::NoFocus);
    // The box's own scroll bar would otherwise come back above the editor when it is laid out.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->hide();
    m_editor->show();
    m_editor->raise();
    m_editor->verticalScrollBar()->setValue(top);

    stopCaret();
    m_autoScrollTimer.stop();
    m_mousePressed = false;
    resetTo(ColumnText());
    if (focused) {
        if (handover == FocusHandover::Now) {
            handFocusToEditor();
        } else {
            m_focusHandoverTimer.start(0, this);
        }
    }
}

// Keys and input the box still receives go to the editor. What the editor leaves unused comes
// back to the box on its way to the window, and goes on from there.
void ColumnBox::forwardToEditor(QEvent *event)
{
    if (m_forwarding) {
        event->ignore();
        return;
    }
    m_forwarding = true;
    QCoreApplication::sendEvent(m_editor, event);
    m_forwarding = false;
    event->accept();
}

void ColumnBox::handFocusToEditor()
{
    if (m_editor != nullptr && hasFocus()) {
        m_editor->setFocus(Qt::OtherFocusReason);
    }
}

void ColumnBox::stopEditing()
{
    ColumnEditor *editor = std::exchange(m_editor, nullptr);
    const bool focused = editor->hasFocus();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->show();
    setFocusPolicy(Qt::StrongFocus);
    if (focused) {
        setFocus(Qt::OtherFocusReason);
    }
    editor->hide();
    editor->deleteLater();
}
