/*
 * Draws a loading plan's chart as a figure for the run sheet. chartFigure turns the plan into a
 * series once and returns a function that, when called, lays a PainterCanvas over the given
 * rectangle and has drawProtocolChart draw the series through it. The canvas maps the chart's
 * coordinates to the page, so a scale has to be set before points are placed.
 */
#include "report/run_sheet_chart.h"

#include "chart/chart_canvas.h"
#include "chart/protocol_chart.h"
#include "chart/user_scale.h"
#include "protocol/generated_protocol.h"
#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"

#include <QPainter>
#include <QPolygonF>
#include <memory>

namespace report {
namespace {

// The chart's operations on a painter, over a rectangle of the page.
class PainterCanvas : public ChartCanvas
{
public:
    PainterCanvas(QPainter &painter, const QRectF &area)
        : m_painter(painter)
        , m_area(area)
    {}

    void setScale(float left, float top, float right, float bottom) override
    {
        m_scale = UserScale(left, top, right, bottom, m_area.size());
    }
    void drawLine(float x1, float y1, float x2, float y2) override
    {
        m_painter.setPen(pen(Qt::black));
        m_painter.drawLine(at(x1, y1), at(x2, y2));
    }
    void drawSegmentsThrough(const std::vector<QPointF> &userPoints, const QColor &colour) override
    {
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(userPoints.size()));
        for (const QPointF &point : userPoints) {
            line.append(at(float(point.x()), float(point.y())));
        }
        m_painter.setPen(pen(colour));
        m_painter.drawPolyline(line);
    }
    void setPixel(float, float, const QColor &) override {}
    // Kept in page units, so a later change of scale does not move it.
    void setCurrentPosition(float x, float y) override { m_current = at(x, y); }
    void drawText(const QString &text, float degrees) override
    {
        m_painter.save();
        m_painter.setPen(Qt::black);
        m_painter.translate(m_current);
        m_painter.rotate(-degrees);
        // Qt turns clockwise for positive angles, so the sign is changed: 90 makes text read
        // upwards. Starting one ascent down puts the text's top, not its baseline, at the current
        // position.
        m_painter.drawText(QPointF(0, m_painter.fontMetrics().ascent()), text);
        m_painter.restore();
    }

private:
    QPointF at(float x, float y) const { return m_area.topLeft() + m_scale.toPixels(x, y); }
    QPen pen(const QColor &colour) const
    {
        // The width follows the figure's: 160 mm / 600 is about 0.27 mm.
        return {colour, m_area.width() / 600, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin};
    }

    QPainter &m_painter;
    QRectF m_area;
    UserScale m_scale;
    QPointF m_current;
};

// The plan's rows by point index, holds left out as the chart counts points.
protocol::GeneratedProtocol pointSeries(protocol::LoadingPlan plan)
{
    // The plan was passed by value, so the caller's keeps its holds.
    for (protocol::Stage &stage : plan.stages) {
        stage.holdSeconds.reset();
    }
    const protocol::TimeMode byPoint = protocol::TimeMode::pointIndex();
    const protocol::PlanSummary summary =
        protocol::summarizePlan(plan, byPoint, protocol::kMaxProtocolRows);
    // A refused plan gives an empty series, before any row is generated.
    if (summary.refusal) {
        return {};
    }
    protocol::LoadingProtocol series;
    protocol::PlanRows rows(plan, byPoint);
    protocol::TableRow row;
    while (rows.next(row)) {
        series.times.push_back(row.time);
        series.amplitudes.push_back(row.amplitude);
    }
    return {std::move(series), summary.peakAmplitude};
}

} // namespace

FigurePainter chartFigure(const protocol::LoadingPlan &plan)
{
    // Copies of the returned function share this one series, and none of them refers back to the
    // plan.
    auto series = std::make_shared<const protocol::GeneratedProtocol>(pointSeries(plan));
    return [series](QPainter &painter, const QRectF &area) {
        PainterCanvas canvas(painter, area);
        drawProtocolChart(canvas, *series);
    };
}

} // namespace report
