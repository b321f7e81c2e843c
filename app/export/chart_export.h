#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

class DrawingSurface;
class QWidget;

// What the chart on the surface was drawn from, so that it can be drawn again as a vector image.
struct ChartSource {
    const std::vector<std::string> &times;
    const std::vector<std::string> &amplitudes;
    double scaleAmplitude;
};

enum class ChartFileFormat { Png, Svg };

// Puts the chart, exactly as shown, on the clipboard as an image.
void copyChartImage(const DrawingSurface &surface);

// Asks where to save the chart and in which format, then saves it.
void saveChartImage(QWidget *parent, const DrawingSurface &surface, const ChartSource &source);

// Saves the chart: PNG is the surface's own image at its pixel ratio; SVG draws the same chart
// through the chart's drawing code onto a vector canvas of the surface's size. Warns on failure.
bool saveChartFile(QWidget *parent, const QString &path, ChartFileFormat format,
                   const DrawingSurface &surface, const ChartSource &source);

QByteArray chartSvg(const DrawingSurface &surface, const ChartSource &source);
