#pragma once

#include <QPointF>
#include <vector>

// The chart's reduced drawing for a vector canvas: a line through device positions cut down to
// what the pixel columns show. Where consecutive positions share a pixel column (each position
// belonging to its nearest pixel, as LineRaster has it), the run between them is kept as its
// first position, its highest and lowest in the order they come, and its last; every segment
// that crosses into another column is kept as it is. So LineRaster draws the reduced line with
// exactly the pixels of the whole one, and a vector file holds at most about four points a
// column however many rows the line has. A position that is not finite ends a line, as it leaves
// out both its segments; each line returned has at least two points.
std::vector<std::vector<QPointF>> reducedPolylines(const std::vector<QPointF> &positions);
