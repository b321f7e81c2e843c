/*
 * Maps chart points to the painter's coordinates and draws them with a QPainter that the caller
 * owns and must keep alive as long as the canvas. Both line operations end in drawLines, which
 * drops segments with an end that is not finite and passes on the rest in one call. Pens are set
 * before each use, so no operation relies on the colour left by another.
 */
#include "chart/painter_canvas.h"

#include <QPainter>
#include <cmath>

PainterCanvas::PainterCanvas(QPainter &painter, QSizeF area, const QColor &foreground)
    : m_painter(painter)
    , m_area(area)
    , m_foreground(foreground)
    , m_scale(0, 0, float(area.width()), float(area.height()), area)
{
    // The chart's axes run past its scale, to 1.2 n where the scale ends at 1.1 n; the clip cuts
    // them at the area's edge.
    m_painter.setClipRect(QRectF(QPointF(0, 0), area));
}

void PainterCanvas::setScale(float left, float top, float right, float bottom)
{
    m_scale = UserScale(left, top, right, bottom, m_area);
}

QLineF PainterCanvas::pixelLine(QPointF from, QPointF to) const
{
    return {m_scale.toPixels(float(from.x()), float(from.y())),
            m_scale.toPixels(float(to.x()), float(to.y()))};
}

void PainterCanvas::drawLines(const QList<QLineF> &lines, const QColor &colour)
{
    QList<QLineF> drawable;
    drawable.reserve(lines.size());
    for (const QLineF &line : lines) {
        // A point that maps nowhere is left out, as on the screen.
        if (isFinite(line.p1()) && isFinite(line.p2())) {
            drawable.append(line);
        }
    }
    // Width 0 makes the pen cosmetic: one pixel wide under any transform of the painter.
    m_painter.setPen(QPen(colour, 0));
    m_painter.drawLines(drawable);
}

void PainterCanvas::drawLine(float x1, float y1, float x2, float y2)
{
    drawLines({pixelLine({x1, y1}, {x2, y2})}, m_foreground);
}

void PainterCanvas::drawSegmentsThrough(const std::vector<QPointF> &userPoints,
                                        const QColor &colour)
{
    QList<QLineF> lines;
    for (std::size_t i = 1; i < userPoints.size(); ++i) {
        // Separate lines rather than a polyline, so no joins are drawn.
        lines.append(pixelLine(userPoints[i - 1], userPoints[i]));
    }
    drawLines(lines, colour);
}

void PainterCanvas::setPixel(float x, float y, const QColor &colour)
{
    const QPointF at = m_scale.toPixels(x, y);
    if (!isFinite(at)) {
        return;
    }
    // The same pixel the screen surface sets: the one whose index is the nearest whole number.
    const QPointF pixel(std::round(at.x()), std::round(at.y()));
    // A position of 10.6 fills the square from 11 to 12.
    m_painter.fillRect(QRectF(pixel, QSizeF(1, 1)), colour);
}

void PainterCanvas::setCurrentPosition(float x, float y)
{
    m_currentX = x;
    m_currentY = y;
}

void PainterCanvas::drawText(const QString &text)
{
    const QPointF topLeft = m_scale.toPixels(m_currentX, m_currentY);
    if (!isFinite(topLeft)) {
        return;
    }
    m_painter.setPen(QPen(m_foreground, 0));
    m_painter.drawText(topLeft + QPointF(0, m_painter.fontMetrics().ascent()), text);
}
