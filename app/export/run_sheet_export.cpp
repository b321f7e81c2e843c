/*
 * Turns a run sheet into a PDF file or sends it to a print preview. For a file, the whole PDF is
 * made in memory and then saved atomically; for printing, the preview asks for the pages to be
 * painted on its own printer object.
 */
#include "app/export/run_sheet_export.h"

#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "app/export/wait_cursor.h"
#include "report/run_sheet_date.h"

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

void exportRunSheet(QWidget *parent, const report::RunSheetContent &content,
                    const report::FigurePainter &figure)
{
    const auto target =
        askForSavePath(parent, QCoreApplication::translate("RunSheetExport", "保存加载记录表"),
                       QCoreApplication::translate("RunSheetExport", "加载记录表.pdf"),
                       {{QCoreApplication::translate("RunSheetExport", "PDF 文件 (*.pdf)"),
                         QStringLiteral("pdf")}},
                       {QStringLiteral("runSheet"), {QStringLiteral("pdf")}});
    if (!target) {
        return;
    }
    QByteArray pdf;
    {
        // Lasts while the PDF is made and is gone before the save, which may open a warning.
        const WaitCursor waiting;
        pdf = report::runSheetPdf(content, figure, report::sourceDateEpoch());
    }
    saveFileOrWarn(parent, target->first, pdf);
}

void printRunSheet(QWidget *parent, const report::RunSheetContent &content,
                   const report::FigurePainter &figure)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(content.title));
    printer.setPageLayout(report::runSheetPageLayout());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("runSheetPreview"));
    preview.setWindowTitle(QCoreApplication::translate("RunSheetExport", "打印加载记录表"));
    // The preview can ask for painting more than once, for example after a change of page setup,
    // so the lambda draws the whole sheet each time. Capturing by reference works because exec()
    // blocks until the preview is closed.
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&content, &figure](QPrinter *device) { report::paintRunSheet(*device, content, figure); });
    preview.exec();
}
