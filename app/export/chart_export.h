#pragma once

#include "protocol/generated_protocol.h"

#include <QString>

class DrawingSurface;
class QWidget;

enum class ChartFileFormat { Png, Svg };

// Puts the chart, exactly as shown, on the clipboard as an image.
void copyChartImage(const DrawingSurface &surface);

// Asks where to save the chart and in which format, then saves it.
void saveChartImage(QWidget *parent, const DrawingSurface &surface,
                    const protocol::GeneratedProtocol &generated);

// Saves the chart: PNG is the surface's own image at its pixel ratio; SVG draws the same chart,
// from the protocol it was drawn from, onto a vector canvas of the surface's size. Any step that
// fails warns with its reason and leaves an existing file as it was.
bool saveChartFile(QWidget *parent, const QString &path, ChartFileFormat format,
                   const DrawingSurface &surface, const protocol::GeneratedProtocol &generated);
