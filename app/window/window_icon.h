#pragma once

#include <QIcon>

class QPainter;

// A small cyclic zig-zag over axes, drawn here so the program ships no image files.
QIcon makeWindowIcon();

// Paints the icon into the square from (0, 0) to (side, side) of any painter: a pixmap's, an
// image's or an SVG generator's.
void paintWindowIcon(QPainter &painter, qreal side);
