#pragma once

#include <QPointF>
#include <QSizeF>
#include <cmath>

// A user coordinate rectangle laid over an area of pixels: (left, top) maps to the area's top-left
// corner and (right, bottom) to its bottom-right corner, so top > bottom makes y point up.
class UserScale
{
public:
    UserScale() = default;
    UserScale(float left, float top, float right, float bottom, QSizeF pixels);

    // The pixel position of a user point; not finite where the scale or the point is not.
    QPointF toPixels(float x, float y) const;

private:
    double m_left = 0;
    double m_top = 0;
    double m_pixelsPerUnitX = 1;
    double m_pixelsPerUnitY = 1;
};

inline bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}
