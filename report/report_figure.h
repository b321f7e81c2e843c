#pragma once

#include "protocol/language.h"
#include "report/figure_data.h"
#include "report/figure_options.h"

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

// The same figure as an SVG document of the size, its user units the figure's pixels at the
// size's resolution, through the chart's SVG writer.
QByteArray reportFigureSvg(const FigureSize &size, const ReportFigureData &data,
                           protocol::Language language);

} // namespace report
