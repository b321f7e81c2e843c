/*
 * Watches the whole application for modal dialogs being shown and gives each one the next waiting
 * answer. The filter is in place from construction to destruction, and events still go on to their
 * receivers. The two functions at the end build answers that fill in a dialog and accept it.
 */
#include "tests/support/dialog_answerer.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>

DialogAnswerer::DialogAnswerer()
{
    qApp->installEventFilter(this);
}

DialogAnswerer::~DialogAnswerer()
{
    qApp->removeEventFilter(this);
}

bool DialogAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (event->type() == QEvent::Show && dialog != nullptr && dialog->isModal() &&
        !m_answers.isEmpty()) {
        // takeFirst() runs now, not when the queued call does, so a second dialog shown meanwhile
        // gets the following answer.
        QMetaObject::invokeMethod(
            dialog, [dialog, answer = m_answers.takeFirst()] { answer(*dialog); },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

DialogAnswerer::Answer numbers(const QStringList &texts)
{
    return [texts](QDialog &dialog) {
        const QList<QLineEdit *> inputs = dialog.findChildren<QLineEdit *>();
        for (qsizetype i = 0; i < inputs.size() && i < texts.size(); ++i) {
            inputs[i]->setText(texts[i]);
        }
        dialog.accept();
    };
}

DialogAnswerer::Answer presetContaining(const QString &text)
{
    return [text](QDialog &dialog) {
        auto &input = static_cast<QInputDialog &>(dialog);
        for (const QString &item : input.comboBoxItems()) {
            if (item.contains(text)) {
                input.setTextValue(item);
            }
        }
        input.accept();
    };
}
