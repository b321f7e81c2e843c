#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of frame size `size` goes so as not to cover the frame `anchor` on the screen
// area `screen`: level with its top, to its right if it fits there, else to its left, else at the
// screen's edge on the side with more room, and then below the anchor's `menuBar` or else above
// it if it would cover it; always within the screen where the size allows.
QPoint besidePosition(const QRect &anchor, const QRect &menuBar, const QSize &size,
                      const QRect &screen);

// Moves the window, not yet shown, beside `anchor`'s window on its screen, no larger than the
// screen's available area; its frame is taken to be as wide as the anchor's.
void placeBeside(QWidget &window, const QWidget &anchor);
