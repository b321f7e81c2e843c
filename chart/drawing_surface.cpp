/*
 * Turns drawing calls in user coordinates into pixels of a kept image and copies that image to the
 * widget when it paints. Points go through the current scale, then either to a shared painter,
 * which works in logical pixels, or to LineRaster, which needs device pixels. The image is made by
 * the first call that needs it, and the painter is ended before the image is replaced, refilled or
 * copied out. A resize that changes the pixel size discards the drawing and its scale, so both
 * must be supplied again.
 */
#include "chart/drawing_surface.h"

#include "chart/line_raster.h"
#include "widgets/focus_frame/focus_frame.h"

#include <QPaintEvent>
#include <algorithm>

DrawingSurface::DrawingSurface(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
}

DrawingSurface::~DrawingSurface()
{
    finishPainting();
}

void DrawingSurface::clear()
{
    finishPainting();
    const qreal ratio = devicePixelRatioF();
    const QSize interior = contentsRect().size();
    // QSize times a ratio rounds to whole pixels: 101 x 51 at 1.5 gives 152 x 77. The image is
    // created with the same product, so equal sizes compare equal.
    if (m_image.size() != interior * ratio || m_image.devicePixelRatio() != ratio) {
        // Made again, at the new size, when something is next drawn.
        m_image = QImage();
    } else {
        m_image.fill(palette().color(backgroundRole()));
    }
    m_scale = UserScale(0, 0, float(interior.width()), float(interior.height()), interior);
    m_currentX = 0;
    m_currentY = 0;
    update();
}

QImage &DrawingSurface::drawing() const
{
    if (m_image.isNull()) {
        const qreal ratio = devicePixelRatioF();
        m_image = QImage(contentsRect().size() * ratio, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        // A new QImage holds uninitialised pixels.
        m_image.fill(palette().color(backgroundRole()));
    }
    return m_image;
}

void DrawingSurface::setScale(float left, float top, float right, float bottom)
{
    m_scale = UserScale(left, top, right, bottom, contentsRect().size());
}

void DrawingSurface::drawLine(float x1, float y1, float x2, float y2)
{
    const QPointF from = m_scale.toPixels(x1, y1);
    const QPointF to = m_scale.toPixels(x2, y2);
    if (!isFinite(from) || !isFinite(to)) {
        return;
    }
    painter().drawLine(from, to);
}

void DrawingSurface::drawSegmentsThrough(const std::vector<QPointF> &userPoints,
                                         const QColor &colour)
{
    // Fetched before any position is computed, because devicePosition reads the ratio from the
    // image and a null image reports 1. At ratio 2, logical (10, 5) becomes device (20, 10).
    QImage &target = drawing();
    std::vector<QPointF> positions(userPoints.size());
    std::transform(userPoints.begin(), userPoints.end(), positions.begin(), [this](QPointF point) {
        return devicePosition(float(point.x()), float(point.y()));
    });
    LineRaster(target, colour).drawSegmentsThrough(positions);
    // Asked for here because the raster bypasses painter(), which requests the repaint for the
    // other operations.
    update();
}

void DrawingSurface::setPixel(float x, float y, const QColor &colour)
{
    // The pixel a segment's end there sets, so the start shows on the curve's first pixel.
    QImage &target = drawing();
    LineRaster(target, colour).drawPoint(devicePosition(x, y));
    update();
}

void DrawingSurface::setCurrentPosition(float x, float y)
{
    m_currentX = x;
    m_currentY = y;
}

void DrawingSurface::drawText(const QString &text, float degrees)
{
    const QPointF topLeft = m_scale.toPixels(m_currentX, m_currentY);
    if (!isFinite(topLeft)) {
        return;
    }
    QPainter &p = painter();
    p.save();
    p.translate(topLeft);
    p.rotate(-degrees); // Qt turns clockwise, as y points down
    // Qt places text by its baseline, so moving down by the ascent puts the top at the current
    // position.
    p.drawText(QPointF(0, p.fontMetrics().ascent()), text);
    p.restore();
}

const QImage &DrawingSurface::image() const
{
    finishPainting();
    return drawing();
}

QPointF DrawingSurface::devicePosition(float x, float y) const
{
    return m_scale.toPixels(x, y) * m_image.devicePixelRatio();
}

QPainter &DrawingSurface::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&drawing());
        m_painter->setFont(font());
        m_painter->setPen(QPen(palette().color(foregroundRole()), 0)); // cosmetic: one pixel wide
        // Once per painter is enough: paintEvent ends the painter, so the next operation creates
        // another and asks again.
        update();
    }
    return *m_painter;
}

void DrawingSurface::finishPainting() const
{
    m_painter.reset();
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    finishPainting();
    const QRect interior = contentsRect();
    const QRect dirty = event->rect() & interior;
    QPainter widgetPainter(this);
    if (m_image.isNull()) {
        // Nothing drawn yet: the background the image would be filled with.
        widgetPainter.fillRect(dirty, palette().color(backgroundRole()));
    } else {
        const qreal ratio = m_image.devicePixelRatio();
        // The source is in device pixels: at ratio 1.5, a 20 x 10 area at offset (10, 4) reads 30
        // x 15 from (15, 6).
        const QRectF source(QPointF(dirty.topLeft() - interior.topLeft()) * ratio,
                            QSizeF(dirty.size()) * ratio);
        widgetPainter.drawImage(dirty, m_image, source);
    }
    // Over the drawing, which is kept as it is.
    drawFocusFrame(widgetPainter, *this, interior);
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A widget drawn before it is shown gets its resize event only then, at the size it was drawn
    // for: that drawing stays.
    if (m_image.size() != contentsRect().size() * devicePixelRatioF()) {
        clear();
    }
}
