#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The SVG document as rsvg-convert (librsvg, the renderer of GNOME and of most Linux desktops)
// draws it at `size` pixels, or a null image when it cannot: a document it cannot read, or no
// rsvg-convert.
QImage renderedSvg(const QByteArray &svg, QSize size);
