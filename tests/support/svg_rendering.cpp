/*
 * Draws an SVG by piping it through rsvg-convert and reading the PNG back, without temporary
 * files.
 */
#include "tests/support/svg_rendering.h"

#include <QProcess>

QImage renderedSvg(const QByteArray &svg, QSize size)
{
    QProcess rsvg;
    rsvg.start(QStringLiteral(TESSARIN_RSVG_CONVERT),
               {QStringLiteral("--width"), QString::number(size.width()),
                QStringLiteral("--height"), QString::number(size.height()),
                QStringLiteral("--format"), QStringLiteral("png")});
    rsvg.write(svg);
    // Marks the end of the input; the tool reads to the end of the stream and would otherwise wait
    // for more.
    rsvg.closeWriteChannel();
    if (!rsvg.waitForFinished(60'000) || rsvg.exitStatus() != QProcess::NormalExit ||
        rsvg.exitCode() != 0) {
        qWarning("rsvg-convert: %s", rsvg.readAllStandardError().constData());
        return {};
    }
    return QImage::fromData(rsvg.readAllStandardOutput(), "PNG");
}
