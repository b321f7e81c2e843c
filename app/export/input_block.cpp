#include "app/export/input_block.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool isUserRequest(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    case QEvent::Close:
        // The window manager's close button; the program's own closing goes on.
        return event.spontaneous();
    default:
        return false;
    }
}

} // namespace

UserInputBlock::UserInputBlock(const QWidget *allowed)
    : m_allowed(allowed)
{
    QCoreApplication::instance()->installEventFilter(this);
}

UserInputBlock::~UserInputBlock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool UserInputBlock::eventFilter(QObject *watched, QEvent *event)
{
    if (!isUserRequest(*event)) {
        return false;
    }
    // Input reaches a widget through its window, which passes on to the widget; a shortcut
    // reaches its action, never a widget.
    if (const auto *widget = qobject_cast<const QWidget *>(watched)) {
        return widget->window() != m_allowed;
    }
    return event->type() == QEvent::Shortcut;
}
