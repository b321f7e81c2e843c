#include "protocol_chart.h"

#include "chart_canvas.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

const QColor kCurveColour(255, 0, 0);
const QColor kStartColour(255, 255, 0);

// The texts are plain decimal numbers, read without any locale.
float itemValue(const std::vector<std::string> &series, int row)
{
    const std::string &text = series[static_cast<std::size_t>(row)];
    float value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        value = text.starts_with('-') ? -std::numeric_limits<float>::infinity()
                                      : std::numeric_limits<float>::infinity();
    }
    return value;
}

} // namespace

void drawProtocolChart(ChartCanvas &canvas, const std::vector<std::string> &times,
                       const std::vector<std::string> &amplitudes, double finalAmplitude)
{
    const int rows = static_cast<int>(times.size());
    if (rows == 0) {
        return; // the scale would have no width
    }
    const double n = rows;
    const double a = finalAmplitude;
    canvas.setScale(float(-n / 100), float(1.2 * a), float(1.1 * n), float(-1.2 * a));
    canvas.drawLine(float(-1.2 * n), 0, float(1.2 * n), 0);
    canvas.drawLine(0, float(-1.5 * a), 0, float(1.5 * a));
    canvas.setCurrentPosition(float(n / 1000), 0);
    canvas.drawText(QStringLiteral("0"));

    const int points = std::min(rows, static_cast<int>(amplitudes.size()));
    if (points < 2) {
        return;
    }
    const float start = itemValue(amplitudes, 0);
    float x = itemValue(times, 0);
    float y = start;
    for (int row = 1; row < points; ++row) {
        const float nextX = itemValue(times, row);
        const float nextY = itemValue(amplitudes, row);
        canvas.drawLine(x, y, nextX, nextY, kCurveColour);
        // Set again after every segment, so the start stays on top wherever the line returns.
        canvas.setPixel(0, start, kStartColour);
        x = nextX;
        y = nextY;
    }
}
