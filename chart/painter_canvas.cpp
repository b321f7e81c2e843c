#include "painter_canvas.h"

#include <QPainter>
#include <cmath>

PainterCanvas::PainterCanvas(QPainter &painter, QSizeF area, const QColor &foreground)
    : m_painter(painter)
    , m_area(area)
    , m_foreground(foreground)
    , m_scale(0, 0, float(area.width()), float(area.height()), area)
{
    m_painter.setClipRect(QRectF(QPointF(0, 0), area));
}

void PainterCanvas::setScale(float left, float top, float right, float bottom)
{
    m_scale = UserScale(left, top, right, bottom, m_area);
}

void PainterCanvas::drawLine(float x1, float y1, float x2, float y2)
{
    drawLine(x1, y1, x2, y2, m_foreground);
}

void PainterCanvas::drawLine(float x1, float y1, float x2, float y2, const QColor &colour)
{
    const QPointF from = m_scale.toPixels(x1, y1);
    const QPointF to = m_scale.toPixels(x2, y2);
    if (!isFinite(from) || !isFinite(to)) {
        return;
    }
    m_painter.setPen(QPen(colour, 0));
    m_painter.drawLine(from, to);
}

void PainterCanvas::setPixel(float x, float y, const QColor &colour)
{
    const QPointF at = m_scale.toPixels(x, y);
    if (!isFinite(at)) {
        return;
    }
    // The same pixel the screen surface sets: the one whose index is the nearest whole number.
    const QPointF pixel(std::round(at.x()), std::round(at.y()));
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
