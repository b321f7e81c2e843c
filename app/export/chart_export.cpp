#include "app/export/chart_export.h"

#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "chart/drawing_surface.h"
#include "chart/painter_canvas.h"
#include "chart/protocol_chart.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// A chart's file contents, or why they could not be made.
struct ChartBytes {
    QByteArray bytes;
    QString failure;
};

ChartBytes pngBytes(const QImage &image)
{
    ChartBytes png;
    QBuffer buffer(&png.bytes);
    QImageWriter writer(&buffer, "PNG");
    if (!buffer.open(QIODevice::WriteOnly) || !writer.write(image)) {
        png.failure = writer.errorString();
    }
    return png;
}

ChartBytes svgBytes(const DrawingSurface &surface, const protocol::GeneratedProtocol &generated)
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
    painter.fillRect(QRect(QPoint(0, 0), size), surface.palette().color(surface.backgroundRole()));
    painter.setFont(surface.font());
    PainterCanvas canvas(painter, size, surface.palette().color(surface.foregroundRole()));
    drawProtocolChart(canvas, generated);
    if (!painter.end() || svg.bytes.isEmpty()) {
        svg.failure = QCoreApplication::translate("ChartExport", "无法绘制 SVG 图像");
    }
    return svg;
}

} // namespace

void copyChartImage(const DrawingSurface &surface)
{
    QGuiApplication::clipboard()->setImage(surface.image());
}

void saveChartImage(QWidget *parent, const DrawingSurface &surface,
                    const protocol::GeneratedProtocol &generated)
{
    const QList<FileType<ChartFileFormat>> types{
        {QStringLiteral("png"), QCoreApplication::translate("ChartExport", "PNG 图片 (*.png)"),
         QStringLiteral("png"), ChartFileFormat::Png},
        {QStringLiteral("svg"), QCoreApplication::translate("ChartExport", "SVG 矢量图 (*.svg)"),
         QStringLiteral("svg"), ChartFileFormat::Svg}};
    if (const auto target = askWhereToSave(
            parent, QStringLiteral("chart"), QCoreApplication::translate("ChartExport", "保存图表"),
            QCoreApplication::translate("ChartExport", "加载制度.png"), types)) {
        saveChartFile(parent, target->path, target->choice, surface, generated);
    }
}

bool saveChartFile(QWidget *parent, const QString &path, ChartFileFormat format,
                   const DrawingSurface &surface, const protocol::GeneratedProtocol &generated)
{
    const ChartBytes contents =
        format == ChartFileFormat::Svg ? svgBytes(surface, generated) : pngBytes(surface.image());
    if (!contents.failure.isEmpty()) {
        warnNotSaved(parent, path, contents.failure);
        return false;
    }
    return saveFileOrWarn(parent, path, contents.bytes);
}
