/*
 * Finds a place for one window next to another and moves it there. The calculation uses plain
 * rectangles, so it needs no real windows; placeBeside supplies them from the widgets.
 */
#include "app/plan/beside_window.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint besidePosition(const QRect &anchor, const QSize &size, const QRect &screen)
{
    // Within the screen, or at its top left when the window is larger than it.
    const auto within = [](int at, int length, int first, int screenLength) {
        // The outer max wins when the window is too long: 1200 on a screen of 1000 starting at 0
        // gives max(0, -200) = 0.
        return std::max(first, std::min(at, first + screenLength - length));
    };
    const int y = within(anchor.top(), size.height(), screen.top(), screen.height());
    // QRect::right() is the last column inside the rectangle, so the first free one is one
    // further.
    const int right = anchor.right() + 1;
    const int left = anchor.left() - size.width();
    int x = 0;
    if (right + size.width() <= screen.right() + 1) {
        x = right;
    } else if (left >= screen.left()) {
        x = left;
    } else if (screen.right() - anchor.right() >= anchor.left() - screen.left()) {
        x = screen.right() + 1 - size.width();
    } else {
        x = screen.left();
    }
    return {within(x, size.width(), screen.left(), screen.width()), y};
}

void placeBeside(QWidget &window, const QWidget &anchor)
{
    const QWidget &anchorWindow = *anchor.window();
    const QRect frame = anchorWindow.frameGeometry();
    const QSize margins = frame.size() - anchorWindow.geometry().size();
    const QScreen *screen = anchorWindow.screen();
    window.move(besidePosition(frame, window.size() + margins, screen->availableGeometry()));
}
