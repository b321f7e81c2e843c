#pragma once

#include "widgets/column_box/column_cursor.h"
#include "widgets/column_box/column_layout.h"
#include "widgets/column_box/column_scroll.h"
#include "widgets/column_box/column_text.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QTextLayout>
#include <optional>

class ColumnEditor;
class QMenu;
class QMimeData;

// A box holding one column of the protocol, up to 32,767 lines each ended by CR LF, as the
// columns are meant to be pasted into spreadsheets. It keeps the text once, or reads the lines
// where they are kept, and lays out only the lines on screen, so that a long column is set at
// once; it shows, scrolls, selects and copies as a plain text editor of its size does. The first
// edit (a typed key, a paste, a drop or an input method's commit) hands the text, caret, selection
// and scroll position to such an editor, which takes the box's place until the next setText().
// Screen readers read its text, caret and selection as column_accessible.h exposes them.
class ColumnBox : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // The caret and the other end of the selection, as offsets into text().
    struct Cursor {
        qsizetype anchor = 0;
        qsizetype position = 0;
        qsizetype textLength = 0;

        bool hasSelection() const { return anchor != position; }
        bool atEnd() const { return position == textLength; }
    };

    explicit ColumnBox(QWidget *parent = nullptr);

    QString text() const;
    // Shows the text with the caret at its start; an editor the box had turned into goes away.
    void setText(const QString &text);
    // Shows a source's lines as setText() would show them joined, reading each only when it is
    // needed; text() and the editor join them when asked for.
    void setLines(std::shared_ptr<const ColumnLines> lines);
    // Puts the caret after the last line break with nothing selected, showing the last lines.
    void scrollToEnd();
    Cursor textCursor() const;
    QString selectedText() const;
    bool isEditing() const { return m_editor != nullptr; }
    // The scroll bar of what shows the text: the box's own, or its editor's once it edits.
    QScrollBar *verticalScrollBar() const;

    // Offsets into text(), for assistive technology; a cursor at either character of a line
    // break stands at the end of its line.
    void setTextCursor(qsizetype anchor, qsizetype position);
    // Where the character at an offset shows, in the box's coordinates.
    QRect characterRect(qsizetype offset) const;
    qsizetype offsetAt(QPoint point) const;
    // Scrolls, if need be, so that the character at an offset shows.
    void showOffset(qsizetype offset);

public slots:
    void selectAll();
    void copy();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    enum class FocusHandover { Now, Later };

    // An input method's text being composed at the caret, not yet part of the text.
    struct Preedit {
        QString text;
        int cursor = 0;
        bool cursorShown = true;
        QList<QTextLayout::FormatRange> formats;
    };

    QScrollBar *ownScrollBar() const { return QAbstractScrollArea::verticalScrollBar(); }
    void replaceText(ColumnText text);
    void resetTo(ColumnText text);
    void relayout();
    void updateScrollRange();
    QRectF caretRectAt(qsizetype position) const;
    void scrollToRow(qsizetype row);
    void ensureVisible(qsizetype position);
    void turnPage(bool down, QTextCursor::MoveMode mode, bool moveCaret);
    void scrollBarAction(int action);

    bool moveByKey(QKeyEvent *event);
    void applyCursor(const ColumnCursor &cursor);
    void placeCaret(qsizetype position, QTextCursor::MoveMode mode);
    void selectWithMouse(QPointF point);
    void scrollWhileSelecting();
    void showCaret();
    void stopCaret();
    static bool canInsert(const QMimeData *data);
    QMimeData *selectionMimeData() const;
    void copyToSelectionClipboard() const;
    QMenu *createContextMenu();

    void startEditing(FocusHandover handover);
    void forwardToEditor(QEvent *event);
    void handFocusToEditor();
    void stopEditing();

    ColumnText m_text;
    ColumnLayout m_layout{m_text};
    ColumnCursor m_cursor{m_text, m_layout};
    ColumnScroll m_scroll{m_text, m_layout};
    ColumnEditor *m_editor = nullptr;
    bool m_forwarding = false;
    // Hands the focus to the editor once the input method's event that began the edit is done.
    QBasicTimer m_focusHandoverTimer;

    QBasicTimer m_blinkTimer;
    bool m_caretOn = false;
    // Where a page up or down keeps the caret on screen; forgotten when the caret moves else.
    std::optional<qreal> m_pageCaretY;
    bool m_mousePressed = false;
    QBasicTimer m_autoScrollTimer;
    QBasicTimer m_tripleClickTimer;
    QPointF m_tripleClickPoint;
    // A double or triple click's word or line, which a drag extends by words or lines.
    std::optional<ColumnCursor> m_clickedWord;
    std::optional<ColumnCursor> m_clickedLine;
    std::optional<qsizetype> m_dropPosition;
    Preedit m_preedit;
};
