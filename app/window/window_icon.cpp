/*
 * Draws the icon with painter calls on a grid of 32 units and collects it as pixmaps at four
 * sizes. Each size is painted anew, so lines are not blurred by scaling a finished image.
 */
#include "app/window/window_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace {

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
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addPixmap(iconPixmap(size));
    }
    return icon;
}

void paintWindowIcon(QPainter &painter, qreal side)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are in 32nds of the side: at side 64 one unit is two pixels.
    painter.scale(side / 32.0, side / 32.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 245));
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.drawLine(QPointF(4, 16), QPointF(29, 16));
    painter.drawLine(QPointF(5, 4), QPointF(5, 28));
    // Peaks growing in equal steps, each returning through zero.
    QPolygonF curve;
    curve << QPointF(5, 16);
    for (int level = 1; level <= 3; ++level) {
        // Each cycle is 8 units wide and 3.5 higher than the last. Level 1 starts at x = 5 and
        // goes through (7, 12.5), (9, 16) and (11, 19.5) to (13, 16); level 3 ends at (29, 16),
        // the end of the axis.
        const double x = 5 + (level - 1) * 8;
        const double height = 3.5 * level;
        curve << QPointF(x + 2, 16 - height) << QPointF(x + 4, 16) << QPointF(x + 6, 16 + height)
              << QPointF(x + 8, 16);
    }
    painter.setPen(QPen(QColor(220, 0, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(curve);
    painter.restore();
}
