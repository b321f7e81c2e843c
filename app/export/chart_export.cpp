/*
 * Puts a chart on the clipboard as an image, or builds its PNG or SVG bytes in memory and writes
 * them to a file. The interactive way in asks for a target and passes path and format to
 * saveChartFile, which can also be called with both already known. The bytes are complete before
 * the target is opened, so a failed encoding ends in a warning without touching the disk.
 */
#include "app/export/chart_export.h"

#include "app/export/chart_svg.h"
#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "chart/drawing_surface.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>

namespace {

// A chart's file contents, or why they could not be made.
struct ChartBytes {
    // May be partial when a failure is set, so the failure has to be looked at first.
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
    // Cancelling gives no target and nothing is saved. The result of the save is dropped because
    // saveChartFile has already warned.
    if (const auto target = askWhereToSave(
            parent, QStringLiteral("chart"), QCoreApplication::translate("ChartExport", "保存图表"),
            QCoreApplication::translate("ChartExport", "加载制度.png"), types)) {
        saveChartFile(parent, target->path, target->choice, surface, generated);
    }
}

bool saveChartFile(QWidget *parent, const QString &path, ChartFileFormat format,
                   const DrawingSurface &surface, const protocol::GeneratedProtocol &generated)
{
    const ChartBytes contents = format == ChartFileFormat::Svg
                                    ? ChartBytes{svgChartBytes(surface, generated), {}}
                                    : pngBytes(surface.image());
    if (!contents.failure.isEmpty()) {
        warnNotSaved(parent, path, contents.failure);
        return false;
    }
    return saveFileOrWarn(parent, path, contents.bytes);
}
