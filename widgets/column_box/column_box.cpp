#include "widgets/column_box/column_box.h"

#include "widgets/column_box/column_accessible.h"
#include "widgets/column_box/column_editor.h"
#include "widgets/column_box/column_keys.h"

#include <QAccessible>
#include <QScrollBar>
#include <QStyle>
#include <QTimerEvent>
#include <utility>

ColumnBox::ColumnBox(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long lines wrap, as in a plain text editor, so nothing is ever scrolled sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    setAcceptDrops(true);
    // The box paints every pixel it covers, so that Qt paints nothing that lies beneath it.
    setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setCursor(Qt::IBeamCursor);
    ownScrollBar()->setSingleStep(1);
    connect(ownScrollBar(), &QScrollBar::actionTriggered, this, &ColumnBox::scrollBarAction);
    relayout();
    column_accessible::install();
}

QString ColumnBox::text() const
{
    return m_editor != nullptr ? m_editor->text() : m_text.crLfText();
}

void ColumnBox::setText(const QString &text)
{
    replaceText(ColumnText(text));
}

void ColumnBox::setLines(std::shared_ptr<const ColumnLines> lines)
{
    replaceText(ColumnText(std::move(lines)));
}

void ColumnBox::replaceText(ColumnText text)
{
    // The text a screen reader had is joined only for one that listens.
    const QString before = QAccessible::isActive() ? this->text() : QString();
    if (m_editor != nullptr) {
        stopEditing();
    }
    resetTo(std::move(text));
    column_accessible::announceText(*this, before);
}

// The caret goes to the start, the view to the top, and what a click or page began is forgotten.
void ColumnBox::resetTo(ColumnText text)
{
    m_scroll.reset();
    m_text = std::move(text);
    // The rows depend on the text just replaced, so they are counted again before the cursor and
    // the scroll range are set up.
    m_layout.countRows();
    m_cursor = ColumnCursor(m_text, m_layout);
    m_pageCaretY.reset();
    m_clickedWord.reset();
    m_clickedLine.reset();
    m_preedit = Preedit();
    updateScrollRange();
    scrollToRow(0);
    viewport()->update();
}

void ColumnBox::scrollToEnd()
{
    if (m_editor != nullptr) {
        m_editor->moveCursor(QTextCursor::End);
        m_editor->ensureCursorVisible();
        return;
    }
    placeCaret(m_text.endPosition(), QTextCursor::MoveAnchor);
    ensureVisible(m_cursor.position());
}

ColumnBox::Cursor ColumnBox::textCursor() const
{
    if (m_editor == nullptr) {
        return {m_text.offsetOf(m_cursor.anchor()), m_text.offsetOf(m_cursor.position()),
                m_text.crLfLength()};
    }
    const QTextDocument *document = m_editor->document();
    const QTextCursor cursor = m_editor->textCursor();
    return {m_editor->offsetOf(cursor.anchor()), m_editor->offsetOf(cursor.position()),
            qsizetype(document->characterCount() - 1 + document->blockCount() - 1)};
}

QString ColumnBox::selectedText() const
{
    if (m_editor != nullptr) {
        return m_editor->selectedText();
    }
    return m_text.textBetween(m_cursor.anchor(), m_cursor.position());
}

QScrollBar *ColumnBox::verticalScrollBar() const
{
    return m_editor != nullptr ? m_editor->verticalScrollBar() : ownScrollBar();
}

void ColumnBox::selectAll()
{
    if (m_editor != nullptr) {
        m_editor->selectAll();
        return;
    }
    // Both steps are made on a copy, so that the change is announced once, as a whole.
    ColumnCursor all = m_cursor;
    all.setPosition(0);
    all.setPosition(m_text.endPosition(), QTextCursor::KeepAnchor);
    applyCursor(all);
}

bool ColumnBox::event(QEvent *event)
{
    switch (event->type()) {
    // Accepting this event makes Qt deliver the key to the box as a key press instead of
    // triggering a shortcut of the window.
    case QEvent::ShortcutOverride:
        if (m_editor == nullptr &&
            column_keys::isEditorShortcut(*static_cast<QKeyEvent *>(event))) {
            event->accept();
        }
        break;
    // The editor is fitted here because resizeEvent() reports the viewport's size, and the
    // viewport is hidden while editing.
    case QEvent::Resize:
        if (m_editor != nullptr) {
            m_editor->setGeometry(rect());
        }
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

void ColumnBox::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        relayout();
    }
}

void ColumnBox::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    // Only now does isVisible() hold, so the rows counted without wrapping are counted again for
    // the real width.
    relayout();
}

void ColumnBox::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

// Rows are counted for the viewport's width only once it is shown; until then, as in a text
// editor never shown, no line wraps.
void ColumnBox::relayout()
{
    m_layout.update(font(), viewport(), isVisible() ? viewport()->width() : 0);
    updateScrollRange();
    viewport()->update();
}

// Lays out just the line holding the position. The y is that of the line's first row in the
// viewport plus the wrapped row's own y within the line. The layout must outlive the row, which
// only refers to it.
QRectF ColumnBox::caretRectAt(qsizetype position) const
{
    const qsizetype line = m_text.lineAt(position);
    const std::unique_ptr<QTextLayout> layout = m_layout.layOut(line);
    const int column = int(position - m_text.lineStart(line));
    const QTextLine row = layout->lineForTextPosition(column);
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return {row.cursorToX(column), m_scroll.viewportY(m_layout.firstRow(line)) + row.y(),
            qreal(width), row.height()};
}

// A QBasicTimer fires until it is stopped, so the triple click and focus timers are stopped on
// their first event, while blinking and scrolling go on. Timers that are not the box's own go to
// the base class.
void ColumnBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blinkTimer.timerId()) {
        m_caretOn = !m_caretOn;
        viewport()->update();
    } else if (event->timerId() == m_tripleClickTimer.timerId()) {
        m_tripleClickTimer.stop();
    } else if (event->timerId() == m_autoScrollTimer.timerId()) {
        scrollWhileSelecting();
    } else if (event->timerId() == m_focusHandoverTimer.timerId()) {
        m_focusHandoverTimer.stop();
        handFocusToEditor();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void ColumnBox::applyCursor(const ColumnCursor &cursor)
{
    if (cursor.position() != m_cursor.position()) {
        m_pageCaretY.reset();
    }
    // Taken before m_cursor changes, since announceCursor() compares it with what the box reports
    // afterwards.
    const Cursor before = textCursor();
    m_cursor = cursor;
    viewport()->update();
    // Makes the input method ask again where the caret is, so that its window can follow.
    updateMicroFocus();
    column_accessible::announceCursor(*this, before);
}

// Moves the caret as a click does: a click that does not extend the selection also ends the
// extension by words or lines that a double or triple click began.
void ColumnBox::placeCaret(qsizetype position, QTextCursor::MoveMode mode)
{
    ColumnCursor placed = m_cursor;
    placed.setPosition(position, mode);
    if (mode == QTextCursor::MoveAnchor) {
        m_clickedWord.reset();
        m_clickedLine.reset();
    }
    applyCursor(placed);
}
