/*
 * Redraws a protocol's chart as an SVG document in memory, taking size, resolution, font and
 * colours from the surface on screen. A painter that cannot start or finish, or that leaves no
 * bytes, is reported through the failure text.
 */
#include "app/export/chart_svg.h"

#include "chart/drawing_surface.h"
#include "chart/painter_canvas.h"
#include "chart/protocol_chart.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

ChartBytes svgChartBytes(const DrawingSurface &surface,
                         const protocol::GeneratedProtocol &generated)
{
    const QSize size = surface.contentsRect().size();
    ChartBytes svg;
    QBuffer buffer(&svg.bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setResolution(surface.logicalDpiX()); // so the image's physical size is the screen's
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QCoreApplication::translate("ChartExport", "加载制度"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        svg.failure = QCoreApplication::translate("ChartExport", "无法绘制 SVG 图像");
        return svg;
    }
    // An SVG image has no background of its own, so the surface's colour goes down first, beneath
    // the chart.
    painter.fillRect(QRect(QPoint(0, 0), size), surface.palette().color(surface.backgroundRole()));
    painter.setFont(surface.font());
    PainterCanvas canvas(painter, size, surface.palette().color(surface.foregroundRole()));
    drawProtocolChart(canvas, generated);
    // The generator completes its document when the painter ends, so the bytes are judged only
    // after that.
    if (!painter.end() || svg.bytes.isEmpty()) {
        svg.failure = QCoreApplication::translate("ChartExport", "无法绘制 SVG 图像");
    }
    return svg;
}

QString svgChartUnavailableReason()
{
    return {};
}
