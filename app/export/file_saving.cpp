/*
 * Writes contents to disk through an atomic file and turns a failure into a warning box. The
 * contents come either whole or in pieces from a table writer, and both ways end in commitOrWarn,
 * which replaces the target once every write has succeeded. A cancelled writing returns before
 * that step, so it neither commits nor warns.
 */
#include "app/export/file_saving.h"

#include "app/export/wait_cursor.h"
#include "app/settings/language_in_use.h"
#include "protocol/atomic_file.h"
#include "protocol/table_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <string_view>

namespace {

// Commits what was written, or warns in the command line's words and leaves any existing file as
// it was.
bool commitOrWarn(QWidget *parent, const QString &path, protocol::AtomicFile &file, bool written)
{
    // After a failed open or write the commit is not tried; the file itself supplies the reason,
    // whichever step failed.
    if (written && file.commit()) {
        return true;
    }
    warnNotSaved(parent, path, QString::fromStdString(file.failure(languageInUse())));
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
    protocol::AtomicFile file(path.toStdString());
    // The length is passed explicitly, since a PNG or PDF may hold zero bytes, which would end a
    // plain C string early.
    const bool written =
        file.open() && file.write(std::string_view(contents.constData(),
                                                   static_cast<std::size_t>(contents.size())));
    return commitOrWarn(parent, path, file, written);
}

bool saveFileOrWarn(QWidget *parent, const QString &path, std::int64_t totalRows,
                    protocol::TableWriter &writer, const ProgressTiming &timing)
{
    protocol::AtomicFile file(path.toStdString());
    bool written = file.open();
    if (written) {
        // Contents this large may take a while.
        const WaitCursor waiting;
        // Runs on the worker thread. It shares `written` with this function, which reads it again
        // only after the worker has been joined, so no lock is needed. An empty piece marks the
        // end of the table.
        const auto writePieces = [&](RowProgress &progress) {
            while (written && !progress.cancelled()) {
                const std::string_view piece = writer.nextPiece();
                if (piece.empty()) {
                    break;
                }
                written = file.write(piece);
                progress.setRowsWritten(writer.rowsWritten());
            }
        };
        // Cancelled, the file's temporary goes with it and the target stays as it was.
        if (!writeWithProgress(parent, totalRows, timing, writePieces)) {
            return false;
        }
    }
    return commitOrWarn(parent, path, file, written);
}
