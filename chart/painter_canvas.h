#pragma once

#include "chart/chart_canvas.h"
#include "chart/user_scale.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QSizeF>

class QPainter;

// Draws the chart through any painter (a vector image, a printer) over an area of the given size
// starting at the painter's origin, with the same scale and one-pixel lines as the screen surface.
class PainterCanvas : public ChartCanvas
{
public:
    PainterCanvas(QPainter &painter, QSizeF area, const QColor &foreground);

    void setScale(float left, float top, float right, float bottom) override;
    void drawLine(float x1, float y1, float x2, float y2) override;
    void drawSegmentsThrough(const std::vector<QPointF> &userPoints, const QColor &colour) override;
    void setPixel(float x, float y, const QColor &colour) override;
    void setCurrentPosition(float x, float y) override;
    void drawText(const QString &text) override;

private:
    void drawLines(const QList<QLineF> &lines, const QColor &colour);
    QLineF pixelLine(QPointF from, QPointF to) const;

    QPainter &m_painter;
    QSizeF m_area;
    QColor m_foreground;
    UserScale m_scale;
    float m_currentX = 0;
    float m_currentY = 0;
};
