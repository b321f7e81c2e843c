#include "app/plan/plan_dialog.h"
#include "app/plan/plan_series.h"
#include "app/plan/stage_table_model.h"
#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "protocol/plan_presets.h"
#include "protocol/plan_summary.h"
#include "tests/support/plan_dialog_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using protocol::Stage;

// The plan dialog's options past the stages, the stage table's optional columns, a paste with a
// header, the preset's end amplitude and the headers of its exports.
class PlanOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void optionalCellsKeepThePlanFileRules_data();
    void optionalCellsKeepThePlanFileRules();
    void summaryShowsDecimalsAndCountsHolds_data();
    void summaryShowsDecimalsAndCountsHolds();
    void unitRefusesSeparatorsAndLineBreaks_data();
    void unitRefusesSeparatorsAndLineBreaks();
    void directionAndEndAtZeroReachThePlan();
    void pasteWithAHeaderReadsItsColumns();
    void presetGoesOnUntilItsEndAmplitude_data();
    void presetGoesOnUntilItsEndAmplitude();
    void exportNamesSecondsAndTheUnit();
    void amplitudesTheDecimalsCannotWriteAreNeitherGeneratedNorExported_data();
    void amplitudesTheDecimalsCannotWriteAreNeitherGeneratedNorExported();
    void previewDrawsTheAmplitudesAsWritten();

private:
    QString summary() const { return m_plan.child<QLabel>("planSummary")->text(); }
    // Sends a press and release to the middle of the button, so a disabled button does nothing.
    // Answers for dialogs that the button opens must be queued before the call.
    void click(const char *button)
    {
        QTest::mouseClick(m_plan.child<QPushButton>(button), Qt::LeftButton);
    }

    PlanDialogFixture m_plan;
};

// Qt Test calls this before each data row as well as each plain test, so a row works on a dialog
// opened for it. If opening fails, the row is not run.
void PlanOptionsTest::init()
{
    QVERIFY(m_plan.open());
}

// Runs even after a failed check has returned early from the test, so the next row does not meet
// the old dialog.
void PlanOptionsTest::cleanup()
{
    m_plan.close();
}

// The edits go to the second stage, whose optional cells start at 4, 3 and 2. A refused edit must
// leave that value on show: "-1" as the negative amplitude leaves 4. Messages count rows from one,
// so model row 1 is named 第2行.
void PlanOptionsTest::optionalCellsKeepThePlanFileRules_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");   // the cell afterwards
    QTest::addColumn<QString>("refusal"); // empty for an edit taken

    const int negative = StageTableModel::NegativeAmplitudeColumn;
    const int hold = StageTableModel::HoldColumn;
    const int rate = StageTableModel::RateColumn;
    // A zero here is a value in its own right and is shown as 0, unlike a cell left blank.
    QTest::newRow("one-sided") << negative << "0"
                               << "0"
                               << "";
    QTest::newRow("smaller pull") << negative << "2.5"
                                  << "2.5"
                                  << "";
    // Clearing the cell is an edit that is taken: the 4 goes and the cell shows nothing.
    QTest::newRow("blank is the amplitude") << negative << ""
                                            << ""
                                            << "";
    QTest::newRow("negative below 0") << negative << "-1"
                                      << "4"
                                      << "第2行：负向幅值须不小于 0";
    QTest::newRow("negative a word") << negative << "x"
                                     << "4"
                                     << "第2行：负向幅值“x”不是数字";
    QTest::newRow("hold") << hold << "1.5"
                          << "1.5"
                          << "";
    QTest::newRow("hold below 0") << hold << "-2"
                                  << "3"
                                  << "第2行：峰值停留须为不小于 0 的秒数";
    QTest::newRow("rate") << rate << "0.25"
                          << "0.25"
                          << "";
    // Zero is taken as a negative amplitude, but a rate must be above it.
    QTest::newRow("rate 0") << rate << "0"
                            << "2"
                            << "第2行：速率须为大于 0 的数";
    // A decimal comma is refused as no number, not read as 0.5 or cut short to 0.
    QTest::newRow("rate with a comma") << rate << "0,5"
                                       << "2"
                                       << "第2行：速率“0,5”不是数字";
}

void PlanOptionsTest::optionalCellsKeepThePlanFileRules()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);

    // All three optional values are filled in, and none equals a text that is entered in its
    // column, so an edit that did nothing cannot pass for one that was taken.
    Stage second(5, 1);
    second.negativeAmplitude = 4;
    second.holdSeconds = 3;
    second.rate = 2;
    m_plan.stages()->setStages({{1, 1}, second});
    // A copy, since the comparison below needs the stages as they were before setData() changes
    // the model.
    const std::vector<Stage> before = m_plan.stages()->stages();
    const QModelIndex cell = m_plan.stages()->index(1, column);

    // The return value alone tells whether the edit was taken: true exactly when the row expects
    // no refusal.
    QCOMPARE(m_plan.stages()->setData(cell, text), refusal.isEmpty());
    QCOMPARE(cell.data().toString(), shown);
    if (refusal.isEmpty()) {
        QVERIFY(m_plan.boxes()->boxes().isEmpty());
        QVERIFY(m_plan.stages()->stages() != before);
    } else {
        // Waits for the box, which need not be up yet when setData() returns.
        QTRY_COMPARE(m_plan.boxes()->boxes().size(), 1);
        QCOMPARE(m_plan.boxes()->boxes()[0].text, refusal);
        // A refusal must leave all the stages as they were, not just the edited cell.
        QVERIFY(m_plan.stages()->stages() == before);
    }
}

void PlanOptionsTest::summaryShowsDecimalsAndCountsHolds_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<double>("hold");
    QTest::addColumn<QString>("figures");

    // The full-width comma is part of the match: it ends the number, so 0.003750 or 0.0037500
    // would not do. With three decimals the same amplitude is rounded to 0.004.
    QTest::newRow("auto, radians") << 0.00375 << "自动" << 0.0 << "峰值幅值 0.00375，";
    QTest::newRow("auto names its choice") << 0.00375 << "自动" << 0.0 << "幅值 5 位小数（自动）";
    QTest::newRow("chosen") << 0.00375 << "3" << 0.0 << "峰值幅值 0.004，";
    // The comma comes straight after the number of decimals, where an automatic choice would have
    // （自动） in between.
    QTest::newRow("chosen is not auto") << 0.00375 << "3" << 0.0 << "幅值 3 位小数，";
    // At 1 a second: 4 x 1.5 s of travel, and 2 s at each of the two peaks.
    QTest::newRow("no hold") << 1.5 << "自动" << 0.0 << "历时 6.000 秒";
    QTest::newRow("holds") << 1.5 << "自动" << 2.0 << "历时 10.000 秒";
}

void PlanOptionsTest::summaryShowsDecimalsAndCountsHolds()
{
    QFETCH(double, amplitude);
    QFETCH(QString, decimals);
    QFETCH(double, hold);
    QFETCH(QString, figures);

    // One stage of one cycle, so the duration has just two peaks to hold at.
    Stage stage(amplitude, 1);
    stage.holdSeconds = hold;
    m_plan.stages()->setStages({stage});
    m_plan.child<QComboBox>("decimalsBox")->setCurrentText(decimals);
    auto *timeMode = m_plan.child<QComboBox>("timeModeBox");
    // Looks the mode up by its stored value, so neither its label nor its place in the box
    // matters. No rate is entered: the durations rest on the dialog starting at 1.
    timeMode->setCurrentIndex(
        timeMode->findData(QVariant::fromValue(protocol::TimeMode::Base::ConstantRate)));

    QVERIFY2(summary().contains(figures), qPrintable(summary()));
}

void PlanOptionsTest::unitRefusesSeparatorsAndLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");    // the plan's afterwards
    QTest::addColumn<QString>("refusal"); // empty for a unit taken

    QTest::newRow("mm") << "mm"
                        << "mm"
                        << "";
    // An empty unit is allowed and replaces "rad"; it is not taken as a refusal.
    QTest::newRow("none") << ""
                          << ""
                          << "";
    QTest::newRow("comma") << "k,N"
                           << "rad"
                           << "不能含有逗号";
    QTest::newRow("semicolon") << "k;N"
                               << "rad"
                               << "不能含有逗号";
    QTest::newRow("line break") << "k\nN"
                                << "rad"
                                << "换行";
    // Seventeen characters, one more than the limit in the message.
    QTest::newRow("too long") << QString(17, QLatin1Char('m')) << "rad"
                              << "超过 16 个字符";
}

void PlanOptionsTest::unitRefusesSeparatorsAndLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(QString, refusal);

    auto *edit = m_plan.child<QLineEdit>("unitEdit");
    // Gives the field a unit that is taken first, so that a refusal has something to fall back to
    // and can be told from a field that was merely emptied.
    edit->setText(QStringLiteral("rad"));
    edit->setText(text);

    QCOMPARE(QString::fromStdString(m_plan.dialog()->plan().unit), unit);
    // The field must go back along with the plan, or it would show a unit that the plan does not
    // have.
    QCOMPARE(edit->text(), unit);
    if (refusal.isEmpty()) {
        QVERIFY(m_plan.boxes()->boxes().isEmpty());
    } else {
        // Counted without waiting: the box has been caught by the time the calls above return.
        QCOMPARE(m_plan.boxes()->boxes().size(), 1);
        QVERIFY2(m_plan.boxes()->boxes()[0].text.contains(refusal),
                 qPrintable(m_plan.boxes()->boxes()[0].text));
    }
}

void PlanOptionsTest::directionAndEndAtZeroReachThePlan()
{
    // The starting values are checked first, because otherwise the checks at the end could pass
    // without the controls having any effect.
    QCOMPARE(m_plan.dialog()->plan().firstDirection, protocol::FirstDirection::Push);
    QVERIFY(!m_plan.dialog()->plan().endAtZero);
    auto *direction = m_plan.child<QComboBox>("firstDirectionBox");
    direction->setCurrentIndex(
        direction->findData(QVariant::fromValue(protocol::FirstDirection::Pull)));
    m_plan.child<QCheckBox>("endAtZeroCheck")->setChecked(true);
    QCOMPARE(m_plan.dialog()->plan().firstDirection, protocol::FirstDirection::Pull);
    QVERIFY(m_plan.dialog()->plan().endAtZero);
}

// Pastes three times into one table: two rows under a header, one row without a header that is
// added after them, and a header with an unknown column that must add nothing.
void PlanOptionsTest::pasteWithAHeaderReadsItsColumns()
{
    auto *paste = m_plan.child<QAction>("pasteStagesAction");

    // The header puts the rate before the hold and leaves out the negative amplitude. So 5, 1,
    // blank, 2 is a stage with no rate and a hold of 2 s, and 6, 2, 0.5, blank has a rate and no
    // hold.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("幅值\t循环次数\t速率\t峰值停留\r\n5\t1\t\t2\r\n6\t2\t0.5\t\r\n"));
    paste->trigger();
    Stage first(5, 1);
    first.holdSeconds = 2;
    Stage second(6, 2);
    second.rate = 0.5;
    QVERIFY(m_plan.boxes()->boxes().isEmpty());
    QVERIFY(m_plan.stages()->stages() == std::vector<Stage>({first, second}));

    // Without a header the cells are in the table's order.
    QGuiApplication::clipboard()->setText(QStringLiteral("7\t3\t0\r\n"));
    paste->trigger();
    QCOMPARE(m_plan.stages()->rowCount(), 3);
    // The third cell goes to the negative amplitude, which must hold a zero and not be left unset.
    QCOMPARE(m_plan.stages()->stages().back().negativeAmplitude, std::optional<double>(0));

    // A header is read as a file's: one it cannot read changes nothing.
    const std::vector<Stage> before = m_plan.stages()->stages();
    QGuiApplication::clipboard()->setText(QStringLiteral("幅值\t循环次数\t颜色\n5\t1\t红\n"));
    paste->trigger();
    QCOMPARE(m_plan.boxes()->boxes().size(), 1);
    QVERIFY2(m_plan.boxes()->boxes()[0].text.startsWith(QStringLiteral("第1行：表头第3列“颜色”")),
             qPrintable(m_plan.boxes()->boxes()[0].text));
    QVERIFY(m_plan.stages()->stages() == before);
}

// The test enters 50 as the reference, so the levels are percentages of 50: 40 and 50 are 80 % and
// 100 %. lastLevels holds only the amplitudes at the end of the table, and lastCycles belongs to
// the last of them.
void PlanOptionsTest::presetGoesOnUntilItsEndAmplitude_data()
{
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("until");
    QTest::addColumn<QList<double>>("lastLevels");
    QTest::addColumn<int>("lastCycles");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("the table's end") << "自动"
                                     << "" << QList<double>{40, 50} << 3 << "";
    // Past 100 % of Δu, 20 % of it a level.
    QTest::newRow("carried on") << "自动"
                                << "70" << QList<double>{50, 60, 70} << 3 << "";
    QTest::newRow("below the first level")
        << "自动"
        << "0.1" << QList<double>{} << 0 << "结束幅值小于预设的第一级幅值";
    // The first level, 1.25 % of 50, is 0.625: written 0.6 with the plan's one decimal.
    QTest::newRow("the first level as the plan writes it")
        << "1"
        << "0.6" << QList<double>{0.625} << 1 << "";
    // The same 0.6 as above, but the automatic choice keeps 0.625 whole, so the end now falls
    // short of the first level and nothing is added.
    QTest::newRow("below the first level as auto writes it")
        << "自动"
        << "0.6" << QList<double>{} << 0 << "结束幅值小于预设的第一级幅值";
}

void PlanOptionsTest::presetGoesOnUntilItsEndAmplitude()
{
    QFETCH(QString, decimals);
    QFETCH(QString, until);
    QFETCH(QList<double>, lastLevels);
    QFETCH(int, lastCycles);
    QFETCH(QString, refusal);

    // Has to be chosen before the preset is added, because the end amplitude is compared with the
    // first level as written in these decimals.
    m_plan.child<QComboBox>("decimalsBox")->setCurrentText(decimals);
    QString intro;
    // Joins the text of all labels in the dialog, so the notes are found whichever label holds
    // them.
    const auto readIntro = [&intro](QDialog &dialog) {
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            intro += label->text();
        }
    };
    // The click opens two dialogs in turn: the choice of a preset, then its numbers. numbers()
    // returns a function, which is called here by hand so that the labels of the same dialog can
    // be read first. The captured locals are still alive, as both answers run within the click.
    m_plan.dialogs()->answer({presetContaining(QStringLiteral("ISO 16670")), [&](QDialog &dialog) {
                                  readIntro(dialog);
                                  numbers({QStringLiteral("50"), until})(dialog);
                              }});
    click("presetButton");

    QVERIFY(m_plan.dialogs()->allAnswered());
    const protocol::Preset &iso = *protocol::findPreset("iso16670");
    // The expected wording is fetched from the library by message, so a change of wording needs no
    // change here. The notes must be there for a refused end too, hence the check before the
    // branch.
    for (const protocol::Message message :
         {iso.referenceNote, protocol::Message::UntilNote, iso.continuationNote, iso.title}) {
        const std::string_view note = protocol::messageText(message, protocol::Language::Chinese);
        // A string_view need not end in a null character, so its length is passed along.
        QVERIFY(intro.contains(QString::fromUtf8(note.data(), qsizetype(note.size()))));
    }
    const std::vector<Stage> &added = m_plan.stages()->stages();
    if (!refusal.isEmpty()) {
        QCOMPARE(m_plan.boxes()->boxes().size(), 1);
        QVERIFY(m_plan.boxes()->boxes()[0].text.contains(refusal));
        QVERIFY(added.empty());
        // Leaves before the code below, which takes the last stage and so needs at least one.
        return;
    }
    QVERIFY(m_plan.boxes()->boxes().isEmpty());
    QList<double> last;
    // Steps back from the end by the number of expected levels: for 50, 60 and 70 it reads the
    // last three stages and ignores those before.
    for (auto stage = added.end() - lastLevels.size(); stage != added.end(); ++stage) {
        last.append(stage->amplitude);
    }
    QCOMPARE(last, lastLevels);
    QCOMPARE(added.back().cycles, lastCycles);
}

void PlanOptionsTest::exportNamesSecondsAndTheUnit()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("table.csv"));
    // Queued before the click, with the path and the name filter that the file dialog is to
    // return.
    m_plan.files()->answer(path, QStringLiteral("CSV，Excel (*.csv)"));
    Stage stage(1.5, 1);
    stage.holdSeconds = 1;
    m_plan.stages()->setStages({stage});
    m_plan.child<QLineEdit>("unitEdit")->setText(QStringLiteral("mm"));
    auto *timeMode = m_plan.child<QComboBox>("timeModeBox");
    timeMode->setCurrentIndex(
        timeMode->findData(QVariant::fromValue(protocol::TimeMode::Base::ConstantPeriod)));
    // A period of 4 s puts the peak of 1.5 a quarter of the way in, at 1 s.
    m_plan.child<QLineEdit>("timeValueEdit")->setText(QStringLiteral("4"));
    click("exportTableButton");

    QVERIFY(m_plan.boxes()->boxes().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The bytes open with the UTF-8 byte order mark, and lines end in CR LF. The hold of 1 s adds
    // a row that repeats the peak: 1.50 at 1 s and again at 2 s. Later rows are not compared.
    QVERIFY2(written.startsWith(
                 "\xEF\xBB\xBF时间 (s),幅值 (mm)\r\n0.000,0.00\r\n1.000,1.50\r\n2.000,1.50\r\n"),
             written.left(80).constData());
}

void PlanOptionsTest::amplitudesTheDecimalsCannotWriteAreNeitherGeneratedNorExported_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("none chosen") << 0.4 << "0"
                                 << "第1级：幅值 0.4 以所选的 0 位小数写作 0，须 1 位小数";
    // 3.75e-8 needs ten decimals; with nine it would be written as 0.000000038.
    QTest::newRow("past auto's nine") << 3.75e-8 << "自动"
                                      << "第1级：幅值 0.0000000375 须 10 位小数才能保留 6 "
                                         "位有效数字，而自动选择的小数位数最多 9 位";
}

// Looks for the same reason in the summary, in the tooltips of both disabled buttons and in the
// box shown when an export is asked for all the same.
void PlanOptionsTest::amplitudesTheDecimalsCannotWriteAreNeitherGeneratedNorExported()
{
    QFETCH(double, amplitude);
    QFETCH(QString, decimals);
    QFETCH(QString, refusal);

    m_plan.stages()->setStages({{amplitude, 2}});
    m_plan.child<QComboBox>("decimalsBox")->setCurrentText(decimals);

    QVERIFY2(summary().contains(refusal), qPrintable(summary()));
    for (const char *name : {"generateButton", "exportTableButton"}) {
        const auto *button = m_plan.child<QPushButton>(name);
        QVERIFY(!button->isEnabled());
        QVERIFY2(button->toolTip().contains(refusal), qPrintable(button->toolTip()));
    }
    // Called directly, as the disabled button would pass on no click. The export must refuse by
    // itself, before it asks for a file.
    m_plan.dialog()->exportTable();
    QCOMPARE(m_plan.files()->dialogsShown(), 0);
    QCOMPARE(m_plan.boxes()->boxes().size(), 1);
    QVERIFY2(m_plan.boxes()->boxes()[0].text.contains(refusal),
             qPrintable(m_plan.boxes()->boxes()[0].text));
    // The choice is kept: it is the plan that has to change.
    QCOMPARE(m_plan.child<QComboBox>("decimalsBox")->currentText(), decimals);
}

// Checks the preview in two steps: first the numbers of the series made from the dialog's plan,
// then that the preview's image equals a chart drawn here from that series.
void PlanOptionsTest::previewDrawsTheAmplitudesAsWritten()
{
    protocol::LoadingPlan radians;
    // With a reference of 1 the preset's percentages become radians directly: 0.375 % is 0.00375.
    const double reference = 1;
    // The result tests as true when the preset could not be added, hence the negation. The braces
    // pass a pointer and a count, here a single reference value.
    QVERIFY(!protocol::appendPreset(radians, *protocol::findPreset("aisc341"), {&reference, 1}));
    m_plan.stages()->setStages(radians.stages);

    const protocol::LoadingPlan drawn = previewPlan(m_plan.dialog()->plan());
    const protocol::GeneratedProtocol series =
        planSeries(drawn, protocol::summarizePlan(drawn, protocol::TimeMode::pointIndex(),
                                                  protocol::kMaxProtocolRows));
    // The first peak of each of the first three levels of six cycles, each of four rows: 0.375 %,
    // 0.5 % and 0.75 % of a radian.
    QCOMPARE(series.amplitudes()[1], "0.00375");
    // A level takes 6 x 4 = 24 rows and row 0 comes before the first peak, so the first peaks of
    // the levels are rows 1, 25 and 49.
    QCOMPARE(series.amplitudeValues()[1], 0.00375);
    QCOMPARE(series.amplitudeValues()[25], 0.005);
    QCOMPARE(series.amplitudeValues()[49], 0.0075);

    auto *preview = m_plan.child<DrawingSurface>("planPreview");
    DrawingSurface expected;
    // The font and size are taken from the preview, since a difference in either would change the
    // image.
    expected.setFont(preview->font());
    expected.setFixedSize(preview->size());
    expected.show();
    QVERIFY(QTest::qWaitForWindowExposed(&expected));
    // Drawn only once the surface is on screen, and through the function that charts a series, so
    // that the images can be compared pixel for pixel.
    drawProtocolChart(expected, series);
    QCOMPARE(preview->image(), expected.image());
}

QTEST_MAIN(PlanOptionsTest)
#include "plan_options_test.moc"
