#include "report/report_figure.h"

#include "chart/svg_writer.h"
#include "protocol/message_catalogue.h"
#include "report/figure_layout.h"
#include "report/image_resolution.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

namespace report {
namespace {

const QColor kGround(255, 255, 255);

} // namespace

void paintReportFigure(QPainter &painter, const QRectF &area, const ReportFigureData &data,
                       protocol::Language language)
{
    const FigureScene scene = layoutFigure(area, *painter.device(), data, language);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, kGround);
    painter.setBrush(Qt::NoBrush);
    for (const FigureLine &line : scene.lines) {
        painter.setPen(penOf(line.stroke));
        painter.drawLine(line.line);
    }
    painter.setPen(penOf(scene.curveStroke));
    // A raster painter strokes a wide line with joins as one shape, at a cost that grows with how
    // often it crosses itself, as the reduced curve does in every column; separate segments with
    // square ends take its fast path, and at this width their corners read as joins.
    const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster;
    std::vector<QLineF> segments;
    for (const std::vector<QPointF> &curve : scene.curve) {
        if (!raster) {
            painter.drawPolyline(curve.data(), int(curve.size()));
            continue;
        }
        segments.clear();
        for (std::size_t i = 1; i < curve.size(); ++i) {
            segments.emplace_back(curve[i - 1], curve[i]);
        }
        painter.drawLines(segments.data(), int(segments.size()));
    }
    painter.setPen(QPen(Qt::black));
    for (const FigureText &text : scene.texts) {
        painter.setFont(text.font);
        painter.save();
        painter.translate(text.start);
        painter.rotate(-text.degrees);
        painter.drawText(QPointF(0, 0), text.text);
        painter.restore();
    }
    painter.restore();
}

QByteArray reportFigureSvg(const FigureSize &size, const ReportFigureData &data,
                           protocol::Language language)
{
    const FigurePixels figure = figurePixels(size);
    const QSize pixels(int(figure.width), int(figure.height));
    // The texts are measured at the document's resolution, as an image of it would draw them.
    QImage measuring(1, 1, QImage::Format_RGB32);
    setImageDpi(measuring, size.dpi);
    const QRectF area(QPointF(0, 0), QSizeF(pixels));
    const FigureScene scene = layoutFigure(area, measuring, data, language);

    // The document's width exactly as asked, its pixels being whole.
    SvgWriter svg(pixels, pixels.width() * kMillimetresPerInch / size.widthMm,
                  QString::fromStdString(std::string(
                      protocol::messageText(protocol::Message::FigureTitle, language))));
    svg.rectangle(area, kGround);
    for (const FigureLine &line : scene.lines) {
        svg.line(line.line.p1(), line.line.p2(), line.stroke);
    }
    for (const std::vector<QPointF> &curve : scene.curve) {
        svg.polyline(curve, scene.curveStroke);
    }
    for (const FigureText &text : scene.texts) {
        svg.text(text.text, text.start, text.font, Qt::black, text.degrees, text.start);
    }
    return svg.finish();
}

} // namespace report
