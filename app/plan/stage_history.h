#pragma once

#include "protocol/loading_plan.h"

#include <QList>
#include <QObject>
#include <functional>
#include <vector>

class QItemSelectionModel;
class QUndoStack;
class StageTableModel;

// What the table shows at one moment: its stages, the rows selected and the current cell.
struct StageTableState {
    std::vector<protocol::Stage> stages;
    QList<int> selectedRows;
    int currentRow = -1;
    int currentColumn = 0;
};

// Makes every change of a stage table one step of an undo stack, kept as the whole table before
// and after it, so that a step stays right whatever the stages hold. A change the dialog makes is
// recorded with the selection it leaves; an edit in place, seen through stagesChanged, keeps the
// selection it had. Undo and redo show the table and the selection as they were.
class StageHistory : public QObject
{
    Q_OBJECT

public:
    StageHistory(StageTableModel *model, QItemSelectionModel *selection, QObject *parent);

    QUndoStack *stack() const { return m_stack; }

    // Runs `change` and records it as one step named `text`; a change that leaves the stages as
    // they were is no step.
    void record(const QString &text, const std::function<void()> &change);

    // Shows a state on the table without recording it.
    void show(const StageTableState &state);

private:
    StageTableState current() const;
    void push(const QString &text, StageTableState before);
    void noteEdit();

    StageTableModel *m_model;
    QItemSelectionModel *m_selection;
    QUndoStack *m_stack;
    std::vector<protocol::Stage> m_last; // the stages of the last step, to see an edit in place
    bool m_quiet = false;                // while a change is recorded or a step shown
};
