/*
 * Saves bytes through QSaveFile, which puts them in a temporary file and moves it over the target
 * on commit.
 */
#include "file_saving.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

namespace {

QString failureReason(const QString &path, QSaveFile &file)
{
    // QSaveFile would only report that it cannot open a temporary file next to a folder.
    if (QFileInfo(path).isDir()) {
        return QStringLiteral("这是一个文件夹");
    }
    return file.errorString();
}

} // namespace

bool saveFileOrWarn(QWidget *parent, const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    // The chain stops at the first failure, and a short write counts as one, so commit is reached
    // only with every byte accepted.
    const bool saved = !QFileInfo(path).isDir() && file.open(QIODevice::WriteOnly) &&
                       file.write(contents) == contents.size() && file.commit();
    if (!saved) {
        // Read before the writing is cancelled, while the error is still that of the failed step.
        const QString reason = failureReason(path, file);
        file.cancelWriting();
        QMessageBox::warning(
            parent, QStringLiteral("保存失败"),
            QStringLiteral("无法保存文件“%1”：%2").arg(QDir::toNativeSeparators(path), reason));
    }
    return saved;
}
