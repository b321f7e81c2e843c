#pragma once

#include "app/plan/retranslation.h"
#include "protocol/generated_protocol.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_source.h"
#include "protocol/signal_options.h"
#include "protocol/signal_summary.h"
#include "protocol/time_mode.h"
#include "report/run_sheet.h"
#include "report/run_sheet_content.h"

#include <QDialog>
#include <QString>
#include <optional>
#include <span>

class DrawingSurface;
class PlanOptionsBox;
class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class SignalOptionsBox;
class StageHistory;
class SummaryLabel;
class StageTableModel;

// Builds a loading plan of stages: a table edited in place, pasted into or filled by the ladder
// and preset generators, a zero option and a time mode, read from and saved to plan files. A
// summary line and a preview chart follow every change. Generate hands the plan's corner points to
// the window through `generated`; the exports write the command the signal options make of the
// plan (shaped, sampled or stepped), in any length. The options and the dialog's
// place are remembered between runs; its texts follow the interface's language at once.
class PlanDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PlanDialog(QWidget *parent = nullptr);

    protocol::LoadingPlan plan() const;
    protocol::TimeMode timeMode() const;

    void generate();
    // The command's rows in the dialog's time mode, in a table file of any length up to
    // kMaxPlanRows rows, or in the two files of an OpenSees Path time series.
    void exportTable();
    void exportOpenSees();
    // The run sheet of the plan as a PDF, or in the print preview.
    void exportFigure();
    void writeRunSheet();
    void printRunSheet();

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

signals:
    // The plan's rows as the window's protocol, times as point indices.
    void generated(const protocol::GeneratedProtocol &protocol);

private:
    QWidget *createStageTable();
    void addTableActions();
    QWidget *createOptions();
    // The caption is a source text, translated now and on every change of language.
    QPushButton *addButton(QBoxLayout *row, const char *name, const char *caption);
    void restoreChoices();
    void rememberChoices() const;
    // The remembered place, if it is on a screen.
    bool restorePlace();
    void updateTimeValue();
    // The command the exports write: the plan in the dialog's time mode under the signal options,
    // its summary, why a typed option gives none or the options are refused, and why it cannot be
    // exported, if it cannot.
    struct Command {
        protocol::LoadingPlan plan;
        protocol::TimeMode mode;
        protocol::SignalOptions options;
        protocol::SignalSummary summary;
        protocol::PlanSummary planSummary; // the plan's own, signal options aside
        std::optional<QString> signalProblem;
        std::optional<QString> refusal;      // of the command's exports
        std::optional<QString> sheetRefusal; // of the run sheet, from the plan's own summary
    };
    Command command() const;
    // The summary and the preview follow the plan, the time mode and the signal options.
    void refresh();
    // `generateProblem` is why 生成 cannot take the plan, if it cannot.
    void showSummary(const Command &current, bool previewOfCorners,
                     const std::optional<QString> &generateProblem);
    // The command, if an export takes it; else it warns why not.
    std::optional<Command> commandToExport();
    struct RunSheet {
        report::RunSheetContent content;
        report::FigurePainter figure;
    };
    // In the interface's language; nothing, once the refusal is shown, for a plan the exports
    // refuse. It lists the plan's stages, whatever the signal options.
    std::optional<RunSheet> runSheet();

    int insertionRow() const;
    QList<int> selectedRows() const;
    void selectRows(int first, int count);
    void addStage();
    void removeStages();
    void moveStages(int by);
    void copyStages();
    void paste();
    // Inserts the stages at the row as one step named `change`, selected.
    void insertStages(const QString &change, int row, std::span<const protocol::Stage> stages);
    void showRefusedEdit(int row, const QString &problem);

    void addLinearLadder();
    void addGeometricLadder();
    void addPreset();
    void appendGenerated(const protocol::LoadingPlan &addition);

    void openPlan();
    void savePlan();

    StageTableModel *m_stages = nullptr;
    StageHistory *m_history = nullptr;
    QTableView *m_table = nullptr;
    QComboBox *m_zeroOption = nullptr;
    QComboBox *m_timeBase = nullptr;
    QLineEdit *m_timeValue = nullptr;
    PlanOptionsBox *m_options = nullptr;
    SignalOptionsBox *m_signal = nullptr;
    SummaryLabel *m_summary = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_openSeesButton = nullptr;
    QPushButton *m_figureButton = nullptr;
    QPushButton *m_runSheetButton = nullptr;
    QPushButton *m_printButton = nullptr;
    // The plan file last opened or saved, and the preset last added, for the run sheet's header.
    protocol::PlanSource m_source;
    QPushButton *m_generateButton = nullptr;
    DrawingSurface *m_preview = nullptr;
    bool m_placed = false;
    Retranslation m_texts;
};
