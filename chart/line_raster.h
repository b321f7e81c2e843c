#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <vector>

// One-pixel lines of one colour written straight into a 32-bit image, by rules of our own kept
// simple enough that a long chain of segments can be cut down to what the pixel columns show
// without changing a pixel:
// - a position belongs to its nearest pixel (each coordinate rounded half away from zero);
// - a segment first loses what lies more than one pixel beyond the image, so far-off ends keep
//   its slope, then sets the pixels Bresenham's algorithm steps through between the pixels of
//   its ends, walked from the left so either direction gives the same pixels.
// So a segment whose ends share a pixel column sets just the rows between them in that column.
// Positions are in device pixels; a segment with an end that is not finite is not drawn. The image
// must not be resized or shared again while the raster draws on it.
class LineRaster
{
public:
    LineRaster(QImage &image, const QColor &colour);

    void drawPoint(QPointF position);
    void drawSegment(QPointF from, QPointF to);
    // The same pixels as drawSegment for each point and the next, at a cost that follows the
    // number of pixel columns crossed rather than the number of points.
    void drawSegmentsThrough(const std::vector<QPointF> &positions);

private:
    // The pixel a finite position belongs to, clamped to one pixel beyond the image: nothing
    // further out is drawn either way.
    QPoint pixelOf(QPointF position) const;
    void drawColumnRun(int column, int fromRow, int toRow);
    void drawAcrossColumns(QPointF from, QPointF to);
    bool cutToReach(QPointF &from, QPointF &to) const;
    void drawBresenham(QPoint from, QPoint to);
    // Inline: these run for every pixel.
    void setPixel(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < m_size.width() && y < m_size.height()) {
            pixelAt(x, y) = m_colour;
        }
    }
    QRgb &pixelAt(int x, int y)
    {
        return reinterpret_cast<QRgb *>(m_bits + qsizetype(y) * m_bytesPerLine)[x];
    }

    QSize m_size;
    uchar *m_bits;
    qsizetype m_bytesPerLine;
    QRgb m_colour;
};
