#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

class QFont;
class QPen;

// The two pens the program draws with: Qt's default one (square caps, bevelled joins) and a
// rounded one (round caps and joins).
enum class StrokeEnds { Square, Round };

struct SvgStroke {
    QColor colour;
    double width = 1;
    StrokeEnds ends = StrokeEnds::Square;
};

// The pen that paints the stroke as the SVG writes it.
QPen penOf(const SvgStroke &stroke);

// A plain SVG 1.1 document, written element by element in the order drawn. Its user units are
// the pixels of the given size (its view box), and its width and height are that size at the given
// resolution, in millimetres. Numbers are written in fixed notation with the fewest digits that
// read back to the same double, whatever the locale; texts are escaped, and characters XML cannot
// carry become U+FFFD.
class SvgWriter
{
public:
    SvgWriter(QSize pixels, double pixelsPerInch, const QString &title);

    void line(QPointF from, QPointF to, const SvgStroke &stroke);
    // Fewer than two points draw nothing.
    void polyline(const std::vector<QPointF> &points, const SvgStroke &stroke);
    void rectangle(const QRectF &rectangle, const QColor &fill, double cornerRadius = 0);
    // `text` in `font` (a point size at the document's resolution), its baseline starting at
    // `start`, then turned anticlockwise by `degrees` about `pivot`.
    void text(const QString &text, QPointF start, const QFont &font, const QColor &colour,
              double degrees = 0, QPointF pivot = {});

    // The document, closed.
    QByteArray finish();

private:
    void number(double value);
    void attribute(const char *name, double value);
    void attribute(const char *name, const QString &value);
    void paint(const char *property, const QColor &colour);
    void strokeAttributes(const SvgStroke &stroke);

    QByteArray m_bytes;
    double m_pixelsPerInch;
};
