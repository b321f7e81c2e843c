#pragma once

#include "user_scale.h"

#include <QFrame>
#include <QImage>

// A drawing surface that keeps what is drawn on it: every operation paints into a backing image,
// and painting the widget only copies that image, so the drawing survives being covered.
// Points are given in the user coordinates of setScale; anything not finite is not drawn.
class DrawingSurface : public QFrame {
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget *parent = nullptr);

    // Erases to the background colour and puts the current position back at the origin.
    void clear();
    void setScale(float left, float top, float right, float bottom);
    void drawLine(float x1, float y1, float x2, float y2);
    void drawLine(float x1, float y1, float x2, float y2, const QColor &colour);
    void setPixel(float x, float y, const QColor &colour);
    void setCurrentPosition(float x, float y);
    // Draws the text with its top-left corner at the current position, in the widget's font.
    void drawText(const QString &text);

    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor foreground() const;

    QImage m_image;
    UserScale m_scale;
    float m_currentX = 0;
    float m_currentY = 0;
};
