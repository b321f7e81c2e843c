#pragma once

#include <string>
#include <vector>

class ChartCanvas;

// Draws the protocol (row i is times[i] with amplitudes[i], both decimal numbers) as a red line
// over two axes through the origin, scaled to the row count and the final amplitude. Draws
// nothing without rows; the line stops at the last row that has both a time and an amplitude.
void drawProtocolChart(ChartCanvas &canvas, const std::vector<std::string> &times,
                       const std::vector<std::string> &amplitudes, double finalAmplitude);
