/*
 * Passes scale, position and drawing calls with their arguments unchanged to the canvas given at
 * construction, and keeps no drawing state of its own.
 */
#pragma once

#include "chart/chart_canvas.h"

// Hands every call on to another canvas; a test's canvas changes only the call it is about.
class ForwardingCanvas : public ChartCanvas
{
public:
    explicit ForwardingCanvas(ChartCanvas &canvas)
        : m_canvas(canvas)
    {}

    void setScale(float left, float top, float right, float bottom) override
    {
        m_canvas.setScale(left, top, right, bottom);
    }
    void drawLine(float x1, float y1, float x2, float y2) override
    {
        m_canvas.drawLine(x1, y1, x2, y2);
    }
    void drawSegmentsThrough(const std::vector<QPointF> &userPoints, const QColor &colour) override
    {
        m_canvas.drawSegmentsThrough(userPoints, colour);
    }
    void setPixel(float x, float y, const QColor &colour) override
    {
        m_canvas.setPixel(x, y, colour);
    }
    void setCurrentPosition(float x, float y) override { m_canvas.setCurrentPosition(x, y); }
    void drawText(const QString &text, float degrees) override { m_canvas.drawText(text, degrees); }

private:
    // Held by reference and not owned: the canvas must outlive this object, which for the same
    // reason cannot be assigned to another canvas later.
    ChartCanvas &m_canvas;
};
