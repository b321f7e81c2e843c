/*
 * Turns the chart's drawing calls, given in user coordinates, into elements of an SVG document.
 * Each call maps its points to pixels through the current scale, drops what has no finite position
 * and passes the rest to the SvgWriter. Scale and text position are state that later calls read,
 * so setScale must come before the drawing meant for it, and setCurrentPosition before drawText.
 */
#include "chart/svg_canvas.h"

#include "chart/svg_writer.h"

#include <QFontMetrics>
#include <cmath>

// Keeps a reference to the writer, which must outlive the canvas. The first scale maps the area
// onto itself, so until setScale is called one user unit is one pixel with y pointing down.
SvgCanvas::SvgCanvas(SvgWriter &svg, QSizeF area, const QColor &foreground, const QFont &font)
    : m_svg(svg)
    , m_area(area)
    , m_foreground(foreground)
    , m_font(font)
    , m_scale(0, 0, float(area.width()), float(area.height()), area)
{}

void SvgCanvas::setScale(float left, float top, float right, float bottom)
{
    // Built afresh from the fixed pixel area, so scales replace one another and do not add up.
    // Elements already written keep their places, since the writer was given pixels.
    m_scale = UserScale(left, top, right, bottom, m_area);
}

QPointF SvgCanvas::pixelCentre(float x, float y) const
{
    return m_scale.toPixels(x, y) + QPointF(0.5, 0.5);
}

void SvgCanvas::drawLine(float x1, float y1, float x2, float y2)
{
    const QPointF from = pixelCentre(x1, y1);
    const QPointF to = pixelCentre(x2, y2);
    // One end without a finite position drops the whole line, as "nan" or "inf" is no valid SVG
    // number.
    if (isFinite(from) && isFinite(to)) {
        m_svg.line(from, to, {m_foreground});
    }
}

void SvgCanvas::drawSegmentsThrough(const std::vector<QPointF> &userPoints, const QColor &colour)
{
    // A point that maps nowhere ends a run, as it leaves out both its segments on the screen.
    std::vector<QPointF> run;
    run.reserve(userPoints.size());
    for (const QPointF &point : userPoints) {
        const QPointF at = pixelCentre(float(point.x()), float(point.y()));
        if (isFinite(at)) {
            run.push_back(at);
        } else {
            // With five points of which the third maps nowhere, this writes points 1 and 2 as one
            // polyline and the call after the loop writes 4 and 5. Runs of no or one point may be
            // passed too, because the writer ignores them.
            m_svg.polyline(run, {colour});
            run.clear();
        }
    }
    m_svg.polyline(run, {colour});
}

void SvgCanvas::setPixel(float x, float y, const QColor &colour)
{
    const QPointF at = m_scale.toPixels(x, y);
    if (isFinite(at)) {
        // Rounds to the nearest index instead of using pixelCentre: x = 10.4 gives the square from
        // 10 to 11, whose middle is 10.5, while a line at the same x runs at 10.9.
        m_svg.rectangle({std::round(at.x()), std::round(at.y()), 1, 1}, colour);
    }
}

void SvgCanvas::setCurrentPosition(float x, float y)
{
    // Kept in user coordinates and mapped only in drawText, so a setScale in between moves the
    // text. Drawing text does not advance the position.
    m_currentX = x;
    m_currentY = y;
}

void SvgCanvas::drawText(const QString &text, float degrees)
{
    const QPointF topLeft = m_scale.toPixels(m_currentX, m_currentY);
    if (isFinite(topLeft)) {
        // The position is the text's top-left corner but SVG places text by its baseline: with an
        // ascent of 12, a corner at (30, 40) starts the baseline at (30, 52). The text still turns
        // about the corner, not the baseline's start.
        const QPointF start = topLeft + QPointF(0, QFontMetrics(m_font).ascent());
        m_svg.text(text, start, m_font, m_foreground, degrees, topLeft);
    }
}
