/*
 * Drives the main window's copy, export and save commands through their menu actions, and compares
 * what reaches the clipboard or the disk with expected bytes, with the chart on the screen or with
 * the command line program's output. A test fills the inputs, presses Generate, queues the answer
 * to the file dialog, triggers the action and then reads the file and the caught message boxes.
 * The failing saves call the save functions directly instead. Window, catchers and temporary
 * folder are set up and taken down around each test.
 */
#include "app/export/chart_export.h"
#include "app/export/table_export.h"
#include "app/window/main_window.h"
#include "app/window/protocol_list.h"
#include "chart/drawing_surface.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/plan_on_the_command_line.h"
#include "tests/support/svg_rendering.h"
#include "tests/support/window_fixture.h"
#include "widgets/column_box/column_box.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <unistd.h>

namespace {

// The pixel columns that hold the red curve, pure or blended with the background, with at least
// `share` of it in one pixel.
QList<int> redColumns(const QImage &image, double share = 0.25)
{
    // Red over the chart's light grey: the green and blue are what changes.
    const int least = int(share * 239);
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // With a share of 0.25 the bound is 59, so red has to exceed both green and blue by 60
            // or more; with 0.5 it is 119.
            if (pixel.red() - pixel.green() > least && pixel.red() - pixel.blue() > least) {
                columns.append(x);
                // One pixel is enough. Leaving the inner loop lists a column once, and in
                // ascending order, so that the lists of two images can be compared directly.
                break;
            }
        }
    }
    return columns;
}

// The place of the one pixel with exactly this colour, or (-1, -1) when there is none or more than
// one. A pixel blended with its surroundings does not count.
QPoint onlyPixel(const QImage &image, const QColor &colour)
{
    QList<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                found.append({x, y});
            }
        }
    }
    return found.size() == 1 ? found.first() : QPoint(-1, -1);
}

// The colour of the chart's start point, which the SVG test looks up in both images.
const QColor kYellow(255, 255, 0);

} // namespace

// Qt Test runs init and cleanup around each data row as well as around each plain test, so no row
// sees the window, files or boxes of another. The fixture is a plain member that is opened and
// closed, while the other helpers are made anew.
class ExportCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuBarOffersTheCommands();
    void exportsAreEnabledOnlyWhileThereAreRows_data();
    void exportsAreEnabledOnlyWhileThereAreRows();
    void copyTablePutsTabSeparatedRowsWithAHeaderOnTheClipboard();
    void exportTableWritesTheChosenFormat_data();
    void exportTableWritesTheChosenFormat();
    void exportIsWhatTheCommandLineWrites_data();
    void exportIsWhatTheCommandLineWrites();
    void exportIsWhatTheColumnsShow_data();
    void exportIsWhatTheColumnsShow();
    void copyChartPutsTheShownImageOnTheClipboard();
    void saveChartAsPngIsTheSurfaceImage();
    void saveChartAsSvgDrawsTheSameChart();
    void saveFigureIsTheCommandLinesFigure_data();
    void saveFigureIsTheCommandLinesFigure();
    void failedSaveWarnsAndLeavesFileAndWindowAlone_data();
    void failedSaveWarnsAndLeavesFileAndWindowAlone();

private:
    template <typename T> T *control(const char *name) const { return m_fixture.control<T>(name); }
    void clickGenerate() { m_fixture.clickGenerate(); }
    void generate(const QString &cycles, const QString &step, const QString &finalAmplitude,
                  const QString &zeroOption);
    QByteArray exportThroughTheDialog(const QString &filter);
    static void typeOverLastLine(ColumnBox &column, const QString &typed);
    // Returned by value, so that an image taken before a step can be compared with one taken after
    // it.
    QImage chart() const { return control<DrawingSurface>("Picture1")->image(); }

    WindowFixture m_fixture;
    std::unique_ptr<MessageBoxCatcher> m_boxes;
    std::unique_ptr<FileDialogAnswerer> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// The catcher and the answerer are in place before the window opens, so that a box raised while it
// starts is recorded too. When a check fails here, Qt Test leaves out the test itself, so the
// tests may count on the folder and the window.
void ExportCommandsTest::init()
{
    m_boxes = std::make_unique<MessageBoxCatcher>();
    m_dialogs = std::make_unique<FileDialogAnswerer>();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(m_fixture.open());
}

// Undoes init in reverse: the window closes first, while the folder and the catchers still exist.
void ExportCommandsTest::cleanup()
{
    m_fixture.close();
    m_folder.reset();
    m_dialogs.reset();
    m_boxes.reset();
}

// Sets all four inputs and presses Generate. The zero option is the window's own text: 是 puts a
// zero row after each peak, 否 leaves them out. For 1, 10, 20 and 否 the amplitudes are 0, 10, -10,
// 20, -20.
void ExportCommandsTest::generate(const QString &cycles, const QString &step,
                                  const QString &finalAmplitude, const QString &zeroOption)
{
    m_fixture.setInputs(cycles, step, finalAmplitude, zeroOption);
    clickGenerate();
}

// Names the file after the number of dialogs shown so far, so a second export in the same test
// gets another name. Gives the bytes of the one file whose name begins that way, or empty bytes
// when there is none or more than one.
QByteArray ExportCommandsTest::exportThroughTheDialog(const QString &filter)
{
    const QString path =
        m_folder->filePath(QStringLiteral("table-%1").arg(m_dialogs->dialogsShown()));
    // The answer has to be queued first, since the file is looked for as soon as the trigger
    // returns.
    m_dialogs->answer(path, filter);
    control<QAction>("exportTableAction")->trigger();
    // The dialog adds the filter's suffix to a name typed without one.
    const QStringList written =
        QDir(m_folder->path()).entryList({QFileInfo(path).fileName() + "*"});
    return written.size() == 1 ? fileBytes(m_folder->filePath(written.first())) : QByteArray();
}

// Replaces the column's last number with the text, typed as a user types it; a line feed in it is
// Enter.
void ExportCommandsTest::typeOverLastLine(ColumnBox &column, const QString &typed)
{
    column.scrollToEnd();
    // The line break after the last number goes, and the column turns into its editor.
    QTest::keyClick(&column, Qt::Key_Backspace);
    auto *editor = column.findChild<QPlainTextEdit *>();
    // The editor is looked up only after the key press that brings it up. A failure here returns
    // from this helper alone: the calling test goes on, with the failure recorded.
    QVERIFY(editor != nullptr);
    // Selects from the caret back to the start of the line, so that the first typed character
    // replaces the old number.
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    const QStringList lines = typed.split(QLatin1Char('\n'));
    // Enter goes between lines and not after the last one: "-20.00\n0.00" is typed as -20.00,
    // Enter, 0.00, which leaves two numbers and no empty line.
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0) {
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QTest::keyClicks(editor, lines[line]);
    }
}

// Flattens each menu to its caption, a colon and its items joined by bars, with "-" for a
// separator. One comparison then covers the texts, the mnemonics and the order.
void ExportCommandsTest::menuBarOffersTheCommands()
{
    QStringList captions;
    for (const QAction *menu : m_fixture.window()->menuBar()->actions()) {
        QStringList items;
        for (const QAction *item : menu->menu()->actions()) {
            items.append(item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        captions.append(menu->text() + QLatin1Char(':') + items.join(QLatin1Char('|')));
    }
    QCOMPARE(
        captions,
        QStringList(
            {QStringLiteral(
                 "文件(&F):复制表格(&C)|导出表格(&E)…|复制图表(&P)|保存图表(&S)…|导出报告图(&R)…|-|"
                 "退出(&X)"),
             QStringLiteral("协议(&P):多级加载制度(&M)…"),
             QStringLiteral("帮助(&H):说明(&H)|语言 Language(&L)|关于 Tessarin(&A)")}));
    QCOMPARE(control<QAction>("copyTableAction")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // Save and Quit are compared as standard keys, because their key combinations depend on the
    // platform.
    QCOMPARE(control<QAction>("exportTableAction")->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(control<QAction>("exitAction")->shortcut(), QKeySequence(QKeySequence::Quit));
    QCOMPARE(control<QAction>("instructionsAction")->shortcut(), QKeySequence(Qt::Key_F1));

    // F1 shows the same box as the Instructions button.
    control<QAction>("instructionsAction")->trigger();
    QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
    // Two boxes show that the menu item and the button raised one each, before their texts are
    // compared.
    QCOMPARE(m_boxes->boxes().size(), 2);
    QCOMPARE(m_boxes->boxes()[0].text, m_boxes->boxes()[1].text);
    QCOMPARE(m_boxes->boxes()[0].title, QStringLiteral("软件说明"));

    control<QAction>("aboutAction")->trigger();
    QCOMPARE(m_boxes->boxes().size(), 3);
    QCOMPARE(m_boxes->boxes()[2].title, QStringLiteral("关于 Tessarin"));
    // qVersion() is the version of the Qt library loaded at run time, so the text has to follow
    // that library and not a fixed number.
    QVERIFY(m_boxes->boxes()[2].text.contains(QString::fromLatin1(qVersion())));
}

void ExportCommandsTest::exportsAreEnabledOnlyWhileThereAreRows_data()
{
    // g: generate, c: clear, z: type an unrecognised zero option, r: a Generate the check refuses
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("at start-up") << "" << false;
    QTest::newRow("after a generate") << "g" << true;
    QTest::newRow("after a clear") << "gc" << false;
    // The first Generate makes rows, so the disabled state at the end shows that they are gone
    // once a Generate has met the unknown option.
    QTest::newRow("after an unrecognised zero option") << "gzg" << false;
    // These two rows differ only in what was there before the refusal: rows in the first, none in
    // the second. The refusal changes neither.
    QTest::newRow("a refused generate keeps them enabled") << "gr" << true;
    QTest::newRow("a refused generate keeps them disabled") << "r" << false;
}

// Plays the letters in order on a newly opened window, then requires the same state of the copy,
// export and save commands together.
void ExportCommandsTest::exportsAreEnabledOnlyWhileThereAreRows()
{
    QFETCH(QString, steps);
    QFETCH(bool, enabled);

    for (const QChar step : steps) {
        if (step == QLatin1Char('g')) {
            clickGenerate();
        } else if (step == QLatin1Char('c')) {
            QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
        } else if (step == QLatin1Char('z')) {
            control<QComboBox>("Combo1")->setEditText(QStringLiteral("yes"));
        } else {
            // An empty Text5 is what gets this Generate refused. The warning is checked on the
            // spot, so that an accepted Generate cannot pass for a refused one.
            control<QLineEdit>("Text5")->clear();
            clickGenerate();
            QCOMPARE(m_boxes->boxes().last().text, QStringLiteral("请输入正确的相关数据！"));
        }
    }
    for (const char *name : {"copyTableAction", "exportTableAction", "copyChartAction",
                             "saveChartAction", "saveFigureAction"}) {
        // The name is given as the message, so a failure tells which command of the loop was in
        // the wrong state.
        QVERIFY2(control<QAction>(name)->isEnabled() == enabled, name);
    }
}

// One cycle at 10 and at 20 without zero rows gives four peaks after the starting 0, so the times
// run from 0 to 4. Each row ends in CR LF, the last one included.
void ExportCommandsTest::copyTablePutsTabSeparatedRowsWithAHeaderOnTheClipboard()
{
    generate("1", "10", "20", "否");
    control<QAction>("copyTableAction")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("时间\t幅值\r\n0\t0.00\r\n1\t10.00\r\n2\t-10.00\r\n3\t20.00\r\n"
                            "4\t-20.00\r\n"));
}

void ExportCommandsTest::exportTableWritesTheChosenFormat_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("zeroOption");
    QTest::addColumn<QByteArray>("expected");

    // The two CSV types begin with the UTF-8 byte order mark, the two TSV types do not.
    const QByteArray bom = "\xEF\xBB\xBF";
    QTest::newRow("csv") << "CSV，Excel (*.csv)"
                         << "否"
                         << bom +
                                "时间,幅值\r\n0,0.00\r\n1,2.50\r\n2,-2.50\r\n3,5.00\r\n4,-5.00\r\n";
    // With the comma taken as the decimal sign the fields are parted by semicolons: time 1 and
    // amplitude 2.5 become 1;2,50.
    QTest::newRow("csv with a comma decimal")
        << "CSV，Excel 逗号作小数点 (*.csv)"
        << "否" << bom + "时间;幅值\r\n0;0,00\r\n1;2,50\r\n2;-2,50\r\n3;5,00\r\n4;-5,00\r\n";
    QTest::newRow("tsv") << "TSV，制表符分隔的纯数字 (*.tsv *.txt)"
                         << "否"
                         << QByteArray("0\t0.00\r\n1\t2.50\r\n2\t-2.50\r\n3\t5.00\r\n4\t-5.00\r\n");
    // Zero rows double what follows the start: four peaks and four zeros after the first row make
    // nine rows instead of five.
    QTest::newRow("tsv with a header")
        << "TSV，带表头 (*.tsv *.txt)"
        << "是"
        << QByteArray("时间\t幅值\r\n0\t0.00\r\n1\t2.50\r\n2\t0.00\r\n3\t-2.50\r\n4\t0.00\r\n"
                      "5\t5.00\r\n6\t0.00\r\n7\t-5.00\r\n8\t0.00\r\n");
}

void ExportCommandsTest::exportTableWritesTheChosenFormat()
{
    QFETCH(QString, filter);
    QFETCH(QString, zeroOption);
    QFETCH(QByteArray, expected);

    generate("1", "2.5", "5", zeroOption);
    QCOMPARE(exportThroughTheDialog(filter), expected);
    QVERIFY(m_boxes->boxes().isEmpty());
}

// The format column holds the command line's name for the type that the filter column names in the
// dialog's words. The two have to mean the same type in each row.
void ExportCommandsTest::exportIsWhatTheCommandLineWrites_data()
{
    QTest::addColumn<QStringList>("inputs"); // cycles, step, final, zero option
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("format");

    QTest::newRow("defaults as csv")
        << QStringList({"2", "10", "100", "是"}) << "CSV，Excel (*.csv)"
        << "csv";
    // 0.1, 0.2 and 0.3 have no exact binary form, so the window and the command line must step and
    // round alike to write the same bytes.
    QTest::newRow("unequal series with a comma decimal")
        << QStringList({"1", "0.1", "0.3", "是"}) << "CSV，Excel 逗号作小数点 (*.csv)"
        << "csv-comma-decimal";
    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13, so with two decimals it
    // shows how a tie is rounded.
    QTest::newRow("halves as tsv")
        << QStringList({"1", "0.125", "0.25", "否"}) << "TSV，制表符分隔的纯数字 (*.tsv *.txt)"
        << "tsv";
    // 8191.5 cycles have 16383 peaks at each amplitude. Amplitudes 1 and 2 make 32766, and the
    // starting row brings the table to 32767 rows.
    QTest::newRow("the row limit as csv")
        << QStringList({"8191.5", "1", "2", "否"}) << "CSV，Excel (*.csv)"
        << "csv";
}

void ExportCommandsTest::exportIsWhatTheCommandLineWrites()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, filter);
    QFETCH(QString, format);

    generate(inputs[0], inputs[1], inputs[2], inputs[3]);
    const QByteArray exported = exportThroughTheDialog(filter);
    // exportThroughTheDialog gives empty bytes when it finds no file, so that case is ruled out
    // before the comparison.
    QVERIFY(!exported.isEmpty());

    const QString written = m_folder->filePath(QStringLiteral("from-the-command-line"));
    const CommandLineRun cli =
        runCommandLine(QStringLiteral(TESSARIN_CLI),
                       {"--cycles", inputs[0], "--step", inputs[1], "--final", inputs[2], "--zero",
                        inputs[3], "--format", format, "--output", written});
    QCOMPARE(cli.exitCode, 0);
    QCOMPARE(fileBytes(written), exported);
}

// Rows with a refusal leave "written" empty, and rows without one leave "refusal" empty; the test
// tells success from refusal by the latter.
void ExportCommandsTest::exportIsWhatTheColumnsShow_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed"); // over the column's last number
    QTest::addColumn<bool>("generateAgain");
    QTest::addColumn<QString>("filter"); // empty: copied
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("refusal");

    const QByteArray bom = "\xEF\xBB\xBF";
    const QString csv = QStringLiteral("CSV，Excel (*.csv)");
    const QString commaDecimal = QStringLiteral("CSV，Excel 逗号作小数点 (*.csv)");
    const QString notANumber =
        QStringLiteral("第5行“abc”不是数字：每行须为一个数，可带正负号和小数点，如 -12.5。");
    QTest::newRow("55.55 in the last amplitude, copied")
        << "Text4"
        << "55.55" << false << QString()
        << QByteArray("时间\t幅值\r\n0\t0.00\r\n1\t10.00\r\n2\t-10.00\r\n3\t20.00\r\n"
                      "4\t55.55\r\n")
        << QString();
    QTest::newRow("55.55 in the last amplitude, with a comma decimal")
        << "Text4"
        << "55.55" << false << commaDecimal
        << bom + "时间;幅值\r\n0;0,00\r\n1;10,00\r\n2;-10,00\r\n3;20,00\r\n4;55,55\r\n"
        << QString();
    // The typed text goes out as it stands: +4.50 keeps its sign and its last zero, while the
    // other times stay whole numbers.
    QTest::newRow("a time with decimals and a sign")
        << "Text3"
        << "+4.50" << false << csv
        << bom + "时间,幅值\r\n0,0.00\r\n1,10.00\r\n2,-10.00\r\n3,20.00\r\n+4.50,-20.00\r\n"
        << QString();
    QTest::newRow("a word in the last amplitude, copied")
        << "Text4"
        << "abc" << false << QString() << QByteArray() << "幅值列" + notANumber;
    QTest::newRow("a word in the last time, exported")
        << "Text3"
        << "abc" << false << csv << QByteArray() << "时间列" + notANumber;
    // The line feed in the typed text makes a sixth amplitude against five times. Both numbers are
    // valid, so it is the row count that is refused.
    QTest::newRow("an amplitude more than the times")
        << "Text4"
        << "-20.00\n0.00" << false << csv << QByteArray()
        << "幅值列有6行，比时间列的5行多，两列的行数须相同。";
    // The second Generate fills the columns anew, so the word is gone and the copy holds the
    // generated -20.00 again.
    QTest::newRow("a Generate after the edit")
        << "Text4"
        << "abc" << true << QString()
        << QByteArray("时间\t幅值\r\n0\t0.00\r\n1\t10.00\r\n2\t-10.00\r\n3\t20.00\r\n"
                      "4\t-20.00\r\n")
        << QString();
}

// An empty filter means copying and an empty refusal means success, so one body serves all four
// combinations. The edit is made in the column, never in the inputs, which shows that the output
// is read from the column.
void ExportCommandsTest::exportIsWhatTheColumnsShow()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(bool, generateAgain);
    QFETCH(QString, filter);
    QFETCH(QByteArray, written);
    QFETCH(QString, refusal);

    generate("1", "10", "20", "否");
    const QImage drawn = chart();
    typeOverLastLine(*control<ColumnBox>(qPrintable(column)), typed);
    if (generateAgain) {
        clickGenerate();
    }

    // What was there before a refusal stays as it was.
    const QByteArray before = "old contents";
    const QString path = m_folder->filePath(QStringLiteral("table.csv"));
    if (!refusal.isEmpty()) {
        // Only a refused export finds a file in its place, to show that it is left alone. An
        // accepted one has to create the file itself.
        QVERIFY(writeFile(path, before));
    }
    // With known text on the clipboard, a refused copy can be seen to leave it and an accepted one
    // to replace it.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(before));
    if (filter.isEmpty()) {
        control<QAction>("copyTableAction")->trigger();
    } else {
        // A refusal comes before the dialog, which would only be cancelled.
        m_dialogs->answer(refusal.isEmpty() ? path : QString(), filter);
        control<QAction>("exportTableAction")->trigger();
    }

    const QByteArray result =
        filter.isEmpty() ? QGuiApplication::clipboard()->text().toUtf8() : fileBytes(path);
    if (refusal.isEmpty()) {
        QVERIFY(m_boxes->boxes().isEmpty());
        QCOMPARE(result, written);
    } else {
        QCOMPARE(m_boxes->boxes().size(), 1);
        QCOMPARE(m_boxes->boxes()[0].icon, QMessageBox::Warning);
        QCOMPARE(m_boxes->boxes()[0].text, refusal);
        QCOMPARE(m_dialogs->dialogsShown(), 0);
        QCOMPARE(result, before);
    }
    // Neither the edit nor the export redraws the chart, and a second Generate with the same
    // inputs draws the same image.
    QCOMPARE(chart(), drawn);
}

void ExportCommandsTest::copyChartPutsTheShownImageOnTheClipboard()
{
    clickGenerate();
    control<QAction>("copyChartAction")->trigger();
    // The clipboard may hand the image back in another pixel format, so both sides are converted
    // to one format first.
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             chart().convertToFormat(QImage::Format_RGB32));
}

void ExportCommandsTest::saveChartAsPngIsTheSurfaceImage()
{
    clickGenerate();
    const QString path = m_folder->filePath(QStringLiteral("chart.png"));
    m_dialogs->answer(path, QStringLiteral("PNG 图片 (*.png)"));
    control<QAction>("saveChartAction")->trigger();

    QCOMPARE(m_dialogs->dialogsShown(), 1);
    QVERIFY(m_boxes->boxes().isEmpty());
    const QImage saved(path);
    // Comparing the sizes first makes a scaled image fail with two readable sizes.
    QCOMPARE(saved.size(), chart().size());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             chart().convertToFormat(QImage::Format_RGB32));
}

void ExportCommandsTest::saveFigureIsTheCommandLinesFigure_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("png") << "PNG 图片 (*.png)"
                         << "png";
    QTest::newRow("svg") << "SVG 矢量图 (*.svg)"
                         << "svg";
}

// The window's figure is drawn from the rows its chart draws, the command line's from the same
// inputs: the same figure, byte for byte.
void ExportCommandsTest::saveFigureIsTheCommandLinesFigure()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);

    generate("2", "10", "100", "是");
    const QString path = m_folder->filePath(QStringLiteral("figure.") + suffix);
    m_dialogs->answer(path, filter);
    control<QAction>("saveFigureAction")->trigger();
    QVERIFY(m_boxes->boxes().isEmpty());

    const QString written = m_folder->filePath(QStringLiteral("from-the-command-line.") + suffix);
    // The figure carries titles in a language, so the command line runs in Chinese like the
    // window; otherwise the bytes would differ.
    const CommandLineRun cli = runCommandLine(
        QStringLiteral(TESSARIN_CLI),
        {"--cycles", "2", "--step", "10", "--final", "100", "--zero", "是", "--figure", written},
        CommandLineMessages::Chinese);
    QCOMPARE(cli.exitCode, 0);
    const QByteArray saved = fileBytes(path);
    // Two empty results would compare equal, so an empty one is ruled out first.
    QVERIFY(!saved.isEmpty());
    QCOMPARE(saved, fileBytes(written));
}

void ExportCommandsTest::saveChartAsSvgDrawsTheSameChart()
{
    clickGenerate();
    const QString path = m_folder->filePath(QStringLiteral("chart.svg"));
    m_dialogs->answer(path, QStringLiteral("SVG 矢量图 (*.svg)"));
    control<QAction>("saveChartAction")->trigger();
    QVERIFY(m_boxes->boxes().isEmpty());

    // The surface's pixels as its units, and its size on the screen as its own.
    const QByteArray svg = fileBytes(path);
    QXmlStreamReader reader(svg);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name(), QLatin1String("svg"));
    const auto *surface = control<DrawingSurface>("Picture1");
    const QSize size = surface->contentsRect().size();
    const QXmlStreamAttributes root = reader.attributes();
    QCOMPARE(root.value(QLatin1String("viewBox")),
             QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
    // Gives 12.5 for "12.5mm" and -1 for another unit or a missing attribute, which no real size
    // equals.
    const auto millimetres = [&root](const char *name) {
        const QStringView value = root.value(QLatin1String(name));
        return value.endsWith(QLatin1String("mm")) ? value.chopped(2).toDouble() : -1.0;
    };
    // An inch is 25.4 mm: 480 pixels at 96 dots per inch have to come out as 127 mm.
    QCOMPARE(millimetres("width"), size.width() * 25.4 / surface->logicalDpiX());
    QCOMPARE(millimetres("height"), size.height() * 25.4 / surface->logicalDpiX());

    // Drawn by another renderer, smoothed: the same curve (its red mixed with the background; a
    // smooth line's end may reach a little into the next column, less than half a pixel), the
    // start point on the same pixel, and both axes through it.
    const QImage drawn = renderedSvg(svg, size).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), size);
    const QImage shown = chart();
    // Smoothing spreads a little red into neighbouring columns, so the drawn image needs half red
    // in a pixel where the shown one needs a quarter.
    QCOMPARE(redColumns(drawn, 0.5), redColumns(shown));
    const QPoint start = onlyPixel(shown, kYellow);
    QCOMPARE(onlyPixel(drawn, kYellow), start);
    // An axis covers at least half of each pixel the screen sets for it.
    const int halfDark = qGray(surface->palette().color(surface->backgroundRole()).rgb()) / 2;
    // The bound is half the background's grey. For a background of 240 it is 120, and a pixel has
    // to be darker than that to count as axis.
    const auto dark = [&drawn, halfDark](int x, int y) {
        return qGray(drawn.pixel(x, y)) < halfDark;
    };
    // The horizontal axis is sampled at the right edge in the start point's row, the vertical one
    // at the top edge in its column. Both places lie away from the yellow dot itself.
    QVERIFY(dark(drawn.width() - 1, start.y()));
    QVERIFY(dark(start.x(), 0));
}

void ExportCommandsTest::failedSaveWarnsAndLeavesFileAndWindowAlone_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a folder that does not exist") << "missing";
    QTest::newRow("a path that is a folder") << "folder";
    QTest::newRow("a read-only folder") << "read-only";
    QTest::newRow("a disk that fills up") << "full";
}

// Prepares a target that cannot take a file, tries a PNG, an SVG and a table there, and then
// checks that each attempt warned and that file, chart and columns are as before.
void ExportCommandsTest::failedSaveWarnsAndLeavesFileAndWindowAlone()
{
    QFETCH(QString, where);

    clickGenerate();
    QString path;
    if (where == QLatin1String("missing")) {
        path = m_folder->filePath(QStringLiteral("missing/chart.png"));
    } else if (where == QLatin1String("folder")) {
        path = m_folder->path();
    } else if (where == QLatin1String("full")) {
        path = m_folder->filePath(QStringLiteral("chart.png"));
        QVERIFY(writeFile(path, "old contents"));
    } else {
        if (geteuid() == 0) {
            QSKIP("permissions do not stop root from writing");
        }
        const QString folder = m_folder->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        path = folder + QStringLiteral("/chart.png");
        QVERIFY(writeFile(path, "old contents"));
        // The old file is written first, because the folder takes no new entries without write
        // permission. Read and execute stay, so that the file can still be read and compared.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QByteArray before = fileBytes(path);
    const QImage chartBefore = chart();
    const QString columnBefore = control<ColumnBox>("Text4")->text();

    const auto *surface = control<DrawingSurface>("Picture1");
    const auto *times = control<ProtocolList>("List1");
    {
        // Room for less than any of the files, so each runs out part-way.
        const std::optional<FileSizeLimit> limit =
            where == QLatin1String("full") ? std::make_optional<FileSizeLimit>(64) : std::nullopt;
        // The 64-byte limit belongs to an object of this block, so it covers these saves and ends
        // before the checks below.
        for (ChartFileFormat format : {ChartFileFormat::Png, ChartFileFormat::Svg}) {
            QVERIFY(!saveChartFile(m_fixture.window(), path, format, *surface,
                                   m_fixture.window()->protocol()));
        }
        QVERIFY(!saveTableFile(m_fixture.window(), path, protocol::TableOptions(),
                               m_fixture.window()->protocol()));
    }

    // One box for each attempt: two chart formats and one table.
    QCOMPARE(m_boxes->boxes().size(), 3);
    for (const MessageBoxCatcher::Box &box : m_boxes->boxes()) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(path)), qPrintable(box.text));
        // Takes what follows the first full-width colon, so a box that names the path but gives no
        // reason fails.
        QVERIFY2(box.text.section(QStringLiteral("："), 1).size() > 1, qPrintable(box.text));
    }
    QCOMPARE(fileBytes(path), before);
    if (where == QLatin1String("full")) {
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList({"chart.png"}));
    }
    QCOMPARE(chart(), chartBefore);
    QCOMPARE(control<ColumnBox>("Text4")->text(), columnBefore);
    // The default inputs give ten amplitudes, two cycles each and four rows a cycle with the
    // zeros: 80 rows, and 81 with the start.
    QCOMPARE(times->count(), 81);
    // A file cannot be removed from a folder without write permission, so the locked folder gets
    // it back before the temporary folder is deleted.
    QFile::setPermissions(QFileInfo(path).path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_MAIN(ExportCommandsTest)
#include "export_commands_test.moc"
