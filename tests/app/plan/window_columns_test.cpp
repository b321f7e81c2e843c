/*
 * Checks whether windowColumnsClash finds an amplitude that two decimals would falsify, and
 * compares the sentence windowColumnsText makes of the clash in Chinese and then in English. Each
 * data row holds a plan and both sentences; an empty Chinese one means that no clash is expected.
 * The language outlasts a row, so it changes only after the Chinese comparison and is put back
 * between rows.
 */
#include "app/plan/plan_texts.h"
#include "app/plan/window_columns.h"
#include "app/window/translations.h"

#include <QtTest>

// QTest keeps the cells of a data table by metatype, so the plan type must be declared as one
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(protocol::LoadingPlan)

// Which plans the window's 0.00 columns can show, and what the plan dialog says of one they
// cannot, in both languages.
class WindowColumnsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void showAPlanOnlyWhenEveryPeakKeepsItsOwnText_data();
    void showAPlanOnlyWhenEveryPeakKeepsItsOwnText();
};

namespace {

// The negative peak is exactly zero, not rounded to it, so 0.00 tells the truth and must not count
// as a clash.
protocol::Stage oneSided(double amplitude)
{
    protocol::Stage stage(amplitude, 1);
    stage.negativeAmplitude = 0;
    return stage;
}

protocol::Stage withNegative(double amplitude, double negative)
{
    protocol::Stage stage(amplitude, 1);
    stage.negativeAmplitude = negative;
    return stage;
}

protocol::LoadingPlan planOf(std::vector<protocol::Stage> stages)
{
    return {std::move(stages), protocol::ZeroOption::WithZero};
}

} // namespace

void WindowColumnsTest::cleanup()
{
    // Runs after a failed comparison too, so a row that ended in English cannot spoil the next
    // one's Chinese text.
    useLanguage(protocol::Language::Chinese);
}

void WindowColumnsTest::showAPlanOnlyWhenEveryPeakKeepsItsOwnText_data()
{
    QTest::addColumn<protocol::LoadingPlan>("plan");
    QTest::addColumn<QString>("chinese"); // empty when the columns show the plan
    QTest::addColumn<QString>("english");
    // Stages 1 and 3 both read 1.50, but their amplitudes are equal, so sharing a text is no
    // clash.
    QTest::newRow("shown") << planOf({{1.5, 1}, {2, 1}, {1.5, 3}, oneSided(3)}) << QString()
                           << QString();
    QTest::newRow("rounds to zero")
        << planOf({{1, 1}, {0.004, 1}})
        << QStringLiteral("窗口的幅值列只有两位小数，第2级的幅值 0.004 写作 0.00，无法生成到窗口；"
                          "请用“导出表格”写出此加载制度，或改用较大的单位。")
        << QStringLiteral("the window's amplitude column has two decimals: the amplitude 0.004 "
                          "of stage 2 shows as 0.00, so it cannot go to the window; export the "
                          "table instead, or use a larger unit.");
    QTest::newRow("negative rounds to zero")
        << planOf({withNegative(1, 0.001)})
        << QStringLiteral("窗口的幅值列只有两位小数，第1级的幅值 0.001 写作 0.00，无法生成到窗口；"
                          "请用“导出表格”写出此加载制度，或改用较大的单位。")
        << QStringLiteral("the window's amplitude column has two decimals: the amplitude 0.001 "
                          "of stage 1 shows as 0.00, so it cannot go to the window; export the "
                          "table instead, or use a larger unit.");
    // Neither amplitude shows as zero; the clash is that two different values, 0.005 and 0.0075,
    // share the text 0.01.
    QTest::newRow("two stages alike")
        << planOf({{0.005, 6}, {0.0075, 6}})
        << QStringLiteral("窗口的幅值列只有两位小数，第1级与第2级的幅值 0.005、0.0075 都写作 "
                          "0.01，无法生成到窗口；请用“导出表格”写出此加载制度，或改用较大的单位。")
        << QStringLiteral("the window's amplitude column has two decimals: the amplitudes 0.005 "
                          "and 0.0075 of stage 1 and stage 2 both show as 0.01, so they cannot "
                          "go to the window; export the table instead, or use a larger unit.");
}

void WindowColumnsTest::showAPlanOnlyWhenEveryPeakKeepsItsOwnText()
{
    QFETCH(protocol::LoadingPlan, plan);
    QFETCH(QString, chinese);
    QFETCH(QString, english);

    const std::optional<ColumnClash> clash = windowColumnsClash(plan);
    QCOMPARE(clash.has_value(), !chinese.isEmpty());
    // Without a clash there is no sentence to compare, and the optional must not be dereferenced.
    if (!clash) {
        return;
    }
    QCOMPARE(windowColumnsText(*clash), chinese);
    useLanguage(protocol::Language::English);
    QCOMPARE(windowColumnsText(*clash), english);
}

QTEST_MAIN(WindowColumnsTest)
#include "window_columns_test.moc"
