#include "drawing_surface.h"

#include <QPaintEvent>
#include <QPainter>

DrawingSurface::DrawingSurface(QWidget *parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
}

void DrawingSurface::clear() {
    const qreal ratio = devicePixelRatioF();
    const QSize interior = contentsRect().size();
    if (m_image.size() != interior * ratio) {
        m_image = QImage(interior * ratio, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
    }
    m_image.fill(palette().color(backgroundRole()));
    m_scale = UserScale(0, 0, float(interior.width()), float(interior.height()), interior);
    m_currentX = 0;
    m_currentY = 0;
    update();
}

void DrawingSurface::setScale(float left, float top, float right, float bottom) {
    m_scale = UserScale(left, top, right, bottom, contentsRect().size());
}

void DrawingSurface::drawLine(float x1, float y1, float x2, float y2) {
    drawLine(x1, y1, x2, y2, foreground());
}

void DrawingSurface::drawLine(float x1, float y1, float x2, float y2, const QColor &colour) {
    const QPointF from = m_scale.toPixels(x1, y1);
    const QPointF to = m_scale.toPixels(x2, y2);
    if (!isFinite(from) || !isFinite(to)) {
        return;
    }
    QPainter painter(&m_image);
    painter.setPen(QPen(colour, 0)); // cosmetic: one pixel wide at any scale, and fast
    painter.drawLine(from, to);
    update();
}

void DrawingSurface::setPixel(float x, float y, const QColor &colour) {
    const QPointF at = m_scale.toPixels(x, y);
    if (!isFinite(at)) {
        return;
    }
    // Drawn as a point with the same pen as lines, so it lands on the pixel a line ends on.
    QPainter painter(&m_image);
    painter.setPen(QPen(colour, 0));
    painter.drawPoint(at);
    update();
}

void DrawingSurface::setCurrentPosition(float x, float y) {
    m_currentX = x;
    m_currentY = y;
}

void DrawingSurface::drawText(const QString &text) {
    const QPointF topLeft = m_scale.toPixels(m_currentX, m_currentY);
    if (!isFinite(topLeft)) {
        return;
    }
    QPainter painter(&m_image);
    painter.setPen(foreground());
    painter.setFont(font());
    painter.drawText(topLeft + QPointF(0, painter.fontMetrics().ascent()), text);
    update();
}

void DrawingSurface::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect interior = contentsRect();
    const QRect dirty = event->rect() & interior;
    const QRectF source(QPointF(dirty.topLeft() - interior.topLeft()) * m_image.devicePixelRatio(),
                        QSizeF(dirty.size()) * m_image.devicePixelRatio());
    painter.drawImage(dirty, m_image, source);
}

void DrawingSurface::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    clear();
}

QColor DrawingSurface::foreground() const {
    return palette().color(foregroundRole());
}
