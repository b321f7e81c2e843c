#pragma once

#include "chart_canvas.h"
#include "user_scale.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <optional>

// Passes a chart on to another canvas, merging each run of joined coloured segments that lies
// within one pixel column into a single vertical line over the span they cover. A curve of tens of
// thousands of points over a few hundred columns is then drawn in a few hundred lines instead of
// painting each column over and over. The pixels are the same, but for a rare one at the end of a
// line that starts on a column's edge, which the rasterizer may round into the column beside it.
// Pixels set while a run is held back are set after it, so they stay on top as they would.
// finish() draws what is still held back.
class ColumnMergingCanvas : public ChartCanvas
{
public:
    // `pixels` is the size of the target's drawing area in device pixels.
    ColumnMergingCanvas(ChartCanvas &target, QSizeF pixels);

    void setScale(float left, float top, float right, float bottom) override;
    void drawLine(float x1, float y1, float x2, float y2) override;
    void drawLine(float x1, float y1, float x2, float y2, const QColor &colour) override;
    void setPixel(float x, float y, const QColor &colour) override;
    void setCurrentPosition(float x, float y) override;
    void drawText(const QString &text) override;

    void finish();

private:
    struct Segment {
        float x1;
        float y1;
        float x2;
        float y2;
    };
    struct HeldPixel {
        float x;
        float y;
        QColor colour;
    };

    // The pixel column of a user point, or nothing where it does not map to a finite one.
    std::optional<long> column(float x, float y) const;

    ChartCanvas &m_target;
    QSizeF m_pixels;
    UserScale m_scale;

    // The run held back: its first segment, as it came, and the span it covers.
    bool m_holding = false;
    long m_column = 0;
    QColor m_colour;
    Segment m_first{};
    int m_segments = 0;
    float m_endX = 0;
    float m_endY = 0;
    float m_lowest = 0;
    float m_highest = 0;
    QList<HeldPixel> m_pixelsHeld;
};
