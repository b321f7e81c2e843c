#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

// The drawing operations the protocol chart uses, in user coordinates of single precision.
class ChartCanvas
{
public:
    virtual ~ChartCanvas() = default;

    // Lays the user rectangle (left, top)-(right, bottom) over the whole drawing area.
    virtual void setScale(float left, float top, float right, float bottom) = 0;
    // A line in the foreground colour.
    virtual void drawLine(float x1, float y1, float x2, float y2) = 0;
    // One-pixel lines in `colour` from each point to the next, as if each segment were drawn on
    // its own (no joins between them, as a polyline would make); a canvas may reach those pixels
    // in any faster way. Fewer than two points draw nothing.
    virtual void drawSegmentsThrough(const std::vector<QPointF> &userPoints,
                                     const QColor &colour) = 0;
    virtual void setPixel(float x, float y, const QColor &colour) = 0;
    virtual void setCurrentPosition(float x, float y) = 0;
    // Text in the foreground colour with its top-left corner at the current position, turned
    // anticlockwise about that corner by `degrees` (90 reads upwards, as a y axis's title).
    virtual void drawText(const QString &text, float degrees) = 0;

protected:
    ChartCanvas() = default;
    ChartCanvas(const ChartCanvas &) = default;
    ChartCanvas &operator=(const ChartCanvas &) = default;
};
