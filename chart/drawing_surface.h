#pragma once

#include "chart/chart_canvas.h"
#include "chart/user_scale.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <memory>

// A drawing surface that keeps what is drawn on it: every operation paints into a backing image
// at the screen's pixel ratio, and painting the widget only copies that image, so the drawing
// survives being covered. Points are in the user coordinates of setScale (pixels until one is
// set); anything that does not map to a finite pixel position is not drawn. Lines in the
// foreground colour are Qt's; segments and pixels follow LineRaster's rules, which let a long
// run of segments cost about the width of the surface.
class DrawingSurface : public QFrame, public ChartCanvas
{
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget *parent = nullptr);
    ~DrawingSurface() override;

    // Erases to the background colour and puts the current position back at the origin.
    void clear();

    void setScale(float left, float top, float right, float bottom) override;
    void drawLine(float x1, float y1, float x2, float y2) override;
    void drawSegmentsThrough(const std::vector<QPointF> &userPoints, const QColor &colour) override;
    void setPixel(float x, float y, const QColor &colour) override;
    void setCurrentPosition(float x, float y) override;
    void drawText(const QString &text, float degrees) override;

    // What has been drawn, in device pixels.
    const QImage &image() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointF devicePosition(float x, float y) const;
    // One painter, with the foreground pen, serves a whole run of drawing operations; it is ended
    // before the image is read. The segments and pixels are written straight into the image.
    QPainter &painter();
    void finishPainting() const;
    // The image drawn into, made blank at the surface's size and pixel ratio when first needed:
    // a surface nothing is drawn on holds none.
    QImage &drawing() const;

    mutable QImage m_image;
    mutable std::unique_ptr<QPainter> m_painter;
    UserScale m_scale;
    float m_currentX = 0;
    float m_currentY = 0;
};
