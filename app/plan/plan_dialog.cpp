/*
 * Edits a plan of loading stages while a preview, a summary and the state of the command buttons
 * follow each change. The table and the option boxes signal refresh(), which collects the plan,
 * time mode, signal options and refusals in one Command, draws the preview and leaves the rest to
 * showSummary. A clicked command reads the controls anew and checks its refusal again before it
 * writes a file or emits generated. Changes the commands make to the stages run inside
 * m_history->record, and texts that depend on the language are set in callbacks given to m_texts.
 */
#include "app/plan/plan_dialog.h"

#include "app/export/figure_export.h"
#include "app/export/file_saving.h"
#include "app/export/opensees_export.h"
#include "app/export/run_sheet_export.h"
#include "app/export/save_dialog.h"
#include "app/export/table_export.h"
#include "app/plan/beside_window.h"
#include "app/plan/choice_box.h"
#include "app/plan/field_caption.h"
#include "app/plan/plan_options_box.h"
#include "app/plan/plan_series.h"
#include "app/plan/plan_texts.h"
#include "app/plan/signal_options_box.h"
#include "app/plan/signal_texts.h"
#include "app/plan/stage_cells.h"
#include "app/plan/stage_copy.h"
#include "app/plan/stage_history.h"
#include "app/plan/stage_paste.h"
#include "app/plan/stage_table_model.h"
#include "app/plan/stage_table_view.h"
#include "app/plan/summary_label.h"
#include "app/settings/language_in_use.h"
#include "app/settings/stored_choices.h"
#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "protocol/amplitude_unit.h"
#include "protocol/plan_file.h"
#include "protocol/plan_summary.h"
#include "protocol/signal_rows.h"
#include "protocol/utf8_path.h"
#include "report/figure_data.h"
#include "report/run_sheet_date.h"
#include "report/run_sheet_figure.h"
#include "widgets/twips/twips.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString checkTitle()
{
    // Looked up at each call, so that it follows the language in use, as a constant would not.
    return QCoreApplication::translate("PlanDialog", "请检查相关数据");
}

QString planFileFilter()
{
    return QCoreApplication::translate("PlanDialog", "加载制度文件 (*.csv)");
}

// The name the plan's open and save dialogs remember their one folder by.
const QString kPlanDialogName = QStringLiteral("plan");

// The figures, a refusal and a warning about the times, each of them wrapped.
constexpr int kSummaryLines = 7;

// The summary the preview and 生成 take: in point indices, at the window's row limit.
protocol::PlanSummary pointSummary(const protocol::LoadingPlan &plan)
{
    return protocol::summarizePlan(plan, protocol::TimeMode::pointIndex(),
                                   protocol::kMaxProtocolRows);
}

// The plan as the preview draws it and its point summary, which 生成's refusal and the preview of
// corner points both take.
struct DrawnPlan {
    protocol::LoadingPlan plan;
    protocol::PlanSummary summary;
};

DrawnPlan drawnPlan(const protocol::LoadingPlan &current)
{
    DrawnPlan drawn{previewPlan(current), {}};
    // Taken of the plan as drawn, not of `current`, so that the figures and the corner points
    // drawn from them belong together.
    drawn.summary = pointSummary(drawn.plan);
    return drawn;
}

// Why 生成 cannot take the plan, if it cannot: the plan as the preview draws it is refused, its
// own decimals among the reasons, or the window's 0.00 columns cannot show it.
std::optional<QString> generateRefusal(const protocol::LoadingPlan &current, const DrawnPlan &drawn)
{
    if (auto problem =
            commandRefusalText(QCoreApplication::translate("PlanDialog", "生成"), drawn.summary,
                               drawn.plan.stages.size(), protocol::kMaxProtocolRows)) {
        return problem;
    }
    // Looked for only in a plan not refused already, and in the plan as edited rather than in the
    // drawn one.
    if (const auto clash = windowColumnsClash(current)) {
        return windowColumnsText(*clash);
    }
    return std::nullopt;
}

// A plan without stages first, then what the signal options refuse, if anything, then the plan's
// own refusals in `summary`.
std::optional<QString> exportRefusal(const protocol::LoadingPlan &plan,
                                     const protocol::PlanSummary &summary,
                                     const std::optional<QString> &signalProblem = std::nullopt)
{
    if (!plan.stages.empty() && signalProblem) {
        return signalProblem;
    }
    // Exports are held to kMaxPlanRows, while 生成 and the preview are held to kMaxProtocolRows, so
    // one plan can be taken by one side and refused by the other.
    return commandRefusalText(QCoreApplication::translate("PlanDialog", "导出"), summary,
                              plan.stages.size(), protocol::kMaxPlanRows);
}

// What the preview draws: the rows the exports write once the options cut moves, while they are
// no more than the window's; else the corner points in point indices.
struct Preview {
    protocol::GeneratedProtocol series;
    bool cornersOfTooMany = false; // the cut rows were too many to draw
};

Preview previewOf(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                  const protocol::SignalOptions &options, bool cutRowsRefused,
                  const DrawnPlan &drawn)
{
    Preview preview;
    // Options that are refused or cut nothing skip the cut rows altogether.
    if (!cutRowsRefused && options.cutsMoves()) {
        const protocol::SignalSummary summary =
            protocol::summarizeSignal(plan, mode, options, protocol::kMaxProtocolRows);
        preview.series = signalSeries(plan, mode, options, summary);
        // Set for this refusal alone, as it is the one the summary explains with a line about the
        // corner points.
        preview.cornersOfTooMany = summary.refusal == protocol::SignalRefusal::TooManyRows;
    }
    // Reached with nothing to draw when the options were skipped above or signalSeries gave no
    // rows; the corner points then stand in.
    if (preview.series.empty()) {
        preview.series = planSeries(drawn.plan, drawn.summary);
    }
    return preview;
}

// A command is offered only while it would take the plan; its tooltip says why not.
void offer(QPushButton &button, const std::optional<QString> &refusal)
{
    button.setEnabled(!refusal);
    // With no refusal the tooltip becomes empty, which also removes the reason left by an earlier
    // one.
    button.setToolTip(refusal.value_or(QString()));
}

// What 添加 puts in an empty table: the window's own default step and cycles.
constexpr protocol::Stage kFirstStage{10, 2};

// Opens in the folder a plan was last opened from or saved to.
QString askWhichToOpen(QWidget *parent)
{
    const QString remembered = stored_choices::dialogFolder(kPlanDialogName);
    QFileDialog dialog(parent, QCoreApplication::translate("PlanDialog", "打开加载制度"),
                       remembered.isEmpty() ? QDir::homePath() : remembered);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {planFileFilter(),
         QCoreApplication::translate("PlanDialog", "TSV 加载制度文件 (*.tsv *.txt)"),
         QCoreApplication::translate("PlanDialog", "所有文件 (*)")});
    // An empty path tells the caller that the user cancelled; the remembered folder then stays as
    // it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString path = dialog.selectedFiles().first();
    stored_choices::setDialogFolder(kPlanDialogName, QFileInfo(path).absolutePath());
    return path;
}

} // namespace

// Builds both columns first, then connects the controls, restores the stored choices and only then
// begins to store changes. The order matters: refresh() reads the table, the options and the
// signal box, so they must all exist before a signal can reach it.
PlanDialog::PlanDialog(QWidget *parent)
    : QDialog(parent)
    , m_stages(new StageTableModel(this))
{
    setObjectName(QStringLiteral("PlanDialog"));
    m_texts.add([this] { setWindowTitle(tr("多级加载制度")); });
    // The window's font, so that the preview is drawn as the window's chart will be.
    setAttribute(Qt::WA_WindowPropagation);

    auto *columns = new QHBoxLayout;
    columns->addWidget(createStageTable(), 1);
    columns->addWidget(createOptions());

    auto *commands = new QHBoxLayout;
    connect(addButton(commands, "openPlanButton", QT_TR_NOOP("打开(&O)…")), &QPushButton::clicked,
            this, &PlanDialog::openPlan);
    connect(addButton(commands, "savePlanButton", QT_TR_NOOP("保存(&S)…")), &QPushButton::clicked,
            this, &PlanDialog::savePlan);
    m_exportButton = addButton(commands, "exportTableButton", QT_TR_NOOP("导出表格(&E)…"));
    connect(m_exportButton, &QPushButton::clicked, this, &PlanDialog::exportTable);
    m_openSeesButton =
        addButton(commands, "exportOpenSeesButton", QT_TR_NOOP("导出 OpenSees(&P)…"));
    connect(m_openSeesButton, &QPushButton::clicked, this, &PlanDialog::exportOpenSees);
    m_figureButton = addButton(commands, "exportFigureButton", QT_TR_NOOP("导出报告图(&R)…"));
    connect(m_figureButton, &QPushButton::clicked, this, &PlanDialog::exportFigure);
    m_runSheetButton = addButton(commands, "runSheetButton", QT_TR_NOOP("加载记录表(&J)…"));
    connect(m_runSheetButton, &QPushButton::clicked, this, &PlanDialog::writeRunSheet);
    m_printButton = addButton(commands, "printRunSheetButton", QT_TR_NOOP("打印(&W)…"));
    connect(m_printButton, &QPushButton::clicked, this, &PlanDialog::printRunSheet);
    commands->addStretch();
    m_generateButton = addButton(commands, "generateButton", QT_TR_NOOP("生成(&G)"));
    connect(m_generateButton, &QPushButton::clicked, this, &PlanDialog::generate);
    connect(addButton(commands, "closeButton", QT_TR_NOOP("关闭(&C)")), &QPushButton::clicked, this,
            &PlanDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(commands);

    connect(m_stages, &StageTableModel::stagesChanged, this, &PlanDialog::refresh);
    // Queued: the box waits until the view has finished committing the edit and closed its editor.
    connect(m_stages, &StageTableModel::editRefused, this, &PlanDialog::showRefusedEdit,
            Qt::QueuedConnection);
    connect(m_zeroOption, &QComboBox::currentIndexChanged, this, &PlanDialog::refresh);
    // Not connected to refresh() directly, as updateTimeValue() ends with it.
    connect(m_timeBase, &QComboBox::currentIndexChanged, this, &PlanDialog::updateTimeValue);
    connect(m_timeValue, &QLineEdit::textChanged, this, &PlanDialog::refresh);
    connect(m_options, &PlanOptionsBox::changed, this, &PlanDialog::refresh);
    connect(m_signal, &SignalOptionsBox::changed, this, &PlanDialog::refresh);
    // Stands between the two groups of connections: choices put back here already refresh the
    // dialog, but do not yet reach rememberChoices(), which would store a half-restored set.
    restoreChoices();
    connect(m_zeroOption, &QComboBox::currentIndexChanged, this, &PlanDialog::rememberChoices);
    connect(m_timeBase, &QComboBox::currentIndexChanged, this, &PlanDialog::rememberChoices);
    connect(m_timeValue, &QLineEdit::textChanged, this, &PlanDialog::rememberChoices);
    connect(m_options, &PlanOptionsBox::changed, this, &PlanDialog::rememberChoices);
    connect(m_signal, &SignalOptionsBox::changed, this, &PlanDialog::rememberChoices);
    // Brings the time field, the summary and the buttons into step even when restoring changed no
    // control and so sent no signal.
    updateTimeValue();
}

QWidget *PlanDialog::createStageTable()
{
    auto *area = new QWidget(this);
    m_table = new StageTableView(area);
    m_table->setObjectName(QStringLiteral("stageTable"));
    m_texts.add([this] {
        m_table->setAccessibleName(tr("加载级"));
        m_table->setAccessibleDescription(
            tr("每行一级：幅值、循环次数，以及可空白的负向幅值、峰值停留和速率；"
               "单元格可直接编辑，也可粘贴表格"));
    });
    m_table->setModel(m_stages);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // After setModel(), which gives the view a new selection model; one taken earlier would not be
    // the one in use.
    m_history = new StageHistory(m_stages, m_table->selectionModel(), this);
    // Made again in a new language, as an undo action's prefix is fixed when it is made.
    m_texts.add([this] {
        // Deleting an action also takes it off the table, and actions() returns a copy of the
        // list, so the loop is not disturbed. Without this a change of language would leave a
        // second set with the same shortcuts, which Qt treats as ambiguous.
        qDeleteAll(m_table->actions());
        addTableActions();
    });

    auto *editing = new QHBoxLayout;
    connect(addButton(editing, "addStageButton", QT_TR_NOOP("添加(&A)")), &QPushButton::clicked,
            this, &PlanDialog::addStage);
    connect(addButton(editing, "removeStageButton", QT_TR_NOOP("删除(&D)")), &QPushButton::clicked,
            this, &PlanDialog::removeStages);
    connect(addButton(editing, "moveUpButton", QT_TR_NOOP("上移(&U)")), &QPushButton::clicked, this,
            [this] { moveStages(-1); });
    connect(addButton(editing, "moveDownButton", QT_TR_NOOP("下移(&N)")), &QPushButton::clicked,
            this, [this] { moveStages(+1); });

    auto *generators = new QHBoxLayout;
    connect(addButton(generators, "linearLadderButton", QT_TR_NOOP("线性阶梯(&L)…")),
            &QPushButton::clicked, this, &PlanDialog::addLinearLadder);
    connect(addButton(generators, "geometricLadderButton", QT_TR_NOOP("几何阶梯(&R)…")),
            &QPushButton::clicked, this, &PlanDialog::addGeometricLadder);
    connect(addButton(generators, "presetButton", QT_TR_NOOP("标准预设(&T)…")),
            &QPushButton::clicked, this, &PlanDialog::addPreset);

    // Under the table, which gives up the height: the options' column is as tall as the screen
    // beside the window allows.
    m_signal = new SignalOptionsBox(area);

    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    layout->addLayout(editing);
    layout->addLayout(generators);
    layout->addWidget(m_signal);
    return area;
}

void PlanDialog::addTableActions()
{
    // In the whole dialog; a line being edited keeps its own undo, as it takes the keys first.
    QAction *undo = m_history->stack()->createUndoAction(m_table, tr("撤销"));
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = m_history->stack()->createRedoAction(m_table, tr("重做"));
    redo->setObjectName(QStringLiteral("redoAction"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *action : {undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        m_table->addAction(action);
    }

    // On the table itself, so that a cell's editor keeps its own keys.
    const auto addTableAction = [this](const char *name, const QString &text,
                                       QKeySequence::StandardKey key, void (PlanDialog::*slot)()) {
        auto *action = new QAction(text, m_table);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        m_table->addAction(action);
    };
    addTableAction("copyStagesAction", tr("复制(&C)"), QKeySequence::Copy, &PlanDialog::copyStages);
    addTableAction("pasteStagesAction", tr("粘贴(&P)"), QKeySequence::Paste, &PlanDialog::paste);
    addTableAction("deleteStagesAction", tr("删除(&D)"), QKeySequence::Delete,
                   &PlanDialog::removeStages);
    // The menu shows the table's own actions in the order they were added: undo, redo, copy,
    // paste, delete.
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QWidget *PlanDialog::createOptions()
{
    auto *area = new QWidget(this);
    m_zeroOption = new ChoiceBox(area);
    m_zeroOption->setObjectName(QStringLiteral("zeroOptionBox"));
    // The items start without text, which the callback below sets by index. plan() reads the value
    // attached here, so the wording can change with the language.
    m_zeroOption->addItem(QString(), QVariant::fromValue(protocol::ZeroOption::WithZero));
    m_zeroOption->addItem(QString(), QVariant::fromValue(protocol::ZeroOption::WithoutZero));

    m_timeBase = new ChoiceBox(area);
    m_timeBase->setObjectName(QStringLiteral("timeModeBox"));
    using Base = protocol::TimeMode::Base;
    // This order must match the indices 0, 1 and 2 that the callback below gives texts to.
    for (const Base base : {Base::PointIndex, Base::ConstantRate, Base::ConstantPeriod}) {
        m_timeBase->addItem(QString(), QVariant::fromValue(base));
    }
    m_texts.add([this] {
        m_zeroOption->setItemText(0, tr("是"));
        m_zeroOption->setItemText(1, tr("否"));
        m_timeBase->setItemText(0, tr("点序号"));
        m_timeBase->setItemText(1, tr("恒定速率 (单位/秒)"));
        m_timeBase->setItemText(2, tr("每循环恒定周期 (秒)"));
    });
    m_timeValue = new QLineEdit(QStringLiteral("1"), area);
    m_timeValue->setObjectName(QStringLiteral("timeValueEdit"));

    // One form with the plan's options, so that every field lines up.
    m_options = new PlanOptionsBox(area);
    QFormLayout &form = m_options->form();
    // The class name is the context in which tr() looks up its texts, so addCaptionedRow finds the
    // captions marked here.
    const char *context = staticMetaObject.className();
    // Inserted at 0, 1 and 2 in turn, so these three rows stand above those the options box has
    // already put in its form.
    addCaptionedRow(form, m_texts, context, QT_TR_NOOP("中间值是否包含0(&Z)"), *m_zeroOption, 0);
    addCaptionedRow(form, m_texts, context, QT_TR_NOOP("时间列(&I)"), *m_timeBase, 1);
    addCaptionedRow(form, m_texts, context, QT_TR_NOOP("速率或周期(&V)"), *m_timeValue, 2);

    m_summary = new SummaryLabel(kSummaryLines, area);
    m_summary->setObjectName(QStringLiteral("planSummary"));

    // The size of the window's chart, so that the preview looks as Generate will draw it.
    m_preview = new DrawingSurface(area);
    m_preview->setObjectName(QStringLiteral("planPreview"));
    m_texts.add([this] {
        m_preview->setAccessibleName(tr("预览"));
        m_preview->setAccessibleDescription(
            tr("加载制度的图表，横轴为点序号，纵轴为幅值，随每次修改重画"));
    });
    m_preview->setFocusPolicy(Qt::NoFocus);
    // A twip is 1/1440 inch, so at 96 pixels to the inch this is 265 by 193 pixels.
    m_preview->setFixedSize(twipsRect(*this, 0, 0, 3975, 2895).size());

    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_options);
    layout->addWidget(m_summary);
    layout->addWidget(m_preview);
    layout->addStretch();
    return area;
}

QPushButton *PlanDialog::addButton(QBoxLayout *row, const char *name, const char *caption)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    // The caption is kept as a pointer and translated whenever the callback runs, so it must be a
    // string literal, marked with QT_TR_NOOP.
    m_texts.add([button, caption] { button->setText(tr(caption)); });
    // Enter belongs to the cell being edited, not to a button.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

protocol::LoadingPlan PlanDialog::plan() const
{
    // Read from the controls at each call, so there is no second copy of the plan to keep in step
    // with them.
    protocol::LoadingPlan current(m_stages->stages(),
                                  m_zeroOption->currentData().value<protocol::ZeroOption>());
    m_options->applyTo(current);
    return current;
}

protocol::TimeMode PlanDialog::timeMode() const
{
    const auto base = m_timeBase->currentData().value<protocol::TimeMode::Base>();
    // The value field is not read in this mode, so whatever text it still holds cannot make the
    // mode invalid.
    if (base == protocol::TimeMode::Base::PointIndex) {
        return protocol::TimeMode::pointIndex();
    }
    // A text that is not a number is an invalid mode, which the summary names.
    const double value =
        numberInText(m_timeValue->text()).value_or(std::numeric_limits<double>::quiet_NaN());
    return {base, value};
}

void PlanDialog::setVisible(bool visible)
{
    // Where it was left, or else beside the window, so as not to hide what 生成 shows there.
    if (visible && !m_placed) {
        // Set on the first showing, so that later ones leave the dialog where the user moved it.
        m_placed = true;
        if (!restorePlace() && parentWidget() != nullptr) {
            // placeBeside decides on a side by the window's size, so the size has to be settled
            // first.
            resize(sizeHint());
            placeBeside(*this, *parentWidget());
        }
    }
    QDialog::setVisible(visible);
}

void PlanDialog::updateTimeValue()
{
    const bool inSeconds = m_timeBase->currentData().value<protocol::TimeMode::Base>() !=
                           protocol::TimeMode::Base::PointIndex;
    m_timeValue->setEnabled(inSeconds);
    // Told before the refresh, which reads the options box through plan().
    m_options->setTimeInSeconds(inSeconds);
    refresh();
}

// Gathers in one value what the preview, the summary and the commands need, so that they all judge
// the same state of the controls. It holds two summaries with a refusal each: one of the rows as
// the signal options cut them, for the exports, and one of the plan itself, for the run sheet.
PlanDialog::Command PlanDialog::command() const
{
    Command current{plan(), timeMode(), {}, {}, {}, std::nullopt, std::nullopt, std::nullopt};
    const auto options = m_signal->signalOptions();
    // The box gives either its options or a text saying why they cannot be read. With a text,
    // current.options keeps its default value and the summary below is made with that.
    if (const auto *problem = std::get_if<QString>(&options)) {
        current.signalProblem = *problem;
    } else {
        current.options = std::get<protocol::SignalOptions>(options);
    }
    current.summary = protocol::summarizeSignal(current.plan, current.mode, current.options);
    // Options that could not be read keep their own message; what the summary refuses is named
    // only when they were read.
    if (!current.signalProblem) {
        current.signalProblem = signalRefusalText(current.summary);
    }
    // Options left as they are summarize the plan as it is.
    const bool plainPlan = !current.summary.optionProblem && !current.options.cutsMoves();
    // Summarized a second time only when the options cut moves or do not go together, as only then
    // can current.summary.plan differ from the plan on its own.
    current.planSummary =
        plainPlan ? current.summary.plan : protocol::summarizePlan(current.plan, current.mode);
    current.refusal = exportRefusal(current.plan, current.summary.plan, current.signalProblem);
    // No signal problem is passed on here: a wrong signal option stops the table, OpenSees and
    // figure exports, but not the run sheet or its printing.
    current.sheetRefusal = exportRefusal(current.plan, current.planSummary);
    return current;
}

void PlanDialog::refresh()
{
    const Command current = command();
    const DrawnPlan drawn = drawnPlan(current.plan);
    // Cleared before the test for stages, so that a plan without any leaves an empty preview and
    // not the last chart.
    m_preview->clear();
    bool previewOfCorners = false;
    if (!current.plan.stages.empty()) {
        // A signal problem sends the preview straight to the corner points, so it still shows the
        // stages while an option is being corrected.
        const Preview preview = previewOf(current.plan, current.mode, current.options,
                                          current.signalProblem.has_value(), drawn);
        previewOfCorners = preview.cornersOfTooMany;
        drawProtocolChart(*m_preview, preview.series);
    }
    showSummary(current, previewOfCorners, generateRefusal(current.plan, drawn));
}

void PlanDialog::showSummary(const Command &current, bool previewOfCorners,
                             const std::optional<QString> &generateProblem)
{
    // Options that do not go together leave the plan unsummarized: its figures as they are.
    QString text = planSummaryText(
        current.summary.optionProblem ? current.planSummary : current.summary.plan, current.plan);
    // A plan without stages gets only the summary's own text, as there are no rows to give signal
    // figures or an export problem for.
    if (!current.plan.stages.empty()) {
        text += signalFiguresText(current.summary, current.options, current.plan.unit);
        if (current.signalProblem) {
            text += cannotExportText(*current.signalProblem);
        }
        if (previewOfCorners) {
            text += previewOfCornersText();
        }
    }
    m_summary->setSummary(text);
    offer(*m_exportButton, current.refusal);
    offer(*m_openSeesButton, current.refusal);
    offer(*m_figureButton, current.refusal);
    // The run sheet and its printing follow the plan alone, and 生成 has its own reasons, so after
    // one edit some commands can be offered while others are not.
    offer(*m_runSheetButton, current.sheetRefusal);
    offer(*m_printButton, current.sheetRefusal);
    offer(*m_generateButton, generateProblem);
}

void PlanDialog::generate()
{
    const protocol::LoadingPlan current = plan();
    // Checked on the plan as it stands now, by the same function that enables the button in
    // refresh().
    if (const auto problem = generateRefusal(current, drawnPlan(current))) {
        QMessageBox::warning(this, checkTitle(), *problem);
        return;
    }
    // The window receives the plan as windowPlan gives it, not the one the preview drew.
    const protocol::LoadingPlan shown = windowPlan(current);
    // The summary is made anew from `shown`, since the series and its summary have to describe the
    // same plan.
    emit generated(planSeries(shown, pointSummary(shown)));
}

// The common start of the three exports: builds the command, warns when it is refused and then
// gives nothing. The caller writes from the very command that was checked, without reading the
// controls a second time.
std::optional<PlanDialog::Command> PlanDialog::commandToExport()
{
    Command exported = command();
    if (exported.refusal) {
        QMessageBox::warning(this, checkTitle(), *exported.refusal);
        return std::nullopt;
    }
    return exported;
}

void PlanDialog::exportTable()
{
    if (auto exported = commandToExport()) {
        // Before the plan is moved into signalRows below, as the captions need its unit.
        const protocol::TableCaptions captions =
            protocol::tableCaptions(exported->mode, exported->plan.unit);
        const auto rows = protocol::signalRows(std::move(exported->plan), exported->mode,
                                               exported->options, exported->summary);
        exportTableRows(this, *rows, exported->summary.rows, captions, TableTypes::WithValues);
    }
}

void PlanDialog::exportOpenSees()
{
    if (auto exported = commandToExport()) {
        // The plan is moved from here on; only the summary's row count is still read after this.
        const auto rows = protocol::signalRows(std::move(exported->plan), exported->mode,
                                               exported->options, exported->summary);
        exportOpenSeesFiles(this, *rows, exported->summary.rows);
    }
}

void PlanDialog::exportFigure()
{
    // Refused as the command's exports are, as the command line refuses it, though it draws the
    // plan's corner points whatever the command cuts between them.
    if (const auto exported = commandToExport()) {
        saveReportFigure(
            this, report::figureOfPlan(exported->plan, exported->mode, report::FigureAxis::Cycle));
    }
}

std::optional<PlanDialog::RunSheet> PlanDialog::runSheet()
{
    const Command current = command();
    if (current.sheetRefusal) {
        QMessageBox::warning(this, checkTitle(), *current.sheetRefusal);
        return std::nullopt;
    }
    // Content and figure are made from one command and in one language, so the sheet's two parts
    // agree. The content takes planSummary, which leaves out the signal options' cuts.
    return RunSheet{
        report::runSheetContent(current.plan, current.mode, current.planSummary, m_source,
                                report::runSheetDate(report::sourceDateEpoch()), languageInUse()),
        report::runSheetFigure(current.plan, current.mode, languageInUse())};
}

void PlanDialog::writeRunSheet()
{
    if (const auto sheet = runSheet()) {
        exportRunSheet(this, sheet->content, sheet->figure);
    }
}

void PlanDialog::printRunSheet()
{
    // The call below needs its leading :: to reach the free function; the bare name would find
    // this method, which takes no arguments.
    if (const auto sheet = runSheet()) {
        ::printRunSheet(this, sheet->content, sheet->figure);
    }
}

int PlanDialog::insertionRow() const
{
    const QList<int> rows = selectedRows();
    // Below the lowest selected row, or at the end without a selection: with rows 1 and 3 selected
    // the new stage becomes row 4. The maximum is searched for, as the selection need not be
    // sorted.
    return rows.isEmpty() ? m_stages->rowCount() : *std::max_element(rows.begin(), rows.end()) + 1;
}

QList<int> PlanDialog::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    return rows;
}

void PlanDialog::selectRows(int first, int count)
{
    // For no rows the last index below would lie before the first, and the selection would be lost
    // for nothing.
    if (count <= 0) {
        return;
    }
    QItemSelection selection;
    selection.select(m_stages->index(first, 0),
                     m_stages->index(first + count - 1, StageTableModel::ColumnCount - 1));
    // Replaces the old selection with whole rows, as a click would. The current cell then follows
    // with NoUpdate, because an ordinary change of it would reduce the selection to a single row.
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_table->selectionModel()->setCurrentIndex(m_stages->index(first, 0),
                                               QItemSelectionModel::NoUpdate);
    m_table->scrollTo(m_stages->index(first, 0));
}

void PlanDialog::addStage()
{
    // Row 0 comes up only when the table is empty, since a selection gives at least 1; so there is
    // a stage above to copy in every other case.
    const int row = insertionRow();
    // A copy of the stage above, which is usually the one to change a little.
    const protocol::Stage stage =
        row == 0 ? kFirstStage : m_stages->stages()[static_cast<std::size_t>(row - 1)];
    // The lambda refers to local variables, so it can run only during this call. `stage` is a copy
    // and not a reference into the model, whose storage may move while the row is inserted.
    m_history->record(tr("添加加载级"), [&] {
        m_stages->insertStages(row, std::span(&stage, 1));
        selectRows(row, 1);
    });
}

void PlanDialog::removeStages()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    // Noted before the removal, after which the old row numbers no longer apply.
    const int first = *std::min_element(rows.begin(), rows.end());
    m_history->record(tr("删除加载级"), [&] {
        m_stages->removeStages(rows);
        if (m_stages->rowCount() > 0) {
            // Selects the stage that moved up into the gap, or the last one: with rows 2 and 3 of
            // 0 to 4 removed, row 2 is the former row 4; with only row 4 removed, min(4, 3) gives
            // row 3. Pressing delete again therefore goes on from there.
            selectRows(std::min(first, m_stages->rowCount() - 1), 1);
        }
    });
}

void PlanDialog::moveStages(int by)
{
    const QList<int> rows = selectedRows();
    m_history->record(tr("移动加载级"), [&] {
        // When the model does not move the stages, the selection stays on the rows where they
        // still are.
        if (!m_stages->moveStages(rows, by)) {
            return;
        }
        // Built row by row, as the selected rows need not be adjacent: rows 1 and 3 moved by -1
        // are selected again as 0 and 2. That lets repeated clicks carry the same stages further.
        QItemSelection selection;
        for (const int row : rows) {
            selection.select(m_stages->index(row + by, 0),
                             m_stages->index(row + by, StageTableModel::ColumnCount - 1));
        }
        m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        m_table->selectionModel()->setCurrentIndex(m_stages->index(rows.first() + by, 0),
                                                   QItemSelectionModel::NoUpdate);
    });
}

void PlanDialog::copyStages()
{
    const QList<int> rows = selectedRows();
    // Without a selection the clipboard keeps what it holds.
    if (!rows.isEmpty()) {
        QGuiApplication::clipboard()->setText(copiedRows(*m_stages, rows));
    }
}

void PlanDialog::paste()
{
    const auto reading = readPastedStages(QGuiApplication::clipboard()->text());
    // The reading is either a problem or the complete list of stages, so a text that cannot be
    // read changes nothing in the table.
    if (const auto *problem = std::get_if<QString>(&reading)) {
        QMessageBox::warning(this, tr("无法粘贴"), *problem);
        return;
    }
    const auto &stages = std::get<std::vector<protocol::Stage>>(reading);
    const int row = insertionRow();
    insertStages(tr("粘贴加载级"), row, stages);
}

void PlanDialog::insertStages(const QString &change, int row,
                              std::span<const protocol::Stage> stages)
{
    // Shared by pasting, which inserts below the selection, and by the generators, which append.
    // The new rows end up selected, so they can be moved or deleted together at once.
    m_history->record(change, [&] {
        m_stages->insertStages(row, stages);
        selectRows(row, static_cast<int>(stages.size()));
    });
}

void PlanDialog::showRefusedEdit(int row, const QString &problem)
{
    // Rows count from 0 in the model and from 1 for the user, so row 2 is reported as 第3行. The
    // problem is filled in last, so that a %1 inside its text would not be taken for a place to
    // fill.
    QMessageBox::warning(this, tr("无法修改"), tr("第%1行：%2").arg(row + 1).arg(problem));
}

void PlanDialog::appendGenerated(const protocol::LoadingPlan &addition)
{
    // Takes only the stages of the addition; its other settings are ignored in favour of the
    // dialog's own.
    insertStages(tr("生成加载级"), m_stages->rowCount(), addition.stages);
}

void PlanDialog::openPlan()
{
    const QString path = askWhichToOpen(this);
    if (path.isEmpty()) {
        return;
    }
    auto reading =
        protocol::readPlanFile(protocol::pathFromUtf8(path.toStdString()), languageInUse());
    if (const auto *error = std::get_if<protocol::PlanFileError>(&reading)) {
        QMessageBox::warning(this, tr("无法打开加载制度"), QString::fromStdString(error->message));
        return;
    }
    auto content = std::get<protocol::PlanFileContent>(std::move(reading));
    // Replaced only after the file has been read, so a failed opening leaves the run sheet's
    // source as it was.
    m_source = {path.toStdString(), nullptr, {}};
    m_history->record(tr("打开加载制度"), [&] {
        // The unit comes first, so that a refresh caused by the new stages already finds them in
        // the unit of their file.
        m_options->setUnit(content.unit);
        m_stages->setStages(std::move(content.stages));
    });
}

void PlanDialog::savePlan()
{
    if (const auto target = askForSavePath(this, tr("保存加载制度"), tr("加载制度.csv"),
                                           {{planFileFilter(), QStringLiteral("csv")}},
                                           {kPlanDialogName, {QStringLiteral("csv")}})) {
        if (saveFileOrWarn(this, target->first,
                           QByteArray::fromStdString(protocol::planFileText(plan())))) {
            // Changed only when the file was really written; a cancelled or failed saving keeps
            // the earlier source for the run sheet.
            m_source.planFile = target->first.toStdString();
        }
    }
}
