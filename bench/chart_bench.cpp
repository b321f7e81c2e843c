#include "bench_sizes.h"
#include "chart/drawing_surface.h"
#include "chart/line_raster.h"
#include "chart/protocol_chart.h"
#include "chart/user_scale.h"
#include "protocol/generated_protocol.h"
#include "widget_benchmark.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The window's chart area inside its frame, in device-independent pixels.
const QSize kInterior(263, 191);
const QColor kRed(255, 0, 0);

// The chart's curve for `rows` rows in device pixels at a pixel ratio, as the surface maps it.
struct DeviceCurve {
    DeviceCurve(long rows, int ratio)
        : image(kInterior * ratio, QImage::Format_RGB32)
    {
        const auto generated = protocol::generateProtocol(inputsForRows(rows));
        const double n = double(generated.times.size());
        // The chart's scale for A = 1: x from -n / 100 to 1.1 n, y from 1.2 down to -1.2.
        const UserScale scale(float(-n / 100), 1.2f, float(1.1 * n), -1.2f, kInterior);
        const std::size_t points = std::min(generated.times.size(), generated.amplitudes.size());
        for (std::size_t row = 0; row < points; ++row) {
            const float time = QString::fromStdString(generated.times[row]).toFloat();
            const float amplitude = QString::fromStdString(generated.amplitudes[row]).toFloat();
            positions.push_back(scale.toPixels(time, amplitude) * ratio);
        }
        image.fill(Qt::white);
    }
    std::vector<QPointF> positions;
    QImage image;
};

DeviceCurve curveFor(const benchmark::State &state)
{
    return {state.range(0), int(state.range(1))};
}

// What the surface does: the segments cut down to what each pixel column shows.
void curveReduced(benchmark::State &state)
{
    DeviceCurve curve = curveFor(state);
    for (auto _ : state) {
        LineRaster(curve.image, kRed).drawSegmentsThrough(curve.positions);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(curveReduced)->ArgsProduct({{8192, kWindowRows}, {1, 2}})->Unit(benchmark::kMillisecond);

// The same pixels, every segment drawn on its own.
void curveEachSegment(benchmark::State &state)
{
    DeviceCurve curve = curveFor(state);
    for (auto _ : state) {
        LineRaster raster(curve.image, kRed);
        for (std::size_t i = 1; i < curve.positions.size(); ++i) {
            raster.drawSegment(curve.positions[i - 1], curve.positions[i]);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(curveEachSegment)
    ->ArgsProduct({{8192, kWindowRows}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

// The curve as it was drawn before: Qt's one-pixel aliased line for every segment.
void curveQtEachSegment(benchmark::State &state)
{
    DeviceCurve curve = curveFor(state);
    for (auto _ : state) {
        QPainter painter(&curve.image);
        painter.setPen(QPen(kRed, 0));
        for (std::size_t i = 1; i < curve.positions.size(); ++i) {
            painter.drawLine(curve.positions[i - 1], curve.positions[i]);
        }
    }
}
BENCHMARK(curveQtEachSegment)
    ->ArgsProduct({{8192, kWindowRows}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

// The whole chart on the window's surface (pixel ratio 1): reading the series, the scale, the
// axes and label, the curve and the start pixel.
void chartOnSurface(benchmark::State &state)
{
    const auto generated = protocol::generateProtocol(inputsForRows(state.range(0)));
    DrawingSurface surface;
    surface.resize(kInterior + QSize(2, 2));
    surface.clear();
    for (auto _ : state) {
        drawProtocolChart(surface, protocol::GeneratedProtocol(generated, 1));
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(chartOnSurface)->TESSARIN_BENCH_SIZES->Unit(benchmark::kMillisecond);

} // namespace
