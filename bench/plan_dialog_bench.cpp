#include "app/plan/plan_dialog.h"
#include "app/plan/plan_series.h"
#include "app/plan/stage_table_model.h"
#include "app/window/window_font.h"
#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "protocol/generated_protocol.h"
#include "widget_benchmark.h"
#include "widgets/twips/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QtTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The window's largest plan, as a ladder: 5461 stages of 3 cycles without returns to zero give
// 1 + 2 x 16383 = 32767 rows.
std::vector<protocol::Stage> largestWindowStages()
{
    constexpr int kStages = 5461;
    std::vector<protocol::Stage> stages;
    for (int k = 1; k <= kStages; ++k) {
        stages.push_back({0.5 * k, 3});
    }
    return stages;
}

protocol::LoadingPlan largestWindowPlan()
{
    return {largestWindowStages(), protocol::ZeroOption::WithoutZero};
}

// The plan's rows as the window's protocol, as the dialog works them out on every change.
protocol::GeneratedProtocol windowSeries(const protocol::LoadingPlan &plan)
{
    return planSeries(plan, protocol::summarizePlan(plan, protocol::TimeMode::pointIndex(),
                                                    protocol::kMaxProtocolRows));
}

void expandThePlan(benchmark::State &state)
{
    const protocol::LoadingPlan plan = largestWindowPlan();
    for (auto _ : state) {
        const protocol::GeneratedProtocol series = windowSeries(plan);
        benchmark::DoNotOptimize(series.times().data());
        if (series.rowCount() != 32767) {
            state.SkipWithError("the plan did not expand to 32767 rows");
        }
    }
}
BENCHMARK(expandThePlan)->Unit(benchmark::kMillisecond);

// The preview chart drawn from ready series on a surface of the preview's size.
void drawThePreview(benchmark::State &state)
{
    const protocol::GeneratedProtocol series = windowSeries(largestWindowPlan());
    DrawingSurface surface;
    surface.setFont(windowFont(protocol::Language::Chinese));
    surface.setFixedSize(twipsRect(surface, 0, 0, 3975, 2895).size());
    if (!showForBenchmark(surface, state)) {
        return;
    }
    for (auto _ : state) {
        surface.clear();
        drawProtocolChart(surface, series);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(drawThePreview)->Unit(benchmark::kMillisecond);

// One cell edited in the dialog each iteration, as the table's editor commits it: summary and
// preview follow, then the dialog paints once.
void editTheFirstAmplitude(benchmark::State &state, PlanDialog &dialog, StageTableModel &model)
{
    const QModelIndex cell = model.index(0, StageTableModel::AmplitudeColumn);
    bool other = false;
    for (auto _ : state) {
        other = !other;
        model.setData(cell, other ? QStringLiteral("0.25") : QStringLiteral("0.5"));
        dialog.repaint();
    }
}

// The dialog shown with the options it first has, whatever a run before left remembered, set
// without returns to zero as the largest plan is; none when it never shows.
std::unique_ptr<PlanDialog> dialogWithoutReturns(benchmark::State &state)
{
    QSettings().remove(QStringLiteral("planDialog"));
    auto dialog = std::make_unique<PlanDialog>();
    if (!showForBenchmark(*dialog, state)) {
        return nullptr;
    }
    dialog->findChild<QComboBox *>("zeroOptionBox")->setCurrentText(QStringLiteral("否"));
    return dialog;
}

StageTableModel &stagesOf(const PlanDialog &dialog)
{
    return *qobject_cast<StageTableModel *>(dialog.findChild<QTableView *>()->model());
}

void editACell(benchmark::State &state)
{
    const auto dialog = dialogWithoutReturns(state);
    if (!dialog) {
        return;
    }
    StageTableModel &model = stagesOf(*dialog);
    model.setStages(largestWindowStages());
    editTheFirstAmplitude(state, *dialog, model);
    const auto *summary = dialog->findChild<QLabel *>("planSummary");
    if (!summary->text().contains(QStringLiteral("共 32767 行")) ||
        summary->text().contains(QStringLiteral("上限"))) {
        state.SkipWithError("the plan is not the window's largest");
    }
}
BENCHMARK(editACell)->Unit(benchmark::kMillisecond);

// The same for a sine sampled at 0.5 s at 10 units a second: 200 stages of 3 cycles, whose
// 24,601 samples the preview draws.
void editACellSampled(benchmark::State &state)
{
    const auto dialog = dialogWithoutReturns(state);
    if (!dialog) {
        return;
    }
    StageTableModel &model = stagesOf(*dialog);
    std::vector<protocol::Stage> stages = largestWindowStages();
    stages.resize(200);
    model.setStages(std::move(stages));
    dialog->findChild<QComboBox *>("timeModeBox")->setCurrentIndex(1);
    dialog->findChild<QLineEdit *>("timeValueEdit")->setText(QStringLiteral("10"));
    dialog->findChild<QComboBox *>("shapeBox")->setCurrentIndex(1);
    dialog->findChild<QLineEdit *>("sampleIntervalEdit")->setText(QStringLiteral("0.5"));
    editTheFirstAmplitude(state, *dialog, model);
    const auto *summary = dialog->findChild<QLabel *>("planSummary");
    if (!summary->text().contains(QStringLiteral("导出：246")) ||
        summary->text().contains(QStringLiteral("预览只画角点"))) {
        state.SkipWithError("the preview does not draw the samples");
    }
}
BENCHMARK(editACellSampled)->Unit(benchmark::kMillisecond);

// The largest plan opened in the dialog, as a plan file replaces the stages: the columns fitted to
// the rows on screen, summary and preview, then the dialog painted.
void openTheLargestPlan(benchmark::State &state)
{
    const auto dialog = dialogWithoutReturns(state);
    if (!dialog) {
        return;
    }
    StageTableModel &model = stagesOf(*dialog);
    const std::vector<protocol::Stage> stages = largestWindowStages();
    for (auto _ : state) {
        model.setStages(stages);
        dialog->repaint();
    }
}
BENCHMARK(openTheLargestPlan)->Unit(benchmark::kMillisecond);

} // namespace
