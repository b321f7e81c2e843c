#pragma once

#include <QByteArray>
#include <QIcon>

class QPainter;

// A small cyclic zig-zag over axes, drawn here so the program ships no image files; drawn when
// it is first asked for, not when it is made.
QIcon makeWindowIcon();

// Paints the icon into the square from (0, 0) to (side, side) of any painter: a pixmap's or an
// image's.
void paintWindowIcon(QPainter &painter, qreal side);

// The same shapes as an SVG document of 32 units square, 32 points large.
QByteArray windowIconSvg();
