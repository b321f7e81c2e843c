#include "app/window/window_icon.h"

#include "app/window/deferred_icon.h"
#include "chart/svg_writer.h"

#include <QPainter>
#include <QPixmap>
#include <vector>

namespace {

// The shapes in a square 32 units wide, painted and written alike.
constexpr int kSide = 32;
const QRectF kCard(1, 1, 30, 30);
constexpr qreal kCardRadius = 4;
const QColor kCardColour(250, 250, 245);
const QLineF kAxes[] = {{4, 16, 29, 16}, {5, 4, 5, 28}};
const SvgStroke kAxisPen{QColor(40, 40, 40), 1.5, StrokeEnds::Square};
const SvgStroke kCurvePen{QColor(220, 0, 0), 2, StrokeEnds::Round};

// Peaks growing in equal steps, each returning through zero.
std::vector<QPointF> curve()
{
    std::vector<QPointF> points{{5, 16}};
    for (int level = 1; level <= 3; ++level) {
        const double x = 5 + (level - 1) * 8;
        const double height = 3.5 * level;
        points.insert(points.end(),
                      {{x + 2, 16 - height}, {x + 4, 16}, {x + 6, 16 + height}, {x + 8, 16}});
    }
    return points;
}

QPixmap iconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintWindowIcon(painter, size);
    return pixmap;
}

} // namespace

QIcon makeWindowIcon()
{
    // Painted when the platform or the about box first asks for it, which some platforms do
    // only once the window is on screen and some never.
    return deferredIcon([] {
        QIcon icon;
        for (const int size : {16, 32, 48, 64}) {
            icon.addPixmap(iconPixmap(size));
        }
        return icon;
    });
}

void paintWindowIcon(QPainter &painter, qreal side)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / kSide, side / kSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCardColour);
    painter.drawRoundedRect(kCard, kCardRadius, kCardRadius);
    painter.setPen(penOf(kAxisPen));
    for (const QLineF &axis : kAxes) {
        painter.drawLine(axis);
    }
    const std::vector<QPointF> points = curve();
    painter.setPen(penOf(kCurvePen));
    painter.drawPolyline(points.data(), int(points.size()));
    painter.restore();
}

QByteArray windowIconSvg()
{
    // 72 pixels an inch: a square of 32 points.
    SvgWriter svg(QSize(kSide, kSide), 72, QStringLiteral("Tessarin"));
    svg.rectangle(kCard, kCardColour, kCardRadius);
    for (const QLineF &axis : kAxes) {
        svg.line(axis.p1(), axis.p2(), kAxisPen);
    }
    svg.polyline(curve(), kCurvePen);
    return svg.finish();
}
