/*
 * Drives the plan dialog as a user does, by its buttons, table cells, clipboard and file dialogs,
 * and checks the table, the summary, the preview, the main window and the files written. Each test
 * starts with a fresh window and a newly opened dialog with an empty plan. Objects that catch
 * message boxes and answer file and input dialogs are in place before the window opens, because
 * those dialogs run inside the click that causes them; their answers must therefore be given
 * before the click. Refusals are checked from two sides: the message names the problem, and the
 * plan or window stays as it was.
 */
#include "app/plan/number_inputs_dialog.h"
#include "app/plan/plan_dialog.h"
#include "app/plan/stage_table_model.h"
#include "app/window/application_setup.h"
#include "app/window/main_window.h"
#include "app/window/protocol_list.h"
#include "chart/drawing_surface.h"
#include "protocol/plan_file.h"
#include "protocol/plan_rows.h"
#include "protocol/table_writer.h"
#include "tests/support/dialog_answerer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/forget_plan_choices.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/named_child.h"
#include "tests/support/pixels.h"
#include "tests/support/window_fixture.h"
#include "widgets/column_box/column_box.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

class PlanDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoStagePlanGeneratesIntoTheWindow_data();
    void twoStagePlanGeneratesIntoTheWindow();
    void refusedPlanWarnsAndChangesNothing_data();
    void refusedPlanWarnsAndChangesNothing();
    void summaryAndPreviewFollowThePlan();
    void badEditKeepsTheCell_data();
    void badEditKeepsTheCell();
    void stageButtonsActOnTheSelectedRows_data();
    void stageButtonsActOnTheSelectedRows();
    void pasteInsertsRowsOrRefusesNamingTheRow_data();
    void pasteInsertsRowsOrRefusesNamingTheRow();
    void generatorsAppendStagesOrRefuse_data();
    void generatorsAppendStagesOrRefuse();
    void planFileRoundTripsAndABadOneShowsItsMessage();
    void exportWritesPlansPastTheWindowsLimitInTheTimeMode();

private:
    template <typename T> T *child(QObject *parent, const char *name) const
    {
        return namedChild<T>(parent, name);
    }
    template <typename T> T *control(const char *name) const { return m_fixture.control<T>(name); }
    PlanDialog *openDialog();
    void click(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(m_dialog, button), Qt::LeftButton);
    }
    QTableView *table() const { return child<QTableView>(m_dialog, "stageTable"); }
    // The stages are read and set through the table's own model, so the tests see the same data as
    // the view.
    StageTableModel *stages() const { return qobject_cast<StageTableModel *>(table()->model()); }
    // Each row of the table as "amplitude/cycles", as shown.
    QStringList tableRows() const;
    void edit(int row, int column, const QString &text);
    void selectRows(const QList<int> &rows);
    QString summary() const { return child<QLabel>(m_dialog, "planSummary")->text(); }
    QImage preview() const { return child<DrawingSurface>(m_dialog, "planPreview")->image(); }
    WindowState windowState() const { return m_fixture.state(); }

    std::unique_ptr<MessageBoxCatcher> m_boxes;
    std::unique_ptr<FileDialogAnswerer> m_files;
    std::unique_ptr<DialogAnswerer> m_dialogs;
    WindowFixture m_fixture;
    // Found among the window's children and not owned here. It goes with the window, so it must
    // not be used between cleanup() and the next init().
    PlanDialog *m_dialog = nullptr;
};

// The window's chart and the dialog's preview are compared in the faces the program sets up.
void PlanDialogTest::initTestCase()
{
    setUpApplication();
}

void PlanDialogTest::init()
{
    // Must come before the window and dialog are made; choices left by an earlier test could
    // otherwise change what the dialog starts with.
    forgetPlanDialogChoices();
    m_boxes = std::make_unique<MessageBoxCatcher>();
    m_files = std::make_unique<FileDialogAnswerer>();
    m_dialogs = std::make_unique<DialogAnswerer>();
    QVERIFY(m_fixture.open());
    m_dialog = openDialog();
    // Showing a window completes later, through events. The tests click in the dialog at once, so
    // they wait here until it is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

void PlanDialogTest::cleanup()
{
    // The window goes first, so that a box or dialog raised while it closes still meets its
    // catcher.
    m_fixture.close();
    m_dialogs.reset();
    m_files.reset();
    m_boxes.reset();
}

PlanDialog *PlanDialogTest::openDialog()
{
    control<QAction>("planAction")->trigger();
    auto *dialog = m_fixture.window()->findChild<PlanDialog *>();
    // QVERIFY returns without a value and cannot be used in a function that returns a pointer, so
    // a missing dialog ends the program with a message.
    if (dialog == nullptr || !dialog->isVisible()) {
        qFatal("the plan dialog did not open");
    }
    return dialog;
}

QStringList PlanDialogTest::tableRows() const
{
    QStringList rows;
    const StageTableModel *model = stages();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Uses the text the cell displays, so 20.5 for 2 cycles reads "20.5/2". Digits that the
        // display rounds away are not seen here; the round trip test compares the stages
        // themselves for that reason.
        rows.append(model->index(row, 0).data().toString() + QLatin1Char('/') +
                    model->index(row, 1).data().toString());
    }
    return rows;
}

void PlanDialogTest::edit(int row, int column, const QString &text)
{
    // Writes through the model, past the cell editor. A refused value fails the test but returns
    // from this helper alone, so the caller's next lines still run.
    QVERIFY(stages()->setData(stages()->index(row, column), text));
}

void PlanDialogTest::selectRows(const QList<int> &rows)
{
    table()->clearSelection();
    for (const int row : rows) {
        // Select adds to what is already selected, which allows rows that are not neighbours; Rows
        // widens the one cell to its whole row.
        table()->selectionModel()->select(stages()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void PlanDialogTest::twoStagePlanGeneratesIntoTheWindow_data()
{
    QTest::addColumn<QString>("zeroOption");
    QTest::addColumn<QStringList>("amplitudes");

    // With returns to zero a cycle adds four rows after the first 0.00: peak, zero, opposite peak,
    // zero. One cycle of 10 and two of 20.5 give 1 + 4 x 3 = 13 rows.
    QTest::newRow("with returns to zero")
        << "是" << QStringList{"0.00",   "10.00", "0.00",  "-10.00", "0.00",   "20.50", "0.00",
                               "-20.50", "0.00",  "20.50", "0.00",   "-20.50", "0.00"};
    // Without them a cycle adds just its two peaks, so the same plan has 1 + 2 x 3 = 7 rows.
    QTest::newRow("without") << "否" << QStringList{"0.00",   "10.00", "-10.00", "20.50",
                                                    "-20.50", "20.50", "-20.50"};
}

void PlanDialogTest::twoStagePlanGeneratesIntoTheWindow()
{
    QFETCH(QString, zeroOption);
    QFETCH(QStringList, amplitudes);

    // Inputs the window could not generate from: the plan must not read them.
    control<QLineEdit>("Text1")->setText(QStringLiteral("abc"));
    control<QLineEdit>("Text2")->setText(QStringLiteral("3"));
    control<QLineEdit>("Text5")->setText(QStringLiteral("45"));
    control<QComboBox>("Combo1")->setEditText(QStringLiteral("否"));
    // Kept to show later that generating from the plan does not write its own values into the
    // window's fields.
    const QStringList inputsBefore = m_fixture.inputs();
    const auto exportsEnabled = [this] {
        QList<bool> enabled;
        for (const char *name :
             {"copyTableAction", "exportTableAction", "copyChartAction", "saveChartAction"}) {
            enabled.append(control<QAction>(name)->isEnabled());
        }
        return enabled;
    };
    // Nothing has been generated yet, so the four actions are off; the same helper shows them on
    // after the plan is generated.
    QCOMPARE(exportsEnabled(), QList<bool>(4, false));

    click("addStageButton");
    click("addStageButton");
    // A new stage starts as 10 with 2 cycles. One cell of each is changed, so the expected rows
    // also show that the other cell was left alone.
    edit(0, StageTableModel::CyclesColumn, QStringLiteral("1"));
    edit(1, StageTableModel::AmplitudeColumn, QStringLiteral("20.5"));
    QCOMPARE(tableRows(), QStringList({"10/1", "20.5/2"}));
    child<QComboBox>(m_dialog, "zeroOptionBox")->setCurrentText(zeroOption);

    // Closed and opened again, the dialog keeps its plan.
    m_dialog->close();
    // The same object must come back, not a second dialog, or m_dialog would no longer be the one
    // on screen.
    QCOMPARE(openDialog(), m_dialog);
    QCOMPARE(tableRows(), QStringList({"10/1", "20.5/2"}));

    click("generateButton");
    QVERIFY(m_boxes->boxes().isEmpty());
    const WindowState state = windowState();
    QCOMPARE(state.amplitudes, amplitudes);
    QStringList times;
    // The time column is in point index mode, so the times are simply 0, 1, 2 and so on, up to 12
    // for the thirteen rows.
    for (int t = 0; t < amplitudes.size(); ++t) {
        times.append(QString::number(t));
    }
    QCOMPARE(state.times, times);
    // The text column ends each line with CR LF, the last one included.
    QCOMPARE(state.timeColumn, times.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
    QCOMPARE(m_fixture.inputs(), inputsBefore);
    QCOMPARE(exportsEnabled(), QList<bool>(4, true));
    // Scaled to the plan's peak, as the preview is.
    QCOMPARE(state.chart, preview());
}

void PlanDialogTest::refusedPlanWarnsAndChangesNothing_data()
{
    QTest::addColumn<QString>("cycles");
    QTest::addColumn<QString>("amplitude");
    QTest::addColumn<QString>("message");
    // Empty cycles add no stage at all, so a row that gives an amplitude must give cycles too.
    QTest::newRow("no stages") << ""
                               << ""
                               << "没有加载级，请先添加加载级再生成！";
    // 1 + 4 x 8192 rows
    QTest::newRow("32769 rows") << "8192"
                                << ""
                                << "共 32769 行，超过 32767 行的上限，无法生成。";
    // The window's 0.00 columns would show 0.004 mm as 0.00; the exports keep it.
    QTest::newRow("amplitude the columns show as 0.00")
        << "2"
        << "0.004"
        << "第1级的幅值 0.004 写作 0.00，无法生成到窗口；请用“导出表格”";
}

void PlanDialogTest::refusedPlanWarnsAndChangesNothing()
{
    QFETCH(QString, cycles);
    QFETCH(QString, amplitude);
    QFETCH(QString, message);

    // Fills the window first. Comparing an empty window with an empty one would not show that a
    // refused plan leaves the earlier result in place.
    m_fixture.clickGenerate();
    const WindowState before = windowState();
    const QStringList inputsBefore = m_fixture.inputs();
    if (!cycles.isEmpty()) {
        click("addStageButton");
        edit(0, StageTableModel::CyclesColumn, cycles);
    }
    if (!amplitude.isEmpty()) {
        edit(0, StageTableModel::AmplitudeColumn, amplitude);
    }
    // Not offered, saying why; asked all the same, the dialog warns.
    auto *generate = child<QPushButton>(m_dialog, "generateButton");
    QVERIFY(!generate->isEnabled());
    QVERIFY2(generate->toolTip().contains(message), qPrintable(generate->toolTip()));
    // Called directly, because a disabled button ignores clicks and the warning would not be
    // reached through it.
    m_dialog->generate();

    QCOMPARE(m_boxes->boxes().size(), 1);
    QCOMPARE(m_boxes->boxes()[0].title, QStringLiteral("请检查相关数据"));
    QCOMPARE(m_boxes->boxes()[0].icon, QMessageBox::Warning);
    QVERIFY2(m_boxes->boxes()[0].text.contains(message), qPrintable(m_boxes->boxes()[0].text));
    // Covers the columns and the chart of the earlier result; the input fields are compared on
    // their own below.
    QCOMPARE(windowState(), before);
    QCOMPARE(m_fixture.inputs(), inputsBefore);
}

void PlanDialogTest::summaryAndPreviewFollowThePlan()
{
    // The curve is drawn in pure red, so counting red pixels tells whether the preview shows a
    // plan. An empty one has none.
    QCOMPARE(countColour(preview(), QColor(255, 0, 0)), 0);
    click("addStageButton");
    // The default stage of 10 with 2 cycles: 1 + 4 x 2 = 9 rows.
    QVERIFY2(summary().startsWith(QStringLiteral("1 级，共 9 行，峰值幅值 10.00，总循环次数 2")),
             qPrintable(summary()));
    QVERIFY(!summary().contains(QStringLiteral("上限")));
    QVERIFY(countColour(preview(), QColor(255, 0, 0)) > 0);

    // 1 + 2 x 16383 rows without returns to zero is the window's limit exactly.
    child<QComboBox>(m_dialog, "zeroOptionBox")->setCurrentText(QStringLiteral("否"));
    edit(0, StageTableModel::CyclesColumn, QStringLiteral("16383"));
    QVERIFY2(summary().contains(QStringLiteral("共 32767 行")), qPrintable(summary()));
    QVERIFY(!summary().contains(QStringLiteral("上限")));
    QVERIFY(countColour(preview(), QColor(255, 0, 0)) > 0);

    // Each cycle adds two rows here, so one cycle more goes from 32767 to 32769 and no plan of
    // this kind has 32768.
    edit(0, StageTableModel::CyclesColumn, QStringLiteral("16384"));
    QVERIFY2(summary().contains(QStringLiteral("共 32769 行")), qPrintable(summary()));
    QVERIFY2(summary().contains(QStringLiteral("超过窗口 32767 行的上限")), qPrintable(summary()));
    // Past the limit the curve is taken away, while the summary goes on giving the numbers.
    QCOMPARE(countColour(preview(), QColor(255, 0, 0)), 0);

    // At 2 units a second: 4 x 10 travelled in each of 16384 cycles, less the last return of 10.
    auto *timeBase = child<QComboBox>(m_dialog, "timeModeBox");
    auto *timeValue = child<QLineEdit>(m_dialog, "timeValueEdit");
    // In point index mode the value has no meaning, so its field is off until a mode that needs it
    // is chosen.
    QVERIFY(!timeValue->isEnabled());
    timeBase->setCurrentIndex(1);
    QVERIFY(timeValue->isEnabled());
    timeValue->setText(QStringLiteral("2"));
    // 4 x 10 x 16384 - 10 = 655350 travelled, and at 2 a second that takes 327675 seconds. The
    // duration is given although the plan is too long for the window.
    QVERIFY2(summary().contains(QStringLiteral("历时 327675.000 秒")), qPrintable(summary()));
    // The summary is worked out again on each change of the text, so a bad rate shows its problem
    // without any button being pressed.
    timeValue->setText(QStringLiteral("0"));
    QVERIFY2(summary().contains(QStringLiteral("速率或周期须为大于 0 的数")),
             qPrintable(summary()));
}

void PlanDialogTest::badEditKeepsTheCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    const int amplitude = StageTableModel::AmplitudeColumn;
    const int cycles = StageTableModel::CyclesColumn;
    QTest::newRow("amplitude 0") << amplitude << "0"
                                 << "幅值须大于 0";
    QTest::newRow("negative amplitude") << amplitude << "-5"
                                        << "幅值须大于 0";
    QTest::newRow("comma decimal") << amplitude << "2,5"
                                   << "不是数字";
    // A blank is refused in a cell, though the paste test accepts one before a number: the two
    // ways in have different rules.
    QTest::newRow("blank around") << amplitude << " 2"
                                  << "不是数字";
    // Too large for a double. It is still a number as written, so the message speaks of the limit
    // and not of a text that is no number.
    QTest::newRow("infinite") << amplitude << "1e400"
                              << "超过上限";
    // Some number parsers accept this word as a value, so it needs its own row.
    QTest::newRow("word") << amplitude << "nan"
                          << "不是数字";
    QTest::newRow("no cycles") << cycles << "0"
                               << "整数";
    QTest::newRow("fraction of a cycle") << cycles << "1.5"
                                         << "整数";
    QTest::newRow("empty cycles") << cycles << ""
                                  << "不是数字";
}

void PlanDialogTest::badEditKeepsTheCell()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, problem);

    click("addStageButton");
    click("addStageButton");
    const QString summaryBefore = summary();
    const QModelIndex cell = stages()->index(1, column);
    table()->setCurrentIndex(cell);
    // Opens the real cell editor, unlike edit(), because the warning and the kept cell belong to
    // the path a typing user takes.
    table()->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(table()->indexWidget(cell));
    QVERIFY(editor != nullptr);
    editor->setText(text);
    // The view commits an edit once back in its event loop.
    QTest::keyClick(editor, Qt::Key_Return);
    // Polled until the box has been caught. QTRY_COMPARE keeps the event loop running meanwhile,
    // which the commit needs.
    QTRY_COMPARE(m_boxes->boxes().size(), 1);

    QCOMPARE(tableRows(), QStringList({"10/2", "10/2"}));
    QCOMPARE(summary(), summaryBefore);
    // Messages count rows from 1, so model row 1 is named as the second.
    QVERIFY2(m_boxes->boxes()[0].text.startsWith(QStringLiteral("第2行：")),
             qPrintable(m_boxes->boxes()[0].text));
    QVERIFY2(m_boxes->boxes()[0].text.contains(problem), qPrintable(m_boxes->boxes()[0].text));

    // A good number goes in by the same path.
    table()->edit(cell);
    // Fetched again, because editing a second time may make a new editor; the earlier pointer must
    // not be reused.
    editor = qobject_cast<QLineEdit *>(table()->indexWidget(cell));
    QVERIFY(editor != nullptr);
    // 3e1 is 30, a valid amplitude and also a whole number of cycles, so one text serves both
    // columns.
    editor->setText(QStringLiteral("3e1"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(stages()->index(1, column).data().toString(), QStringLiteral("30"));
    // Still the one box from the bad edit: the good number raised none.
    QCOMPARE(m_boxes->boxes().size(), 1);
}

void PlanDialogTest::stageButtonsActOnTheSelectedRows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("amplitudes");
    QTest::addColumn<QList<int>>("selectedAfter");

    // Each selected row changes places with the one above it: 1 2 3 4 becomes 2 1 4 3, and the
    // selection follows its stages from rows 1 and 3 to 0 and 2.
    QTest::newRow("up, two rows apart") << "moveUpButton" << QList<int>{1, 3}
                                        << QStringList{"2", "1", "4", "3"} << QList<int>{0, 2};
    // Row 0 cannot go up, and then row 2 stays as well: the selection moves as a whole or not at
    // all.
    QTest::newRow("up, blocked at the top") << "moveUpButton" << QList<int>{0, 2}
                                            << QStringList{"1", "2", "3", "4"} << QList<int>{0, 2};
    // Neighbours keep their order. Stages 1 and 2 move below 3, giving 3 1 2 4, and do not change
    // places with each other.
    QTest::newRow("down, two together") << "moveDownButton" << QList<int>{0, 1}
                                        << QStringList{"3", "1", "2", "4"} << QList<int>{1, 2};
    QTest::newRow("down, blocked at the bottom")
        << "moveDownButton" << QList<int>{3} << QStringList{"1", "2", "3", "4"} << QList<int>{3};
    // After the removal the selection is on row 1, where the first removed row was; it now holds
    // stage 4.
    QTest::newRow("remove two together")
        << "removeStageButton" << QList<int>{1, 2} << QStringList{"1", "4"} << QList<int>{1};
    // The rows are not next to each other, so removing one must not shift the positions of those
    // still to be removed. Stage 2 is the one that stays.
    QTest::newRow("remove apart") << "removeStageButton" << QList<int>{0, 2, 3} << QStringList{"2"}
                                  << QList<int>{0};
    // The new stage goes right below the selected one and copies its amplitude, hence the second
    // 2, and it becomes the selection.
    QTest::newRow("add below the selection")
        << "addStageButton" << QList<int>{1} << QStringList{"1", "2", "2", "3", "4"}
        << QList<int>{2};
    // With nothing selected the last stage is copied and the copy is put at the end.
    QTest::newRow("add at the end") << "addStageButton" << QList<int>{}
                                    << QStringList{"1", "2", "3", "4", "4"} << QList<int>{4};
}

void PlanDialogTest::stageButtonsActOnTheSelectedRows()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, amplitudes);
    QFETCH(QList<int>, selectedAfter);

    // Each amplitude is the stage's starting place counted from 1, so the amplitudes shown later
    // spell out the new order.
    stages()->setStages({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    selectRows(selected);
    click(button.toLatin1().constData());

    QStringList shown;
    for (int row = 0; row < stages()->rowCount(); ++row) {
        shown.append(stages()->index(row, 0).data().toString());
    }
    QCOMPARE(shown, amplitudes);
    QList<int> rows;
    for (const QModelIndex &index : table()->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    // selectedRows() promises no order, so the rows are sorted before they are compared.
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, selectedAfter);
}

void PlanDialogTest::pasteInsertsRowsOrRefusesNamingTheRow_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");

    QTest::newRow("CR LF, as a spreadsheet copies") << "5\t1\r\n7.5\t3\r\n"
                                                    << QStringList{"10/2", "5/1", "7.5/3"} << "";
    // A tab after the last filled cell makes an empty third cell, which is ignored; the last line
    // needs no line end.
    QTest::newRow("LF, empty trailing cells")
        << "5\t1\t\n7.5\t3" << QStringList{"10/2", "5/1", "7.5/3"} << "";
    // One bad cell refuses the whole paste. The good first and third rows are not inserted either,
    // and the table keeps its single stage.
    QTest::newRow("a bad cycle count on the second row")
        << "5\t1\r\n7.5\tx\r\n9\t1\r\n"
        << QStringList{"10/2"} << "第2行：循环次数“x”不是数字";
    QTest::newRow("one cell on the third row") << "5\t1\n6\t1\n7\n"
                                               << QStringList{"10/2"} << "第3行：应有两个单元格";
    // An empty line in the middle is an error and is counted, so the message names row 2, whereas
    // line ends at the very end are accepted.
    QTest::newRow("an empty line between rows") << "5\t1\n\n7\t1\n"
                                                << QStringList{"10/2"} << "第2行：";
    QTest::newRow("nothing") << "\r\n" << QStringList{"10/2"} << "没有可粘贴";
    // Read by the plan-file reader with or without a header: the same blanks, the same stages.
    QTest::newRow("blanks around, no header") << " 2\t3" << QStringList{"10/2", "2/3"} << "";
    QTest::newRow("blanks around, a header")
        << "幅值\t循环次数\r\n 2\t3" << QStringList{"10/2", "2/3"} << "";
    // As a spreadsheet whose decimal mark is "," copies.
    QTest::newRow("a decimal comma") << "10,5\t2\r\n" << QStringList{"10/2", "10.5/2"} << "";
    // With both a comma and a point in the number, either could be the decimal mark, so it is
    // refused, not guessed.
    QTest::newRow("an ambiguous decimal mark")
        << "1,250.5\t2\r\n"
        << QStringList{"10/2"} << "第1行：幅值“1,250.5”的小数点不明确";
    QTest::newRow("a header alone") << "幅值\t循环次数\r\n" << QStringList{"10/2"} << "没有加载级";
}

void PlanDialogTest::pasteInsertsRowsOrRefusesNamingTheRow()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);

    // One stage is there beforehand, so the rows show both that a paste adds below it and that a
    // refused paste leaves it alone.
    click("addStageButton");
    QGuiApplication::clipboard()->setText(clipboard);
    m_dialog->activateWindow();
    // Key presses reach the table through the focus, and a widget has the keyboard focus just
    // while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    table()->setFocus();
    QTest::keySequence(table(), QKeySequence::Paste);

    QCOMPARE(tableRows(), rows);
    // An empty expected message means that the paste must succeed without any box.
    if (message.isEmpty()) {
        QVERIFY(m_boxes->boxes().isEmpty());
    } else {
        QCOMPARE(m_boxes->boxes().size(), 1);
        QVERIFY2(m_boxes->boxes()[0].text.contains(message), qPrintable(m_boxes->boxes()[0].text));
    }
}

void PlanDialogTest::generatorsAppendStagesOrRefuse_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<DialogAnswerer::Answer>>("answers");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("refusal");

    const QStringList before{"10/2"};
    // Begins at 10 and climbs in steps of 10 while not above 35: 10, 20, 30. The next, 40, would
    // be too large, and 35 itself is not added.
    QTest::newRow("linear ladder") << "linearLadderButton" << QList{numbers({"10", "35", "1"})}
                                   << QStringList{"10/2", "10/1", "20/1", "30/1"} << "";
    // 0.3 / 0.1 is 2.9999999999999996 in binary; as typed, 0.3 is the third step.
    QTest::newRow("linear ladder, tenths")
        << "linearLadderButton" << QList{numbers({"0.1", "0.3", "2"})}
        << QStringList{"10/2", "0.1/2", "0.2/2", "0.3/2"} << "";
    // The right number of answers is given and the dialog closes normally; the refusal comes from
    // the value 1.5, and the stage already there stays as it was.
    QTest::newRow("linear ladder, a fraction of a cycle")
        << "linearLadderButton" << QList{numbers({"10", "35", "1.5"})} << before
        << "循环次数须为 1 到 100000000 之间的整数";
    QTest::newRow("geometric ladder")
        << "geometricLadderButton" << QList{numbers({"1", "2", "5", "3"})}
        << QStringList{"10/2", "1/3", "2/3", "5/3"} << "";
    // Multiplying by 1 would leave the amplitude where it is, so the ladder would never climb to
    // its end.
    QTest::newRow("geometric ladder, ratio 1")
        << "geometricLadderButton" << QList{numbers({"1", "1", "5", "3"})} << before
        << "比值须大于 1";
    // Two dialogs follow each other here, the chooser and then the number asked for, so there are
    // two answers in that order. From 50 the small steps run from 0.625 to 5 with one cycle each,
    // then 10 to 50 in tens with three cycles each.
    QTest::newRow("preset") << "presetButton"
                            << QList{presetContaining("ISO 16670"), numbers({"50"})}
                            << QStringList{"10/2", "0.625/1", "1.25/1", "2.5/1", "3.75/1", "5/1",
                                           "10/3", "20/3",    "30/3",   "40/3",  "50/3"}
                            << "";
    QTest::newRow("preset, last multiple not whole")
        << "presetButton" << QList{presetContaining("JGJ/T 101"), numbers({"5", "2.5"})} << before
        << "最大倍数须为整数";
}

void PlanDialogTest::generatorsAppendStagesOrRefuse()
{
    QFETCH(QString, button);
    QFETCH(QList<DialogAnswerer::Answer>, answers);
    QFETCH(QStringList, rows);
    QFETCH(QString, refusal);

    click("addStageButton");
    // Given before the click, since the dialogs open and close while the click is being handled.
    m_dialogs->answer(answers);
    click(button.toLatin1().constData());

    // Answers left over would mean that a dialog did not appear; checked first, because the rows
    // below would then fail for a less obvious reason.
    QVERIFY(m_dialogs->allAnswered());
    QCOMPARE(tableRows(), rows);
    if (refusal.isEmpty()) {
        QVERIFY(m_boxes->boxes().isEmpty());
    } else {
        QCOMPARE(m_boxes->boxes().size(), 1);
        QVERIFY2(m_boxes->boxes()[0].text.contains(refusal), qPrintable(m_boxes->boxes()[0].text));
    }
}

void PlanDialogTest::planFileRoundTripsAndABadOneShowsItsMessage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // 0.1 + 0.2 is 0.30000000000000004 as a double. A file written with rounded digits would bring
    // back a different number, and the comparison of the stages would fail.
    stages()->setStages({{0.1 + 0.2, 4}, {12.5, 1}});
    const std::vector<protocol::Stage> saved = stages()->stages();

    // The name is given without an ending. Opening it later with ".csv" works only if saving added
    // that ending.
    const QString path = folder.filePath(QStringLiteral("plan"));
    m_files->answer(path, QStringLiteral("加载制度文件 (*.csv)"));
    click("savePlanButton");
    QVERIFY(m_boxes->boxes().isEmpty());
    // Empties the table, so that the equal stages below must have come from the file.
    stages()->setStages({});
    m_files->answer(path + QStringLiteral(".csv"), QStringLiteral("加载制度文件 (*.csv)"));
    click("openPlanButton");
    QVERIFY(m_boxes->boxes().isEmpty());
    // Every digit of the amplitudes, not only those shown.
    QVERIFY(stages()->stages() == saved);

    const QString bad = folder.filePath(QStringLiteral("bad.csv"));
    const std::string text = "幅值,循环次数\r\n10,2\r\n20,two\r\n";
    QVERIFY(writeFile(bad, QByteArray::fromStdString(text)));
    m_files->answer(bad, QStringLiteral("加载制度文件 (*.csv)"));
    click("openPlanButton");

    // The same text is read directly, so the box must show the reader's own message unchanged.
    // std::get throws if the reader accepted the text.
    const auto reading = protocol::readPlanText(text);
    QCOMPARE(m_boxes->boxes().size(), 1);
    QCOMPARE(m_boxes->boxes()[0].text,
             QString::fromStdString(std::get<protocol::PlanFileError>(reading).message));
    QVERIFY(m_boxes->boxes()[0].text.startsWith(QStringLiteral("第3行")));
    // The file had a good stage before the bad one; keeping the old plan shows that nothing is
    // taken over until the whole file has been read.
    QVERIFY(stages()->stages() == saved);

    // A header with no stage under it is no plan.
    const QString headerAlone = folder.filePath(QStringLiteral("header.csv"));
    // The first three bytes are the UTF-8 byte order mark. It must be skipped, or the header would
    // not be recognised and the message would be a different one.
    QVERIFY(writeFile(headerAlone, "\xEF\xBB\xBF幅值,循环次数\r\n"));
    m_files->answer(headerAlone, QStringLiteral("加载制度文件 (*.csv)"));
    click("openPlanButton");
    // The catcher keeps the earlier box, so this refusal is the second.
    QCOMPARE(m_boxes->boxes().size(), 2);
    QCOMPARE(m_boxes->boxes()[1].text, QStringLiteral("没有加载级"));
    QVERIFY(stages()->stages() == saved);
}

void PlanDialogTest::exportWritesPlansPastTheWindowsLimitInTheTimeMode()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("table.csv"));
    // Given early and not used until the successful export; the refused one must not reach the
    // file dialog.
    m_files->answer(path, QStringLiteral("CSV，Excel (*.csv)"));
    // 1 + 4 x 30000 rows, some two megabytes: more than one piece.
    click("addStageButton");
    edit(0, StageTableModel::AmplitudeColumn, QStringLiteral("1.5"));
    edit(0, StageTableModel::CyclesColumn, QStringLiteral("30000"));
    // Index 1 is the constant rate, so the value in the field below is read as units a second.
    child<QComboBox>(m_dialog, "timeModeBox")->setCurrentIndex(1);
    auto *rate = child<QLineEdit>(m_dialog, "timeValueEdit");

    // A rate of 0 is refused before any file is asked for.
    rate->setText(QStringLiteral("0"));
    QVERIFY(!child<QPushButton>(m_dialog, "exportTableButton")->isEnabled());
    // Called directly because the button is off, to show that exporting does its own check.
    m_dialog->exportTable();
    QCOMPARE(m_files->dialogsShown(), 0);
    QCOMPARE(m_boxes->boxes().size(), 1);
    QVERIFY(m_boxes->boxes()[0].text.contains(QStringLiteral("速率或周期须为大于 0 的数")));

    rate->setText(QStringLiteral("2"));
    click("exportTableButton");
    // The count is still the one from the refused rate, so the export raised no box, although the
    // plan has 120001 rows and the window could not take it.
    QCOMPARE(m_boxes->boxes().size(), 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Builds the expected table in memory from the same plan and rate, to compare with the file
    // that was written in pieces. A row lost or repeated where two pieces meet would show.
    protocol::PlanRows rows(m_dialog->plan(), protocol::TimeMode::constantRate(2));
    auto options = protocol::defaultTableOptions(protocol::TableFormat::Csv);
    // The default captions are replaced because the time caption depends on the mode; with a rate
    // it reads as seconds.
    options.captions = protocol::tableCaptions(protocol::TimeMode::constantRate(2), "");
    const std::string whole = protocol::writeTable(rows, options);
    // The sizes are compared first, since two numbers in a failure say more than the plain false
    // of comparing megabytes.
    QCOMPARE(written.size(), qsizetype(whole.size()));
    QVERIFY(written == QByteArray::fromStdString(whole));
    // The first peak of 1.5 is reached at 2 a second after 1.5 / 2 = 0.750 seconds.
    QVERIFY(written.startsWith("\xEF\xBB\xBF时间 (s),幅值\r\n0.000,0.00\r\n0.750,1.50\r\n"));
    // 30000 cycles of 4 x 1.5 at 2 a second.
    QVERIFY(written.endsWith("\r\n90000.000,0.00\r\n"));
}

QTEST_MAIN(PlanDialogTest)
#include "plan_dialog_test.moc"
