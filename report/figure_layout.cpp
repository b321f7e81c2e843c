#include "report/figure_layout.h"

#include "chart/polyline_reduction.h"
#include "protocol/message_catalogue.h"
#include "protocol/number_writing.h"
#include "report/figure_options.h"
#include "report/song_faces.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <functional>

namespace report {
namespace {

const QColor kInk(0, 0, 0);
const QColor kGrid(217, 217, 217);
const QColor kZeroLine(128, 128, 128);
const QColor kCurve(192, 0, 0);

// The Song faces, which hold Chinese; English texts take a plain sans face first.
QFont figureFont(protocol::Language language, double points)
{
    QStringList families = songFaces();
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

// A font of the figure and its measures on the device.
struct Face {
    QFont font;
    QFontMetricsF metrics;
};

Face faceOf(protocol::Language language, double points, const QPaintDevice &device)
{
    const QFont font = figureFont(language, points);
    return {font, QFontMetricsF(font, &device)};
}

// The device's units, the figure's faces and the measures of its texts.
class Layout
{
public:
    Layout(const QRectF &area, const QPaintDevice &device, protocol::Language language)
        : m_unitsPerMm(device.logicalDpiX() / kMillimetresPerInch)
        , m_body(faceOf(language, bodyPoints(area, m_unitsPerMm), device))
        , m_level(faceOf(language, bodyPoints(area, m_unitsPerMm) - 1, device))
    {}

    double mm(double millimetres) const { return millimetres * m_unitsPerMm; }
    const Face &body() const { return m_body; }
    const Face &level() const { return m_level; }
    double width(const QString &text) const { return m_body.metrics.horizontalAdvance(text); }

    void text(FigureScene &scene, const QString &words, QPointF start, const Face &face,
              double degrees = 0) const
    {
        const QRectF box(start.x(), start.y() - face.metrics.ascent(),
                         face.metrics.horizontalAdvance(words), face.metrics.height());
        scene.texts.push_back({words, start, degrees, face.font, box});
    }

private:
    // 8 points at the default size, down to 6 at the smallest and up to 9.
    static double bodyPoints(const QRectF &area, double unitsPerMm)
    {
        const double side = std::min(area.width(), area.height()) / unitsPerMm;
        return std::clamp(side / 10, 6.0, 9.0);
    }

    double m_unitsPerMm;
    Face m_body;
    Face m_level;
};

// Where the axes lie and what they are ticked with, and the mapping of the data into the plot.
struct Axes {
    Range xs;
    Range ys;
    Ticks xTicks;
    Ticks yTicks;
    QRectF plot;

    double toX(double x) const
    {
        return plot.left() + (x - xs.low) * plot.width() / (xs.high - xs.low);
    }
    double toY(double y) const
    {
        return plot.bottom() - (y - ys.low) * plot.height() / (ys.high - ys.low);
    }
};

// The spaces around the plot, from the area's edge inwards.
struct Spacing {
    double pad;  // at the area's edges
    double tick; // a tick's length, outwards
    double gap;  // between a tick and its label, a label and a title
    double line; // a text's height
};

Axes placeAxes(const QRectF &area, const Layout &layout, const Spacing &space,
               const ReportFigureData &data)
{
    // Room above the highest peak for its level, where levels are written.
    const double margin = data.levels.empty() ? 0.08 : 0.16;
    Axes axes{dataRange(data.x, 0), dataRange(data.y, margin), {}, {}, {}};
    // The plot's height is known from the texts' heights alone; its width waits for the widest
    // amplitude label.
    const double top = area.top() + space.pad + space.line / 2;
    const double bottom = area.bottom() - space.pad - 2 * space.line - 2 * space.gap - space.tick;
    const double height = std::max(bottom - top, layout.mm(5));
    axes.yTicks =
        chooseTicks(axes.ys.low, axes.ys.high, height / (axes.ys.high - axes.ys.low),
                    space.line / 2, layout.mm(7), [&](const QString &) { return space.line; });
    double widestY = 0;
    for (const QString &label : axes.yTicks.labels) {
        widestY = std::max(widestY, layout.width(label));
    }
    const double left = area.left() + space.pad + space.line + 2 * space.gap + widestY + space.tick;
    // The last label may stand out past the plot's right edge by half its width.
    const double right = area.right() - space.pad -
                         layout.width(tickLabel(axes.xs.high, axes.xs.high >= 100 ? 0 : 2)) / 2;
    const double width = std::max(right - left, layout.mm(5));
    axes.xTicks =
        chooseTicks(axes.xs.low, axes.xs.high, width / (axes.xs.high - axes.xs.low), layout.mm(2),
                    layout.mm(12), [&](const QString &label) { return layout.width(label); });
    axes.plot = QRectF(left, top, width, height);
    return axes;
}

// The grid, the zero line, the frame and its ticks with their labels.
void drawAxes(FigureScene &scene, const Layout &layout, const Spacing &space, const Axes &axes)
{
    const QRectF &plot = axes.plot;
    const SvgStroke grid{kGrid, layout.mm(0.15)};
    const SvgStroke ink{kInk, layout.mm(0.25)};
    for (const double x : axes.xTicks.values) {
        scene.lines.push_back({{axes.toX(x), plot.top(), axes.toX(x), plot.bottom()}, grid});
    }
    for (const double y : axes.yTicks.values) {
        scene.lines.push_back({{plot.left(), axes.toY(y), plot.right(), axes.toY(y)}, grid});
    }
    scene.lines.push_back(
        {{plot.left(), axes.toY(0), plot.right(), axes.toY(0)}, {kZeroLine, layout.mm(0.25)}});
    scene.lines.push_back({{plot.topLeft(), plot.topRight()}, ink});
    scene.lines.push_back({{plot.topRight(), plot.bottomRight()}, ink});
    scene.lines.push_back({{plot.bottomRight(), plot.bottomLeft()}, ink});
    scene.lines.push_back({{plot.bottomLeft(), plot.topLeft()}, ink});

    const double ascent = layout.body().metrics.ascent();
    for (std::size_t i = 0; i < axes.xTicks.values.size(); ++i) {
        const double x = axes.toX(axes.xTicks.values[i]);
        scene.lines.push_back({{x, plot.bottom(), x, plot.bottom() + space.tick}, ink});
        const QString &label = axes.xTicks.labels[i];
        layout.text(scene, label,
                    {x - layout.width(label) / 2, plot.bottom() + space.tick + space.gap + ascent},
                    layout.body());
    }
    for (std::size_t i = 0; i < axes.yTicks.values.size(); ++i) {
        const double y = axes.toY(axes.yTicks.values[i]);
        scene.lines.push_back({{plot.left() - space.tick, y, plot.left(), y}, ink});
        const QString &label = axes.yTicks.labels[i];
        layout.text(scene, label,
                    {plot.left() - space.tick - space.gap - layout.width(label),
                     y - space.line / 2 + ascent},
                    layout.body());
    }
}

void writeTitles(FigureScene &scene, const QRectF &area, const Layout &layout, const Spacing &space,
                 const QRectF &plot, const ReportFigureData &data, protocol::Language language)
{
    using protocol::Message;
    const Message x = data.axis == FigureAxis::Cycle ? Message::CycleAxis
                      : data.timeInSeconds           ? Message::SecondsAxis
                                                     : Message::PointAxis;
    const QString xTitle = axisTitle(x, {}, language);
    const QString yTitle = axisTitle(Message::AmplitudeAxis, data.unit, language);
    const QFontMetricsF &measure = layout.body().metrics;
    layout.text(scene, xTitle,
                {plot.center().x() - layout.width(xTitle) / 2,
                 area.bottom() - space.pad - measure.descent()},
                layout.body());
    // Turned to read upwards, its baseline to the right of the area's edge.
    layout.text(
        scene, yTitle,
        {area.left() + space.pad + measure.ascent(), plot.center().y() + layout.width(yTitle) / 2},
        layout.body(), 90);
}

// Each level beside its first peak: above and to the right of a positive one, below a negative
// one, centred on it where the right would leave the plot, and moved further out from the curve
// where it would overlap an earlier level's, as long as the plot has room.
void writeLevels(FigureScene &scene, const Layout &layout, const Spacing &space, const Axes &axes,
                 const std::vector<FigureLevel> &levels)
{
    const QRectF &plot = axes.plot;
    const QFontMetricsF &measure = layout.level().metrics;
    std::vector<QRectF> placed;
    for (const FigureLevel &level : levels) {
        const QString words = QString::fromStdString(level.text);
        const QPointF peak(axes.toX(level.x), axes.toY(level.y));
        const bool above = level.y >= 0;
        QRectF box(0, 0, measure.horizontalAdvance(words), measure.height());
        box.moveLeft(peak.x() + space.gap + box.width() <= plot.right()
                         ? peak.x() + space.gap
                         : std::min(peak.x() - box.width() / 2, plot.right() - box.width()));
        if (above) {
            box.moveBottom(std::max(peak.y() - space.gap, plot.top() + box.height()));
        } else {
            box.moveTop(std::min(peak.y() + space.gap, plot.bottom() - box.height()));
        }
        const QRectF beside = box;
        for (auto other = placed.begin(); other != placed.end();) {
            if (!box.intersects(*other)) {
                ++other;
                continue;
            }
            if (above) {
                box.moveBottom(other->top());
            } else {
                box.moveTop(other->bottom());
            }
            other = placed.begin(); // looked over again from the first, as it has moved
        }
        if (!plot.contains(box)) {
            box = beside;
        }
        placed.push_back(box);
        layout.text(scene, words, {box.left(), box.top() + measure.ascent()}, layout.level());
    }
}

} // namespace

FigureScene layoutFigure(const QRectF &area, const QPaintDevice &device,
                         const ReportFigureData &data, protocol::Language language)
{
    const Layout layout(area, device, language);
    const Spacing space{layout.mm(1), layout.mm(1.2), layout.mm(0.8),
                        layout.body().metrics.height()};
    const Axes axes = placeAxes(area, layout, space, data);

    FigureScene scene;
    scene.plot = axes.plot;
    drawAxes(scene, layout, space, axes);
    writeTitles(scene, area, layout, space, axes.plot, data, language);

    std::vector<QPointF> positions;
    positions.reserve(data.x.size());
    for (std::size_t i = 0; i < data.x.size() && i < data.y.size(); ++i) {
        positions.emplace_back(axes.toX(data.x[i]), axes.toY(data.y[i]));
    }
    scene.curve = reducedPolylines(positions);
    scene.curveStroke = {kCurve, layout.mm(0.35)};

    writeLevels(scene, layout, space, axes, data.levels);
    return scene;
}

} // namespace report
