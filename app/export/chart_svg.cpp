/*
 * Redraws the protocol onto a vector canvas instead of copying the surface's pixels, taking size,
 * resolution, colours and font from the surface.
 */
#include "app/export/chart_svg.h"

#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "chart/svg_canvas.h"
#include "chart/svg_writer.h"

#include <QCoreApplication>

QByteArray svgChartBytes(const DrawingSurface &surface,
                         const protocol::GeneratedProtocol &generated)
{
    const QSize size = surface.contentsRect().size();
    SvgWriter svg(size, surface.logicalDpiX(),
                  QCoreApplication::translate("ChartExport", "加载制度"));
    // Goes in before the chart, since later SVG elements are painted over earlier ones.
    svg.rectangle(QRectF(QPointF(0, 0), size), surface.palette().color(surface.backgroundRole()));
    SvgCanvas canvas(svg, size, surface.palette().color(surface.foregroundRole()), surface.font());
    drawProtocolChart(canvas, generated);
    return svg.finish();
}
