/*
 * Copies tables to the clipboard and saves them as CSV, TSV or a plain column of values. A
 * generated protocol is first wrapped as a row source, after which it takes the same way as rows
 * of any other kind. Saving goes from the dialog's choice of table options to a TableWriter, whose
 * pieces saveFileOrWarn writes out. Copying instead builds the complete text in memory, as the
 * clipboard needs it whole.
 */
#include "app/export/table_export.h"

#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "protocol/series_rows.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// Shared by the clipboard and the file type with a header, so both give the same text form. Apart
// from the header it keeps the TSV defaults.
protocol::TableOptions tsvWithHeader()
{
    protocol::TableOptions options = protocol::defaultTableOptions(protocol::TableFormat::Tsv);
    options.header = true;
    return options;
}

// Built when asked for, so that the filters are in the language of the moment.
QList<FileType<protocol::TableOptions>> tableFileTypes(TableTypes types)
{
    using protocol::TableFormat;
    // Several entries share a suffix, csv twice and tsv twice, so the suffix alone cannot tell
    // which options were meant. The distinct names and the place in the list do.
    QList<FileType<protocol::TableOptions>> offered{
        {QStringLiteral("csv"), QCoreApplication::translate("TableExport", "CSV，Excel (*.csv)"),
         QStringLiteral("csv"), protocol::defaultTableOptions(TableFormat::Csv)},
        {QStringLiteral("csv-comma-decimal"),
         QCoreApplication::translate("TableExport", "CSV，Excel 逗号作小数点 (*.csv)"),
         QStringLiteral("csv"), protocol::defaultTableOptions(TableFormat::CsvCommaDecimal)},
        {QStringLiteral("tsv"),
         QCoreApplication::translate("TableExport", "TSV，制表符分隔的纯数字 (*.tsv *.txt)"),
         QStringLiteral("tsv"), protocol::defaultTableOptions(TableFormat::Tsv)},
        {QStringLiteral("tsv-header"),
         QCoreApplication::translate("TableExport", "TSV，带表头 (*.tsv *.txt)"),
         QStringLiteral("tsv"), tsvWithHeader()},
    };
    // Appended last, so the places of the four types before it are the same with and without it.
    if (types == TableTypes::WithValues) {
        offered.append({QStringLiteral("values"),
                        QCoreApplication::translate(
                            "TableExport", "幅值列，每行一个数，供控制器按固定频率播放 (*.txt)"),
                        QStringLiteral("txt"), protocol::defaultTableOptions(TableFormat::Values)});
    }
    return offered;
}

// The window's rows: one for each time.
std::int64_t rowCount(const protocol::GeneratedProtocol &generated)
{
    return static_cast<std::int64_t>(generated.times().size());
}

} // namespace

void copyTable(const protocol::GeneratedProtocol &generated)
{
    protocol::SeriesRows rows(generated.times(), generated.amplitudes());
    copyTableRows(rows);
}

void copyTableRows(protocol::RowSource &rows)
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(protocol::writeTable(rows, tsvWithHeader())));
}

void exportTable(QWidget *parent, const protocol::GeneratedProtocol &generated)
{
    protocol::SeriesRows rows(generated.times(), generated.amplitudes());
    exportTableRows(parent, rows, rowCount(generated));
}

bool saveTableFile(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   const protocol::GeneratedProtocol &generated)
{
    protocol::SeriesRows rows(generated.times(), generated.amplitudes());
    return saveTableRows(parent, path, options, rows, rowCount(generated));
}

void exportTableRows(QWidget *parent, protocol::RowSource &rows, std::int64_t totalRows,
                     const protocol::TableCaptions &captions, TableTypes types)
{
    // The target is not const because the captions are filled in afterwards: the offered types
    // carry only the format's options, while the captions come from the caller.
    if (auto target = askWhereToSave(
            parent, QStringLiteral("table"), QCoreApplication::translate("TableExport", "导出表格"),
            QCoreApplication::translate("TableExport", "加载制度.csv"), tableFileTypes(types))) {
        target->choice.captions = captions;
        saveTableRows(parent, target->path, target->choice, rows, totalRows);
    }
}

bool saveTableRows(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   protocol::RowSource &rows, std::int64_t totalRows, const ProgressTiming &timing)
{
    // The writer refers to the caller's rows and lives on this stack frame. That is enough,
    // because saveFileOrWarn returns only once the worker using it has stopped.
    protocol::TableWriter writer(rows, options);
    return saveFileOrWarn(parent, path, totalRows, writer, timing);
}
