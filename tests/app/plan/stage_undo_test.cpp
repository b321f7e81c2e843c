/*
 * Works the stage table through the plan dialog's buttons, keys and model, and checks that Ctrl+Z
 * and both redo keys restore the stages, and for single changes the selection too. act turns an
 * action's name into the input that performs it, queueing the answers for any dialog before the
 * click that opens it. Each test gets a new dialog, with helpers that answer its file dialogs and
 * other dialogs and catch its message boxes. The last test takes rows through copy, delete and
 * paste and compares every field.
 */
#include "app/plan/plan_dialog.h"
#include "app/plan/stage_table_model.h"
#include "tests/support/dialog_answerer.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/forget_plan_choices.h"
#include "tests/support/message_box_catcher.h"

#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Stages = std::vector<protocol::Stage>;

// The amplitudes differ, so a moved, copied or deleted row can be told from its neighbours.
const Stages kStart{{1, 1}, {2, 1}, {3, 1}};

} // namespace

class StageUndoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyChangeUndoesAndRedoes_data();
    void everyChangeUndoesAndRedoes();
    void stepsUndoInTurn();
    void copiedRowsDeletedPasteBackTheSame();

private:
    QTableView *table() const { return m_dialog->findChild<QTableView *>("stageTable"); }
    // The cast gives null if the view is ever put on a proxy or another model, and every test here
    // would then dereference it.
    StageTableModel *model() const { return qobject_cast<StageTableModel *>(table()->model()); }
    void act(const QString &action);
    void keys(const QKeySequence &keys);
    void selectRows(const QList<int> &rows);
    QStringList rows() const;
    QList<int> selectedRows() const;

    // The dialog is declared last, so that even without cleanup it is destroyed before the helpers
    // it was made after.
    std::unique_ptr<MessageBoxCatcher> m_boxes;
    std::unique_ptr<FileDialogAnswerer> m_files;
    std::unique_ptr<DialogAnswerer> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<PlanDialog> m_dialog;
};

void StageUndoTest::init()
{
    // Remembered choices are dropped before the dialog is built, so that one test's choices don't
    // shape the next one's dialog.
    forgetPlanDialogChoices();
    m_boxes = std::make_unique<MessageBoxCatcher>();
    m_files = std::make_unique<FileDialogAnswerer>();
    m_dialogs = std::make_unique<DialogAnswerer>();
    m_folder = std::make_unique<QTemporaryDir>();
    m_dialog = std::make_unique<PlanDialog>();
    // The dialog has to be visible, because keys waits for its window to become active.
    m_dialog->show();
}

void StageUndoTest::cleanup()
{
    // No change in these tests should bring up a message box, so one check here covers them all.
    QVERIFY(m_boxes->boxes().isEmpty());
    // The dialog goes first, while the helpers and the folder it may still use exist.
    m_dialog.reset();
    m_folder.reset();
    m_dialogs.reset();
    m_files.reset();
    m_boxes.reset();
}

// Performs one named change. A name that matches no branch is taken as the object name of a button
// to click, which is how rows such as "moveDownButton" work.
void StageUndoTest::act(const QString &action)
{
    const auto click = [this](const char *button) {
        QTest::mouseClick(m_dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    };
    if (action == QLatin1String("open")) {
        model()->setStages(kStart);
        const QString path = m_folder->filePath(QStringLiteral("plan.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("幅值,循环次数\r\n8,2\r\n");
        // Closing flushes the buffered text, so the dialog reads a complete file when the click
        // below opens it.
        file.close();
        m_files->answer(path, QString());
        click("openPlanButton");
    } else if (action == QLatin1String("set")) {
        model()->setStages(kStart);
    } else if (action == QLatin1String("edit")) {
        // Changes the second row's cycles, 2/1 to 2/5, through the model without opening a cell
        // editor.
        QVERIFY(model()->setData(model()->index(1, StageTableModel::CyclesColumn), "5"));
    } else if (action == QLatin1String("Delete")) {
        keys(QKeySequence::Delete);
    } else if (action == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(QStringLiteral("5\t1\r\n6\t2\r\n"));
        keys(QKeySequence::Paste);
    } else if (action == QLatin1String("ladder")) {
        // Step 10, final amplitude 20 and 1 cycle make the stages 10/1 and 20/1.
        m_dialogs->answer({numbers({"10", "20", "1"})});
        click("linearLadderButton");
    } else if (action == QLatin1String("preset")) {
        // Two dialogs come in turn, the choice of preset and then its number. With 50 the ten
        // stages run from 0.625/1 to 50/3.
        m_dialogs->answer({presetContaining("ISO 16670"), numbers({"50"})});
        click("presetButton");
    } else {
        click(action.toLatin1().constData());
    }
}

// Typed on the table, as a user would after any dialog the last change showed has closed.
void StageUndoTest::keys(const QKeySequence &keys)
{
    m_dialog->activateWindow();
    // Key events go to the active window, so typing before activation has finished could lose
    // them.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    table()->setFocus();
    QTest::keySequence(table(), keys);
}

void StageUndoTest::selectRows(const QList<int> &rows)
{
    table()->clearSelection();
    for (const int row : rows) {
        // Select without Clear adds to the selection, so rows 0 and 2 can be selected together;
        // the clearSelection above is what drops the old rows.
        table()->selectionModel()->select(model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Gives each row as "amplitude/cycles" from the displayed text. The other columns are left out, so
// a test that needs them compares the model's stages instead.
QStringList StageUndoTest::rows() const
{
    QStringList texts;
    for (int row = 0; row < model()->rowCount(); ++row) {
        texts.append(model()->index(row, 0).data().toString() + QLatin1Char('/') +
                     model()->index(row, 1).data().toString());
    }
    return texts;
}

QList<int> StageUndoTest::selectedRows() const
{
    QList<int> selected;
    for (const QModelIndex &index : table()->selectionModel()->selectedRows()) {
        selected.append(index.row());
    }
    // The selection model promises no row order, and the expected lists are ascending.
    std::sort(selected.begin(), selected.end());
    return selected;
}

void StageUndoTest::everyChangeUndoesAndRedoes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QList<int>>("selectedAfter");

    QTest::newRow("edit") << "edit" << QList<int>{1} << QStringList{"1/1", "2/5", "3/1"}
                          << QList<int>{1};
    // The new stage is a copy of the selected one, placed below it and selected in its stead.
    QTest::newRow("add") << "addStageButton" << QList<int>{0}
                         << QStringList{"1/1", "1/1", "2/1", "3/1"} << QList<int>{1};
    // The row that moves up into the gap becomes selected: with 2/1 gone from row 1, that is 3/1.
    QTest::newRow("remove") << "removeStageButton" << QList<int>{1} << QStringList{"1/1", "3/1"}
                            << QList<int>{1};
    QTest::newRow("Delete, two apart")
        << "Delete" << QList<int>{0, 2} << QStringList{"2/1"} << QList<int>{0};
    QTest::newRow("move down") << "moveDownButton" << QList<int>{0}
                               << QStringList{"2/1", "1/1", "3/1"} << QList<int>{1};
    QTest::newRow("paste") << "paste" << QList<int>{0}
                           << QStringList{"1/1", "5/1", "6/2", "2/1", "3/1"} << QList<int>{1, 2};
    QTest::newRow("ladder") << "ladder" << QList<int>{}
                            << QStringList{"1/1", "2/1", "3/1", "10/1", "20/1"} << QList<int>{3, 4};
    // The preset's ten stages follow the three already there, so they fill rows 3 to 12 and are
    // all selected.
    QTest::newRow("preset") << "preset" << QList<int>{2}
                            << QStringList{"1/1",   "2/1",    "3/1", "0.625/1", "1.25/1",
                                           "2.5/1", "3.75/1", "5/1", "10/3",    "20/3",
                                           "30/3",  "40/3",   "50/3"}
                            << QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("open") << "open" << QList<int>{} << QStringList{"8/2"} << QList<int>{};
}

void StageUndoTest::everyChangeUndoesAndRedoes()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, after);
    QFETCH(QList<int>, selectedAfter);

    // The stages are set before the selection, since the rows to select must exist.
    model()->setStages(kStart);
    const QStringList before = rows();
    selectRows(selected);
    act(action);
    QCOMPARE(rows(), after);
    QCOMPARE(selectedRows(), selectedAfter);

    // Each way to undo and to redo, twice over.
    for (const QKeySequence &redo :
         {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}) {
        // The second round starts from the state the first redo left, so it also shows that
        // redoing leaves a change that can be undone again.
        keys(QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(rows(), before);
        QCOMPARE(selectedRows(), selected);
        keys(redo);
        QCOMPARE(rows(), after);
        QCOMPARE(selectedRows(), selectedAfter);
    }
}

// A run of changes undone one at a time gives each plan before it, and redone each after it.
void StageUndoTest::stepsUndoInTurn()
{
    // The order matters: the buttons and Delete act on the selection that earlier steps leave
    // behind.
    const QStringList actions{"set", "paste", "moveUpButton", "edit", "addStageButton", "Delete"};
    // Holds the plan before the first action and the one after each, so plans[i + 1] is the result
    // of actions[i].
    QList<Stages> plans{model()->stages()};
    for (const QString &action : actions) {
        act(action);
        // An action that changed nothing would leave two equal plans in a row, and the undo checks
        // below could no longer tell the steps apart.
        QVERIFY2(model()->stages() != plans.last(), qPrintable(action));
        plans.append(model()->stages());
    }
    // Six actions give seven plans; the last is on show, so undoing starts at index 5, the plan
    // before Delete.
    for (qsizetype step = plans.size() - 2; step >= 0; --step) {
        keys(QKeySequence(QStringLiteral("Ctrl+Z")));
        QVERIFY2(model()->stages() == plans[step], qPrintable(actions[step]));
    }
    for (qsizetype step = 1; step < plans.size(); ++step) {
        keys(QKeySequence(QStringLiteral("Ctrl+Y")));
        // Reaching plans[step] redoes the action one place earlier in the list, hence the - 1 in
        // the failure text.
        QVERIFY2(model()->stages() == plans[step], qPrintable(actions[step - 1]));
    }
}

void StageUndoTest::copiedRowsDeletedPasteBackTheSame()
{
    Stages stages{{12.5, 3}, {2, 1}, {7.25, 4}};
    // Every column, the optional ones filled in or left blank.
    stages[0].holdSeconds = 1.5;
    // A value of 0 is not a blank, and the copied text has to keep the two apart.
    stages[2].negativeAmplitude = 0;
    stages[2].rate = 0.25;
    model()->setStages(stages);
    selectRows({0, 2});
    keys(QKeySequence::Copy);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    QVERIFY2(lines.first().startsWith(QStringLiteral("幅值\t循环次数\t")),
             qPrintable(lines.first()));
    QCOMPARE(lines.size(), 4); // the headings, two rows and the end of the last line

    keys(QKeySequence::Delete);
    QVERIFY(model()->stages() == Stages{stages[1]});
    // With nothing selected the pasted rows go to the end, which gives the order checked below:
    // the middle stage, then the first and the third.
    table()->clearSelection();
    keys(QKeySequence::Paste);
    QVERIFY(model()->stages() == (Stages{stages[1], stages[0], stages[2]}));
}

QTEST_MAIN(StageUndoTest)
#include "stage_undo_test.moc"
