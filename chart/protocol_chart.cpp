#include "chart/protocol_chart.h"

#include "chart/chart_canvas.h"
#include "protocol/generated_protocol.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor kCurveColour(255, 0, 0);
const QColor kStartColour(255, 255, 0);

// Handed over in single precision, as the canvas draws; a number beyond it is infinite, so not
// drawn.
float value(double number)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (std::abs(number) > kLargest) {
        return number < 0 ? -std::numeric_limits<float>::infinity()
                          : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(number);
}

} // namespace

void drawProtocolChart(ChartCanvas &canvas, const protocol::GeneratedProtocol &protocol)
{
    const std::vector<double> &times = protocol.timeValues();
    const std::vector<double> &amplitudes = protocol.amplitudeValues();
    if (times.empty()) {
        return; // the scale would have no width
    }
    const double n = double(times.size());
    const double a = protocol.scaleAmplitude();
    canvas.setScale(float(-n / 100), float(1.2 * a), float(1.1 * n), float(-1.2 * a));
    canvas.drawLine(float(-1.2 * n), 0, float(1.2 * n), 0);
    canvas.drawLine(0, float(-1.5 * a), 0, float(1.5 * a));
    canvas.setCurrentPosition(float(n / 1000), 0);
    canvas.drawText(QStringLiteral("0"), 0);

    const std::size_t points = std::min(times.size(), amplitudes.size());
    if (points < 2) {
        return;
    }
    std::vector<QPointF> curve;
    curve.reserve(points);
    for (std::size_t row = 0; row < points; ++row) {
        curve.emplace_back(value(times[row]), value(amplitudes[row]));
    }
    canvas.drawSegmentsThrough(curve, kCurveColour);
    // On top, so the start shows wherever the line comes back through it.
    canvas.setPixel(0, value(amplitudes[0]), kStartColour);
}
