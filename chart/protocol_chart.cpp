#include "chart/protocol_chart.h"

#include "chart/chart_canvas.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

const QColor kCurveColour(255, 0, 0);
const QColor kStartColour(255, 255, 0);

// Read in single precision, as the canvas draws; a number beyond it is infinite, so not drawn.
float value(const std::string &text)
{
    float number = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
    if (read.ec == std::errc::result_out_of_range) {
        number = text.starts_with('-') ? -std::numeric_limits<float>::infinity()
                                       : std::numeric_limits<float>::infinity();
    }
    return number;
}

} // namespace

void drawProtocolChart(ChartCanvas &canvas, const std::vector<std::string> &times,
                       const std::vector<std::string> &amplitudes, double finalAmplitude)
{
    if (times.empty()) {
        return; // the scale would have no width
    }
    const double n = double(times.size());
    const double a = finalAmplitude;
    canvas.setScale(float(-n / 100), float(1.2 * a), float(1.1 * n), float(-1.2 * a));
    canvas.drawLine(float(-1.2 * n), 0, float(1.2 * n), 0);
    canvas.drawLine(0, float(-1.5 * a), 0, float(1.5 * a));
    canvas.setCurrentPosition(float(n / 1000), 0);
    canvas.drawText(QStringLiteral("0"));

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
