/*
 * Records changes to the stage table as undo steps that hold the table before and after. Changes
 * arrive by two ways, through record or through the model's stagesChanged, and both end in push.
 * m_last holds the stages as of the last step, since the model has already changed when noteEdit
 * hears of it; m_quiet keeps record and show from being taken for edits.
 */
#include "app/plan/stage_history.h"

#include "app/plan/stage_table_model.h"

#include <QItemSelectionModel>
#include <QUndoStack>
#include <algorithm>
#include <utility>

namespace {

class StageChange : public QUndoCommand
{
public:
    StageChange(StageHistory &history, const QString &text, StageTableState before,
                StageTableState after)
        : QUndoCommand(text)
        , m_history(history)
        , m_before(std::move(before))
        , m_after(std::move(after))
    {}

    void undo() override { m_history.show(m_before); }
    // Pushed once the change is made, so the first redo finds nothing left to change.
    void redo() override { m_history.show(m_after); }

private:
    StageHistory &m_history;
    StageTableState m_before;
    StageTableState m_after;
};

} // namespace

StageHistory::StageHistory(StageTableModel *model, QItemSelectionModel *selection, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_selection(selection)
    , m_stack(new QUndoStack(this))
    , m_last(model->stages())
{
    connect(m_model, &StageTableModel::stagesChanged, this, &StageHistory::noteEdit);
}

void StageHistory::record(const QString &text, const std::function<void()> &change)
{
    // The selection is read before the change runs, as the change may move it.
    StageTableState before = current();
    before.stages = m_last;
    m_quiet = true;
    change();
    m_quiet = false;
    push(text, std::move(before));
}

void StageHistory::show(const StageTableState &state)
{
    // Applying a state makes the model emit stagesChanged, which would otherwise be recorded as a
    // new step.
    m_quiet = true;
    m_model->replaceStages(state.stages);
    m_quiet = false;
    m_last = state.stages;

    // The selection is set after the stages, as rows that were just put back have no index before
    // that. Rows past the end are skipped.
    const int rows = m_model->rowCount();
    QItemSelection selection;
    for (const int row : state.selectedRows) {
        if (row < rows) {
            selection.select(m_model->index(row, 0),
                             m_model->index(row, StageTableModel::ColumnCount - 1));
        }
    }
    m_selection->select(selection, QItemSelectionModel::ClearAndSelect);
    // With no current cell or an empty table this is -1, which clears the current index. NoUpdate
    // keeps the selection just made.
    const int row = std::min(state.currentRow, rows - 1);
    m_selection->setCurrentIndex(row < 0 ? QModelIndex() : m_model->index(row, state.currentColumn),
                                 QItemSelectionModel::NoUpdate);
}

StageTableState StageHistory::current() const
{
    StageTableState state{m_model->stages(), {}, -1, 0};
    // selectedRows counts a row when its whole width is selected, so a few selected cells leave no
    // trace here.
    for (const QModelIndex &index : m_selection->selectedRows()) {
        state.selectedRows.append(index.row());
    }
    std::sort(state.selectedRows.begin(), state.selectedRows.end());
    const QModelIndex cell = m_selection->currentIndex();
    if (cell.isValid()) {
        state.currentRow = cell.row();
        state.currentColumn = cell.column();
    }
    return state;
}

void StageHistory::push(const QString &text, StageTableState before)
{
    StageTableState after = current();
    if (after.stages == before.stages) {
        return;
    }
    // Taken before `after` is moved from. The stack owns the command and calls its redo at once.
    m_last = after.stages;
    m_stack->push(new StageChange(*this, text, std::move(before), std::move(after)));
}

void StageHistory::noteEdit()
{
    if (m_quiet) {
        return;
    }
    // The edit left the selection alone, so the present one serves for both sides of the step.
    StageTableState before = current();
    before.stages = m_last;
    push(tr("修改加载级"), std::move(before));
}
