/*
 * Saves a report figure as PNG, SVG or PDF: the dialog yields a path and a format, the report code
 * turns the figure into bytes in memory, and the atomic save puts them on disk. A failure while
 * making the bytes is reported before the target file is opened.
 */
#include "app/export/figure_export.h"

#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "app/settings/language_in_use.h"
#include "report/figure_file.h"

#include <QCoreApplication>

void saveReportFigure(QWidget *parent, const report::ReportFigureData &figure)
{
    using report::FigureFormat;
    // Each format sits beside its filter, so the filter picked in the dialog leads straight to the
    // format.
    const QList<FileType<FigureFormat>> types{
        {QStringLiteral("png"), QCoreApplication::translate("FigureExport", "PNG 图片 (*.png)"),
         QStringLiteral("png"), FigureFormat::Png},
        {QStringLiteral("svg"), QCoreApplication::translate("FigureExport", "SVG 矢量图 (*.svg)"),
         QStringLiteral("svg"), FigureFormat::Svg},
        {QStringLiteral("pdf"), QCoreApplication::translate("FigureExport", "PDF 文档 (*.pdf)"),
         QStringLiteral("pdf"), FigureFormat::Pdf}};
    if (const auto target =
            askWhereToSave(parent, QStringLiteral("figure"),
                           QCoreApplication::translate("FigureExport", "导出报告图"),
                           QCoreApplication::translate("FigureExport", "加载制度图.png"), types)) {
        saveReportFigureFile(parent, target->path, target->choice, figure);
    }
}

bool saveReportFigureFile(QWidget *parent, const QString &path, report::FigureFormat format,
                          const report::ReportFigureData &figure)
{
    // The language is asked for at each save rather than kept from an earlier one.
    const report::FigureBytes file =
        report::figureFileBytes(format, report::FigureSize(), figure, languageInUse());
    if (!file.failure.isEmpty()) {
        warnNotSaved(parent, path, file.failure);
        return false;
    }
    return saveFileOrWarn(parent, path, file.bytes);
}
