/*
 * Writes a table as the two files of an OpenSees time series and then shows the command that reads
 * them. One chosen path gives the common name of both files, and the rows pass through CountedRows
 * on a worker thread, so that the progress dialog can follow them. The export ends in the command
 * box, in a warning that names the file that failed, or, when cancelled, in silence.
 */
#include "app/export/opensees_export.h"

#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "app/export/wait_cursor.h"
#include "app/export/writing_progress.h"
#include "app/settings/language_in_use.h"
#include "protocol/opensees_files.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString title()
{
    return QCoreApplication::translate("OpenSeesExport", "导出 OpenSees 文件");
}

// The name both files are made of: the chosen path without the ending of either.
QString seriesName(QString path)
{
    // Either file may be picked: load.time.txt and load.path.txt both give load. At most one
    // ending is taken off, so load.path.txt.time.txt gives load.path.txt, and a name with neither
    // ending is kept whole.
    for (const QLatin1String ending : {QLatin1String(".time.txt"), QLatin1String(".path.txt")}) {
        if (path.endsWith(ending)) {
            path.chop(ending.size());
            break;
        }
    }
    return path;
}

// The rows, counted as they are read, so that the progress shows them.
class CountedRows : public protocol::RowSource
{
public:
    CountedRows(protocol::RowSource &rows, RowProgress &progress)
        : m_rows(rows)
        , m_progress(progress)
    {}

    bool next(protocol::TableRow &row) override
    {
        // The count goes up only after a successful read: the first row reports 1, and reaching
        // the end adds nothing.
        if (!m_rows.next(row)) {
            return false;
        }
        m_progress.setRowsWritten(++m_count);
        return true;
    }

private:
    protocol::RowSource &m_rows;
    RowProgress &m_progress;
    std::int64_t m_count = 0;
};

// The command is selectable, to be copied into a model's script.
void showTclCommand(QWidget *parent, const std::string &command)
{
    QMessageBox box(QMessageBox::Information, title(),
                    QCoreApplication::translate(
                        "OpenSeesExport", "已写出时间和幅值两个文件，以下 Tcl 命令读取它们：") +
                        QLatin1Char('\n') + QString::fromStdString(command),
                    QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

} // namespace

void exportOpenSeesFiles(QWidget *parent, protocol::RowSource &rows, std::int64_t totalRows)
{
    const auto target =
        askForSavePath(parent, title(), QCoreApplication::translate("OpenSeesExport", "加载制度"),
                       {{QCoreApplication::translate(
                             "OpenSeesExport", "OpenSees 时间序列文件 (*.time.txt *.path.txt)"),
                         QStringLiteral("time.txt")}},
                       {QStringLiteral("opensees"), {QStringLiteral("opensees")}});
    if (!target) {
        return;
    }
    protocol::OpenSeesFiles files(seriesName(target->first).toStdString());
    bool written = false;
    bool cancelled = false;
    {
        // The scope closes before the boxes below open, so they show with the normal cursor.
        const WaitCursor waiting;
        // The returned value is not used. A cancel that arrives after files.write last polled no
        // longer stops it, so the outcome is judged by `written` and by what the writer was last
        // told.
        writeWithProgress(parent, totalRows, {}, [&](RowProgress &progress) {
            CountedRows counted(rows, progress);
            written = files.write(counted, [&] {
                cancelled = progress.cancelled();
                return cancelled;
            });
        });
    }
    if (written) {
        showTclCommand(parent, files.tclCommand());
    } else if (!cancelled) {
        warnNotSaved(parent, QString::fromStdString(files.failedPath()),
                     QString::fromStdString(files.failure(languageInUse())));
    }
}
