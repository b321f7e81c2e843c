/*
 * Watches the whole application for message boxes, for as long as the catcher lives. The event
 * filter notes what a box shows at the moment it appears, then queues its dismissal, so the modal
 * call that opened it returns by itself and the test reads the record afterwards.
 */
#include "tests/support/message_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

MessageBoxCatcher::MessageBoxCatcher()
{
    qApp->installEventFilter(this);
}

MessageBoxCatcher::~MessageBoxCatcher()
{
    qApp->removeEventFilter(this);
}

bool MessageBoxCatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            QStringList buttons;
            for (const QAbstractButton *button : box->buttons()) {
                buttons.append(button->text());
            }
            // Copies, not the box itself, because the box may be gone when the test looks; OK
            // beside Cancel gives onlyOk false.
            m_boxes.append({box->windowTitle(), box->text(), box->icon(),
                            ok != nullptr && box->buttons().size() == 1, buttons});
            // Dismissed once its own event loop runs, as a user's click would be.
            QMetaObject::invokeMethod(
                box, [box, ok] { ok != nullptr ? ok->click() : box->reject(); },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}
