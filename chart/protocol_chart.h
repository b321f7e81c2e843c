#pragma once

namespace protocol {
class GeneratedProtocol;
}

class ChartCanvas;

// Draws the protocol as a red line through the numbers its rows read as, over two axes through
// the origin, scaled to the row count and the protocol's scale amplitude. Draws nothing without
// rows; the line stops at the last row that has both a time and an amplitude.
void drawProtocolChart(ChartCanvas &canvas, const protocol::GeneratedProtocol &protocol);
