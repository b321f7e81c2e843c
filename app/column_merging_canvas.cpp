/*
 * Holds back at most one run of coloured segments and hands it on as a single line once something
 * ends it. A segment that continues the run within its pixel column only widens the span; any
 * other line, a text or a new scale first sends the run out through finish(), so lines and texts
 * reach the target in the order they came. The caller must call finish() after its last segment,
 * as nothing else draws a run still held then.
 */
#include "column_merging_canvas.h"

#include <algorithm>
#include <cmath>

ColumnMergingCanvas::ColumnMergingCanvas(ChartCanvas &target, QSizeF pixels)
    : m_target(target)
    , m_pixels(pixels)
    , m_scale(0, 0, float(pixels.width()), float(pixels.height()), pixels)
{}

void ColumnMergingCanvas::setScale(float left, float top, float right, float bottom)
{
    // The held run is in units of the old scale, so it has to reach the target before the scale
    // changes.
    finish();
    m_scale = UserScale(left, top, right, bottom, m_pixels);
    m_target.setScale(left, top, right, bottom);
}

void ColumnMergingCanvas::drawLine(float x1, float y1, float x2, float y2)
{
    finish();
    m_target.drawLine(x1, y1, x2, y2);
}

void ColumnMergingCanvas::drawLine(float x1, float y1, float x2, float y2, const QColor &colour)
{
    const bool joined = m_holding && colour == m_colour && x1 == m_endX && y1 == m_endY;
    const std::optional<long> to = column(x2, y2);
    if (joined && to == m_column) {
        ++m_segments;
        m_endX = x2;
        m_endY = y2;
        m_lowest = std::min(m_lowest, y2);
        m_highest = std::max(m_highest, y2);
        return;
    }
    const std::optional<long> from = joined ? m_column : column(x1, y1);
    finish();
    // Two ends without a column compare equal, so the test of `from` alone is what keeps them from
    // being held.
    if (!from || from != to) {
        m_target.drawLine(x1, y1, x2, y2, colour);
        return;
    }
    m_holding = true;
    m_column = *from;
    m_colour = colour;
    m_first = {x1, y1, x2, y2};
    m_segments = 1;
    m_endX = x2;
    m_endY = y2;
    m_lowest = std::min(y1, y2);
    m_highest = std::max(y1, y2);
}

void ColumnMergingCanvas::setPixel(float x, float y, const QColor &colour)
{
    if (!m_holding) {
        m_target.setPixel(x, y, colour);
        return;
    }
    // The chart sets its start pixel after every segment; once after the run is enough.
    const bool repeated = !m_pixelsHeld.isEmpty() && m_pixelsHeld.last().x == x &&
                          m_pixelsHeld.last().y == y && m_pixelsHeld.last().colour == colour;
    if (!repeated) {
        m_pixelsHeld.append({x, y, colour});
    }
}

void ColumnMergingCanvas::setCurrentPosition(float x, float y)
{
    m_target.setCurrentPosition(x, y);
}

void ColumnMergingCanvas::drawText(const QString &text)
{
    finish();
    m_target.drawText(text);
}

void ColumnMergingCanvas::finish()
{
    if (!m_holding) {
        return;
    }
    m_holding = false;
    // A lone segment keeps its slant; two joined ones going from y 1 to 5 and back to 3 become one
    // line from 1 to 5.
    if (m_segments == 1) {
        m_target.drawLine(m_first.x1, m_first.y1, m_first.x2, m_first.y2, m_colour);
    } else {
        m_target.drawLine(m_first.x1, m_lowest, m_first.x1, m_highest, m_colour);
    }
    for (const HeldPixel &pixel : m_pixelsHeld) {
        m_target.setPixel(pixel.x, pixel.y, pixel.colour);
    }
    m_pixelsHeld.clear();
}

std::optional<long> ColumnMergingCanvas::column(float x, float y) const
{
    const QPointF at = m_scale.toPixels(x, y);
    if (!isFinite(at)) {
        return std::nullopt;
    }
    // Floor rather than a plain cast: -0.5 belongs to column -1, while truncation would put it in
    // column 0 together with 0.5.
    return std::lround(std::floor(at.x()));
}
