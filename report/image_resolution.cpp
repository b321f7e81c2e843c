/*
 * Converts dots per inch to the nearest whole dots per metre: 300 dpi becomes 11811 both ways.
 */
#include "report/image_resolution.h"

#include "report/figure_options.h"

#include <QImage>
#include <cmath>

namespace report {

void setImageDpi(QImage &image, int dpi)
{
    const int dotsPerMetre = int(std::lround(dpi / kMillimetresPerInch * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

} // namespace report
