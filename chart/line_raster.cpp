#include "line_raster.h"

#include "user_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

int nearestWhole(double value, double low, double high)
{
    return int(std::lround(std::clamp(value, low, high)));
}

} // namespace

LineRaster::LineRaster(QImage &image, const QColor &colour)
    : m_image(image)
    , m_colour(colour.rgb())
{
    Q_ASSERT(image.depth() == 32);
}

QPoint LineRaster::pixelOf(QPointF position) const
{
    return {nearestWhole(position.x(), -1, m_image.width()),
            nearestWhole(position.y(), -1, m_image.height())};
}

void LineRaster::drawPoint(QPointF position)
{
    if (isFinite(position)) {
        const QPoint pixel = pixelOf(position);
        setPixel(pixel.x(), pixel.y());
    }
}

void LineRaster::drawSegment(QPointF from, QPointF to)
{
    if (!isFinite(from) || !isFinite(to)) {
        return;
    }
    const QPoint start = pixelOf(from);
    const QPoint end = pixelOf(to);
    if (start.x() == end.x()) {
        drawColumnRun(start.x(), start.y(), end.y());
    } else {
        drawAcrossColumns(from, to);
    }
}

void LineRaster::drawSegmentsThrough(const std::vector<QPointF> &positions)
{
    // Each segment that stays in one pixel column sets the rows between its ends there, and
    // consecutive ones share an end, so a chain of them sets exactly the rows from the lowest to
    // the highest of its ends: one run stands for the whole chain. Only segments that cross into
    // another column are drawn one by one.
    struct Run {
        int column, top, bottom;
    };
    std::optional<Run> chain; // the in-column segments that end at the current point
    const auto endChain = [this, &chain] {
        if (chain) {
            drawColumnRun(chain->column, chain->top, chain->bottom);
            chain.reset();
        }
    };
    for (std::size_t i = 1; i < positions.size(); ++i) {
        const QPointF from = positions[i - 1];
        const QPointF to = positions[i];
        if (!isFinite(from) || !isFinite(to)) {
            endChain();
            continue;
        }
        const QPoint start = pixelOf(from);
        const QPoint end = pixelOf(to);
        if (start.x() != end.x()) {
            endChain();
            drawAcrossColumns(from, to);
            continue;
        }
        if (!chain) {
            chain = Run{start.x(), start.y(), start.y()};
        }
        chain->top = std::min(chain->top, end.y());
        chain->bottom = std::max(chain->bottom, end.y());
    }
    endChain();
}

void LineRaster::drawColumnRun(int column, int fromRow, int toRow)
{
    if (column < 0 || column >= m_image.width()) {
        return;
    }
    const int top = std::max(std::min(fromRow, toRow), 0);
    const int bottom = std::min(std::max(fromRow, toRow), m_image.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        reinterpret_cast<QRgb *>(m_image.scanLine(y))[column] = m_colour;
    }
}

void LineRaster::drawAcrossColumns(QPointF from, QPointF to)
{
    if (to.x() < from.x() || (to.x() == from.x() && to.y() < from.y())) {
        std::swap(from, to);
    }
    if (cutToReach(from, to)) {
        drawBresenham(pixelOf(from), pixelOf(to));
    }
}

// Keeps the part of the segment within one pixel of the image (Liang and Barsky's clipping);
// false when nothing is left. An end that is kept is kept exactly, so it keeps its pixel.
bool LineRaster::cutToReach(QPointF &from, QPointF &to) const
{
    const QPointF delta = to - from;
    if (!isFinite(delta)) {
        return false;
    }
    double enter = 0;
    double leave = 1;
    // One side of the reach: the segment heads out through it at `outward` per unit of length
    // and starts `inside` within it.
    const auto keepWithin = [&enter, &leave](double outward, double inside) {
        if (outward == 0) {
            return inside >= 0;
        }
        const double crossing = inside / outward;
        if (outward < 0) {
            enter = std::max(enter, crossing);
        } else {
            leave = std::min(leave, crossing);
        }
        return enter <= leave;
    };
    const double right = m_image.width();
    const double bottom = m_image.height();
    if (!keepWithin(-delta.x(), from.x() + 1) || !keepWithin(delta.x(), right - from.x()) ||
        !keepWithin(-delta.y(), from.y() + 1) || !keepWithin(delta.y(), bottom - from.y())) {
        return false;
    }
    const QPointF start = from;
    if (enter > 0) {
        from = start + delta * enter;
    }
    if (leave < 1) {
        to = start + delta * leave;
    }
    return true;
}

void LineRaster::drawBresenham(QPoint from, QPoint to)
{
    const int width = std::abs(to.x() - from.x());
    const int height = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = width + height;
    QPoint at = from;
    for (;;) {
        setPixel(at.x(), at.y());
        if (at == to) {
            return;
        }
        const int twiceError = 2 * error;
        if (twiceError >= height) {
            error += height;
            at.rx() += stepX;
        }
        if (twiceError <= width) {
            error += width;
            at.ry() += stepY;
        }
    }
}

void LineRaster::setPixel(int x, int y)
{
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height()) {
        reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = m_colour;
    }
}
