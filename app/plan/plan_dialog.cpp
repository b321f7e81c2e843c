#include "app/plan/plan_dialog.h"

#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "app/export/table_export.h"
#include "app/plan/number_inputs_dialog.h"
#include "app/plan/plan_options_box.h"
#include "app/plan/plan_series.h"
#include "app/plan/plan_texts.h"
#include "app/plan/preset_inputs.h"
#include "app/plan/stage_cells.h"
#include "app/plan/stage_paste.h"
#include "app/plan/stage_table_model.h"
#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "protocol/amplitude_unit.h"
#include "protocol/plan_file.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_presets.h"
#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"
#include "protocol/utf8_path.h"
#include "protocol/window_columns.h"
#include "widgets/twips/twips.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kCheckTitle = QStringLiteral("请检查相关数据");
const QString kPlanFileFilter = QStringLiteral("加载制度文件 (*.csv)");

// What 添加 puts in an empty table: the window's own default step and cycles.
constexpr protocol::Stage kFirstStage{10, 2};

QString askWhichToOpen(QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("打开加载制度"), QDir::homePath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({kPlanFileFilter, QStringLiteral("所有文件 (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

} // namespace

PlanDialog::PlanDialog(QWidget *parent)
    : QDialog(parent)
    , m_stages(new StageTableModel(this))
{
    setObjectName(QStringLiteral("PlanDialog"));
    setWindowTitle(QStringLiteral("多级加载制度"));
    // The window's font, so that the preview is drawn as the window's chart will be.
    setAttribute(Qt::WA_WindowPropagation);

    auto *columns = new QHBoxLayout;
    columns->addWidget(createStageTable(), 1);
    columns->addWidget(createOptions());

    auto *commands = new QHBoxLayout;
    connect(addButton(commands, "openPlanButton", QStringLiteral("打开(&O)…")),
            &QPushButton::clicked, this, &PlanDialog::openPlan);
    connect(addButton(commands, "savePlanButton", QStringLiteral("保存(&S)…")),
            &QPushButton::clicked, this, &PlanDialog::savePlan);
    connect(addButton(commands, "exportTableButton", QStringLiteral("导出表格(&E)…")),
            &QPushButton::clicked, this, &PlanDialog::exportTable);
    commands->addStretch();
    connect(addButton(commands, "generateButton", QStringLiteral("生成(&G)")),
            &QPushButton::clicked, this, &PlanDialog::generate);
    connect(addButton(commands, "closeButton", QStringLiteral("关闭(&C)")), &QPushButton::clicked,
            this, &PlanDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(commands);

    connect(m_stages, &StageTableModel::stagesChanged, this, &PlanDialog::refresh);
    // Queued: the box waits until the view has finished committing the edit and closed its editor.
    connect(m_stages, &StageTableModel::editRefused, this, &PlanDialog::showRefusedEdit,
            Qt::QueuedConnection);
    connect(m_zeroOption, &QComboBox::currentIndexChanged, this, &PlanDialog::refresh);
    connect(m_timeBase, &QComboBox::currentIndexChanged, this, &PlanDialog::updateTimeValue);
    connect(m_timeValue, &QLineEdit::textChanged, this, &PlanDialog::updateSummary);
    connect(m_options, &PlanOptionsBox::changed, this, &PlanDialog::refresh);
    updateTimeValue();
    refresh();
}

QWidget *PlanDialog::createStageTable()
{
    auto *area = new QWidget(this);
    m_table = new QTableView(area);
    m_table->setObjectName(QStringLiteral("stageTable"));
    m_table->setModel(m_stages);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // On the table itself, so that a cell's editor keeps its own paste.
    auto *pasteAction = new QAction(QStringLiteral("粘贴(&P)"), m_table);
    pasteAction->setShortcut(QKeySequence::Paste);
    pasteAction->setShortcutContext(Qt::WidgetShortcut);
    connect(pasteAction, &QAction::triggered, this, &PlanDialog::paste);
    m_table->addAction(pasteAction);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *editing = new QHBoxLayout;
    connect(addButton(editing, "addStageButton", QStringLiteral("添加(&A)")), &QPushButton::clicked,
            this, &PlanDialog::addStage);
    connect(addButton(editing, "removeStageButton", QStringLiteral("删除(&D)")),
            &QPushButton::clicked, this, &PlanDialog::removeStages);
    connect(addButton(editing, "moveUpButton", QStringLiteral("上移(&U)")), &QPushButton::clicked,
            this, [this] { moveStages(-1); });
    connect(addButton(editing, "moveDownButton", QStringLiteral("下移(&N)")), &QPushButton::clicked,
            this, [this] { moveStages(+1); });

    auto *generators = new QHBoxLayout;
    connect(addButton(generators, "linearLadderButton", QStringLiteral("线性阶梯(&L)…")),
            &QPushButton::clicked, this, &PlanDialog::addLinearLadder);
    connect(addButton(generators, "geometricLadderButton", QStringLiteral("几何阶梯(&R)…")),
            &QPushButton::clicked, this, &PlanDialog::addGeometricLadder);
    connect(addButton(generators, "presetButton", QStringLiteral("标准预设(&T)…")),
            &QPushButton::clicked, this, &PlanDialog::addPreset);

    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    layout->addLayout(editing);
    layout->addLayout(generators);
    return area;
}

QWidget *PlanDialog::createOptions()
{
    auto *area = new QWidget(this);
    m_zeroOption = new QComboBox(area);
    m_zeroOption->setObjectName(QStringLiteral("zeroOptionBox"));
    m_zeroOption->addItem(QStringLiteral("是"),
                          QVariant::fromValue(protocol::ZeroOption::WithZero));
    m_zeroOption->addItem(QStringLiteral("否"),
                          QVariant::fromValue(protocol::ZeroOption::WithoutZero));

    m_timeBase = new QComboBox(area);
    m_timeBase->setObjectName(QStringLiteral("timeModeBox"));
    using Base = protocol::TimeMode::Base;
    m_timeBase->addItem(QStringLiteral("点序号"), QVariant::fromValue(Base::PointIndex));
    m_timeBase->addItem(QStringLiteral("恒定速率 (单位/秒)"),
                        QVariant::fromValue(Base::ConstantRate));
    m_timeBase->addItem(QStringLiteral("每循环恒定周期 (秒)"),
                        QVariant::fromValue(Base::ConstantPeriod));
    m_timeValue = new QLineEdit(QStringLiteral("1"), area);
    m_timeValue->setObjectName(QStringLiteral("timeValueEdit"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("中间值是否包含0(&Z)"), m_zeroOption);
    form->addRow(QStringLiteral("时间列(&I)"), m_timeBase);
    form->addRow(QStringLiteral("速率或周期(&V)"), m_timeValue);
    m_options = new PlanOptionsBox(area);

    m_summary = new QLabel(area);
    m_summary->setObjectName(QStringLiteral("planSummary"));
    m_summary->setWordWrap(true);

    // The size of the window's chart, so that the preview looks as Generate will draw it.
    m_preview = new DrawingSurface(area);
    m_preview->setObjectName(QStringLiteral("planPreview"));
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->setFixedSize(twipsRect(*this, 0, 0, 3975, 2895).size());

    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(m_options);
    layout->addWidget(m_summary);
    layout->addWidget(m_preview);
    layout->addStretch();
    return area;
}

QPushButton *PlanDialog::addButton(QBoxLayout *row, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // Enter belongs to the cell being edited, not to a button.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

protocol::LoadingPlan PlanDialog::plan() const
{
    protocol::LoadingPlan current(m_stages->stages(),
                                  m_zeroOption->currentData().value<protocol::ZeroOption>());
    m_options->applyTo(current);
    return current;
}

protocol::TimeMode PlanDialog::timeMode() const
{
    const auto base = m_timeBase->currentData().value<protocol::TimeMode::Base>();
    if (base == protocol::TimeMode::Base::PointIndex) {
        return protocol::TimeMode::pointIndex();
    }
    // A text that is not a number is an invalid mode, which the summary names.
    const double value =
        numberInText(m_timeValue->text()).value_or(std::numeric_limits<double>::quiet_NaN());
    return {base, value};
}

void PlanDialog::updateTimeValue()
{
    m_timeValue->setEnabled(m_timeBase->currentData().value<protocol::TimeMode::Base>() !=
                            protocol::TimeMode::Base::PointIndex);
    updateSummary();
}

void PlanDialog::refresh()
{
    const protocol::LoadingPlan current = plan();
    showSummary(current);
    m_preview->clear();
    if (!current.stages.empty()) {
        const protocol::LoadingPlan shown = windowPlan(current);
        const protocol::PlanSummary summary = protocol::summarizePlan(
            shown, protocol::TimeMode::pointIndex(), protocol::kMaxProtocolRows);
        drawProtocolChart(*m_preview, planSeries(shown, summary));
    }
}

void PlanDialog::updateSummary()
{
    showSummary(plan());
}

void PlanDialog::showSummary(const protocol::LoadingPlan &current)
{
    m_summary->setText(planSummaryText(protocol::summarizePlan(current, timeMode()), current));
}

void PlanDialog::generate()
{
    const protocol::LoadingPlan current = windowPlan(plan());
    const protocol::PlanSummary summary = protocol::summarizePlan(
        current, protocol::TimeMode::pointIndex(), protocol::kMaxProtocolRows);
    if (const auto problem = commandRefusalText(
            QStringLiteral("生成"), summary, current.stages.size(), protocol::kMaxProtocolRows)) {
        QMessageBox::warning(this, kCheckTitle, *problem);
        return;
    }
    if (const auto clash = protocol::windowColumnsClash(current)) {
        QMessageBox::warning(this, kCheckTitle,
                             QString::fromStdString(protocol::windowColumnsMessage(*clash)) +
                                 QStringLiteral("。"));
        return;
    }
    emit generated(planSeries(current, summary));
}

void PlanDialog::exportTable()
{
    const protocol::LoadingPlan current = plan();
    const protocol::TimeMode mode = timeMode();
    const protocol::PlanSummary summary = protocol::summarizePlan(current, mode);
    if (const auto problem = commandRefusalText(QStringLiteral("导出"), summary,
                                                current.stages.size(), protocol::kMaxPlanRows)) {
        QMessageBox::warning(this, kCheckTitle, *problem);
        return;
    }
    protocol::PlanRows rows(current, mode);
    exportTableRows(this, rows, summary.rows, protocol::tableCaptions(mode, current.unit));
}

int PlanDialog::insertionRow() const
{
    const QList<int> rows = selectedRows();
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
    if (count <= 0) {
        return;
    }
    QItemSelection selection;
    selection.select(m_stages->index(first, 0),
                     m_stages->index(first + count - 1, StageTableModel::ColumnCount - 1));
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_table->selectionModel()->setCurrentIndex(m_stages->index(first, 0),
                                               QItemSelectionModel::NoUpdate);
    m_table->scrollTo(m_stages->index(first, 0));
}

void PlanDialog::addStage()
{
    const int row = insertionRow();
    // A copy of the stage above, which is usually the one to change a little.
    const protocol::Stage stage =
        row == 0 ? kFirstStage : m_stages->stages()[static_cast<std::size_t>(row - 1)];
    m_stages->insertStages(row, std::span(&stage, 1));
    selectRows(row, 1);
}

void PlanDialog::removeStages()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    const int first = *std::min_element(rows.begin(), rows.end());
    m_stages->removeStages(rows);
    if (m_stages->rowCount() > 0) {
        selectRows(std::min(first, m_stages->rowCount() - 1), 1);
    }
}

void PlanDialog::moveStages(int by)
{
    const QList<int> rows = selectedRows();
    if (!m_stages->moveStages(rows, by)) {
        return;
    }
    QItemSelection selection;
    for (const int row : rows) {
        selection.select(m_stages->index(row + by, 0),
                         m_stages->index(row + by, StageTableModel::ColumnCount - 1));
    }
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_table->selectionModel()->setCurrentIndex(m_stages->index(rows.first() + by, 0),
                                               QItemSelectionModel::NoUpdate);
}

void PlanDialog::paste()
{
    const auto reading = readPastedStages(QGuiApplication::clipboard()->text());
    if (const auto *problem = std::get_if<QString>(&reading)) {
        QMessageBox::warning(this, QStringLiteral("无法粘贴"), *problem);
        return;
    }
    const auto &stages = std::get<std::vector<protocol::Stage>>(reading);
    const int row = insertionRow();
    m_stages->insertStages(row, stages);
    selectRows(row, static_cast<int>(stages.size()));
}

void PlanDialog::showRefusedEdit(int row, const QString &problem)
{
    QMessageBox::warning(this, QStringLiteral("无法修改"),
                         QStringLiteral("第%1行：%2").arg(row + 1).arg(problem));
}

void PlanDialog::addLinearLadder()
{
    const auto values = NumberInputsDialog::ask(
        this, QStringLiteral("线性阶梯"),
        QStringLiteral("各级幅值为步长的 1、2、3…倍，直到结束幅值，每级循环次数相同。"),
        {{QStringLiteral("步长"), QStringLiteral("10")},
         {QStringLiteral("结束幅值"), QStringLiteral("100")},
         {QStringLiteral("每级循环次数"), QStringLiteral("2")}});
    if (!values) {
        return;
    }
    protocol::LoadingPlan ladder;
    const auto refusal = protocol::appendLinearLadder(ladder, (*values)[0], (*values)[1],
                                                      protocol::generatorCycles((*values)[2]));
    appendGenerated(ladder, refusal);
}

void PlanDialog::addGeometricLadder()
{
    const auto values = NumberInputsDialog::ask(
        this, QStringLiteral("几何阶梯"),
        QStringLiteral("各级幅值从首级幅值起逐级乘以比值，最后一级为结束幅值，每级循环次数相同。"),
        {{QStringLiteral("首级幅值"), QStringLiteral("1")},
         {QStringLiteral("比值"), QStringLiteral("1.4")},
         {QStringLiteral("结束幅值"), QStringLiteral("10")},
         {QStringLiteral("每级循环次数"), QStringLiteral("2")}});
    if (!values) {
        return;
    }
    protocol::LoadingPlan ladder;
    const auto refusal = protocol::appendGeometricLadder(
        ladder, (*values)[0], (*values)[1], (*values)[2], protocol::generatorCycles((*values)[3]));
    appendGenerated(ladder, refusal);
}

void PlanDialog::addPreset()
{
    QStringList descriptions;
    for (const protocol::Preset &preset : protocol::presets()) {
        descriptions.append(presetDescription(preset));
    }
    bool picked = false;
    const QString description =
        QInputDialog::getItem(this, QStringLiteral("标准预设"), QStringLiteral("加载制度："),
                              descriptions, 0, false, &picked);
    if (!picked) {
        return;
    }
    const protocol::Preset &preset =
        protocol::presets()[static_cast<std::size_t>(descriptions.indexOf(description))];
    const auto inputs = askPresetInputs(this, preset);
    if (!inputs) {
        return;
    }
    protocol::LoadingPlan history;
    const auto refusal = protocol::appendPreset(history, preset, inputs->values, inputs->until);
    appendGenerated(history, refusal);
}

void PlanDialog::appendGenerated(const protocol::LoadingPlan &addition,
                                 std::optional<protocol::GeneratorRefusal> refusal)
{
    if (refusal) {
        QMessageBox::warning(this, kCheckTitle, generatorRefusalText(*refusal));
        return;
    }
    const int row = m_stages->rowCount();
    m_stages->insertStages(row, addition.stages);
    selectRows(row, static_cast<int>(addition.stages.size()));
}

void PlanDialog::openPlan()
{
    const QString path = askWhichToOpen(this);
    if (path.isEmpty()) {
        return;
    }
    auto reading = protocol::readPlanFile(protocol::pathFromUtf8(path.toStdString()));
    if (const auto *error = std::get_if<protocol::PlanFileError>(&reading)) {
        QMessageBox::warning(this, QStringLiteral("无法打开加载制度"),
                             QString::fromStdString(error->message));
        return;
    }
    auto content = std::get<protocol::PlanFileContent>(std::move(reading));
    m_options->setUnit(content.unit);
    m_stages->setStages(std::move(content.stages));
}

void PlanDialog::savePlan()
{
    if (const auto target =
            askForSavePath(this, QStringLiteral("保存加载制度"), QStringLiteral("加载制度.csv"),
                           {{kPlanFileFilter, QStringLiteral("csv")}})) {
        saveFileOrWarn(this, target->first,
                       QByteArray::fromStdString(protocol::planFileText(plan())));
    }
}
