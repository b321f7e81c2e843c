#pragma once

#include "chart/svg_writer.h"
#include "protocol/language.h"
#include "report/figure_data.h"

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPaintDevice;

namespace report {

struct FigureLine {
    QLineF line;
    SvgStroke stroke;
};

// Text whose baseline starts at `start`, turned anticlockwise about that point by `degrees`.
struct FigureText {
    QString text;
    QPointF start;
    double degrees = 0;
    QFont font; // in points, at the device's resolution
    // Where the text lies, unturned (before `degrees`), for the checks that nothing overlaps.
    QRectF box;
};

// The figure as lines, curves and texts in a device's units, in the order they are drawn: the
// grid, the zero line, the frame and its ticks, the curve, then the texts.
struct FigureScene {
    QRectF plot; // the area inside the axes
    std::vector<FigureLine> lines;
    std::vector<std::vector<QPointF>> curve; // the chart's reduced lines
    SvgStroke curveStroke;
    std::vector<FigureText> texts;
};

// Lays the figure out over `area` of the device, whose resolution sizes the texts and the
// strokes (millimetres stay millimetres at any resolution) and whose fonts measure the texts.
// Each axis is ticked at the finest step of 1, 2 or 5 times a power of ten whose labels keep a
// space between them; titles are in the language, the amplitude's turned to read upwards.
FigureScene layoutFigure(const QRectF &area, const QPaintDevice &device,
                         const ReportFigureData &data, protocol::Language language);

} // namespace report
