#pragma once

#include "protocol/generated_protocol.h"

#include <QByteArray>

class DrawingSurface;

// The chart drawn by the same code as an SVG document of the surface's size (its physical size
// the screen's), from the protocol it was drawn from.
QByteArray svgChartBytes(const DrawingSurface &surface,
                         const protocol::GeneratedProtocol &generated);
