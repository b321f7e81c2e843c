#include "report/figure_data.h"

#include "protocol/cycle_shape.h"
#include "protocol/plan_rows.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace report {
namespace {

// A row's number read from its text; the texts of a stage repeat from cycle to cycle, so each
// slot keeps the last text it read and reads again only when the text changes.
class NumberCache
{
public:
    double value(const std::string &text)
    {
        if (text != m_text) {
            m_text = text;
            m_value = read(text);
        }
        return m_value;
    }

    static double read(const std::string &text)
    {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size()
                   ? number
                   : std::numeric_limits<double>::quiet_NaN();
    }

private:
    std::string m_text;
    double m_value = std::numeric_limits<double>::quiet_NaN();
};

// Collects the points, each row's time read only when the axis shows it.
class PointCollector
{
public:
    explicit PointCollector(ReportFigureData &data)
        : m_data(data)
    {}

    void add(double cycles, const protocol::TableRow &row, double amplitude)
    {
        const double x = m_data.axis == FigureAxis::Cycle ? cycles : NumberCache::read(row.time);
        m_data.x.push_back(float(x));
        m_data.y.push_back(float(amplitude));
    }

    void startStage(const protocol::TableRow &row)
    {
        m_data.levels.push_back({m_data.x.back(), m_data.y.back(), row.amplitude});
    }

    void finish()
    {
        if (m_data.levels.size() > kMaxLabelledStages) {
            m_data.levels.clear();
        }
    }

private:
    ReportFigureData &m_data;
};

ReportFigureData emptyFigure(FigureAxis axis, bool timeInSeconds, std::string unit)
{
    ReportFigureData data;
    data.axis = axis;
    data.timeInSeconds = timeInSeconds;
    data.unit = std::move(unit);
    return data;
}

} // namespace

ReportFigureData figureOfPlan(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                              FigureAxis axis)
{
    ReportFigureData data =
        emptyFigure(axis, mode.base != protocol::TimeMode::Base::PointIndex, plan.unit);
    PointCollector points(data);
    protocol::PlanRows rows(plan, mode);
    protocol::TableRow row;
    std::array<NumberCache, 3> bySign; // the negative peak, zero, the positive peak
    if (!rows.next(row)) {
        return data;
    }
    double cycles = 0;
    points.add(cycles, row, bySign[1].value(row.amplitude));
    double segment = 0;
    // The rows follow PlanRows's order: each stage's cycles, a held peak's second row after it.
    for (const protocol::Stage &stage : plan.stages) {
        const protocol::CycleShape shape =
            protocol::cycleShape(stage, plan.zeroOption, plan.firstDirection);
        const bool held = protocol::holds(stage);
        segment = 1.0 / shape.points;
        for (std::int64_t cycle = 0; cycle < stage.cycles; ++cycle) {
            for (int point = 0; point < shape.points; ++point) {
                const int sign = shape.signs[static_cast<std::size_t>(point)];
                const int slot = sign + 1;
                NumberCache &amplitude = bySign[static_cast<std::size_t>(slot)];
                rows.next(row);
                cycles += segment;
                points.add(cycles, row, amplitude.value(row.amplitude));
                if (cycle == 0 && point == 0) {
                    points.startStage(row);
                }
                if (held && sign != 0) {
                    rows.next(row);
                    points.add(cycles, row, amplitude.value(row.amplitude));
                }
            }
        }
    }
    if (rows.next(row)) {
        points.add(cycles + segment / 2, row, bySign[1].value(row.amplitude));
    }
    points.finish();
    return data;
}

ReportFigureData figureOfRows(protocol::RowSource &rows, FigureAxis axis)
{
    ReportFigureData data = emptyFigure(axis, false, {});
    PointCollector points(data);
    protocol::TableRow row;
    // A cycle has at most four points, so a text comes back four rows later.
    std::array<NumberCache, 4> byRow;
    double cycles = 0;
    double previous = 0;
    double lastPeak = 0;
    for (std::size_t index = 0; rows.next(row) && !row.amplitude.empty(); ++index) {
        const double amplitude = byRow[index % byRow.size()].value(row.amplitude);
        if (index > 0 && amplitude != previous) {
            cycles += amplitude == 0 || previous == 0 ? 0.25 : 0.5;
        }
        points.add(cycles, row, amplitude);
        if (amplitude > 0 && amplitude != lastPeak) {
            points.startStage(row);
            lastPeak = amplitude;
        }
        previous = amplitude;
    }
    points.finish();
    return data;
}

} // namespace report
