/*
 * Checks that exporting a plan from the dialog and from the command line gives the same pair of
 * files, byte for byte. Each data row sets the same choices twice, as box positions for the dialog
 * and as option texts for the program. The dialog writes first and its files are read into memory;
 * the command line then writes the same plan over the same paths. The last line of the dialog's
 * message must also equal what the command line prints.
 */
#include "app/plan/plan_dialog.h"
#include "app/plan/stage_table_model.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/plan_dialog_fixture.h"
#include "tests/support/plan_on_the_command_line.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {} // namespace

class OpenSeesExportTest : public QObject
{
    Q_OBJECT

private slots:
    void theDialogWritesWhatTheCommandLineWrites_data();
    void theDialogWritesWhatTheCommandLineWrites();
};

void OpenSeesExportTest::theDialogWritesWhatTheCommandLineWrites_data()
{
    QTest::addColumn<int>("timeBase"); // the time column's place in its box
    QTest::addColumn<QString>("timeValue");
    QTest::addColumn<QString>("time"); // as the command line takes it
    QTest::addColumn<int>("zeroOption");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("chosen"); // the file chosen in the dialog
    QTest::addColumn<QString>("name");   // of the two files

    // The chosen name has no ending, so "wall" must give wall.time.txt and wall.path.txt.
    QTest::newRow("points, named without an ending") << 0 << "1"
                                                     << "index" << 0 << "是"
                                                     << "wall"
                                                     << "wall";
    // Choosing either file of the pair stands for both: the ending ".time.txt" is taken off, and
    // "my wall" is the common name.
    QTest::newRow("a period, the time file chosen, a space in the name") << 2 << "4"
                                                                         << "period:4" << 0 << "是"
                                                                         << "my wall.time.txt"
                                                                         << "my wall";
    QTest::newRow("a rate without zeros, the path file chosen") << 1 << "2.5"
                                                                << "rate:2.5" << 1 << "否"
                                                                << "drift.path.txt"
                                                                << "drift";
}

void OpenSeesExportTest::theDialogWritesWhatTheCommandLineWrites()
{
    QFETCH(int, timeBase);
    QFETCH(QString, timeValue);
    QFETCH(QString, time);
    QFETCH(int, zeroOption);
    QFETCH(QString, zero);
    QFETCH(QString, chosen);
    QFETCH(QString, name);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    MessageBoxCatcher boxes;
    FileDialogAnswerer files;
    PlanDialog dialog;
    std::vector<protocol::Stage> stages{{8, 2}, {12.5, 1}, {20.25, 3}};
    if (timeBase != 0) {
        // A hold needs the time in seconds.
        stages[1].holdSeconds = 0.5;
    }
    // The local list is moved away here, so the later run takes its stages from dialog.plan().
    stagesOf(dialog)->setStages(std::move(stages));
    dialog.findChild<QComboBox *>(QStringLiteral("timeModeBox"))->setCurrentIndex(timeBase);
    dialog.findChild<QLineEdit *>(QStringLiteral("timeValueEdit"))->setText(timeValue);
    dialog.findChild<QComboBox *>(QStringLiteral("zeroOptionBox"))->setCurrentIndex(zeroOption);

    // Set up before the click, because the file dialog is shown and answered while click() is
    // still running.
    files.answer(folder.filePath(chosen),
                 QStringLiteral("OpenSees 时间序列文件 (*.time.txt *.path.txt)"));
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("exportOpenSeesButton"));
    // click() does nothing on a disabled button, so this check separates "not offered" from
    // "offered but wrote nothing".
    QVERIFY(button->isEnabled());
    button->click();
    // Ends the test unless there is exactly one box, which keeps the indexing below within bounds.
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].icon, QMessageBox::Information);
    const QString shownCommand = boxes.boxes()[0].text.section(QLatin1Char('\n'), -1);
    const QString timeFile = folder.filePath(name + ".time.txt");
    const QString pathFile = folder.filePath(name + ".path.txt");
    // Both files are read before the command line runs. It writes to the same paths, so reading
    // them later would compare its output with itself.
    const QByteArray times = fileBytes(timeFile);
    const QByteArray amplitudes = fileBytes(pathFile);
    QVERIFY(!times.isEmpty() && !amplitudes.isEmpty());
    // Two files and no third: nothing is left under the bare chosen name, such as "wall".
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);

    // The same plan through the command line, into the same files.
    const CommandLineRun cli = runOnPlan(QStringLiteral(TESSARIN_CLI),
                                         folder.filePath(QStringLiteral("plan.csv")), dialog.plan(),
                                         {"--time", time, "--zero", zero, "--format", "opensees",
                                          "--output", folder.filePath(name)});
    QCOMPARE(cli.exitCode, 0);
    // The program ends its output with a line feed, which the last line cut from the message does
    // not have.
    QCOMPARE(QString::fromUtf8(cli.out), shownCommand + QLatin1Char('\n'));
    QCOMPARE(fileBytes(timeFile), times);
    QCOMPARE(fileBytes(pathFile), amplitudes);
}

QTEST_MAIN(OpenSeesExportTest)
#include "opensees_export_test.moc"
