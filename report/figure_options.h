#pragma once

#include "protocol/language.h"

#include <optional>
#include <string>
#include <string_view>

namespace report {

// The three files a report figure is written as, chosen by the file name's extension.
enum class FigureFormat { Png, Svg, Pdf };

// What the figure's horizontal axis counts: the cycles completed, or the rows' time (seconds or
// the point's index, as the time column counts).
enum class FigureAxis { Cycle, Time };

inline constexpr double kMillimetresPerInch = 25.4;

// A report's column width by default; a size a page can hold and a word processor can place.
inline constexpr double kMinFigureWidthMm = 40;
inline constexpr double kMinFigureHeightMm = 30;
inline constexpr double kMaxFigureSideMm = 1000;
inline constexpr int kMinFigureDpi = 72;
inline constexpr int kMaxFigureDpi = 2400;
inline constexpr double kMaxPngMegapixels = 100;

struct FigureSize {
    double widthMm = 160;
    double heightMm = 80;
    int dpi = 300; // the PNG's pixels, and the grid the vector files draw the curve on
};

// The pixels of the figure at its resolution, each side at least one.
struct FigurePixels {
    long long width = 1;
    long long height = 1;
};
FigurePixels figurePixels(const FigureSize &size);

// The format the extension names (.png, .svg, .pdf in any case), if it names one.
std::optional<FigureFormat> figureFormatOf(std::string_view fileName);

// "WxH" in millimetres ("160x80", "84.5X60"), numbers with "." as the decimal mark; none when the
// text is not two numbers so joined.
std::optional<FigureSize> figureSizeFromText(std::string_view text);

// Why a figure of this size and resolution cannot be drawn in the format, if it cannot: a side
// outside its range, a resolution outside kMinFigureDpi to kMaxFigureDpi, or a PNG of more than
// kMaxPngMegapixels. Checked before anything is drawn.
std::optional<std::string> figureSizeProblem(FigureFormat format, const FigureSize &size,
                                             protocol::Language language);

} // namespace report
