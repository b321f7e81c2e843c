/*
 * Derives pixels per unit from the rectangle's corners, then maps points by their offset from the
 * top-left corner.
 */
#include "chart/user_scale.h"

UserScale::UserScale(float left, float top, float right, float bottom, QSizeF pixels)
    : m_left(left)
    , m_top(top)
    , m_pixelsPerUnitX(pixels.width() / (double(right) - double(left)))
    , m_pixelsPerUnitY(pixels.height() / (double(bottom) - double(top)))
{}

QPointF UserScale::toPixels(float x, float y) const
{
    // With top 12 and bottom -12 over 240 pixels, y = 0 gives -12 * -10 = 120.
    return {(x - m_left) * m_pixelsPerUnitX, (y - m_top) * m_pixelsPerUnitY};
}
