/*
 * Makes one change at a time to a fresh StageTableModel of four stages and compares the amplitude
 * column with the expected list. A QAbstractItemModelTester is attached while the model is still
 * empty, so it follows the signals of the first filling as well as those of the change under test.
 * Model and tester are rebuilt for each data row, so no row sees the result of another.
 */
#include "app/plan/stage_table_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

using Stages = std::vector<protocol::Stage>;

QStringList amplitudes(const StageTableModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.index(row, StageTableModel::AmplitudeColumn).data().toString());
    }
    return texts;
}

} // namespace

class StageTableModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keepsTheRulesOfItemModels_data();
    void keepsTheRulesOfItemModels();
    void onlyCellsAreEditable();

private:
    std::unique_ptr<StageTableModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Every change below is watched by the tester, which ends the test at the first broken rule.
void StageTableModelTest::init()
{
    m_model = std::make_unique<StageTableModel>();
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_model->setStages({{1, 2}, {2, 2}, {3, 1}, {4, 3}});
}

void StageTableModelTest::cleanup()
{
    // The tester goes first because it keeps watching the model it was given.
    m_tester.reset();
    m_model.reset();
}

void StageTableModelTest::keepsTheRulesOfItemModels_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("amplitudes");

    QTest::newRow("set") << "set" << QStringList{"5", "6"};
    QTest::newRow("insert") << "insert" << QStringList{"1", "7", "8", "2", "3", "4"};
    QTest::newRow("remove two runs") << "remove" << QStringList{"2", "4"};
    QTest::newRow("move down") << "move" << QStringList{"2", "1", "4", "3"};
    QTest::newRow("edit") << "edit" << QStringList{"1", "2", "9.5", "4"};
    QTest::newRow("refused edit") << "refuse" << QStringList{"1", "2", "3", "4"};
}

void StageTableModelTest::keepsTheRulesOfItemModels()
{
    QFETCH(QString, change);
    QFETCH(QStringList, amplitudes);

    const QModelIndex third = m_model->index(2, StageTableModel::AmplitudeColumn);
    if (change == QLatin1String("set")) {
        m_model->setStages({{5, 1}, {6, 1}});
    } else if (change == QLatin1String("insert")) {
        const Stages inserted{{7, 1}, {8, 1}};
        m_model->insertStages(1, inserted);
    } else if (change == QLatin1String("remove")) {
        // Rows out of order and not adjacent: amplitudes 3 and 1 go, 2 and 4 stay.
        m_model->removeStages({2, 0});
    } else if (change == QLatin1String("move")) {
        // Each chosen row goes one place down, past the unchosen row below it: 1, 2, 3, 4 becomes
        // 2, 1, 4, 3.
        QVERIFY(m_model->moveStages({0, 2}, 1));
    } else if (change == QLatin1String("edit")) {
        QVERIFY(m_model->setData(third, QStringLiteral("9.5")));
    } else {
        QVERIFY(!m_model->setData(third, QStringLiteral("-1")));
    }
    // The leading :: reaches the helper function, whose name the local variable from QFETCH hides.
    QCOMPARE(::amplitudes(*m_model), amplitudes);
}

void StageTableModelTest::onlyCellsAreEditable()
{
    // The invalid index stands for the table's root, which holds no value to edit.
    QVERIFY(!m_model->flags(QModelIndex()).testFlag(Qt::ItemIsEditable));
    QVERIFY(m_model->flags(m_model->index(0, StageTableModel::CyclesColumn))
                .testFlag(Qt::ItemIsEditable));
}

QTEST_GUILESS_MAIN(StageTableModelTest)
#include "stage_table_model_test.moc"
