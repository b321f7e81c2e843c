#pragma once

class ChartCanvas;
class QListWidget;

// Draws the protocol held in the two lists (row i is item i of each) as a red line over two axes
// through the origin, scaled to the row count and the final amplitude. Draws nothing without rows;
// the line stops at the last row that has both a time and an amplitude.
void drawProtocolChart(ChartCanvas &canvas, const QListWidget &times, const QListWidget &amplitudes,
                       double finalAmplitude);
