/*
 * Counts pixels exactly, with no tolerance, so tests can compare pictures and look for a colour.
 */
#include "tests/support/pixels.h"

int differingPixels(const QImage &one, const QImage &other)
{
    // Settled before the loops, which would otherwise read outside the smaller image: 10 x 10
    // against 20 x 10 gives 200.
    if (one.size() != other.size()) {
        return std::max(one.width() * one.height(), other.width() * other.height());
    }
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            differing += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

int countColour(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}
