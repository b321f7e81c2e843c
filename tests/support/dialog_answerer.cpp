/*
 * Watches the whole application's events through a filter on qApp and hands each modal dialog, as
 * it shows, the next waiting answer. The answers are functions that fill in or pick something and
 * then close the dialog.
 */
#include "tests/support/dialog_answerer.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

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
        qobject_cast<QMessageBox *>(dialog) == nullptr &&
        qobject_cast<QFileDialog *>(dialog) == nullptr && !m_answers.isEmpty()) {
        // The answer leaves the list now but runs later, once the dialog's event loop is going.
        // With the dialog as context, the call is dropped if the dialog is destroyed first.
        QMetaObject::invokeMethod(
            dialog, [dialog, answer = m_answers.takeFirst()] { answer(*dialog); },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

DialogAnswerer::Answer numbers(const QStringList &texts, const std::function<void(QDialog &)> &look)
{
    return [texts, look](QDialog &dialog) {
        const QList<QLineEdit *> inputs = dialog.findChildren<QLineEdit *>();
        for (qsizetype i = 0; i < inputs.size() && i < texts.size(); ++i) {
            inputs[i]->setText(texts[i]);
        }
        dialog.accept();
        // Still visible means the dialog refused the texts. It is looked at in that state, then
        // rejected so that its event loop ends.
        if (dialog.isVisible()) {
            if (look) {
                look(dialog);
            }
            dialog.reject();
        }
    };
}

DialogAnswerer::Answer presetContaining(const QString &text)
{
    return [text](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("presetList"));
        if (list == nullptr) {
            qFatal("no list of presets");
        }
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().contains(text)) {
                list->setCurrentRow(row);
            }
        }
        dialog.accept();
    };
}
