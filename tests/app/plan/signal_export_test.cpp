#include "app/plan/plan_dialog.h"
#include "app/plan/stage_table_model.h"
#include "app/plan/summary_label.h"
#include "protocol/message_catalogue.h"
#include "protocol/sample_interval.h"
#include "protocol/signal_messages.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/forget_plan_choices.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/plan_dialog_fixture.h"
#include "tests/support/plan_on_the_command_line.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <variant>

// The dialog's fields for a command.
struct Fields {
    int timeBase; // the time column's place in its box
    QString timeValue;
    int shape;
    QString sampleInterval;
    QString maxStep;
};
Q_DECLARE_METATYPE(Fields)

namespace {

// Amplitudes whose quarter cycles take whole half seconds at 2 units a second, so that sampling
// at 0.5 s lengthens nothing; in seconds, a hold at the second stage's peaks.
std::vector<protocol::Stage> halfSecondStages(bool inSeconds)
{
    std::vector<protocol::Stage> stages{{8, 2}, {12, 1}, {20, 3}};
    if (inSeconds) {
        stages[1].holdSeconds = 0.5;
    }
    return stages;
}

void fill(PlanDialog &dialog, const Fields &fields)
{
    stagesOf(dialog)->setStages(halfSecondStages(fields.timeBase != 0));
    dialog.findChild<QComboBox *>(QStringLiteral("timeModeBox"))->setCurrentIndex(fields.timeBase);
    dialog.findChild<QLineEdit *>(QStringLiteral("timeValueEdit"))->setText(fields.timeValue);
    dialog.findChild<QComboBox *>(QStringLiteral("shapeBox"))->setCurrentIndex(fields.shape);
    dialog.findChild<QLineEdit *>(QStringLiteral("sampleIntervalEdit"))
        ->setText(fields.sampleInterval);
    dialog.findChild<QLineEdit *>(QStringLiteral("maxStepEdit"))->setText(fields.maxStep);
}

QString summaryOf(const PlanDialog &dialog)
{
    return dialog.findChild<SummaryLabel *>(QStringLiteral("planSummary"))->summary();
}

QPushButton *button(const PlanDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

QString coreText(const std::string &message)
{
    return QString::fromStdString(message) + QStringLiteral("。");
}

} // namespace

class SignalExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { forgetPlanDialogChoices(); }

    void exportsWriteWhatTheCommandLineWrites_data();
    void exportsWriteWhatTheCommandLineWrites();
    void summaryGivesTheCommandsFigures();
    void refusalsDisableTheExports_data();
    void refusalsDisableTheExports();
};

void SignalExportTest::exportsWriteWhatTheCommandLineWrites_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QStringList>("options"); // the command line's for the same fields
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("filter"); // empty: the OpenSees files

    QTest::newRow("sine sampled at 0.5 s, a CSV table")
        << Fields{1, "2", 1, "0.5", ""}
        << QStringList{"--time", "rate:2",   "--shape", "sine", "--sample-interval",
                       "0.5",    "--format", "csv"}
        << "exportTableButton"
        << "CSV，Excel (*.csv)";
    QTest::newRow("triangle sampled at 0.3 s in a period, lengthened, a TSV table")
        << Fields{2, "7", 0, "0.3", ""}
        << QStringList{"--time", "period:7", "--sample-interval", "0.3", "--format", "tsv"}
        << "exportTableButton"
        << "TSV，制表符分隔的纯数字 (*.tsv *.txt)";
    QTest::newRow("sine sampled at 0.25 s, the amplitudes alone")
        << Fields{1, "2", 1, "0.25", ""}
        << QStringList{"--time", "rate:2",   "--shape", "sine", "--sample-interval",
                       "0.25",   "--format", "values"}
        << "exportTableButton"
        << "幅值列，每行一个数，供控制器按固定频率播放 (*.txt)";
    QTest::newRow("sine stepped by 3 in a rate, OpenSees")
        << Fields{1, "2", 1, "", "3"} << QStringList{"--time",     "rate:2", "--shape",  "sine",
                                                     "--max-step", "3",      "--format", "opensees"}
        << "exportOpenSeesButton" << QString();
    QTest::newRow("triangle stepped by 2.5 in point indices, OpenSees")
        << Fields{0, "1", 0, "", "2.5"}
        << QStringList{"--time", "index", "--max-step", "2.5", "--format", "opensees"}
        << "exportOpenSeesButton" << QString();
}

// Each export writes the command the fields ask for, byte for byte what the command line writes
// for the same plan and options.
void SignalExportTest::exportsWriteWhatTheCommandLineWrites()
{
    QFETCH(Fields, fields);
    QFETCH(QStringList, options);
    QFETCH(QString, button);
    QFETCH(QString, filter);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    MessageBoxCatcher boxes;
    FileDialogAnswerer files;
    PlanDialog dialog;
    fill(dialog, fields);

    const bool table = !filter.isEmpty();
    // A table's type follows the name's ending as well as the filter.
    const QString ending = !table                     ? QString()
                           : filter.startsWith("CSV") ? ".csv"
                           : filter.startsWith("TSV") ? ".tsv"
                                                      : ".txt";
    const QString dialogFile = folder.filePath("dialog" + ending);
    const QString cliFile = folder.filePath("cli" + ending);
    files.answer(dialogFile, table ? filter : "OpenSees 时间序列文件 (*.time.txt *.path.txt)");
    QPushButton *exporter = ::button(dialog, button.toLatin1().constData());
    QVERIFY2(exporter->isEnabled(), qPrintable(exporter->toolTip()));
    exporter->click();
    QCOMPARE(boxes.boxes().size(), table ? 0 : 1);

    const CommandLineRun cli =
        runOnPlan(QStringLiteral(TESSARIN_CLI), folder.filePath(QStringLiteral("plan.csv")),
                  dialog.plan(), QStringList{"--output", cliFile} + options);
    QCOMPARE(cli.exitCode, 0);

    const QStringList suffixes =
        table ? QStringList{QString()} : QStringList{".time.txt", ".path.txt"};
    for (const QString &suffix : suffixes) {
        const QByteArray written = fileBytes(dialogFile + suffix);
        // More rows than the plan's corner points, which number 25.
        QVERIFY2(written.count('\n') > 30, qPrintable(QString::fromLatin1(written)));
        QCOMPARE(written, fileBytes(cliFile + suffix));
    }
}

// A sine at 2 units a second peaks at π/2 × 2 units a second, and a quarter wave of amplitude A
// over A/2 seconds at A (π/A)² units a second squared: the smallest stage's, 8, the largest.
// 2 × 16 s + 24 s + 1 s of holds + 3 × 40 s, at 0.5 s, are 354 intervals.
void SignalExportTest::summaryGivesTheCommandsFigures()
{
    MessageBoxCatcher boxes;
    PlanDialog dialog;
    fill(dialog, {1, "2", 1, "0.5", ""});
    QVERIFY2(
        summaryOf(dialog).endsWith(QStringLiteral(
            "\n导出：355 行，历时 177.0 秒，峰值速度 3.14159 单位/秒，峰值加速度 1.2337 单位/秒²")),
        qPrintable(summaryOf(dialog)));

    // Sampling at 0.3 s rounds each quarter of 4, 6 and 10 s up to whole samples.
    dialog.findChild<QComboBox *>(QStringLiteral("shapeBox"))->setCurrentIndex(0);
    dialog.findChild<QLineEdit *>(QStringLiteral("sampleIntervalEdit"))
        ->setText(QStringLiteral("0.3"));
    QVERIFY2(summaryOf(dialog).contains(QStringLiteral("（采样加长 ")),
             qPrintable(summaryOf(dialog)));

    // Left empty, the fields change nothing the summary says.
    dialog.findChild<QLineEdit *>(QStringLiteral("sampleIntervalEdit"))->clear();
    QVERIFY2(!summaryOf(dialog).contains(QStringLiteral("导出")), qPrintable(summaryOf(dialog)));
    QVERIFY(boxes.boxes().isEmpty());
}

void SignalExportTest::refusalsDisableTheExports_data()
{
    using enum protocol::SignalOptionProblem;
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("reason");
    QTest::newRow("sampling with point indices")
        << Fields{0, "1", 0, "0.5", ""}
        << coreText(protocol::signalOptionMessage(SamplingNeedsSeconds));
    QTest::newRow("sine with point indices")
        << Fields{0, "1", 1, "", ""} << coreText(protocol::signalOptionMessage(SineNeedsSeconds));
    QTest::newRow("a step with sampling")
        << Fields{1, "2", 0, "0.5", "1"}
        << coreText(protocol::signalOptionMessage(StepWithSampling));
    QTest::newRow("a step that is no number")
        << Fields{1, "2", 0, "", "abc"}
        << coreText(protocol::signalOptionMessage(ValueNotPositive));
    QTest::newRow("an interval of ten decimals")
        << Fields{1, "2", 0, "0.0000000001", ""}
        << coreText(std::get<std::string>(protocol::readSampleInterval(
               "0.0000000001", protocol::SamplingValue::Interval, protocol::Language::Chinese)));
    QTest::newRow("too many samples")
        << Fields{2, "100000", 0, "0.001", ""}
        << coreText(protocol::message(protocol::Message::SignalTooManyRows,
                                      protocol::Language::Chinese,
                                      {"600001001", std::to_string(protocol::kMaxPlanRows)}));
}

// A refused command disables both exports with the core's reason, says it in the summary and
// warns of it if an export is asked for all the same; 生成 still takes the corner points.
void SignalExportTest::refusalsDisableTheExports()
{
    QFETCH(Fields, fields);
    QFETCH(QString, reason);

    MessageBoxCatcher boxes;
    FileDialogAnswerer files;
    PlanDialog dialog;
    fill(dialog, fields);
    for (const char *name : {"exportTableButton", "exportOpenSeesButton"}) {
        QVERIFY(!button(dialog, name)->isEnabled());
        QCOMPARE(button(dialog, name)->toolTip(), reason);
    }
    QVERIFY2(summaryOf(dialog).endsWith(QStringLiteral("\n无法导出：") + reason),
             qPrintable(summaryOf(dialog)));
    QVERIFY(button(dialog, "generateButton")->isEnabled());

    dialog.exportTable();
    QCOMPARE(files.dialogsShown(), 0);
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].text, reason);
}

QTEST_MAIN(SignalExportTest)
#include "signal_export_test.moc"
