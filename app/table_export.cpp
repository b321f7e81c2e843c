/*
 * Writes a source's two series as a table, to the clipboard or to a file. Both ways go through
 * tableText, and differ only in the options they pass: the clipboard has fixed ones, while an
 * export takes those of the file type picked in the dialog.
 */
#include "table_export.h"

#include "file_saving.h"
#include "save_dialog.h"
#include "series_rows.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

struct TableFileType {
    FileType file;
    // cppcheck-suppress unusedStructMember ; read through tableFileTypes(), which it misses
    protocol::TableOptions options;
};

protocol::TableOptions tsvWithHeader()
{
    protocol::TableOptions options = protocol::defaultTableOptions(protocol::TableFormat::Tsv);
    options.header = true;
    return options;
}

// Built on first use and kept until the program ends, so the reference stays valid. A type's
// position here is also its index in the dialog's answer.
const QList<TableFileType> &tableFileTypes()
{
    using protocol::TableFormat;
    static const QList<TableFileType> types{
        {{QStringLiteral("CSV，Excel (*.csv)"), QStringLiteral("csv")},
         protocol::defaultTableOptions(TableFormat::Csv)},
        {{QStringLiteral("CSV，Excel 逗号作小数点 (*.csv)"), QStringLiteral("csv")},
         protocol::defaultTableOptions(TableFormat::CsvCommaDecimal)},
        {{QStringLiteral("TSV，制表符分隔的纯数字 (*.tsv *.txt)"), QStringLiteral("tsv")},
         protocol::defaultTableOptions(TableFormat::Tsv)},
        {{QStringLiteral("TSV，带表头 (*.tsv *.txt)"), QStringLiteral("tsv")}, tsvWithHeader()},
    };
    return types;
}

std::string tableText(const TableSource &source, const protocol::TableOptions &options)
{
    protocol::SeriesRows rows(source.times, source.amplitudes);
    return protocol::writeTable(rows, options);
}

} // namespace

void copyTable(const TableSource &source)
{
    // Tabs let a spreadsheet split the pasted text into cells.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(tableText(source, tsvWithHeader())));
}

void exportTable(QWidget *parent, const TableSource &source)
{
    QList<FileType> files;
    // Appended in the same order as tableFileTypes(), because target.type is used below as an
    // index into that list; skipping or sorting entries here would pair a file with another type's
    // options.
    for (const TableFileType &type : tableFileTypes()) {
        files.append(type.file);
    }
    const SaveTarget target =
        askWhereToSave(parent, QStringLiteral("导出表格"), QStringLiteral("加载制度.csv"), files);
    // With an empty path nothing is written.
    if (!target.path.isEmpty()) {
        saveTableFile(parent, target.path, tableFileTypes()[target.type].options, source);
    }
}

bool saveTableFile(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   const TableSource &source)
{
    const std::string text = tableText(source, options);
    return saveFileOrWarn(parent, path, QByteArray(text.data(), qsizetype(text.size())));
}
