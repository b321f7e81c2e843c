/*
 * Scales twips to whole pixels, with horizontal and vertical values each using their own DPI.
 */
#include "widgets/twips/twips.h"

#include <QWidget>

int twipsToPixels(int twips, int dotsPerInch)
{
    constexpr int kTwipsPerInch = 1440;
    // Rounds to the nearest pixel: 100 twips at 96 DPI give 10320 / 1440 = 7.
    return (twips * dotsPerInch + kTwipsPerInch / 2) / kTwipsPerInch;
}

QRect twipsRect(const QWidget &widget, int left, int top, int width, int height)
{
    const int dpiX = widget.logicalDpiX();
    const int dpiY = widget.logicalDpiY();
    return {twipsToPixels(left, dpiX), twipsToPixels(top, dpiY), twipsToPixels(width, dpiX),
            twipsToPixels(height, dpiY)};
}
