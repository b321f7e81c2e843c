#include "app/export/table_export.h"

#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "protocol/series_rows.h"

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
    QGuiApplication::clipboard()->setText(QString::fromUtf8(tableText(source, tsvWithHeader())));
}

void exportTable(QWidget *parent, const TableSource &source)
{
    protocol::SeriesRows rows(source.times, source.amplitudes);
    exportTableRows(parent, rows);
}

bool saveTableFile(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   const TableSource &source)
{
    protocol::SeriesRows rows(source.times, source.amplitudes);
    return saveTableRows(parent, path, options, rows);
}

void exportTableRows(QWidget *parent, protocol::RowSource &rows)
{
    QList<FileType> files;
    for (const TableFileType &type : tableFileTypes()) {
        files.append(type.file);
    }
    const SaveTarget target =
        askWhereToSave(parent, QStringLiteral("导出表格"), QStringLiteral("加载制度.csv"), files);
    if (!target.path.isEmpty()) {
        saveTableRows(parent, target.path, tableFileTypes()[target.type].options, rows);
    }
}

bool saveTableRows(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   protocol::RowSource &rows)
{
    // Large enough that writing costs little per row, small enough not to matter in memory.
    constexpr std::size_t kPieceBytes = 1 << 20;
    const protocol::TableWriter writer(options);
    bool started = false;
    protocol::TableRow row;
    const auto nextPiece = [&](std::string &piece) {
        if (!started) {
            writer.appendStart(piece);
            started = true;
        }
        while (piece.size() < kPieceBytes && rows.next(row)) {
            writer.appendRow(row, piece);
        }
        return !piece.empty();
    };
    return saveFileOrWarn(parent, path, nextPiece);
}
