#include "widgets/column_box/column_box.h"

#include "widgets/column_box/column_editor.h"
#include "widgets/column_box/column_keys.h"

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

constexpr qreal kMargin = ColumnLayout::kMargin;

bool canInsert(const QMimeData *data)
{
    return data != nullptr && data->hasText() && !data->text().isEmpty();
}

} // namespace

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

void ColumnBox::setText(const QString &text)
{
    if (m_editor != nullptr) {
        stopEditing();
    }
    resetTo(ColumnText(text));
}

// The caret goes to the start, the view to the top, and what a click or page began is forgotten.
void ColumnBox::resetTo(ColumnText text)
{
    m_scroll.reset();
    m_text = std::move(text);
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
                m_text.crLfText().size()};
    }
    const QTextDocument *document = m_editor->document();
    const auto offsetOf = [document](int position) {
        return qsizetype(position) + document->findBlock(position).blockNumber();
    };
    const QTextCursor cursor = m_editor->textCursor();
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
    ColumnCursor all = m_cursor;
    all.setPosition(0);
    all.setPosition(m_text.endPosition(), QTextCursor::KeepAnchor);
    applyCursor(all);
}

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
        if (m_editor == nullptr &&
            column_keys::isEditorShortcut(*static_cast<QKeyEvent *>(event))) {
            event->accept();
        }
        break;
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

void ColumnBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // The right margin stays clear of the selection, as in a plain text editor.
    QRect clip = event->rect();
    clip.setRight(std::min(clip.right(), viewport()->width() - int(kMargin) + caretWidth));
    painter.setClipRect(clip);
    painter.setPen(palette().text().color());

    QTextCharFormat selectionFormat;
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
    for (qsizetype line = m_layout.lineAtRow(m_scroll.top()); line <= lastLine; ++line) {
        const qreal y = m_scroll.viewportY(m_layout.firstRow(line));
        if (y > height) {
            break;
        }
        if (y + m_scroll.lineHeight(line) < clip.top() || y > clip.bottom()) {
            continue;
        }
        const qsizetype lineStart = m_text.lineStart(line);
        const int caretColumn = int(m_cursor.position() - lineStart);
        std::unique_ptr<QTextLayout> layout = m_layout.prepare(line);
        const bool composing = line == caretLine && !m_preedit.text.isEmpty();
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
        const qsizetype selectionStart = m_cursor.selectionStart() - lineStart;
        const qsizetype selectionEnd = m_cursor.selectionEnd() - lineStart;
        if (selectionStart <= m_text.lineLength(line) && selectionEnd > 0 &&
            selectionEnd > selectionStart) {
            selections.append(
                {int(selectionStart), int(selectionEnd - selectionStart), selectionFormat});
        }
        const QPointF origin(0, y);
        layout->draw(&painter, origin, selections, clip);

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

void ColumnBox::scrollContentsBy(int, int)
{
    m_scroll.scrollTo(ownScrollBar()->value(), viewport()->isVisible());
    viewport()->update();
    updateMicroFocus();
}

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

void ColumnBox::focusInEvent(QFocusEvent *event)
{
    if (m_editor != nullptr) {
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
        m_caretOn = true;
    } else if (column_keys::changesText(*event)) {
        startEditing(FocusHandover::Now);
        forwardToEditor(event);
        return;
    } else {
        event->ignore();
        return;
    }
    event->accept();
}

bool ColumnBox::moveByKey(QKeyEvent *event)
{
    const std::optional<column_keys::CaretMove> move = column_keys::caretMove(*event);
    if (!move) {
        return false;
    }
    QTextCursor::MoveOperation operation = move->operation;
    // Selecting up from the first row or down from the last reaches the end of the text.
    const qsizetype row = m_scroll.rowOf(m_cursor.position());
    if (move->key == QKeySequence::SelectPreviousLine && row == 0) {
        operation = QTextCursor::Start;
    } else if (move->key == QKeySequence::SelectNextLine && row == m_layout.rowCount() - 1) {
        operation = QTextCursor::End;
    }
    ColumnCursor moved = m_cursor;
    moved.movePosition(operation, move->mode);
    applyCursor(moved);
    ensureVisible(m_cursor.position());
    return true;
}

void ColumnBox::applyCursor(const ColumnCursor &cursor)
{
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

void ColumnBox::selectWithMouse(QPointF point)
{
    const qsizetype position = m_scroll.positionAt(point);
    if (m_clickedLine) {
        applyCursor(m_clickedLine->draggedByLines(position));
    } else if (m_clickedWord) {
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
    const int beyond =
        std::max(pointer.y() - visible.top(), visible.bottom() - pointer.y()) - visible.height();
    if (beyond < 0) {
        return;
    }
    constexpr int kSlowest = 7;
    const int distance = std::max(beyond, kSlowest);
    constexpr int kScale = 4900;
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
    const bool commits = !event->commitString().isEmpty() || event->replacementLength() > 0;
    const bool replacesSelection =
        m_cursor.hasSelection() && event->preeditString() != m_preedit.text;
    if (commits || replacesSelection) {
        // The input method is still delivering this event: the focus moves once it is done.
        startEditing(FocusHandover::Later);
        forwardToEditor(event);
        return;
    }
    m_preedit = Preedit();
    m_preedit.text = event->preeditString();
    m_preedit.cursor = int(m_preedit.text.size());
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preedit.cursor = attribute.start;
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
        return false;
    case Qt::ImCursorRectangle: {
        QRectF rect = caretRectAt(m_cursor.position());
        if (!m_preedit.text.isEmpty()) {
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
    if (row.isValid() && row.textLength() > 0) {
        word.selectWord();
    }
    applyCursor(word);
    m_clickedWord = m_cursor;
    m_clickedLine.reset();
    m_mousePressed = true;
    m_tripleClickPoint = point;
    m_tripleClickTimer.start(QApplication::doubleClickInterval(), this);
    copyToSelectionClipboard();
}

void ColumnBox::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint globalPosition = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ensureVisible(m_cursor.position());
        globalPosition =
            viewport()->mapToGlobal(caretRectAt(m_cursor.position()).center().toPoint());
    }
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

// The menu a plain text editor offers; what would change the text hands it to the editor first.
QMenu *ColumnBox::createContextMenu()
{
    auto *menu = new QMenu(this);
    // Named as an editor names them, in Qt's own words and translations, with the theme's icon of
    // the same name.
    const auto add = [menu](const char *text, QKeySequence::StandardKey key, const char *name,
                            bool enabled, const char *icon = nullptr) {
        QString label = QCoreApplication::translate("QWidgetTextControl", text);
        if (key != QKeySequence::UnknownKey &&
            !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
            label += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
        }
        QAction *action = menu->addAction(label);
        action->setEnabled(enabled);
        action->setObjectName(QLatin1String(name));
        const QIcon themed = QIcon::fromTheme(QLatin1String(icon != nullptr ? icon : name));
        if (!themed.isNull()) {
            action->setIcon(themed);
        }
        return action;
    };
    const bool selected = m_cursor.hasSelection();
    add("&Undo", QKeySequence::Undo, "edit-undo", false);
    add("&Redo", QKeySequence::Redo, "edit-redo", false);
    menu->addSeparator();
    connect(add("Cu&t", QKeySequence::Cut, "edit-cut", selected), &QAction::triggered, this,
            [this] {
                startEditing(FocusHandover::Now);
                m_editor->cut();
            });
    connect(add("&Copy", QKeySequence::Copy, "edit-copy", selected), &QAction::triggered, this,
            &ColumnBox::copy);
    connect(add("&Paste", QKeySequence::Paste, "edit-paste",
                canInsert(QGuiApplication::clipboard()->mimeData())),
            &QAction::triggered, this, [this] {
                startEditing(FocusHandover::Now);
                m_editor->paste();
            });
    connect(add("Delete", QKeySequence::UnknownKey, "edit-delete", selected), &QAction::triggered,
            this, [this] {
                startEditing(FocusHandover::Now);
                m_editor->textCursor().removeSelectedText();
            });
    menu->addSeparator();
    connect(add("Select All", QKeySequence::SelectAll, "select-all", !m_text.crLfText().isEmpty(),
                "edit-select-all"),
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
    m_dropPosition = m_scroll.positionAt(event->position());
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
    m_editor = new ColumnEditor(this);
    m_editor->setGeometry(rect());
    m_editor->setPlainText(m_text.crLfText());
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(int(m_cursor.anchor()));
    cursor.setPosition(int(m_cursor.position()), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    const int top = int(m_scroll.top());
    const bool focused = hasFocus();
    // In the tab order the editor stands where the box stood.
    QWidget::setTabOrder(this, m_editor);
    setFocusPolicy(Qt::NoFocus);
    // The box's own scroll bar would otherwise come back above the editor when it is laid out.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->hide();
    m_editor->show();
    m_editor->raise();
    m_editor->verticalScrollBar()->setValue(top);

    stopCaret();
    m_autoScrollTimer.stop();
    m_mousePressed = false;
    resetTo(ColumnText());
    if (focused) {
        if (handover == FocusHandover::Now) {
            handFocusToEditor();
        } else {
            m_focusHandoverTimer.start(0, this);
        }
    }
}

// Keys and input the box still receives go to the editor. What the editor leaves unused comes
// back to the box on its way to the window, and goes on from there.
void ColumnBox::forwardToEditor(QEvent *event)
{
    if (m_forwarding) {
        event->ignore();
        return;
    }
    m_forwarding = true;
    QCoreApplication::sendEvent(m_editor, event);
    m_forwarding = false;
    event->accept();
}

void ColumnBox::handFocusToEditor()
{
    if (m_editor != nullptr && hasFocus()) {
        m_editor->setFocus(Qt::OtherFocusReason);
    }
}

void ColumnBox::stopEditing()
{
    ColumnEditor *editor = std::exchange(m_editor, nullptr);
    const bool focused = editor->hasFocus();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->show();
    setFocusPolicy(Qt::StrongFocus);
    if (focused) {
        setFocus(Qt::OtherFocusReason);
    }
    editor->hide();
    editor->deleteLater();
}
