/*
 * Turns a file name and a size text into the figure's format and size, and decides whether that
 * size can be drawn. Parsing checks only the form of the text, so a parsed size still has to pass
 * figureSizeProblem, which counts pixels with the same figurePixels that the SVG drawing uses.
 */
#include "report/figure_options.h"

#include "protocol/message_catalogue.h"
#include "protocol/number_reading.h"
#include "protocol/number_writing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace report {
namespace {

bool endsWith(std::string_view text, std::string_view ending)
{
    // The length test comes first, as the iterator subtraction would otherwise start before the
    // text. Only A to Z in the text are folded, so the ending must be given in lower case.
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - ending.size(), [](char e, char c) {
               return e == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
           });
}

long long pixelsAlong(double millimetres, int dpi)
{
    // Rounded to the nearest pixel: 160 mm at 300 dpi is 1889.76, so 1890.
    return std::max(1LL, std::llround(millimetres * dpi / kMillimetresPerInch));
}

} // namespace

FigurePixels figurePixels(const FigureSize &size)
{
    return {pixelsAlong(size.widthMm, size.dpi), pixelsAlong(size.heightMm, size.dpi)};
}

std::optional<FigureFormat> figureFormatOf(std::string_view fileName)
{
    if (endsWith(fileName, ".png")) {
        return FigureFormat::Png;
    }
    if (endsWith(fileName, ".svg")) {
        return FigureFormat::Svg;
    }
    if (endsWith(fileName, ".pdf")) {
        return FigureFormat::Pdf;
    }
    return std::nullopt;
}

std::optional<FigureSize> figureSizeFromText(std::string_view text)
{
    const std::size_t times = text.find_first_of("xX");
    if (times == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = protocol::parsePositiveNumber(text.substr(0, times));
    const auto height = protocol::parsePositiveNumber(text.substr(times + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    // The resolution stays at FigureSize's default, as the text has no place for it.
    FigureSize size;
    size.widthMm = *width;
    size.heightMm = *height;
    return size;
}

std::optional<std::string> figureSizeProblem(FigureFormat format, const FigureSize &size,
                                             protocol::Language language)
{
    using protocol::Message;
    // A NaN fails both comparisons, so it counts as outside.
    const auto within = [](double value, double low, double high) {
        return value >= low && value <= high;
    };
    if (!within(size.widthMm, kMinFigureWidthMm, kMaxFigureSideMm) ||
        !within(size.heightMm, kMinFigureHeightMm, kMaxFigureSideMm)) {
        return protocol::message(Message::FigureSizeOutOfRange, language,
                                 {protocol::writeShortest(kMinFigureWidthMm),
                                  protocol::writeShortest(kMaxFigureSideMm),
                                  protocol::writeShortest(kMinFigureHeightMm),
                                  protocol::writeShortest(kMaxFigureSideMm)});
    }
    if (size.dpi < kMinFigureDpi || size.dpi > kMaxFigureDpi) {
        return protocol::message(Message::FigureDpiOutOfRange, language,
                                 {std::to_string(kMinFigureDpi), std::to_string(kMaxFigureDpi)});
    }
    // The sides and the resolution are in range by now, which bounds the product. A 1000 x 1000 mm
    // PNG at 300 dpi has 11811 pixels a side, about 139.5 megapixels, and is refused; the vector
    // formats skip this limit.
    const FigurePixels pixels = figurePixels(size);
    const double megapixels = double(pixels.width) * double(pixels.height) / 1e6;
    if (format == FigureFormat::Png && megapixels > kMaxPngMegapixels) {
        return protocol::message(
            Message::FigureTooManyPixels, language,
            {protocol::writeDecimals(megapixels, 1), protocol::writeShortest(kMaxPngMegapixels)});
    }
    return std::nullopt;
}

} // namespace report
