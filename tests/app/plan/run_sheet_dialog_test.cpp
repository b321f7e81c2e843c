/*
 * Checks what the plan dialog gives out for a plan of three stages: the run sheet as a PDF, the
 * figure as an SVG and the print preview. Answers for the file and preview dialogs are queued
 * first, then a button is clicked by its object name, and the result is read back from the file or
 * the open preview. The figure is also compared with the one the command-line program draws from
 * the saved plan.
 */
#include "app/plan/plan_dialog.h"
#include "app/plan/stage_table_model.h"
#include "tests/support/dialog_answerer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/plan_dialog_fixture.h"
#include "tests/support/plan_on_the_command_line.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class RunSheetDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theRunSheetIsWrittenAsAPdfNamingThePlanFile();
    void theFigureIsTheCommandLinesForThePlanFile();
    void printShowsTheSheetInThePreview();

private:
    // Uses the button's own click(), which works although the dialog is never shown here. A
    // disabled button fails the test and is not clicked, but the QVERIFY returns only from this
    // function.
    void click(const char *name)
    {
        auto *button = m_dialog->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button->isEnabled());
        button->click();
    }

    // Replaced by init() before each test; the assignment destroys the previous dialog, so no
    // cleanup() is needed.
    std::unique_ptr<PlanDialog> m_dialog;
};

void RunSheetDialogTest::init()
{
    m_dialog = std::make_unique<PlanDialog>();
    stagesOf(*m_dialog)->setStages({{4, 2}, {8.5, 1}, {12, 3}});
}

void RunSheetDialogTest::theRunSheetIsWrittenAsAPdfNamingThePlanFile()
{
    QTemporaryDir folder;
    MessageBoxCatcher boxes;
    FileDialogAnswerer files;
    files.answer(folder.filePath(QStringLiteral("wall.csv")),
                 QStringLiteral("加载制度文件 (*.csv)"));
    // The plan is saved first, because the sheet is to name the file it was saved to.
    click("savePlanButton");
    // The name is given without a suffix, and the file is then expected as "wall sheet.pdf".
    files.answer(folder.filePath(QStringLiteral("wall sheet")), QStringLiteral("PDF 文件 (*.pdf)"));
    click("runSheetButton");
    QCOMPARE(files.dialogsShown(), 2);
    QVERIFY(boxes.boxes().isEmpty());
    const QString sheet = folder.filePath(QStringLiteral("wall sheet.pdf"));
    const QString text = pdfText(sheet);
    QVERIFY2(text.contains(QStringLiteral("加载制度文件：wall.csv")), qPrintable(text));
    // The report figure, with its axes' titles, not the bare chart.
    QVERIFY(text.contains(QStringLiteral("累计循环数")));
    QVERIFY(text.contains(QStringLiteral("幅值")));
    QVERIFY(text.contains(QStringLiteral("第 1 页 共 1 页")));
    QCOMPARE(pdfPageCount(sheet), 1);
}

// The dialog's figure is drawn from its plan in its time mode, the command line's from the plan
// file the dialog saved: the same figure, byte for byte.
void RunSheetDialogTest::theFigureIsTheCommandLinesForThePlanFile()
{
    QTemporaryDir folder;
    MessageBoxCatcher boxes;
    FileDialogAnswerer files;
    const QString plan = folder.filePath(QStringLiteral("wall.csv"));
    files.answer(plan, QStringLiteral("加载制度文件 (*.csv)"));
    click("savePlanButton");
    const QString saved = folder.filePath(QStringLiteral("figure.svg"));
    files.answer(saved, QStringLiteral("SVG 矢量图 (*.svg)"));
    click("exportFigureButton");
    QCOMPARE(files.dialogsShown(), 2);
    QVERIFY(boxes.boxes().isEmpty());

    const QString written = folder.filePath(QStringLiteral("from-the-command-line.svg"));
    // No time mode is passed, so the program has only the plan file and its own defaults to go by.
    const CommandLineRun cli =
        runCommandLine(QStringLiteral(TESSARIN_CLI), {"--plan", plan, "--figure", written},
                       CommandLineMessages::Chinese);
    QCOMPARE(cli.exitCode, 0);
    const QByteArray svg = fileBytes(saved);
    // Two empty files would also be equal, so this makes sure that a figure was written.
    QVERIFY(svg.contains("<svg"));
    QCOMPARE(svg, fileBytes(written));
}

void RunSheetDialogTest::printShowsTheSheetInThePreview()
{
    DialogAnswerer dialogs;
    // Stays 0 if a check in the lambda fails, so the comparison at the end fails too.
    int pages = 0;
    dialogs.answer({[&pages](QDialog &dialog) {
        QVERIFY(qobject_cast<QPrintPreviewDialog *>(&dialog) != nullptr);
        auto *preview = dialog.findChild<QPrintPreviewWidget *>();
        QVERIFY(preview != nullptr);
        // Has the pages painted anew before they are counted.
        preview->updatePreview();
        pages = preview->pageCount();
        // Closes the preview without printing and lets the click return.
        dialog.reject();
    }});
    click("printRunSheetButton");
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(pages, 1);
}

QTEST_MAIN(RunSheetDialogTest)
#include "run_sheet_dialog_test.moc"
