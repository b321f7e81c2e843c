/*
 * Draws a report figure into memory as the bytes of a PNG, PDF or SVG file. figureFileBytes picks
 * the format; PNG and PDF share paintReportFigure and differ in the device it paints on, while SVG
 * comes ready made from reportFigureSvg. The PNG and PDF paths report trouble as a message in the
 * caller's language in the result's failure, so a caller looks there before using the bytes.
 */
#include "report/figure_file.h"

#include "protocol/message_catalogue.h"
#include "report/image_resolution.h"
#include "report/report_figure.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace report {
namespace {

QString messageOf(protocol::Message message, protocol::Language language)
{
    return QString::fromStdString(std::string(protocol::messageText(message, language)));
}

FigureBytes pngBytes(const FigureSize &size, const ReportFigureData &data,
                     protocol::Language language)
{
    const FigurePixels pixels = figurePixels(size);
    QImage image(int(pixels.width), int(pixels.height), QImage::Format_RGB32);
    FigureBytes png;
    // QImage is null when its size is invalid or its memory can't be had, and a painter can't
    // begin on a null image.
    if (image.isNull()) {
        png.failure = messageOf(protocol::Message::FigureNotDrawn, language);
        return png;
    }
    setImageDpi(image, size.dpi);
    {
        // The painter lives in a block of its own so that painting has ended before the image is
        // encoded.
        QPainter painter(&image);
        paintReportFigure(painter, QRectF(image.rect()), data, language);
    }
    QBuffer buffer(&png.bytes);
    QImageWriter writer(&buffer, "PNG");
    // The buffer is opened first, and a failed open skips the write; either failure gives the same
    // message.
    if (!buffer.open(QIODevice::WriteOnly) || !writer.write(image)) {
        png.failure = messageOf(protocol::Message::FigureNotDrawn, language);
    }
    return png;
}

FigureBytes pdfBytes(const FigureSize &size, const ReportFigureData &data,
                     protocol::Language language)
{
    FigureBytes pdf;
    QBuffer buffer(&pdf.bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter end with this block, the painter first as the later declared, so
        // the PDF is completed in the buffer before pdf is returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(messageOf(protocol::Message::FigureTitle, language));
        writer.setCreator(QStringLiteral("Tessarin"));
        // Set before the width and height are read below, as those count dots at this resolution:
        // a page 25.4 mm wide at 300 dpi is 300 across.
        writer.setResolution(size.dpi);
        writer.setPageSize(QPageSize(QSizeF(size.widthMm, size.heightMm), QPageSize::Millimeter,
                                     QString(), QPageSize::ExactMatch));
        // Without margins the writer's width and height span the whole page, so the figure fills
        // it to the edges.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer)) {
            pdf.failure = messageOf(protocol::Message::FigureNotDrawn, language);
            return pdf;
        }
        paintReportFigure(painter, QRectF(0, 0, writer.width(), writer.height()), data, language);
    }
    return pdf;
}

} // namespace

FigureBytes figureFileBytes(FigureFormat format, const FigureSize &size,
                            const ReportFigureData &data, protocol::Language language)
{
    switch (format) {
    case FigureFormat::Png:
        return pngBytes(size, data, language);
    case FigureFormat::Pdf:
        return pdfBytes(size, data, language);
    case FigureFormat::Svg:
        break;
    }
    // SVG leaves the switch to end here, with the second member, the failure, left empty.
    return {reportFigureSvg(size, data, language), {}};
}

} // namespace report
