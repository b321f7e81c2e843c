#include "app/export/chart_export.h"

#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "chart/drawing_surface.h"
#include "chart/painter_canvas.h"
#include "chart/protocol_chart.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

namespace {

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void copyChartImage(const DrawingSurface &surface)
{
    QGuiApplication::clipboard()->setImage(surface.image());
}

void saveChartImage(QWidget *parent, const DrawingSurface &surface, const ChartSource &source)
{
    const SaveTarget target =
        askWhereToSave(parent, QStringLiteral("保存图表"), QStringLiteral("加载制度.png"),
                       {{QStringLiteral("PNG 图片 (*.png)"), QStringLiteral("png")},
                        {QStringLiteral("SVG 矢量图 (*.svg)"), QStringLiteral("svg")}});
    if (!target.path.isEmpty()) {
        saveChartFile(parent, target.path,
                      target.type == 1 ? ChartFileFormat::Svg : ChartFileFormat::Png, surface,
                      source);
    }
}

bool saveChartFile(QWidget *parent, const QString &path, ChartFileFormat format,
                   const DrawingSurface &surface, const ChartSource &source)
{
    const QByteArray contents =
        format == ChartFileFormat::Svg ? chartSvg(surface, source) : pngBytes(surface.image());
    return saveFileOrWarn(parent, path, contents);
}

QByteArray chartSvg(const DrawingSurface &surface, const ChartSource &source)
{
    const QSize size = surface.contentsRect().size();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setResolution(surface.logicalDpiX()); // so the image's physical size is the screen's
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("加载制度"));
    {
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(0, 0), size),
                         surface.palette().color(surface.backgroundRole()));
        painter.setFont(surface.font());
        PainterCanvas canvas(painter, size, surface.palette().color(surface.foregroundRole()));
        drawProtocolChart(canvas, source.times, source.amplitudes, source.scaleAmplitude);
    }
    return bytes;
}
