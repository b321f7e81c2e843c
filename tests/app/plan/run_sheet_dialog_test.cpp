#include "app/plan/plan_dialog.h"
#include "app/plan/stage_table_model.h"
#include "tests/support/dialog_answerer.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/pdf_reading.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

class RunSheetDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theRunSheetIsWrittenAsAPdfNamingThePlanFile();
    void printShowsTheSheetInThePreview();

private:
    void click(const char *name)
    {
        auto *button = m_dialog->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button->isEnabled());
        button->click();
    }

    std::unique_ptr<PlanDialog> m_dialog;
};

void RunSheetDialogTest::init()
{
    m_dialog = std::make_unique<PlanDialog>();
    qobject_cast<StageTableModel *>(m_dialog->findChild<QTableView *>()->model())
        ->setStages({{4, 2}, {8.5, 1}, {12, 3}});
}

void RunSheetDialogTest::theRunSheetIsWrittenAsAPdfNamingThePlanFile()
{
    QTemporaryDir folder;
    MessageBoxCatcher boxes;
    FileDialogAnswerer files;
    files.answer(folder.filePath(QStringLiteral("wall.csv")),
                 QStringLiteral("加载制度文件 (*.csv)"));
    click("savePlanButton");
    files.answer(folder.filePath(QStringLiteral("wall sheet")), QStringLiteral("PDF 文件 (*.pdf)"));
    click("runSheetButton");
    QCOMPARE(files.dialogsShown(), 2);
    QVERIFY(boxes.boxes().isEmpty());
    const QString sheet = folder.filePath(QStringLiteral("wall sheet.pdf"));
    const QString text = pdfText(sheet);
    QVERIFY2(text.contains(QStringLiteral("加载制度文件：wall.csv")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("第 1 页 共 1 页")));
    QCOMPARE(pdfPageCount(sheet), 1);
}

void RunSheetDialogTest::printShowsTheSheetInThePreview()
{
    DialogAnswerer dialogs;
    int pages = 0;
    dialogs.answer({[&pages](QDialog &dialog) {
        QVERIFY(qobject_cast<QPrintPreviewDialog *>(&dialog) != nullptr);
        auto *preview = dialog.findChild<QPrintPreviewWidget *>();
        QVERIFY(preview != nullptr);
        preview->updatePreview();
        pages = preview->pageCount();
        dialog.reject();
    }});
    click("printRunSheetButton");
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(pages, 1);
}

QTEST_MAIN(RunSheetDialogTest)
#include "run_sheet_dialog_test.moc"
