#include "report/figure_layout.h"

#include "chart/polyline_reduction.h"
#include "protocol/message_catalogue.h"
#include "protocol/number_writing.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace report {
namespace {

constexpr double kMillimetresPerInch = 25.4;

const QColor kInk(0, 0, 0);
const QColor kGrid(217, 217, 217);
const QColor kZeroLine(128, 128, 128);
const QColor kCurve(192, 0, 0);

// A face that holds Chinese and embeds in a PDF: SimSun where Windows has it, else the Song or
// other CJK face the set-up scripts install. English texts take a plain sans face first.
QFont figureFont(protocol::Language language, double points)
{
    QStringList families{QStringLiteral("SimSun"), QStringLiteral("AR PL SungtiL GB"),
                         QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                         QStringLiteral("Noto Sans CJK SC")};
    if (language == protocol::Language::English) {
        families.prepend(QStringLiteral("DejaVu Sans"));
        families.prepend(QStringLiteral("Liberation Sans"));
        families.prepend(QStringLiteral("Arial"));
    }
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

// Ticks at multiples of one step, each labelled with the step's decimals.
struct Ticks {
    std::vector<double> values;
    std::vector<QString> labels;
};

QString tickLabel(double value, int decimals)
{
    return QString::fromStdString(protocol::writeDecimals(value, decimals));
}

// The finest step of 1, 2 or 5 x 10^k over [low, high] at `unitsPerValue` device units a unit
// whose labels, `extent` long along the axis, keep `gap` between neighbours, with ticks at least
// `spacing` apart; on an axis too short for that spacing, the coarsest step whose labels keep
// apart and that still gives two ticks.
Ticks chooseTicks(double low, double high, double unitsPerValue, double gap, double spacing,
                  const std::function<double(const QString &)> &extent)
{
    Ticks coarsestApart;
    for (int exponent = int(std::floor(std::log10(high - low))) - 3;; ++exponent) {
        for (const int multiple : {1, 2, 5}) {
            const double step = multiple * std::pow(10.0, exponent);
            if (step * unitsPerValue <= gap) {
                continue; // no label fits
            }
            const int decimals = std::clamp(-exponent, 0, 9);
            Ticks ticks;
            double widest = 0;
            for (double k = std::ceil(low / step - 1e-9); k * step <= high + step * 1e-9; ++k) {
                ticks.values.push_back(k * step);
                ticks.labels.push_back(tickLabel(k * step, decimals));
                widest = std::max(widest, extent(ticks.labels.back()));
            }
            if (ticks.values.size() < 2) {
                return coarsestApart.values.empty() ? ticks : coarsestApart;
            }
            if (widest + gap <= step * unitsPerValue) {
                if (step * unitsPerValue >= spacing) {
                    return ticks;
                }
                coarsestApart = std::move(ticks);
            }
        }
    }
}

// The range an axis shows: the data's, with 0, never empty.
struct Range {
    double low;
    double high;
};

Range dataRange(const std::vector<float> &values, double margin)
{
    double low = 0;
    double high = 0;
    for (const float value : values) {
        if (std::isfinite(value)) {
            low = std::min(low, double(value));
            high = std::max(high, double(value));
        }
    }
    if (high - low <= 0) {
        return {low, low + 1};
    }
    const double pad = (high - low) * margin;
    return {low < 0 ? low - pad : low, high > 0 ? high + pad : high};
}

// "幅值 (mm)" and "Amplitude (mm)" alike: the unit in brackets after the words.
QString axisTitle(protocol::Message title, const std::string &unit, protocol::Language language)
{
    std::string words(protocol::messageText(title, language));
    if (!unit.empty()) {
        words += " (" + unit + ")";
    }
    return QString::fromStdString(words);
}

class Layout
{
public:
    Layout(const QRectF &area, const QPaintDevice &device, protocol::Language language)
        : m_area(area)
        , m_device(device)
        , m_unitsPerMm(device.logicalDpiX() / kMillimetresPerInch)
    {
        const double side = std::min(area.width(), area.height()) / m_unitsPerMm;
        const double points = std::clamp(side / 10, 6.0, 9.0);
        m_font = figureFont(language, points);
        m_levelFont = figureFont(language, points - 1);
    }

    double mm(double millimetres) const { return millimetres * m_unitsPerMm; }
    QFontMetricsF metrics(const QFont &font) const
    {
        return QFontMetricsF(font, const_cast<QPaintDevice *>(&m_device));
    }
    double width(const QString &text) const { return metrics(m_font).horizontalAdvance(text); }
    double lineHeight() const { return metrics(m_font).height(); }

    void text(FigureScene &scene, const QString &words, QPointF start, const QFont &font,
              double degrees = 0) const
    {
        const QFontMetricsF measure = metrics(font);
        const QRectF box(start.x(), start.y() - measure.ascent(), measure.horizontalAdvance(words),
                         measure.height());
        scene.texts.push_back({words, start, degrees, font, box});
    }

    const QRectF &area() const { return m_area; }
    const QFont &font() const { return m_font; }
    const QFont &levelFont() const { return m_levelFont; }

private:
    QRectF m_area;
    const QPaintDevice &m_device;
    double m_unitsPerMm;
    QFont m_font;
    QFont m_levelFont;
};

} // namespace

FigureScene layoutFigure(const QRectF &area, const QPaintDevice &device,
                         const ReportFigureData &data, protocol::Language language)
{
    using protocol::Message;
    const Layout layout(area, device, language);
    const QFontMetricsF measure = layout.metrics(layout.font());
    const double pad = layout.mm(1);
    const double tick = layout.mm(1.2);
    const double gap = layout.mm(0.8);
    const double line = measure.height();

    const Range xs = dataRange(data.x, 0);
    const Range ys = dataRange(data.y, 0.08);
    const QString xTitle =
        data.axis == FigureAxis::Cycle
            ? QString::fromStdString(
                  std::string(protocol::messageText(Message::CycleAxis, language)))
            : QString::fromStdString(std::string(protocol::messageText(
                  data.timeInSeconds ? Message::SecondsAxis : Message::PointAxis, language)));
    const QString yTitle = axisTitle(Message::AmplitudeAxis, data.unit, language);

    // The plot's height is known from the texts' heights alone; its width waits for the widest
    // amplitude label.
    const double top = area.top() + pad + line / 2;
    const double bottom = area.bottom() - pad - line - gap - line - gap - tick;
    const double plotHeight = std::max(bottom - top, layout.mm(5));
    const Ticks yTicks = chooseTicks(ys.low, ys.high, plotHeight / (ys.high - ys.low), line / 2,
                                     layout.mm(7), [&](const QString &) { return line; });
    double widestY = 0;
    for (const QString &label : yTicks.labels) {
        widestY = std::max(widestY, layout.width(label));
    }
    const double left = area.left() + pad + line + gap + widestY + gap + tick;
    // The last label may stand out past the plot's right edge by half its width.
    const double right =
        area.right() - pad - layout.width(tickLabel(xs.high, xs.high >= 100 ? 0 : 2)) / 2;
    const double plotWidth = std::max(right - left, layout.mm(5));
    const Ticks xTicks =
        chooseTicks(xs.low, xs.high, plotWidth / (xs.high - xs.low), layout.mm(2), layout.mm(12),
                    [&](const QString &label) { return layout.width(label); });

    FigureScene scene;
    scene.plot = QRectF(left, top, plotWidth, plotHeight);
    const QRectF &plot = scene.plot;
    const auto toX = [&](double x) {
        return plot.left() + (x - xs.low) * plot.width() / (xs.high - xs.low);
    };
    const auto toY = [&](double y) {
        return plot.bottom() - (y - ys.low) * plot.height() / (ys.high - ys.low);
    };

    const FigureStroke grid{kGrid, layout.mm(0.15)};
    const FigureStroke ink{kInk, layout.mm(0.25)};
    for (const double x : xTicks.values) {
        scene.lines.push_back({{toX(x), plot.top(), toX(x), plot.bottom()}, grid});
    }
    for (const double y : yTicks.values) {
        scene.lines.push_back({{plot.left(), toY(y), plot.right(), toY(y)}, grid});
    }
    scene.lines.push_back(
        {{plot.left(), toY(0), plot.right(), toY(0)}, {kZeroLine, layout.mm(0.25)}});
    scene.lines.push_back({{plot.topLeft(), plot.topRight()}, ink});
    scene.lines.push_back({{plot.topRight(), plot.bottomRight()}, ink});
    scene.lines.push_back({{plot.bottomRight(), plot.bottomLeft()}, ink});
    scene.lines.push_back({{plot.bottomLeft(), plot.topLeft()}, ink});

    for (std::size_t i = 0; i < xTicks.values.size(); ++i) {
        const double x = toX(xTicks.values[i]);
        scene.lines.push_back({{x, plot.bottom(), x, plot.bottom() + tick}, ink});
        const QString &label = xTicks.labels[i];
        layout.text(scene, label,
                    {x - layout.width(label) / 2, plot.bottom() + tick + gap + measure.ascent()},
                    layout.font());
    }
    for (std::size_t i = 0; i < yTicks.values.size(); ++i) {
        const double y = toY(yTicks.values[i]);
        scene.lines.push_back({{plot.left() - tick, y, plot.left(), y}, ink});
        const QString &label = yTicks.labels[i];
        layout.text(
            scene, label,
            {plot.left() - tick - gap - layout.width(label), y - line / 2 + measure.ascent()},
            layout.font());
    }
    layout.text(
        scene, xTitle,
        {plot.center().x() - layout.width(xTitle) / 2, area.bottom() - pad - measure.descent()},
        layout.font());
    // Turned to read upwards, its baseline to the right of the area's edge.
    layout.text(
        scene, yTitle,
        {area.left() + pad + measure.ascent(), plot.center().y() + layout.width(yTitle) / 2},
        layout.font(), 90);

    std::vector<QPointF> positions;
    positions.reserve(data.x.size());
    for (std::size_t i = 0; i < data.x.size() && i < data.y.size(); ++i) {
        positions.emplace_back(toX(data.x[i]), toY(data.y[i]));
    }
    scene.curve = reducedPolylines(positions);
    scene.curveStroke = {kCurve, layout.mm(0.35)};

    const QFontMetricsF levelMeasure = layout.metrics(layout.levelFont());
    for (const FigureLevel &level : data.levels) {
        const QString words = QString::fromStdString(level.text);
        const double width = levelMeasure.horizontalAdvance(words);
        const double x = std::min(toX(level.x) + gap, plot.right() - width - gap);
        const double y = level.y >= 0 ? toY(level.y) - gap - levelMeasure.descent()
                                      : toY(level.y) + gap + levelMeasure.ascent();
        layout.text(scene, words,
                    {x, std::clamp(y, plot.top() + levelMeasure.ascent(),
                                   plot.bottom() - levelMeasure.descent())},
                    layout.levelFont());
    }
    return scene;
}

} // namespace report
