#pragma once

#include "protocol/loading_plan.h"
#include "protocol/plan_columns.h"

#include <QAbstractTableModel>
#include <QList>
#include <span>
#include <vector>

// The stages of a plan as a table, edited in place: amplitude and cycles, then the optional
// values in the order of kOptionalColumns, blank where a stage leaves them to the plan. An edit
// is read by the rules of stage_cells.h; one that breaks them is refused, the cell keeps its value
// and editRefused says why. Every change of the stages is followed by stagesChanged.
class StageTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        AmplitudeColumn,
        CyclesColumn,
        NegativeAmplitudeColumn,
        HoldColumn,
        RateColumn,
        ColumnCount
    };

    // What a column holds: amplitude, cycles, or an optional value.
    static protocol::PlanColumn planColumn(int column);

    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<protocol::Stage> &stages() const { return m_stages; }
    void setStages(std::vector<protocol::Stage> stages);
    void insertStages(int row, std::span<const protocol::Stage> stages);
    // The rows, in any order and each at most once, are removed.
    void removeStages(QList<int> rows);
    // Moves each of the rows one place up (by -1) or down (by +1), unless one of them is already
    // at that end of the table; returns whether they moved.
    bool moveStages(QList<int> rows, int by);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void stagesChanged();
    void editRefused(int row, const QString &problem);

private:
    std::vector<protocol::Stage> m_stages;
};
