/*
 * Finds a place for a window next to another and moves it there. placeBeside reads the frame, the
 * screen and the menu bar off the anchor's widgets, and besidePosition does the arithmetic on
 * plain rectangles, so it needs no window. Sizes passed between the two include the frame.
 */
#include "app/plan/beside_window.h"

#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint besidePosition(const QRect &anchor, const QRect &menuBar, const QSize &size,
                      const QRect &screen)
{
    // Within the screen, or at its top left when the window is larger than it.
    const auto within = [](int at, int length, int first, int screenLength) {
        // The first edge wins: 1200 px wanted at 50 on a 1000 px screen gives min(50, -200), then
        // max(0, -200), so 0.
        return std::max(first, std::min(at, first + screenLength - length));
    };
    int y = within(anchor.top(), size.height(), screen.top(), screen.height());
    // QRect::right() is the last column inside, hence the + 1 here and in the comparisons below.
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
    x = within(x, size.width(), screen.left(), screen.width());
    // The menus stay within reach of a window that has to be covered.
    if (QRect(QPoint(x, y), size).intersects(menuBar)) {
        const int below = menuBar.bottom() + 1;
        const int above = menuBar.top() - size.height();
        if (below + size.height() <= screen.bottom() + 1) {
            y = below;
        } else if (above >= screen.top()) {
            y = above;
        }
    }
    return {x, y};
}

void placeBeside(QWidget &window, const QWidget &anchor)
{
    const QWidget &anchorWindow = *anchor.window();
    const QRect frame = anchorWindow.frameGeometry();
    const QSize margins = frame.size() - anchorWindow.geometry().size();
    const QRect screen = anchorWindow.screen()->availableGeometry();
    // resize() sets the size without the frame, so the margins come off here and are added again
    // for the position.
    window.resize(window.size().boundedTo(screen.size() - margins));
    // Without a menu bar this stays null, and a null rectangle intersects nothing.
    QRect menuBar;
    if (const auto *menus =
            anchorWindow.findChild<const QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        menuBar = QRect(menus->mapToGlobal(QPoint(0, 0)), menus->size());
    }
    window.move(besidePosition(frame, menuBar, window.size() + margins, screen));
}
