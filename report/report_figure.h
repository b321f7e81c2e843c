#pragma once

#include "protocol/language.h"
#include "report/figure_data.h"

#include <QByteArray>
#include <QRectF>

class QPainter;

namespace report {

// Paints the report figure over `area` of the painter's device, in the device's units (the
// painter's world transform left as the device has it): a white ground, then the figure laid out
// by layoutFigure at the device's resolution. Leaves the painter's state as it found it. Any
// painter serves: an image, a PDF page, a printer, a print preview.
void paintReportFigure(QPainter &painter, const QRectF &area, const ReportFigureData &data,
                       protocol::Language language);

// The same figure as an SVG document `widthMm` x `heightMm` in size, its user units the pixels
// at `dpi`, through the chart's SVG writer.
QByteArray reportFigureSvg(double widthMm, double heightMm, int dpi, const ReportFigureData &data,
                           protocol::Language language);

} // namespace report
