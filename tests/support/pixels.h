#pragma once

#include <QColor>
#include <QImage>

// How many pixels of one image differ from the other's; every pixel when the sizes differ.
int differingPixels(const QImage &one, const QImage &other);

// How many pixels of the image have exactly this colour.
int countColour(const QImage &image, const QColor &colour);
