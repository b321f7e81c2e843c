// How the box follows its scroll bar and turns pages.
#include "widgets/column_box/column_box.h"

#include <QScrollBar>

void ColumnBox::updateScrollRange()
{
    m_scroll.setViewportHeight(viewport()->height());
    ownScrollBar()->setRange(0, int(m_scroll.maximumTop()));
    ownScrollBar()->setPageStep(int(m_scroll.visibleRows()));
}

void ColumnBox::scrollToRow(qsizetype row)
{
    ownScrollBar()->setValue(int(std::min<qsizetype>(row, ownScrollBar()->maximum())));
}

void ColumnBox::ensureVisible(qsizetype position)
{
    if (const std::optional<qsizetype> top = m_scroll.topShowing(position)) {
        scrollToRow(*top);
    }
}

// A page turns as in a plain text editor; the caret, if it moves, goes row by row until it is
// back where it stood in the viewport when paging began.
void ColumnBox::turnPage(bool down, QTextCursor::MoveMode mode, bool moveCaret)
{
    if (moveCaret) {
        ensureVisible(m_cursor.position());
        if (!m_pageCaretY) {
            m_pageCaretY = m_scroll.viewportY(m_scroll.rowOf(m_cursor.position()));
        }
    }
    const ColumnScroll::Page page = down ? m_scroll.pageDown() : m_scroll.pageUp();
    qreal caretY = page.caretY.value_or(m_pageCaretY.value_or(0));
    if (page.top) {
        scrollToRow(*page.top);
    }
    if (!moveCaret) {
        return;
    }
    caretY += m_scroll.topOffset();
    ColumnCursor moved = m_cursor;
    const QTextCursor::MoveOperation step = down ? QTextCursor::Down : QTextCursor::Up;
    while (moved.movePosition(step, mode)) {
        const qreal y = m_scroll.documentY(m_scroll.rowOf(moved.position()));
        if (down ? y >= caretY : y <= caretY) {
            break;
        }
    }
    const std::optional<qreal> keptY = m_pageCaretY;
    applyCursor(moved);
    ensureVisible(m_cursor.position());
    m_pageCaretY = keptY;
}

void ColumnBox::scrollBarAction(int action)
{
    if (action == QAbstractSlider::SliderPageStepAdd) {
        turnPage(true, QTextCursor::MoveAnchor, false);
    } else if (action == QAbstractSlider::SliderPageStepSub) {
        turnPage(false, QTextCursor::MoveAnchor, false);
    }
}

void ColumnBox::scrollContentsBy(int, int)
{
    m_scroll.scrollTo(ownScrollBar()->value(), viewport()->isVisible());
    viewport()->update();
    updateMicroFocus();
}
