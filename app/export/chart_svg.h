#pragma once

#include "protocol/generated_protocol.h"

#include <QByteArray>
#include <QString>

class DrawingSurface;

// A chart's file contents, or why they could not be made.
struct ChartBytes {
    QByteArray bytes;
    QString failure;
};

// The chart drawn by the same code onto a vector canvas of the surface's size, from the protocol
// it was drawn from. A Windows build may be made without Qt's SVG module (README, Windows).
ChartBytes svgChartBytes(const DrawingSurface &surface,
                         const protocol::GeneratedProtocol &generated);

// Why this build cannot save the chart as SVG, in the language in use, or nothing when it can.
QString svgChartUnavailableReason();
