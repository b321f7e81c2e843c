/*
 * Filters the application's events for file dialogs being shown, counts them and queues the answer
 * to each. The path and name filter stay in force for later dialogs until answer() is called
 * again.
 */
#include "tests/support/file_dialog_answerer.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>

FileDialogAnswerer::FileDialogAnswerer()
{
    qApp->installEventFilter(this);
}

FileDialogAnswerer::~FileDialogAnswerer()
{
    qApp->removeEventFilter(this);
}

void FileDialogAnswerer::answer(const QString &path, const QString &nameFilter)
{
    m_path = path;
    m_nameFilter = nameFilter;
}

bool FileDialogAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QFileDialog *>(watched)) {
            ++m_shown;
            // Copied now, so a later answer() does not change a dialog already waiting.
            const QString path = m_path;
            const QString filter = m_nameFilter;
            QMetaObject::invokeMethod(
                dialog,
                [dialog, path, filter, look = m_look] {
                    if (look) {
                        look(*dialog);
                    }
                    if (path.isEmpty()) {
                        dialog->reject();
                        return;
                    }
                    dialog->selectNameFilter(filter);
                    dialog->selectFile(path);
                    // QFileDialog makes accept() protected; the public slot of QDialog reaches the
                    // same virtual function.
                    QMetaObject::invokeMethod(dialog, &QDialog::accept);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}
