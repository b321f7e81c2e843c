/*
 * Checks that the plan dialog stays steady and clear whatever is typed: its size holds against
 * huge numbers, its commands are enabled only for plans they can take, and times too close to tell
 * apart are refused. It also checks that a generator's dialog stays open on bad input and where
 * the dialog is placed beside a window. Most tests set stages and time fields through the fixture,
 * then read the summary, the buttons and their tooltips. The fixture is opened before and closed
 * after each data row.
 */
#include "app/plan/beside_window.h"
#include "app/plan/plan_dialog.h"
#include "app/plan/stage_table_model.h"
#include "tests/support/plan_dialog_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class SteadyDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void longNumbersKeepTheDialogsSize();
    void commandsAreOfferedOnlyForPlansTheyTake_data();
    void commandsAreOfferedOnlyForPlansTheyTake();
    void timesWrittenAlikeAreRefused_data();
    void timesWrittenAlikeAreRefused();
    void generatorDialogStaysOpenOnARefusal_data();
    void generatorDialogStaysOpenOnARefusal();
    void dialogGoesBesideTheWindow_data();
    void dialogGoesBesideTheWindow();

private:
    void setTime(int mode, const QString &value) const
    {
        // The modes are box positions: 0 for point indices, 1 for a rate and 2 for a period.
        m_plan.child<QComboBox>("timeModeBox")->setCurrentIndex(mode);
        m_plan.child<QLineEdit>("timeValueEdit")->setText(value);
    }

    PlanDialogFixture m_plan;
};

void SteadyDialogTest::init()
{
    QVERIFY(m_plan.open());
}

void SteadyDialogTest::cleanup()
{
    m_plan.close();
}

void SteadyDialogTest::longNumbersKeepTheDialogsSize()
{
    m_plan.stages()->setStages({{10, 2}});
    // With a period of 1 s the two cycles last 2 s, a short summary to measure the dialog by.
    setTime(2, QStringLiteral("1"));
    // Pending layout work has to run before the sizes are read, here and after the long number, or
    // the comparison would be of unsettled sizes.
    QCoreApplication::processEvents();
    const QSize size = m_plan.dialog()->size();
    const QSize least = m_plan.dialog()->minimumSizeHint();
    QVERIFY(size.width() >= least.width() && size.height() >= least.height());

    // Two cycles of 1e300 seconds last a number of 301 digits.
    m_plan.child<QLineEdit>("timeValueEdit")->setText(QStringLiteral("1e300"));
    QCoreApplication::processEvents();
    QCOMPARE(m_plan.dialog()->size(), size);
    // The minimum size is checked as well, because a label that asked for its full text would
    // raise it even if the window had not yet grown.
    QCOMPARE(m_plan.dialog()->minimumSizeHint(), least);
    auto *summary = m_plan.child<QLabel>("planSummary");
    QVERIFY2(summary->text().contains(QStringLiteral("…")), qPrintable(summary->text()));
    // The visible text is cut short, so the whole number, a 2 and 300 zeros, is looked for in the
    // tooltip.
    QVERIFY(summary->toolTip().contains(QStringLiteral("历时 2") + QString(300, QLatin1Char('0'))));
    QVERIFY(summary->geometry().right() < m_plan.dialog()->width());

    // A short number must bring back the full text and take the tooltip away, so neither sticks
    // after a long one.
    m_plan.child<QLineEdit>("timeValueEdit")->setText(QStringLiteral("1"));
    QVERIFY(!summary->text().contains(QStringLiteral("…")));
    QVERIFY(summary->toolTip().isEmpty());
}

void SteadyDialogTest::commandsAreOfferedOnlyForPlansTheyTake_data()
{
    QTest::addColumn<qint64>("cycles"); // 0: no stages
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("generateRefusal"); // empty: offered
    QTest::addColumn<QString>("exportRefusal");

    QTest::newRow("a plan both take") << qint64(2) << "1"
                                      << ""
                                      << "";
    QTest::newRow("no stages") << qint64(0) << "1"
                               << "请先添加加载级再生成"
                               << "请先添加加载级再导出";
    // At four rows a cycle and one to start, 8192 cycles make 32769 rows, just over the 32767 that
    // generating takes but well within what a table file may hold.
    QTest::newRow("over the window's rows") << qint64(8192) << "1"
                                            << "超过 32767 行的上限，无法生成"
                                            << "";
    // Only the export is refused for the rate; generating stays on offer.
    QTest::newRow("a rate of 0") << qint64(2) << "0"
                                 << ""
                                 << "速率或周期须为大于 0 的数";
    // 50000000 cycles make 200000001 rows, past both limits, and each button gives its own.
    QTest::newRow("over any plan's rows") << qint64(50'000'000) << "1"
                                          << "超过 32767 行的上限，无法生成"
                                          << "此加载制度超过 100000000 行的上限，无法导出";
}

void SteadyDialogTest::commandsAreOfferedOnlyForPlansTheyTake()
{
    QFETCH(qint64, cycles);
    QFETCH(QString, rate);
    QFETCH(QString, generateRefusal);
    QFETCH(QString, exportRefusal);

    // Cycles of 0 stand for an empty plan. A stage holding 0 cycles would be refused for its
    // cycles, not for the lack of stages.
    m_plan.stages()->setStages(cycles == 0 ? std::vector<protocol::Stage>{}
                                           : std::vector<protocol::Stage>{{10, cycles}});
    setTime(1, rate);
    for (const auto &[name, refusal] : {std::pair{"generateButton", generateRefusal},
                                        std::pair{"exportTableButton", exportRefusal}}) {
        auto *button = m_plan.child<QPushButton>(name);
        QCOMPARE(button->isEnabled(), refusal.isEmpty());
        // An offered command must have no tooltip at all, so that an old refusal cannot linger; a
        // refused one may say more than the expected words.
        QVERIFY2(refusal.isEmpty() ? button->toolTip().isEmpty()
                                   : button->toolTip().contains(refusal),
                 qPrintable(button->toolTip()));
    }
}

void SteadyDialogTest::timesWrittenAlikeAreRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("timeDecimals"); // as the box offers them
    QTest::addColumn<int>("stage");            // refused, counted from 1; 0 for none
    QTest::addColumn<QString>("duration");     // as the summary gives it, when not refused

    // Stages of 100 and 1, one cycle each: 400 and 4 of travel.
    QTest::newRow("a period of 1e-9") << 2 << "1e-9"
                                      << "自动" << 1 << QString();
    // A quarter of the period is 0.001 s, the smallest step that 3 decimals can still show. Two
    // cycles last 0.008 s.
    QTest::newRow("a period of 0.004, a step of 0.001") << 2 << "0.004"
                                                        << "3" << 0 << "0.008";
    // 404 of travel at 10000 a second lasts 0.0404 s, and the automatic decimals are enough to
    // show steps of 0.0001 s.
    QTest::newRow("a rate of 1e4, 0.0001 s for the 1 of the second stage")
        << 1 << "1e4"
        << "自动" << 0 << "0.0404";
    // The first stage's steps of 100 take 0.01 s and fit in 3 decimals; the second's take 0.0001 s
    // and do not, so stage 2 is the one named.
    QTest::newRow("the same with 3 decimals") << 1 << "1e4"
                                              << "3" << 2 << QString();
    QTest::newRow("a rate of 1") << 1 << "1"
                                 << "自动" << 0 << "404.000";
    // Point indices ignore the time value, so even 1e-9 is accepted, and there is no duration to
    // check.
    QTest::newRow("point indices") << 0 << "1e-9"
                                   << "3" << 0 << QString();
}

void SteadyDialogTest::timesWrittenAlikeAreRefused()
{
    QFETCH(int, mode);
    QFETCH(QString, value);
    QFETCH(QString, timeDecimals);
    QFETCH(int, stage);
    QFETCH(QString, duration);

    m_plan.stages()->setStages({{100, 1}, {1, 1}});
    setTime(mode, value);
    auto *decimals = m_plan.child<QComboBox>("timeDecimalsBox");
    // Selects the item with this exact text. In a box that can't be edited, a text it doesn't
    // offer would leave the choice as it was.
    decimals->setCurrentText(timeDecimals);
    QCOMPARE(decimals->isEnabled(), mode != 0);
    const QString summary = m_plan.child<QLabel>("planSummary")->text();
    // Looks for the wording without a stage number, so that a refusal of any stage fails the rows
    // that expect none.
    QCOMPARE(summary.contains(QStringLiteral("级：一段加载历时不足")), stage > 0);
    QCOMPARE(m_plan.child<QPushButton>("exportTableButton")->isEnabled(), stage == 0);
    if (stage > 0) {
        QVERIFY2(summary.contains(QStringLiteral("第%1级：一段加载").arg(stage)),
                 qPrintable(summary));
    }
    if (!duration.isEmpty()) {
        QVERIFY2(summary.contains(QStringLiteral("历时 %1 秒").arg(duration)), qPrintable(summary));
    }
}

void SteadyDialogTest::generatorDialogStaysOpenOnARefusal_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed");
    // The place, from 0, of the input that should have the focus after the refusal, in the order
    // the values are typed.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a number") << "linearLadderButton" << QStringList{"abc", "100", "2"} << 0
                                  << "“步长”须为一个数";
    // The step of 20 passes the end of 10, and the focus goes to the end, the second input.
    QTest::newRow("step above the end")
        << "linearLadderButton" << QStringList{"20", "10", "2"} << 1 << "第一级幅值大于最终幅值";
    QTest::newRow("no cycles") << "linearLadderButton" << QStringList{"10", "100", "0"} << 2
                               << "循环次数须为 1 到 100000000 之间的整数";
    QTest::newRow("ratio 1") << "geometricLadderButton" << QStringList{"1", "1", "5", "3"} << 1
                             << "比值须大于 1";
    QTest::newRow("a first amplitude of 0")
        << "geometricLadderButton" << QStringList{"0", "2", "5", "3"} << 0
        << "数值须为大于 0 的有限数";
}

void SteadyDialogTest::generatorDialogStaysOpenOnARefusal()
{
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(int, fault);
    QFETCH(QString, message);

    // Seen while the dialog is still open, after the warning.
    QStringList kept;
    // indexOf also gives -1 when the focus is on something other than an input, and no row expects
    // that.
    qsizetype focused = -1;
    // The state is copied out inside the callback because the dialog is no longer open once the
    // click below returns.
    m_plan.dialogs()->answer({numbers(typed, [&](QDialog &dialog) {
        const QList<QLineEdit *> inputs = dialog.findChildren<QLineEdit *>();
        for (const QLineEdit *input : inputs) {
            kept.append(input->text());
        }
        focused = inputs.indexOf(dialog.focusWidget());
    })});
    QTest::mouseClick(m_plan.child<QPushButton>(button.toLatin1().constData()), Qt::LeftButton);

    // Without this, a dialog that never appeared could be mistaken for one that behaved.
    QVERIFY(m_plan.dialogs()->allAnswered());
    QCOMPARE(kept, typed);
    QCOMPARE(focused, qsizetype(fault));
    QCOMPARE(m_plan.boxes()->boxes().size(), 1);
    QVERIFY2(m_plan.boxes()->boxes()[0].text.contains(message),
             qPrintable(m_plan.boxes()->boxes()[0].text));
    // A refused generator must add nothing, not even the stages that came before the fault.
    QVERIFY(m_plan.stages()->stages().empty());
}

void SteadyDialogTest::dialogGoesBesideTheWindow_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("menuBar");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("place");

    const QRect screen(0, 0, 1920, 1080);
    // The window ends at x = 900 and 700 more fits within 1920, so the dialog starts there, level
    // with the window's top.
    QTest::newRow("room on the right")
        << screen << QRect(100, 50, 800, 600) << QRect(100, 80, 800, 25) << QSize(700, 500)
        << QPoint(900, 50);
    // Only 120 is free on the right, so the dialog ends where the window begins: 1000 - 700 = 300.
    QTest::newRow("room on the left only")
        << screen << QRect(1000, 50, 800, 600) << QRect(1000, 80, 800, 25) << QSize(700, 500)
        << QPoint(300, 50);
    // Free space is 200 on the left and 520 on the right, both under 700. The dialog sits against
    // the right edge, 1920 - 700 = 1220, and below the menu bar, 80 + 25 = 105.
    QTest::newRow("no room, more on the right, below the menus")
        << screen << QRect(200, 50, 1200, 600) << QRect(200, 80, 1200, 25) << QSize(700, 500)
        << QPoint(1220, 105);
    QTest::newRow("no room, more on the left, below the menus")
        << screen << QRect(600, 50, 1200, 600) << QRect(600, 80, 1200, 25) << QSize(700, 500)
        << QPoint(0, 105);
    // Below the menus it would end at 616 + 500 = 1116, past 1080, so it ends where the menu bar
    // starts: 591 - 500 = 91.
    QTest::newRow("no room below the menus, above them")
        << screen << QRect(200, 560, 1200, 500) << QRect(200, 591, 1200, 25) << QSize(700, 500)
        << QPoint(1220, 91);
    // The screen's usable height is 960. The right side has more room, 540 against 300, giving
    // 1600 - 950 = 650 across and 131 + 25 = 156 down.
    QTest::newRow("a 1600 x 1000 screen under a task bar")
        << QRect(0, 0, 1600, 960) << QRect(300, 100, 760, 560) << QRect(300, 131, 760, 25)
        << QSize(950, 700) << QPoint(650, 156);
    // There is room at the side, but starting at 900 would run off the bottom, so the dialog moves
    // up to 1080 - 500 = 580.
    QTest::newRow("low on the screen")
        << screen << QRect(0, 900, 800, 600) << QRect(0, 930, 800, 25) << QSize(700, 500)
        << QPoint(800, 580);
    // When nothing fits, the top left corner stays on the screen.
    QTest::newRow("larger than the screen")
        << screen << QRect(0, 0, 800, 600) << QRect(0, 30, 800, 25) << QSize(2000, 1200)
        << QPoint(0, 0);
}

void SteadyDialogTest::dialogGoesBesideTheWindow()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, window);
    QFETCH(QRect, menuBar);
    QFETCH(QSize, size);
    QFETCH(QPoint, place);

    // The screen is passed in like the other rectangles, so the rows can describe screens unlike
    // the one the test runs on.
    QCOMPARE(besidePosition(window, menuBar, size, screen), place);
}

QTEST_MAIN(SteadyDialogTest)
#include "steady_dialog_test.moc"
