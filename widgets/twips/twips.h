#pragma once

#include <QRect>

class QWidget;

// Layout is given in twips, 1/1440 inch: 15 twips to the pixel at 96 dots per inch.
int twipsToPixels(int twips, int dotsPerInch);

// The widget's rectangle in pixels for a rectangle given in twips, at the widget's logical DPI.
QRect twipsRect(const QWidget &widget, int left, int top, int width, int height);
