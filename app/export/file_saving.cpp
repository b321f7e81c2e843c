#include "app/export/file_saving.h"

#include "app/export/wait_cursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

namespace {

QString failureReason(const QString &path, QSaveFile &file)
{
    // QSaveFile would only report that it cannot open a temporary file next to a folder.
    if (QFileInfo(path).isDir()) {
        return QCoreApplication::translate("FileSaving", "这是一个文件夹");
    }
    return file.errorString();
}

// A folder is never replaced by a file. Unbuffered, so that a write the disk cut short shows in
// its own result: a buffered one would report the whole written and commit a truncated file.
bool openUnlessFolder(const QString &path, QSaveFile &file)
{
    return !QFileInfo(path).isDir() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// Goes on after a short write, so that a full disk ends in a failed write with its reason.
bool writeAll(QSaveFile &file, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Commits what was written, or warns and leaves any existing file as it was.
bool commitOrWarn(QWidget *parent, const QString &path, QSaveFile &file, bool written)
{
    if (written && file.commit()) {
        return true;
    }
    const QString reason = failureReason(path, file);
    file.cancelWriting();
    warnNotSaved(parent, path, reason);
    return false;
}

} // namespace

void warnNotSaved(QWidget *parent, const QString &path, const QString &reason)
{
    QMessageBox::warning(parent, QCoreApplication::translate("FileSaving", "保存失败"),
                         QCoreApplication::translate("FileSaving", "无法保存文件“%1”：%2")
                             .arg(QDir::toNativeSeparators(path), reason));
}

bool saveFileOrWarn(QWidget *parent, const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    const bool written =
        openUnlessFolder(path, file) && writeAll(file, contents.constData(), contents.size());
    return commitOrWarn(parent, path, file, written);
}

bool saveFileOrWarn(QWidget *parent, const QString &path, std::int64_t totalRows,
                    const NextPiece &nextPiece, const ProgressTiming &timing)
{
    QSaveFile file(path);
    bool written = openUnlessFolder(path, file);
    if (written) {
        // Contents this large may take a while.
        const WaitCursor waiting;
        const auto writePieces = [&](RowProgress &progress) {
            std::string piece;
            std::int64_t rows = 0;
            while (written && !progress.cancelled() && nextPiece(piece, rows)) {
                written = writeAll(file, piece.data(), static_cast<qint64>(piece.size()));
                piece.clear();
                progress.setRowsWritten(rows);
            }
        };
        if (!writeWithProgress(parent, totalRows, timing, writePieces)) {
            file.cancelWriting();
            return false;
        }
    }
    return commitOrWarn(parent, path, file, written);
}
