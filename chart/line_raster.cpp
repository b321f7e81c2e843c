#include "chart/line_raster.h"

#include "chart/user_scale.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// std::lround of the value clamped to a range of ints, without the library call, which would cost
// more than the rest of a point's work. Taking away the whole part leaves the rest exactly.
int nearestWhole(double value, double low, double high)
{
    const double clamped = std::clamp(value, low, high);
    const int whole = int(clamped);
    const double rest = clamped - whole;
    return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

} // namespace

LineRaster::LineRaster(QImage &image, const QColor &colour)
    : m_size(image.size())
    , m_bits(image.bits()) // detached once here rather than at every pixel
    , m_bytesPerLine(image.bytesPerLine())
    , m_colour(colour.rgb())
{
    Q_ASSERT(image.isNull() || image.depth() == 32);
}

QPoint LineRaster::pixelOf(QPointF position) const
{
    return {nearestWhole(position.x(), -1, m_size.width()),
            nearestWhole(position.y(), -1, m_size.height())};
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

    // The chain of in-column segments that ends at the current point, and the rows it sets.
    bool chained = false;
    int column = 0;
    int top = 0;
    int bottom = 0;
    const auto endChain = [&] {
        if (chained) {
            drawColumnRun(column, top, bottom);
            chained = false;
        }
    };
    std::optional<QPoint> start; // the previous position's pixel, unless it is not finite
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::optional<QPoint> end =
            isFinite(positions[i]) ? std::optional(pixelOf(positions[i])) : std::nullopt;
        if (!start || !end) {
            endChain();
        } else if (start->x() != end->x()) {
            endChain();
            drawAcrossColumns(positions[i - 1], positions[i]);
        } else {
            if (!chained) {
                chained = true;
                column = start->x();
                top = bottom = start->y();
            }
            top = std::min(top, end->y());
            bottom = std::max(bottom, end->y());
        }
        start = end;
    }
    endChain();
}

void LineRaster::drawColumnRun(int column, int fromRow, int toRow)
{
    if (column < 0 || column >= m_size.width()) {
        return;
    }
    const int top = std::max(std::min(fromRow, toRow), 0);
    const int bottom = std::min(std::max(fromRow, toRow), m_size.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        pixelAt(column, y) = m_colour;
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
    const double right = m_size.width();
    const double bottom = m_size.height();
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
    // The integer form that serves every direction: `error` weighs the step across against the
    // step down, and a pixel takes one or both.
    const int spanX = std::abs(to.x() - from.x());
    const int minusSpanY = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = spanX + minusSpanY;
    QPoint at = from;
    for (;;) {
        setPixel(at.x(), at.y());
        if (at == to) {
            return;
        }
        const int twiceError = 2 * error;
        if (twiceError >= minusSpanY) {
            error += minusSpanY;
            at.rx() += stepX;
        }
        if (twiceError <= spanX) {
            error += spanX;
            at.ry() += stepY;
        }
    }
}
