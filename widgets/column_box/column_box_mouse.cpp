// Clicks and drags place the caret and select, by characters, words or lines.
#include "widgets/column_box/column_box.h"
#include "widgets/column_box/column_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethod>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

// A left press sets the caret or, with Shift, extends the selection; moving with the button held
// extends it further, and the release copies it to the selection clipboard. The unit of a drag
// comes from the click before it: m_clickedLine after a triple click, m_clickedWord after a double
// click, otherwise characters. Leaving the viewport starts a timer that scrollWhileSelecting sets
// again at a pace that follows the distance. A press during composition commits the composed text
// first, and ends there if an editor is then in place.
void ColumnBox::mousePressEvent(QMouseEvent *event)
{
    if (!m_preedit.text.isEmpty()) {
        QGuiApplication::inputMethod()->commit();
        if (m_editor != nullptr) {
            return;
        }
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_mousePressed = true;
    const QPointF point = event->position();
    // A third press counts only soon after the double click and close to it. With a drag distance
    // of 10, a press 4 to the right and 5 below measures 9 and selects the line.
    if (m_tripleClickTimer.isActive() &&
        (point - m_tripleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
        ColumnCursor line = m_cursor;
        line.selectLine();
        applyCursor(line);
        m_clickedLine = m_cursor;
        m_clickedWord.reset();
        m_tripleClickTimer.stop();
    } else if (event->modifiers() == Qt::ShiftModifier) {
        selectWithMouse(point);
    } else {
        placeCaret(m_scroll.positionAt(point), QTextCursor::MoveAnchor);
    }
    ensureVisible(m_cursor.position());
}

void ColumnBox::mouseMoveEvent(QMouseEvent *event)
{
    // The flag shuts out drags whose press this box did not take up, such as one that ended in the
    // editor.
    if (!(event->buttons() & Qt::LeftButton) || !m_mousePressed) {
        return;
    }
    selectWithMouse(event->position());
    if (event->source() == Qt::MouseEventNotSynthesized) {
        if (viewport()->rect().contains(event->position().toPoint())) {
            m_autoScrollTimer.stop();
        } else if (!m_autoScrollTimer.isActive()) {
            constexpr int kFirstDelay = 100;
            m_autoScrollTimer.start(kFirstDelay, this);
        }
    }
}

void ColumnBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_mousePressed) {
        m_mousePressed = false;
        copyToSelectionClipboard();
    }
    if (m_autoScrollTimer.isActive()) {
        m_autoScrollTimer.stop();
        ensureVisible(m_cursor.position());
    }
    // The middle button pastes the selection clipboard where it is released.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
        canInsert(clipboard->mimeData(QClipboard::Selection))) {
        startEditing(FocusHandover::Now);
        QCoreApplication::sendEvent(m_editor->viewport(), event);
    }
}

void ColumnBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPointF point = event->position();
    ColumnCursor word = m_cursor;
    word.setPosition(m_scroll.positionAt(point));
    const qsizetype line = m_text.lineAt(word.position());
    const std::unique_ptr<QTextLayout> layout = m_layout.layOut(line);
    const QTextLine row =
        layout->lineForTextPosition(int(word.position() - m_text.lineStart(line)));
    // An empty row has no word, so there the double click only places the caret.
    if (row.isValid() && row.textLength() > 0) {
        word.selectWord();
    }
    applyCursor(word);
    // Kept apart from m_cursor, so that each later drag grows from the word first clicked and not
    // from the selection the last move left.
    m_clickedWord = m_cursor;
    m_clickedLine.reset();
    m_mousePressed = true;
    m_tripleClickPoint = point;
    m_tripleClickTimer.start(QApplication::doubleClickInterval(), this);
    copyToSelectionClipboard();
}

void ColumnBox::selectWithMouse(QPointF point)
{
    const qsizetype position = m_scroll.positionAt(point);
    if (m_clickedLine) {
        applyCursor(m_clickedLine->draggedByLines(position));
    } else if (m_clickedWord) {
        // No value means the pointer is at no usable word, and the selection stays as it was.
        if (const std::optional<ColumnCursor> words =
                m_clickedWord->draggedByWords(position, point.x())) {
            applyCursor(*words);
        }
    } else {
        placeCaret(position, QTextCursor::KeepAnchor);
    }
}

// While a drag selects past the viewport's top or bottom, the text scrolls a row at a time,
// faster the farther the pointer is.
void ColumnBox::scrollWhileSelecting()
{
    const QRect visible = viewport()->rect();
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    selectWithMouse(pointer);
    // Negative while the pointer is level with the viewport. For a height of 200, y = 199 gives
    // -1, y = 200 gives 0 and y = 214 gives 14; above the top, y = -15 also gives 14.
    const int beyond =
        std::max(pointer.y() - visible.top(), visible.bottom() - pointer.y()) - visible.height();
    if (beyond < 0) {
        return;
    }
    constexpr int kSlowest = 7;
    const int distance = std::max(beyond, kSlowest);
    constexpr int kScale = 4900;
    // The delay falls with the square of the distance: 100 ms up to 7 pixels, 25 ms at 14, 1 ms at
    // 70 and, by integer division, 0 from 71 on.
    m_autoScrollTimer.start(kScale / (distance * distance), this);
    if (beyond > 0) {
        ownScrollBar()->triggerAction(pointer.y() < visible.center().y()
                                          ? QAbstractSlider::SliderSingleStepSub
                                          : QAbstractSlider::SliderSingleStepAdd);
    }
}
