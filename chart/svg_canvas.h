#pragma once

#include "chart/chart_canvas.h"
#include "chart/user_scale.h"

#include <QFont>

class SvgWriter;

// Draws the chart into an SVG document over an area of the given size at its origin, where the
// screen surface shows it. The surface sets the pixel whose index is nearest a position, and that
// pixel's square spans from its index to the next one; so lines and segments move half a unit
// right and down, where one unit wide they cover most of the pixels the surface sets, and a pixel
// set is its square. A run of segments is one polyline with bevelled joins, so that sharp corners
// carry no spikes. Text is placed as on the surface, from the font's ascent, without the move: the
// surface draws text at its position, not at a pixel.
class SvgCanvas : public ChartCanvas
{
public:
    SvgCanvas(SvgWriter &svg, QSizeF area, const QColor &foreground, const QFont &font);

    void setScale(float left, float top, float right, float bottom) override;
    void drawLine(float x1, float y1, float x2, float y2) override;
    void drawSegmentsThrough(const std::vector<QPointF> &userPoints, const QColor &colour) override;
    void setPixel(float x, float y, const QColor &colour) override;
    void setCurrentPosition(float x, float y) override;
    void drawText(const QString &text, float degrees) override;

private:
    // A point's position moved into the pixel the surface sets for it.
    QPointF pixelCentre(float x, float y) const;

    SvgWriter &m_svg;
    QSizeF m_area;
    QColor m_foreground;
    QFont m_font;
    UserScale m_scale;
    float m_currentX = 0;
    float m_currentY = 0;
};
