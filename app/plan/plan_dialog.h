#pragma once

#include "protocol/generated_protocol.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_generators.h"
#include "protocol/time_mode.h"

#include <QDialog>
#include <optional>

class DrawingSurface;
class PlanOptionsBox;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class StageTableModel;

// Builds a loading plan of stages: a table edited in place, pasted into or filled by the ladder
// and preset generators, a zero option and a time mode, read from and saved to plan files. A
// summary line and a preview chart follow every change. Generate hands the plan's rows to the
// window through `generated`; the table is exported in any length.
class PlanDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PlanDialog(QWidget *parent = nullptr);

    protocol::LoadingPlan plan() const;
    protocol::TimeMode timeMode() const;

    void generate();
    // The plan's rows in the dialog's time mode, in a table file of any length up to
    // kMaxPlanRows rows.
    void exportTable();

signals:
    // The plan's rows as the window's protocol, times as point indices.
    void generated(const protocol::GeneratedProtocol &protocol);

private:
    QWidget *createStageTable();
    QWidget *createOptions();
    QPushButton *addButton(QBoxLayout *row, const char *name, const QString &caption);
    void updateTimeValue();
    // The summary follows the plan and the time mode; the preview, drawn in point indices, only
    // the plan.
    void refresh();
    void updateSummary();
    void showSummary(const protocol::LoadingPlan &current);

    int insertionRow() const;
    QList<int> selectedRows() const;
    void selectRows(int first, int count);
    void addStage();
    void removeStages();
    void moveStages(int by);
    void paste();
    void showRefusedEdit(int row, const QString &problem);

    void addLinearLadder();
    void addGeometricLadder();
    void addPreset();
    void appendGenerated(const protocol::LoadingPlan &addition,
                         std::optional<protocol::GeneratorRefusal> refusal);

    void openPlan();
    void savePlan();

    StageTableModel *m_stages = nullptr;
    QTableView *m_table = nullptr;
    QComboBox *m_zeroOption = nullptr;
    QComboBox *m_timeBase = nullptr;
    QLineEdit *m_timeValue = nullptr;
    PlanOptionsBox *m_options = nullptr;
    QLabel *m_summary = nullptr;
    DrawingSurface *m_preview = nullptr;
};
