/*
 * Keeps the stages as the rows of an editable table and is the one place where they are altered.
 * Cells are shown and edited as text made and read by the stage_cells functions. Every method that
 * alters the stages tells the views through Qt's model signals and then emits stagesChanged once,
 * when the list is complete; StageHistory listens to that signal and reads the whole model in
 * answer.
 */
#include "app/plan/stage_table_model.h"

#include "app/plan/stage_cells.h"

#include <algorithm>
#include <utility>

protocol::PlanColumn StageTableModel::planColumn(int column)
{
    switch (column) {
    case AmplitudeColumn:
        return protocol::PlanColumn::Amplitude;
    case CyclesColumn:
        return protocol::PlanColumn::Cycles;
    default:
        // The optional columns stand in the table in the order of kOptionalColumns, starting at
        // NegativeAmplitudeColumn. The column must be one of the table's, as the index is not
        // checked.
        return protocol::kOptionalColumns[static_cast<std::size_t>(column -
                                                                   NegativeAmplitudeColumn)];
    }
}

// A reset makes views drop their selection and current cell; replaceStages is the way to change
// the stages without that.
void StageTableModel::setStages(std::vector<protocol::Stage> stages)
{
    beginResetModel();
    m_stages = std::move(stages);
    endResetModel();
    emit stagesChanged();
}

// Signals just the rows that differ, so that views keep their place in the others. From A, B, C to
// A, X, Y, C the common start is 1 and the common end is 1, leaving a middle of 1 old and 2 new
// rows: row 1 is overwritten and row 2 inserted. Equal lists emit nothing.
void StageTableModel::replaceStages(const std::vector<protocol::Stage> &stages)
{
    // The rows between the longest common start and the longest common end are the change.
    const auto start = static_cast<std::size_t>(
        std::mismatch(m_stages.begin(), m_stages.end(), stages.begin(), stages.end()).first -
        m_stages.begin());
    // The end may not reach back into the start. From A, A to A the start is 1 and `rest` is 0;
    // without this bound the same A would count twice and newMiddle would come to -1. It also
    // keeps the comparison within the shorter list.
    const auto rest = static_cast<std::ptrdiff_t>(std::min(m_stages.size(), stages.size()) - start);
    const auto end = static_cast<std::size_t>(
        std::mismatch(m_stages.rbegin(), m_stages.rbegin() + rest, stages.rbegin()).first -
        m_stages.rbegin());
    const auto oldMiddle = static_cast<int>(m_stages.size() - start - end);
    const auto newMiddle = static_cast<int>(stages.size() - start - end);
    const auto first = static_cast<int>(start);
    const int kept = std::min(oldMiddle, newMiddle);
    // Rows are overwritten and announced before any are added or removed, while the row count is
    // still the one the views know.
    std::copy_n(stages.begin() + first, kept, m_stages.begin() + first);
    if (kept > 0) {
        emit dataChanged(index(first, 0), index(first + kept - 1, ColumnCount - 1));
    }
    if (newMiddle > oldMiddle) {
        beginInsertRows(QModelIndex(), first + kept, first + newMiddle - 1);
        m_stages.insert(m_stages.begin() + first + kept, stages.begin() + first + kept,
                        stages.begin() + first + newMiddle);
        endInsertRows();
    } else if (oldMiddle > newMiddle) {
        beginRemoveRows(QModelIndex(), first + kept, first + oldMiddle - 1);
        m_stages.erase(m_stages.begin() + first + kept, m_stages.begin() + first + oldMiddle);
        endRemoveRows();
    }
    if (oldMiddle > 0 || newMiddle > 0) {
        emit stagesChanged();
    }
}

// `row` is from 0 to the number of stages, the latter appending. The span must not view m_stages
// itself, as the insertion may move that memory.
void StageTableModel::insertStages(int row, std::span<const protocol::Stage> stages)
{
    if (stages.empty()) {
        return;
    }
    // Qt takes the last row as inclusive: three stages at row 2 become rows 2 to 4.
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(stages.size()) - 1);
    m_stages.insert(m_stages.begin() + row, stages.begin(), stages.end());
    endInsertRows();
    emit stagesChanged();
}

// The rows must exist and be listed once each, as a repeated number would start a run of its own
// and remove another stage.
void StageTableModel::removeStages(QList<int> rows)
{
    if (rows.isEmpty()) {
        return;
    }
    // From the bottom up, so that the rows still to go keep their numbers, and each run of
    // neighbouring rows at once, so that a whole table goes in one step.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // Rows 5, 4 and 2 go in two runs: `last` is 5 and `first` falls to 4, then row 2 goes alone.
    for (qsizetype at = 0; at < rows.size();) {
        const int last = rows[at];
        int first = last;
        while (++at < rows.size() && rows[at] == first - 1) {
            first = rows[at];
        }
        beginRemoveRows(QModelIndex(), first, last);
        m_stages.erase(m_stages.begin() + first, m_stages.begin() + last + 1);
        endRemoveRows();
    }
    emit stagesChanged();
}

// Moves the chosen rows by `by` places, down when positive, and gives false with nothing changed
// when there are none or the outermost would leave the table.
bool StageTableModel::moveStages(QList<int> rows, int by)
{
    if (rows.isEmpty()) {
        return false;
    }
    std::sort(rows.begin(), rows.end());
    const int end = by < 0 ? rows.first() : rows.last();
    if (end + by < 0 || end + by >= rowCount()) {
        return false;
    }
    // The row nearest the direction of travel moves first, so that each steps past an unmoved one.
    if (by > 0) {
        std::reverse(rows.begin(), rows.end());
    }
    // With rows 1 and 2 moving down by 1, row 2 swaps with 3 and then 1 with 2, so the stage from
    // row 3 ends up above both. In the other order the stage from row 1 would be carried on to row
    // 3.
    for (const int row : rows) {
        std::iter_swap(m_stages.begin() + row, m_stages.begin() + row + by);
    }
    // The changed span covers both the old and the new places, rows 1 to 3 in that example, since
    // the stages passed by have moved too.
    const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
    emit dataChanged(index(std::min(*first, *first + by), 0),
                     index(std::max(*last, *last + by), ColumnCount - 1));
    emit stagesChanged();
    return true;
}

int StageTableModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_stages.size());
}

int StageTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StageTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    // Text for editing too, so that the editor is a plain line and not a locale's spin box.
    const protocol::Stage &stage = m_stages[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case AmplitudeColumn:
        return amplitudeText(stage.amplitude);
    case CyclesColumn:
        return QString::number(stage.cycles);
    default: {
        const auto &value = protocol::optionalValue(stage, planColumn(index.column()));
        // A value left out is shown as an empty cell, which readOptionalValue reads back as left
        // out.
        return value ? amplitudeText(*value) : QString();
    }
    }
}

// Reads the text in full before touching the stage, so a refused edit leaves the old value in
// place, reports the problem through editRefused and gives false.
bool StageTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    const QString text = value.toString();
    // An editor closed unchanged keeps the amplitude's digits past those shown.
    if (text == data(index, Qt::EditRole).toString()) {
        // Nothing is emitted either, so closing an editor unchanged adds no undo step.
        return true;
    }
    protocol::Stage &stage = m_stages[static_cast<std::size_t>(index.row())];
    if (index.column() == AmplitudeColumn) {
        const auto amplitude = readAmplitude(text);
        if (const auto *problem = std::get_if<QString>(&amplitude)) {
            emit editRefused(index.row(), *problem);
            return false;
        }
        stage.amplitude = std::get<double>(amplitude);
    } else if (index.column() == CyclesColumn) {
        const auto cycles = readCycles(text);
        if (const auto *problem = std::get_if<QString>(&cycles)) {
            emit editRefused(index.row(), *problem);
            return false;
        }
        stage.cycles = std::get<std::int64_t>(cycles);
    } else {
        const protocol::PlanColumn column = planColumn(index.column());
        const auto read = readOptionalValue(column, text);
        if (const auto *problem = std::get_if<QString>(&read)) {
            emit editRefused(index.row(), *problem);
            return false;
        }
        protocol::optionalValue(stage, column) = std::get<std::optional<double>>(read);
    }
    // The stage already holds its new value here, which listeners to stagesChanged count on when
    // they read the model.
    emit dataChanged(index, index);
    emit stagesChanged();
    return true;
}

QVariant StageTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case AmplitudeColumn:
            return tr("幅值");
        case CyclesColumn:
            return tr("循环次数");
        case NegativeAmplitudeColumn:
            return tr("负向幅值");
        case HoldColumn:
            return tr("峰值停留 (s)");
        default:
            return tr("速率");
        }
    }
    // Blank optional cells are what most stages have, so the headings say what blank means.
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
        switch (section) {
        case NegativeAmplitudeColumn:
            return tr("负向峰值的大小；空白时与幅值相同，0 为单向循环");
        case HoldColumn:
            return tr("每个峰值停留的秒数，只用于以秒计的时间；空白时不停留");
        case RateColumn:
            return tr("此级的速率，时间为恒定速率时取代加载制度的速率；空白时按加载制度");
        default:
            break;
        }
    }
    // Row headings and the remaining roles come from Qt, which numbers the rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Only cells are edited; the table's root is no item at all.
Qt::ItemFlags StageTableModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.isValid() ? flags | Qt::ItemIsEditable : flags;
}
