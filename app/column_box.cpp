/*
 * Draws a text in a scroll area with the caret, selection, scrolling and clipboard behaviour of a
 * plain text editor, and creates a real editor when something would change the text. While
 * m_editor is null, the handlers work on m_text, m_layout and m_cursor, where m_top holds the row
 * at the top. A changing key, paste, cut, drop or input method commit goes through startEditing,
 * which carries text, selection and scroll position into a ColumnEditor laid over the box and
 * empties the box's own state. After that, public calls and keys are passed to the editor, until
 * setText brings back the box's own drawing.
 */
#include "column_box.h"

#include "column_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QInputMethod>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Taken from the layout, so that the scroll and paint arithmetic here cannot drift from its
// margin.
constexpr qreal kMargin = ColumnLayout::kMargin;

// Ties a standard key to a cursor movement. moveByKey takes the first entry that matches, so the
// table's order decides when a platform gives two of these keys the same sequence.
struct KeyMove {
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation operation;
    QTextCursor::MoveMode mode;
};

// The keys a plain text editor moves its caret by, in the order it tries them.
constexpr KeyMove kKeyMoves[] = {
    {QKeySequence::MoveToNextChar, QTextCursor::Right, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousChar, QTextCursor::Left, QTextCursor::MoveAnchor},
    {QKeySequence::SelectNextChar, QTextCursor::Right, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousChar, QTextCursor::Left, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextWord, QTextCursor::WordRight, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfDocument, QTextCursor::Start, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfDocument, QTextCursor::End, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousLine, QTextCursor::Up, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextLine, QTextCursor::Down, QTextCursor::KeepAnchor},
    {QKeySequence::MoveToNextWord, QTextCursor::WordRight, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousWord, QTextCursor::WordLeft, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfBlock, QTextCursor::EndOfBlock, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfBlock, QTextCursor::StartOfBlock, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToNextLine, QTextCursor::Down, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousLine, QTextCursor::Up, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfLine, QTextCursor::StartOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfLine, QTextCursor::EndOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfDocument, QTextCursor::Start, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfDocument, QTextCursor::End, QTextCursor::MoveAnchor},
};

// Keys that make the box hand over to the editor. Undo and Redo are left out: the box itself holds
// no edits to take back, so they bring up no editor, and the context menu shows both disabled.
constexpr QKeySequence::StandardKey kEditingKeys[] = {
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::InsertParagraphSeparator,
    QKeySequence::InsertLineSeparator,
};

// Keys that belong to the box rather than to a shortcut elsewhere in the window.
constexpr QKeySequence::StandardKey kOwnShortcuts[] = {
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Redo,
    QKeySequence::Undo,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
    QKeySequence::SelectAll,
};

// Whether an editor would insert the key's text, as it does for printable characters that are
// not control shortcuts.
bool insertsText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    // Format characters, such as the zero-width joiner, are accepted before the modifiers are
    // looked at, so a keyboard layout that produces them with Ctrl+Shift can still type them.
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Compared for equality rather than as a mask: Ctrl+B and Ctrl+Shift+B are shortcuts, but
    // Ctrl+Alt, the form in which AltGr can arrive, passes on to the character test, so an AltGr
    // character still counts as text.
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    // isPrint is false for tabs, private-use characters and surrogates, so each is let in by name.
    // A character beyond U+FFFF, such as an emoji, arrives as a high and a low surrogate; a lone
    // half is refused.
    return first.isPrint() || first.category() == QChar::Other_PrivateUse || first == u'\t' ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// Decides whether a key press ends the box's own display and brings up the editor. keyPressEvent
// asks this last, after the keys that just move, select or copy.
bool changesText(const QKeyEvent *event)
{
    // Tested by key code so that Backspace counts with Shift held as well. With Ctrl, Alt or
    // another modifier it is left to the standard keys below.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        return true;
    }
    return std::any_of(std::begin(kEditingKeys), std::end(kEditingKeys),
                       [event](QKeySequence::StandardKey key) { return event->matches(key); }) ||
           insertsText(event);
}

// Used for ShortcutOverride: a true result makes Qt deliver the key to the box as an ordinary key
// press instead of firing a shortcut bound to it in the window.
bool isOwnShortcut(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
        modifiers == Qt::KeypadModifier) {
        // Key codes below Key_Escape belong to printable characters; Qt's special keys start
        // there. A bare letter bound to an action elsewhere therefore still types into the box.
        if (event->key() < Qt::Key_Escape) {
            return true;
        }
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Insert:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            // Escape, Tab and the function keys end here when pressed without Ctrl or Alt, and
            // kOwnShortcuts is not consulted for them, so window shortcuts on them can still fire.
            return false;
        }
    }
    return std::any_of(std::begin(kOwnShortcuts), std::end(kOwnShortcuts),
                       [event](QKeySequence::StandardKey key) { return event->matches(key); });
}

// Gate for drops, the middle-button paste and the menu's Paste entry. Null data and empty text are
// both refused, so that the box is not turned into an editor with nothing to insert.
bool canInsert(const QMimeData *data)
{
    return data != nullptr && data->hasText() && !data->text().isEmpty();
}

} // namespace

ColumnBox::ColumnBox(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // Kept on so that the viewport's width, and with it the wrapping and the row count, does not
    // depend on whether the rows happen to fit.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long lines wrap, as in a plain text editor, so nothing is ever scrolled sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt sends the widget no input method events, and composed text could
    // not be entered.
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    setAcceptDrops(true);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setCursor(Qt::IBeamCursor);
    ownScrollBar()->setSingleStep(1);
    connect(ownScrollBar(), &QScrollBar::actionTriggered, this, &ColumnBox::scrollBarAction);
    relayout();
}

QString ColumnBox::text() const
{
    return m_editor != nullptr ? m_editor->text() : m_text.crLfText();
}

// Replaces the text and returns the box to its initial state: caret at the start, no selection
// extension, no composition, scrolled to the top. An active editor is dropped along with whatever
// it holds.
void ColumnBox::setText(const QString &text)
{
    if (m_editor != nullptr) {
        stopEditing();
    }
    // The order matters: the rows are counted for the new text, and the cursor is then built on
    // both. A cursor kept from before could point past the end of a shorter text.
    m_text = ColumnText(text);
    m_layout.countRows();
    m_cursor = ColumnCursor(m_text, m_layout);
    m_pageCaretY.reset();
    m_clickedWord.reset();
    m_clickedLine.reset();
    m_preedit = Preedit();
    updateScrollRange();
    scrollToRow(0);
    // Set outright because moving the bar to 0 does nothing when it already stands there, and
    // because scrolling from the former top can leave a fraction behind.
    m_top = 0;
    m_scrollFraction = 0;
    viewport()->update();
}

// Moves the caret to the end as well as the view, which drops the selection in both modes.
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

// Reports anchor, caret and text length as offsets into the text with CR LF line breaks, the form
// text() returns, whichever of the box and the editor holds the text.
ColumnBox::Cursor ColumnBox::textCursor() const
{
    if (m_editor == nullptr) {
        return {m_text.offsetOf(m_cursor.anchor()), m_text.offsetOf(m_cursor.position()),
                m_text.crLfText().size()};
    }
    const QTextDocument *document = m_editor->document();
    const auto offsetOf = [document](int position) {
        // The document counts a line break as one character and the reported text as two, so each
        // block before the position adds one. In "ab" and "cd" on two lines, the c is at position
        // 3 in block 1, which gives offset 4.
        return qsizetype(position) + document->findBlock(position).blockNumber();
    };
    const QTextCursor cursor = m_editor->textCursor();
    // characterCount includes the document's final paragraph separator, hence the first
    // subtraction; the breaks number one less than the blocks. For "ab" and "cd" that is 6 - 1 + 2
    // - 1 = 6, four letters and one CR LF.
    return {offsetOf(cursor.anchor()), offsetOf(cursor.position()),
            qsizetype(document->characterCount() - 1 + document->blockCount() - 1)};
}

QString ColumnBox::selectedText() const
{
    if (m_editor != nullptr) {
        return m_editor->selectedText();
    }
    return m_text.textBetween(m_cursor.anchor(), m_cursor.position());
}

// Gives the bar that is scrolling the visible text. The answer changes when editing starts or
// setText ends it, so callers should ask again rather than keep the pointer.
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
    // Built on a copy and applied once, so the caret lands at the end of the text with the anchor
    // at 0. The view does not scroll to follow it.
    ColumnCursor all = m_cursor;
    all.setPosition(0);
    all.setPosition(m_text.endPosition(), QTextCursor::KeepAnchor);
    applyCursor(all);
}

// Without a selection the clipboard keeps what it had.
void ColumnBox::copy()
{
    if (m_editor != nullptr) {
        m_editor->copy();
    } else if (m_cursor.hasSelection()) {
        QGuiApplication::clipboard()->setMimeData(selectionMimeData());
    }
}

bool ColumnBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override is what keeps the key for the box. The editor, once there,
        // receives its own overrides.
        if (m_editor == nullptr && isOwnShortcut(static_cast<QKeyEvent *>(event))) {
            event->accept();
        }
        break;
    // In a scroll area resizeEvent reports the viewport's size, so the box's own resize is caught
    // here. The editor has to cover the whole box, including the strip of the hidden scroll bar.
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
    // Here the width handed to the layout changes from 0 to the viewport's, so long lines get
    // their wrapped rows before the first painting.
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

// As a plain text editor does, the scroll bar counts rows: its largest value leaves the last row
// just inside the bottom margin.
void ColumnBox::updateScrollRange()
{
    // With a margin of 4 and rows of 16, a height of 209 leaves 200, which holds 12 whole rows;
    // 100 rows then give a range of 0 to 88. A viewport smaller than its margins gives a negative
    // room, which the max below turns into no rows.
    const qreal room = qreal(viewport()->height()) - 2 * kMargin - 1;
    const qsizetype fitting =
        std::max<qsizetype>(0, qsizetype(std::floor(room / m_layout.rowHeight())));
    // When all rows fit, this equals the row count and the range becomes 0 to 0.
    const qsizetype visibleRows = std::min(m_layout.rowCount(), fitting);
    ownScrollBar()->setRange(0, int(m_layout.rowCount() - visibleRows));
    ownScrollBar()->setPageStep(int(visibleRows));
}

// Read from m_top and not from the bar: in scrollContentsBy the bar already holds its new value
// while the old top row is still needed.
qsizetype ColumnBox::topRow() const
{
    return m_top;
}

// How far the top of the viewport lies below the top of its first line: above it by the margin
// at the very top, or within the line when its first rows are scrolled away.
qreal ColumnBox::offsetForTop(qsizetype top) const
{
    if (top == 0) {
        return -kMargin;
    }
    // With a row height of 16 and a natural height of 15.5, the second row of a wrapped line gives
    // 15.5 and the third 31.5. The first row gives 0.
    const qsizetype rowInLine = top - m_layout.firstRow(m_layout.lineAtRow(top));
    return rowInLine > 0 ? qreal(rowInLine - 1) * m_layout.rowHeight() + m_layout.naturalHeight()
                         : 0;
}

qreal ColumnBox::topOffset() const
{
    return offsetForTop(m_top) + m_scrollFraction;
}

// A row's top, measured from the top of the line at the top of the viewport.
qreal ColumnBox::documentY(qsizetype row) const
{
    // Measuring from the top line keeps the values small in a long text. Rows above that line come
    // out negative, and values taken before a scroll do not compare with values taken after it.
    const qsizetype topLineRow = m_layout.firstRow(m_layout.lineAtRow(topRow()));
    return qreal(row - topLineRow) * m_layout.rowHeight();
}

// At the very top topOffset is minus the margin, so row 0 is drawn one margin below the viewport's
// edge.
qreal ColumnBox::viewportY(qsizetype row) const
{
    return documentY(row) - topOffset();
}

qsizetype ColumnBox::rowOf(qsizetype position) const
{
    const qsizetype line = m_text.lineAt(position);
    // A line that fits on one row needs no text layout, which spares building one for each caret
    // movement in unwrapped text.
    if (m_layout.rowsOf(line) == 1) {
        return m_layout.firstRow(line);
    }
    const int column = int(position - m_text.lineStart(line));
    return m_layout.firstRow(line) +
           m_layout.layOut(line)->lineForTextPosition(column).lineNumber();
}

// The caret's rectangle in viewport coordinates, without any composition text. It can lie outside
// the viewport when the caret is scrolled away.
QRectF ColumnBox::caretRectAt(qsizetype position) const
{
    const qsizetype line = m_text.lineAt(position);
    // The layout has to stay alive as long as the row below is used, since a QTextLine merely
    // refers into it.
    const std::unique_ptr<QTextLayout> layout = m_layout.layOut(line);
    const int column = int(position - m_text.lineStart(line));
    const QTextLine row = layout->lineForTextPosition(column);
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return {row.cursorToX(column), viewportY(m_layout.firstRow(line)) + row.y(), qreal(width),
            row.height()};
}

// The position a click at a viewport point puts the caret at: in the line whose rows hold the
// point (the first or last line above or below them), on the row under the point or else at
// the end of the row above it.
qsizetype ColumnBox::positionAt(QPointF point) const
{
    const qsizetype lastLine = m_text.lineCount() - 1;
    qsizetype line = m_layout.lineAtRow(topRow());
    // From here y is measured from the top of the top line, the same origin that lineTop starts
    // from.
    const qreal y = point.y() + topOffset();
    qreal lineTop = 0;
    // Stops at the last line whatever its height, so a point below the text falls into that line.
    // A point above the top line's rows stops at once in the top line.
    while (line < lastLine) {
        const qreal height = qreal(m_layout.rowsOf(line)) * m_layout.rowHeight();
        if (lineTop + height > y) {
            break;
        }
        lineTop += height;
        ++line;
    }
    const std::unique_ptr<QTextLayout> layout = m_layout.layOut(line);
    int column = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine row = layout->lineAt(i);
        const QRectF rect = row.naturalTextRect();
        // A row below the point pulls the column back to its start, and a row above it pushes the
        // column to its end. Below two rows of 10 and 8 characters the column goes from 0 to 10 to
        // 18, the end of the line.
        if (rect.top() > y - lineTop) {
            column = std::min(column, row.textStart());
        } else if (rect.bottom() <= y - lineTop) {
            column = std::max(column, row.textStart() + row.textLength());
        } else {
            column = row.xToCursor(point.x());
            break;
        }
    }
    return m_text.lineStart(line) + column;
}

// Goes through the scroll bar, whose change of value calls scrollContentsBy, so m_top is up to
// date when this returns. The row is limited to the bar's maximum before it is narrowed to int.
void ColumnBox::scrollToRow(qsizetype row)
{
    ownScrollBar()->setValue(int(std::min<qsizetype>(row, ownScrollBar()->maximum())));
}

// Scrolls as a plain text editor does to show its caret: a row below the viewport comes to its
// bottom, a row above it to its top.
void ColumnBox::ensureVisible(qsizetype position)
{
    const qsizetype line = m_text.lineAt(position);
    const qsizetype row = rowOf(position);
    const qreal rowHeight = m_layout.rowHeight();
    const qreal height = viewport()->height();
    const qreal top = topOffset();
    const qreal rowTop = documentY(row);
    // Written so that a row whose lower edge just touches the viewport's counts as below it. A row
    // already in view matches neither branch, and nothing scrolls.
    if (rowTop + m_layout.naturalHeight() >= top + height) {
        // Height from the top of the line called first down to the bottom of the caret's row. It
        // starts within the caret's own line and grows as lines above are added.
        qreal above = qreal(row - m_layout.firstRow(line)) * rowHeight + m_layout.naturalHeight();
        qsizetype first = line;
        qsizetype shown = line;
        while (above < height && first > 0) {
            shown = first;
            --first;
            above += qreal(m_layout.rowsOf(first)) * rowHeight;
        }
        // Above the first line the top margin is shown too and takes up room.
        const qreal firstOffset = first == 0 ? -kMargin : 0;
        qsizetype rowInFirst = 0;
        while (rowInFirst < m_layout.rowsOf(first) &&
               above - firstOffset - qreal(rowInFirst) * rowHeight > height) {
            ++rowInFirst;
        }
        if (rowInFirst >= m_layout.rowsOf(first)) {
            first = shown;
            rowInFirst = 0;
        }
        scrollToRow(m_layout.firstRow(first) + rowInFirst);
    } else if (rowTop < top) {
        scrollToRow(row);
    }
}

// A page as a plain text editor turns it: the first row not wholly shown comes to the top (or
// the page before comes into view), and the caret, if it moves, goes row by row until it is back
// where it stood in the viewport.
void ColumnBox::turnPage(bool down, QTextCursor::MoveMode mode, bool moveCaret)
{
    // The caret is brought into view first, so that the page is turned from where it stands. Its
    // height in the viewport is recorded on the first of a run of page turns and reused by the
    // later ones.
    if (moveCaret) {
        ensureVisible(m_cursor.position());
        if (!m_pageCaretY) {
            m_pageCaretY = viewportY(rowOf(m_cursor.position()));
        }
    }
    qreal caretY = m_pageCaretY.value_or(0);
    const qreal rowHeight = m_layout.rowHeight();
    const qreal height = viewport()->height();
    const qreal top = topOffset();
    const qsizetype lastLine = m_text.lineCount() - 1;
    // The last line counts with the bottom margin, so the end of the text is in view once that
    // margin is.
    const auto lineHeight = [&](qsizetype line) {
        return qreal(m_layout.rowsOf(line)) * rowHeight + (line == lastLine ? kMargin : 0);
    };
    const qsizetype topLine = m_layout.lineAtRow(topRow());
    qsizetype line = topLine;
    qreal lineTop = 0;
    if (down) {
        bool atEnd = false;
        // Passes over the lines shown whole. With single rows of 20, top at 0 and a height of 90,
        // four lines fit, and the fifth, cut by the edge, becomes the new top.
        while (lineTop + lineHeight(line) <= top + height) {
            if (line == lastLine) {
                atEnd = true;
                // The end is already in view, so nothing scrolls here. No row starts as low as
                // this height, so the caret walks on to the last row.
                caretY = top + height;
                break;
            }
            lineTop += lineHeight(line);
            ++line;
        }
        if (!atEnd) {
            const qreal rest = top + height - lineTop;
            qsizetype rowInLine = 0;
            // Skips the rows of the cut line that are still wholly visible. The bound keeps
            // rowInLine on one of the line's own rows.
            while (rowInLine < m_layout.rowsOf(line) - 1 &&
                   qreal(rowInLine) * rowHeight + m_layout.naturalHeight() <= rest) {
                ++rowInLine;
            }
            scrollToRow(m_layout.firstRow(line) + rowInLine);
        }
    } else {
        // Where the top of the previous page would lie, in the coordinates of the current top
        // line; lineTop turns negative as the walk goes up.
        const qreal pageTop = top - height;
        while (lineTop >= pageTop) {
            if (line == 0) {
                // Already at the top: a caret height of 0 lies above the first row's margin, so
                // the caret walks up to the first row.
                if (topRow() == 0) {
                    caretY = 0;
                }
                break;
            }
            --line;
            lineTop -= lineHeight(line);
        }
        qsizetype rowInLine = 0;
        while (rowInLine < m_layout.rowsOf(line) &&
               qreal(rowInLine) * rowHeight < pageTop - lineTop) {
            ++rowInLine;
        }
        // The whole line lies above the page, so the next one would start it. If that next line is
        // the present top line, the view would not advance, so the last row of this line is taken
        // instead.
        if (rowInLine == m_layout.rowsOf(line)) {
            if (line < lastLine && line + 1 != topLine) {
                ++line;
                rowInLine = 0;
            } else {
                --rowInLine;
            }
        }
        scrollToRow(m_layout.firstRow(line) + rowInLine);
    }
    if (!moveCaret) {
        return;
    }
    // Turns the kept viewport height into the coordinates of documentY. This has to follow
    // scrollToRow, because both topOffset and documentY now refer to the new top line.
    caretY += topOffset();
    ColumnCursor moved = m_cursor;
    const QTextCursor::MoveOperation step = down ? QTextCursor::Down : QTextCursor::Up;
    // Ends at the first row that reaches the kept height, or when the cursor can move no further
    // at either end of the text.
    while (moved.movePosition(step, mode)) {
        const qreal y = documentY(rowOf(moved.position()));
        if (down ? y >= caretY : y <= caretY) {
            break;
        }
    }
    // applyCursor forgets the kept height whenever the caret moves, so it is put back afterwards.
    // Otherwise the caret would drift over repeated page turns as it snaps to rows.
    const std::optional<qreal> keptY = m_pageCaretY;
    applyCursor(moved);
    ensureVisible(m_cursor.position());
    m_pageCaretY = keptY;
}

// Qt emits actionTriggered before it settles the bar's value, so a row set by turnPage takes the
// place of the bar's plain page step. Other actions keep Qt's result.
void ColumnBox::scrollBarAction(int action)
{
    if (action == QAbstractSlider::SliderPageStepAdd) {
        turnPage(true, QTextCursor::MoveAnchor, false);
    } else if (action == QAbstractSlider::SliderPageStepSub) {
        turnPage(false, QTextCursor::MoveAnchor, false);
    }
}

void ColumnBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // The right margin stays clear of the selection, as in a plain text editor.
    QRect clip = event->rect();
    // The caret's width is added back so that a caret standing at the right end of a full row is
    // not cut off.
    clip.setRight(std::min(clip.right(), viewport()->width() - int(kMargin) + caretWidth));
    painter.setClipRect(clip);
    painter.setPen(palette().text().color());

    QTextCharFormat selectionFormat;
    // An unfocused box paints its selection in the palette's inactive colours.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    selectionFormat.setBackground(palette().brush(group, QPalette::Highlight));
    selectionFormat.setForeground(palette().brush(group, QPalette::HighlightedText));
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, this) != 0) {
        selectionFormat.setProperty(QTextFormat::FullWidthSelection, true);
    }

    const qsizetype caretLine = m_text.lineAt(m_cursor.position());
    const qsizetype lastLine = m_text.lineCount() - 1;
    const qreal height = viewport()->height();
    for (qsizetype line = m_layout.lineAtRow(topRow()); line <= lastLine; ++line) {
        const qreal y = viewportY(m_layout.firstRow(line));
        if (y > height) {
            break;
        }
        const qreal lineHeight =
            qreal(m_layout.rowsOf(line)) * m_layout.rowHeight() + (line == lastLine ? kMargin : 0);
        // Checked before the text layout is prepared, so lines outside the area to repaint cost no
        // shaping or breaking.
        if (y + lineHeight < clip.top() || y > clip.bottom()) {
            continue;
        }
        const qsizetype lineStart = m_text.lineStart(line);
        const int caretColumn = int(m_cursor.position() - lineStart);
        std::unique_ptr<QTextLayout> layout = m_layout.prepare(line);
        const bool composing = line == caretLine && !m_preedit.text.isEmpty();
        // The composition text is inserted before the line is broken, since it takes up room in
        // the rows. Its formats count from its own start, so they are shifted by the caret's
        // column.
        if (composing) {
            layout->setPreeditArea(caretColumn, m_preedit.text);
            QList<QTextLayout::FormatRange> formats = m_preedit.formats;
            for (QTextLayout::FormatRange &range : formats) {
                range.start += caretColumn;
            }
            layout->setFormats(formats);
        }
        m_layout.breakIntoRows(*layout);

        QList<QTextLayout::FormatRange> selections;
        // Relative to the line, the range may start below 0 or end past the line. For lines "abc"
        // and "def" with 1 to 6 selected, the first gets 1 to 6 and the second, starting at 4,
        // gets -3 to 2.
        const qsizetype selectionStart = m_cursor.selectionStart() - lineStart;
        const qsizetype selectionEnd = m_cursor.selectionEnd() - lineStart;
        // A selection starting right at the line's end still counts, because it takes in the line
        // break. One that ends at the line's first position does not.
        if (selectionStart <= m_text.lineLength(line) && selectionEnd > 0 &&
            selectionEnd > selectionStart) {
            selections.append(
                {int(selectionStart), int(selectionEnd - selectionStart), selectionFormat});
        }
        const QPointF origin(0, y);
        layout->draw(&painter, origin, selections, clip);

        // While something is dragged over the box, the caret is drawn at the drop position in
        // place of the box's own, without blinking.
        if (m_dropPosition) {
            if (m_text.lineAt(*m_dropPosition) == line) {
                layout->drawCursor(&painter, origin, int(*m_dropPosition - lineStart), caretWidth);
            }
        } else if (m_caretOn && isEnabled() && line == caretLine) {
            if (!composing) {
                layout->drawCursor(&painter, origin, caretColumn, caretWidth);
            } else if (m_preedit.cursorShown) {
                layout->drawCursor(&painter, origin, caretColumn + m_preedit.cursor, caretWidth);
            }
        }
    }
}

// A plain text editor scrolls by whole pixels and keeps the fraction left over, which a top
// row inside a wrapped line leaves, for drawing until it scrolls again.
void ColumnBox::scrollContentsBy(int, int)
{
    // The pixel distances Qt passes are ignored: the bar counts rows, so the movement in pixels is
    // worked out from the old and new top rows.
    const qsizetype top = ownScrollBar()->value();
    const qreal rowHeight = m_layout.rowHeight();
    const qsizetype newTopLineRow = m_layout.firstRow(m_layout.lineAtRow(top));
    const qsizetype oldTopLineRow = m_layout.firstRow(m_layout.lineAtRow(m_top));
    // Each offset is measured from its own top line, so the distance between those lines is taken
    // off too. Going from the first to the second row of a wrapped line, with a natural height of
    // 15.5, gives -15.5.
    const qreal shift =
        topOffset() - offsetForTop(top) - qreal(newTopLineRow - oldTopLineRow) * rowHeight;
    const qreal wholePixels = std::trunc(shift);
    // In that case -15 whole pixels are scrolled and -0.5 is kept, so the new offset is 15.5 - 0.5
    // = 15. This uses m_top through topOffset, so m_top may change just after it.
    m_scrollFraction = wholePixels != 0 && viewport()->isVisible() ? shift - wholePixels : 0;
    m_top = top;
    viewport()->update();
    // The caret has moved in the viewport, and the input method places its windows by the caret's
    // rectangle.
    updateMicroFocus();
}

void ColumnBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blinkTimer.timerId()) {
        m_caretOn = !m_caretOn;
        viewport()->update();
    } else if (event->timerId() == m_tripleClickTimer.timerId()) {
        // A QBasicTimer repeats until it is stopped. The triple-click and focus timers are meant
        // to fire once, so each is stopped at its first tick.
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

void ColumnBox::focusInEvent(QFocusEvent *event)
{
    if (m_editor != nullptr) {
        // Other code may still give the focus to the box by calling setFocus on it; it is passed
        // on so that typing reaches the editor.
        m_editor->setFocus(event->reason());
        return;
    }
    QAbstractScrollArea::focusInEvent(event);
    showCaret();
}

void ColumnBox::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    stopCaret();
}

void ColumnBox::showCaret()
{
    m_caretOn = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers a full cycle, so 1000 ms means 500 on and 500 off. A value of 0 asks
    // for no blinking, and the caret then stays on.
    if (flashTime >= 2) {
        m_blinkTimer.start(flashTime / 2, this);
    }
    viewport()->update();
}

void ColumnBox::stopCaret()
{
    m_blinkTimer.stop();
    m_caretOn = false;
    viewport()->update();
}

// Page keys are handled apart from kKeyMoves because their distance depends on the viewport. Keys
// that change the text come late, since the handover they cause lasts until setText.
void ColumnBox::keyPressEvent(QKeyEvent *event)
{
    if (m_editor != nullptr) {
        forwardToEditor(event);
        return;
    }
    if (event->matches(QKeySequence::SelectPreviousPage) ||
        event->matches(QKeySequence::SelectNextPage)) {
        turnPage(event->matches(QKeySequence::SelectNextPage), QTextCursor::KeepAnchor, true);
    } else if (event->matches(QKeySequence::MoveToPreviousPage) ||
               event->matches(QKeySequence::MoveToNextPage)) {
        turnPage(event->matches(QKeySequence::MoveToNextPage), QTextCursor::MoveAnchor, true);
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        copyToSelectionClipboard();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (moveByKey(event)) {
        copyToSelectionClipboard();
        // Shows the caret at its new place at once, whatever phase of blinking it was in.
        m_caretOn = true;
    } else if (changesText(event)) {
        // The same event then goes to the editor, so the first keystroke is not lost. As the
        // selection was carried over, typing replaces it.
        startEditing(FocusHandover::Now);
        forwardToEditor(event);
        return;
    } else {
        // Left unaccepted, the key goes on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
}

// Returns true for any key in kKeyMoves, even if the caret had nowhere to go, so an arrow key at
// the end of the text is not passed on to the parent.
bool ColumnBox::moveByKey(QKeyEvent *event)
{
    const auto *move = std::find_if(std::begin(kKeyMoves), std::end(kKeyMoves),
                                    [event](const KeyMove &m) { return event->matches(m.key); });
    if (move == std::end(kKeyMoves)) {
        return false;
    }
    QTextCursor::MoveOperation operation = move->operation;
    // Selecting up from the first row or down from the last reaches the end of the text.
    if (move->key == QKeySequence::SelectPreviousLine && rowOf(m_cursor.position()) == 0) {
        operation = QTextCursor::Start;
    } else if (move->key == QKeySequence::SelectNextLine &&
               rowOf(m_cursor.position()) == m_layout.rowCount() - 1) {
        operation = QTextCursor::End;
    }
    ColumnCursor moved = m_cursor;
    moved.movePosition(operation, move->mode);
    applyCursor(moved);
    ensureVisible(m_cursor.position());
    return true;
}

// The cursor changes made by keys, the mouse and selectAll come through here, which keeps painting
// and the input method in step. It does not scroll; callers that want the caret in view call
// ensureVisible afterwards.
void ColumnBox::applyCursor(const ColumnCursor &cursor)
{
    // The height kept for page turns holds for an unbroken run of them; any other caret movement
    // starts a new one.
    if (cursor.position() != m_cursor.position()) {
        m_pageCaretY.reset();
    }
    m_cursor = cursor;
    viewport()->update();
    updateMicroFocus();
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

// Once a word is double-clicked, the selection grows by whole words: it keeps that word and
// ends at whichever end of the word under the pointer is nearer.
void ColumnBox::extendByWords(qsizetype position, qreal x)
{
    // Requires m_clickedWord to be set, as selectWithMouse checks. It stays unchanged during the
    // drag, so each call starts from the word first clicked.
    const ColumnCursor &word = *m_clickedWord;
    if (position >= word.selectionStart() && position <= word.selectionEnd()) {
        applyCursor(word);
        return;
    }
    ColumnCursor probe = word;
    probe.setPosition(position, QTextCursor::KeepAnchor);
    // If the probe cannot move to a word's start or end, the selection is left as it was.
    if (!probe.movePosition(QTextCursor::StartOfWord)) {
        return;
    }
    const qsizetype wordStart = probe.position();
    if (!probe.movePosition(QTextCursor::EndOfWord)) {
        return;
    }
    const qsizetype wordEnd = probe.position();
    // A word broken over two rows has ends whose x values cannot be compared, so it is not used to
    // extend the selection.
    if (wordEnd == wordStart || rowOf(wordEnd) != rowOf(wordStart)) {
        return;
    }
    const qreal startX = caretRectAt(wordStart).x();
    const qreal endX = caretRectAt(wordEnd).x();
    if (x < startX || x > endX) {
        return;
    }
    ColumnCursor extended = word;
    // The anchor goes to the far side of the clicked word so that the word stays selected. With
    // the word at 10 to 14, dragging to one at 20 to 26 anchors at 10, and dragging to one at 2 to
    // 6 anchors at 14.
    extended.setPosition(position < word.position() ? word.selectionEnd() : word.selectionStart());
    // With the word's ends at x 100 and 140, a pointer at 115 takes the start, being 15 away
    // against 25. The exact middle takes the end.
    extended.setPosition(x - startX < endX - x ? wordStart : wordEnd, QTextCursor::KeepAnchor);
    applyCursor(extended);
}

// Once a line is triple-clicked, the selection grows by whole lines with their line breaks.
void ColumnBox::extendByLines(qsizetype position)
{
    const ColumnCursor &line = *m_clickedLine;
    if (position >= line.selectionStart() && position <= line.selectionEnd()) {
        applyCursor(line);
        return;
    }
    ColumnCursor extended = line;
    if (position < line.position()) {
        // Going up, the anchor sits at the end of the clicked line's selection, so that line stays
        // selected along with the lines above it.
        extended.setPosition(line.selectionEnd());
        extended.setPosition(position, QTextCursor::KeepAnchor);
        extended.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    } else {
        extended.setPosition(line.selectionStart());
        extended.setPosition(position, QTextCursor::KeepAnchor);
        extended.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // Steps over the line break to take it into the selection. In the last line there is none,
        // and the selection ends with the text.
        extended.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    }
    applyCursor(extended);
}

void ColumnBox::selectWithMouse(QPointF point)
{
    const qsizetype position = positionAt(point);
    // At most one of the two is set: a triple click clears the word, a double click clears the
    // line, and a plain click clears both.
    if (m_clickedLine) {
        extendByLines(position);
    } else if (m_clickedWord) {
        extendByWords(position, point.x());
    } else {
        placeCaret(position, QTextCursor::KeepAnchor);
    }
}

// While a drag selects past the viewport's top or bottom, the text scrolls a row at a time,
// faster the farther the pointer is.
void ColumnBox::scrollWhileSelecting()
{
    const QRect visible = viewport()->rect();
    // The pointer is asked for directly, because a mouse held still outside the viewport sends no
    // move events.
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    selectWithMouse(pointer);
    // Negative inside the viewport, otherwise the distance past its edge. With a height of 200, y
    // 210 gives 210 - 200 = 10, y -10 gives 209 - 200 = 9, and y 100 gives -100.
    const int beyond =
        std::max(pointer.y() - visible.top(), visible.bottom() - pointer.y()) - visible.height();
    if (beyond < 0) {
        return;
    }
    constexpr int kSlowest = 7;
    const int distance = std::max(beyond, kSlowest);
    constexpr int kScale = 4900;
    // The delay falls with the square of the distance: 100 ms at 7 pixels or less, 25 ms at 14, 4
    // ms at 35. Beyond 70 it is 0, a tick on each pass of the event loop.
    m_autoScrollTimer.start(kScale / (distance * distance), this);
    if (beyond > 0) {
        ownScrollBar()->triggerAction(pointer.y() < visible.center().y()
                                          ? QAbstractSlider::SliderSingleStepSub
                                          : QAbstractSlider::SliderSingleStepAdd);
    }
}

void ColumnBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_editor != nullptr) {
        forwardToEditor(event);
        return;
    }
    // A replacement length without a commit string still deletes text, so it needs the editor as
    // well.
    const bool commits = !event->commitString().isEmpty() || event->replacementLength() > 0;
    // Composing over a selection replaces it, which the box cannot do itself. An event that leaves
    // the composition text as it was does not count.
    const bool replacesSelection =
        m_cursor.hasSelection() && event->preeditString() != m_preedit.text;
    if (commits || replacesSelection) {
        // The input method is still delivering this event: the focus moves once it is done.
        startEditing(FocusHandover::Later);
        forwardToEditor(event);
        return;
    }
    // Each event describes the whole composition, so the former one is discarded. An empty text
    // ends it. The cursor stands at the end of the text unless an attribute places it elsewhere.
    m_preedit = Preedit();
    m_preedit.text = event->preeditString();
    m_preedit.cursor = int(m_preedit.text.size());
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preedit.cursor = attribute.start;
            // A cursor attribute of length 0 asks for the cursor to be hidden.
            m_preedit.cursorShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format =
                qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) {
                m_preedit.formats.append({attribute.start, attribute.length, format});
            }
        }
    }
    std::sort(m_preedit.formats.begin(), m_preedit.formats.end(),
              [](const QTextLayout::FormatRange &a, const QTextLayout::FormatRange &b) {
                  return a.start < b.start;
              });
    event->accept();
    viewport()->update();
    updateMicroFocus();
}

QVariant ColumnBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (m_editor != nullptr) {
        // The editor covers the box exactly, so its coordinates are the box's.
        return m_editor->inputMethodQuery(query);
    }
    const qsizetype line = m_text.lineAt(m_cursor.position());
    const qsizetype lineStart = m_text.lineStart(line);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImReadOnly:
        // The box accepts input although it does not edit: a commit brings up the editor.
        return false;
    case Qt::ImCursorRectangle: {
        QRectF rect = caretRectAt(m_cursor.position());
        if (!m_preedit.text.isEmpty()) {
            // The line is laid out again with the composition text in it, so that the reported x
            // follows the cursor inside that text.
            const std::unique_ptr<QTextLayout> layout = m_layout.prepare(line);
            const int column = int(m_cursor.position() - lineStart);
            layout->setPreeditArea(column, m_preedit.text);
            m_layout.breakIntoRows(*layout);
            const QTextLine row = layout->lineForTextPosition(column + m_preedit.cursor);
            rect.moveLeft(row.cursorToX(column + m_preedit.cursor));
        }
        return rect.toRect();
    }
    case Qt::ImAnchorRectangle:
        return caretRectAt(m_cursor.anchor()).toRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return int(m_cursor.position() - lineStart);
    case Qt::ImAnchorPosition:
        return int(m_cursor.anchor() - lineStart);
    case Qt::ImAbsolutePosition:
        return int(m_cursor.position());
    case Qt::ImSurroundingText:
        return m_text.line(line).toString();
    case Qt::ImCurrentSelection:
        // Line breaks are given as paragraph separators, as a text document gives them in its
        // selected text.
        return selectedText().replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
    case Qt::ImTextBeforeCursor:
        return m_text.line(line).first(m_cursor.position() - lineStart).toString();
    case Qt::ImTextAfterCursor:
        return m_text.line(line).sliced(m_cursor.position() - lineStart).toString();
    case Qt::ImMaximumTextLength:
        return {};
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void ColumnBox::mousePressEvent(QMouseEvent *event)
{
    if (!m_preedit.text.isEmpty()) {
        // Committing can deliver the composed text right here, through inputMethodEvent and
        // startEditing. The box's own text is then empty, so the press must not be applied to it.
        QGuiApplication::inputMethod()->commit();
        if (m_editor != nullptr) {
            return;
        }
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Moves and releases are acted on as a drag only after a press or double click that began in
    // the box.
    m_mousePressed = true;
    const QPointF point = event->position();
    if (m_tripleClickTimer.isActive() &&
        (point - m_tripleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
        // The third click takes the line of the caret that the double click left, not a position
        // worked out anew from the point.
        ColumnCursor line = m_cursor;
        line.selectLine();
        applyCursor(line);
        m_clickedLine = m_cursor;
        m_clickedWord.reset();
        m_tripleClickTimer.stop();
    } else if (event->modifiers() == Qt::ShiftModifier) {
        selectWithMouse(point);
    } else {
        placeCaret(positionAt(point), QTextCursor::MoveAnchor);
    }
    ensureVisible(m_cursor.position());
}

void ColumnBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_mousePressed) {
        return;
    }
    selectWithMouse(event->position());
    // Movements synthesized from touch select text but do not start the automatic scrolling.
    if (event->source() == Qt::MouseEventNotSynthesized) {
        if (viewport()->rect().contains(event->position().toPoint())) {
            m_autoScrollTimer.stop();
        } else if (!m_autoScrollTimer.isActive()) {
            constexpr int kFirstDelay = 100;
            // After this first delay scrollWhileSelecting sets its own pace from the distance.
            // Coming back into the viewport stops the timer.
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
    // Tested before startEditing, so that a middle click with nothing to paste leaves the box as
    // it is.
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
    word.setPosition(positionAt(point));
    const qsizetype line = m_text.lineAt(word.position());
    const std::unique_ptr<QTextLayout> layout = m_layout.layOut(line);
    const QTextLine row =
        layout->lineForTextPosition(int(word.position() - m_text.lineStart(line)));
    // An empty row has no word to select, so the click just places the caret there.
    if (row.isValid() && row.textLength() > 0) {
        word.selectWord();
    }
    applyCursor(word);
    m_clickedWord = m_cursor;
    m_clickedLine.reset();
    // Qt sends the double click in place of the second press, so the drag that may follow is armed
    // here.
    m_mousePressed = true;
    // The next press selects the line if it comes within the double-click interval and close to
    // this point.
    m_tripleClickPoint = point;
    m_tripleClickTimer.start(QApplication::doubleClickInterval(), this);
    copyToSelectionClipboard();
}

void ColumnBox::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint globalPosition = event->globalPos();
    // A menu opened from the keyboard appears at the caret, which is scrolled into view first so
    // that the menu does not open off the text.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ensureVisible(m_cursor.position());
        globalPosition =
            viewport()->mapToGlobal(caretRectAt(m_cursor.position()).center().toPoint());
    }
    QMenu *menu = createContextMenu();
    // popup returns at once, so the menu has to outlive this function and deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

// The menu a plain text editor offers; what would change the text hands it to the editor first.
QMenu *ColumnBox::createContextMenu()
{
    auto *menu = new QMenu(this);
    const auto add = [menu](const QString &text, QKeySequence::StandardKey key, const char *name,
                            bool enabled) {
        QString label = text;
        if (key != QKeySequence::UnknownKey &&
            !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
            // The key after the tab is mere label text and binds nothing; keyPressEvent handles
            // the keys themselves.
            label += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
        }
        QAction *action = menu->addAction(label);
        action->setEnabled(enabled);
        action->setObjectName(QLatin1String(name));
        const QIcon icon = QIcon::fromTheme(QLatin1String(name));
        if (!icon.isNull()) {
            action->setIcon(icon);
        }
        return action;
    };
    const bool selected = m_cursor.hasSelection();
    add(tr("&Undo"), QKeySequence::Undo, "edit-undo", false);
    add(tr("&Redo"), QKeySequence::Redo, "edit-redo", false);
    menu->addSeparator();
    connect(add(tr("Cu&t"), QKeySequence::Cut, "edit-cut", selected), &QAction::triggered, this,
            [this] {
                // startEditing has to come first: it creates the editor and gives it the selection
                // that cut then works on. Paste and Delete below rely on the same order.
                startEditing(FocusHandover::Now);
                m_editor->cut();
            });
    connect(add(tr("&Copy"), QKeySequence::Copy, "edit-copy", selected), &QAction::triggered, this,
            &ColumnBox::copy);
    connect(add(tr("&Paste"), QKeySequence::Paste, "edit-paste",
                canInsert(QGuiApplication::clipboard()->mimeData())),
            &QAction::triggered, this, [this] {
                startEditing(FocusHandover::Now);
                m_editor->paste();
            });
    connect(add(tr("Delete"), QKeySequence::UnknownKey, "edit-delete", selected),
            &QAction::triggered, this, [this] {
                startEditing(FocusHandover::Now);
                // textCursor returns a copy, but removing text through it changes the document
                // that the editor shows.
                m_editor->textCursor().removeSelectedText();
            });
    menu->addSeparator();
    connect(
        add(tr("Select All"), QKeySequence::SelectAll, "select-all", !m_text.crLfText().isEmpty()),
        &QAction::triggered, this, &ColumnBox::selectAll);
    return menu;
}

void ColumnBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (canInsert(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ColumnBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!canInsert(event->mimeData())) {
        event->ignore();
        return;
    }
    // Held as a position in m_text, and painted as a caret until the drag leaves or drops.
    m_dropPosition = positionAt(event->position());
    viewport()->update();
    event->acceptProposedAction();
}

void ColumnBox::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dropPosition.reset();
    viewport()->update();
}

void ColumnBox::dropEvent(QDropEvent *event)
{
    // Cleared first, because the position belongs to m_text, which startEditing empties.
    m_dropPosition.reset();
    if (!canInsert(event->mimeData())) {
        event->ignore();
        return;
    }
    startEditing(FocusHandover::Now);
    // The editor takes drops only where a drag has entered it.
    QDragEnterEvent enter(event->position().toPoint(), event->possibleActions(), event->mimeData(),
                          event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(m_editor->viewport(), &enter);
    QCoreApplication::sendEvent(m_editor->viewport(), event);
}

// The caller takes ownership of the new object; both callers pass it on to the clipboard, which
// then owns it.
QMimeData *ColumnBox::selectionMimeData() const
{
    auto *mime = new QMimeData;
    mime->setText(selectedText());
    return mime;
}

// Where the system has one, a selection made by keys or the mouse also becomes the selection
// clipboard, for pasting with the middle button.
void ColumnBox::copyToSelectionClipboard() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (m_cursor.hasSelection() && clipboard->supportsSelection()) {
        clipboard->setMimeData(selectionMimeData(), QClipboard::Selection);
    }
}

// The editor takes the box's place over its whole area, its text, caret, selection and scroll
// position the box's own; the box gives up its focus and its text.
void ColumnBox::startEditing(FocusHandover handover)
{
    // Makes a new editor at each call, so it must not run while m_editor is already set.
    m_editor = new ColumnEditor(this);
    m_editor->setGeometry(rect());
    m_editor->setPlainText(m_text.crLfText());
    QTextCursor cursor(m_editor->document());
    // The box and the document both count a line break as one position, so the cursor carries over
    // without conversion.
    cursor.setPosition(int(m_cursor.anchor()));
    cursor.setPosition(int(m_cursor.position()), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    // Scroll row and focus are read before the changes below, since hiding the viewport and
    // emptying the text would disturb them.
    const int top = int(topRow());
    const bool focused = hasFocus();
    // In the tab order the editor stands where the box stood.
    QWidget::setTabOrder(this, m_editor);
    setFocusPolicy(Qt::NoFocus);
    // The box's own scroll bar would otherwise come back above the editor when it is laid out.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->hide();
    m_editor->show();
    m_editor->raise();
    // Set after the editor is shown and sized. Its bar counts rows as the box's does, so the row
    // number carries over as it is.
    m_editor->verticalScrollBar()->setValue(top);

    stopCaret();
    m_autoScrollTimer.stop();
    m_mousePressed = false;
    // The editor now holds the text, so the box frees its copy. Rows, cursor and scroll range are
    // rebuilt to agree with the empty text.
    m_text = ColumnText();
    m_layout.countRows();
    m_cursor = ColumnCursor(m_text, m_layout);
    m_clickedWord.reset();
    m_clickedLine.reset();
    m_preedit = Preedit();
    updateScrollRange();
    if (focused) {
        if (handover == FocusHandover::Now) {
            handFocusToEditor();
        } else {
            // A delay of 0 fires once control is back in the event loop, after the current input
            // method event has been delivered.
            m_focusHandoverTimer.start(0, this);
        }
    }
}

// Keys and input the box still receives go to the editor. What the editor leaves unused comes
// back to the box on its way to the window, and goes on from there.
void ColumnBox::forwardToEditor(QEvent *event)
{
    // A key the editor ignores travels to its parent, the box, and would be sent back to the
    // editor without end. Ignoring it on this second pass lets it continue to the window.
    if (m_forwarding) {
        event->ignore();
        return;
    }
    m_forwarding = true;
    QCoreApplication::sendEvent(m_editor, event);
    m_forwarding = false;
    // Accepted whatever the editor did, since the pass above has already offered the event to the
    // parents; otherwise they would get it twice.
    event->accept();
}

void ColumnBox::handFocusToEditor()
{
    // On the delayed path the focus may have gone to another widget, or setText may have dropped
    // the editor, in the meantime. Then nothing is taken.
    if (m_editor != nullptr && hasFocus()) {
        m_editor->setFocus(Qt::OtherFocusReason);
    }
}

// Needs a non-null m_editor and does not fetch the editor's text back: setText, which calls it,
// sets a new one right after.
void ColumnBox::stopEditing()
{
    // Cleared before anything else, so that the show and focus events caused below are handled by
    // the box and not sent to the outgoing editor.
    ColumnEditor *editor = std::exchange(m_editor, nullptr);
    const bool focused = editor->hasFocus();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->show();
    setFocusPolicy(Qt::StrongFocus);
    // The focus is taken over before the editor is hidden, because hiding a focused widget makes
    // Qt pass the focus to another one.
    if (focused) {
        setFocus(Qt::OtherFocusReason);
    }
    editor->hide();
    // Deletion waits for the event loop, so a setText called from within one of the editor's own
    // events does not destroy it while it is still running.
    editor->deleteLater();
}
