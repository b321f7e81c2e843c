// An input method composes at the caret in the box; its first commit hands the text to the editor.
#include "widgets/column_box/column_box.h"
#include "widgets/column_box/column_editor.h"

#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <algorithm>

// Keeps composed text in m_preedit, apart from the text itself: an event that only composes
// replaces m_preedit and repaints, while one that changes the text starts the editor and is passed
// on to it. Once m_editor exists, events and queries both go there. Until then inputMethodQuery()
// answers from m_text, m_cursor and m_preedit, mostly in terms of the caret's line.
void ColumnBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_editor != nullptr) {
        forwardToEditor(event);
        return;
    }
    // A replacement length with an empty commit string still removes text, so it counts as a
    // commit too.
    const bool commits = !event->commitString().isEmpty() || event->replacementLength() > 0;
    // Composing over a selection replaces it, which changes the text. An event whose preedit
    // equals the current one, such as an empty one while nothing is composed, leaves the selection
    // and the box as they are.
    const bool replacesSelection =
        m_cursor.hasSelection() && event->preeditString() != m_preedit.text;
    if (commits || replacesSelection) {
        // The input method is still delivering this event: the focus moves once it is done.
        startEditing(FocusHandover::Later);
        forwardToEditor(event);
        return;
    }
    // Starting from the defaults drops the formats and the hidden cursor of the previous event,
    // since each event describes the whole composition.
    m_preedit = Preedit();
    m_preedit.text = event->preeditString();
    // Without a Cursor attribute the caret stands after the composed text, at 3 for three
    // characters.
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
    // Makes the input method ask again for the caret's rectangle, which moves as the composition
    // grows.
    updateMicroFocus();
}

QVariant ColumnBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (m_editor != nullptr) {
        // The editor covers the box exactly, so its coordinates are the box's.
        return m_editor->inputMethodQuery(query);
    }
    // Positions are reported within the caret's line: a caret at 25 in a line that starts at 20 is
    // at 5.
    const qsizetype line = m_text.lineAt(m_cursor.position());
    const qsizetype lineStart = m_text.lineStart(line);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImReadOnly:
        return false;
    case Qt::ImCursorRectangle: {
        QRectF rect = caretRectAt(m_cursor.position());
        // caretRectAt() lays the line out without the preedit, so the line is laid out again with
        // it inserted. With the caret at column 4 and the preedit's cursor at 2, the left edge is
        // that of column 6.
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
        // Each CR LF becomes the single paragraph separator that QTextCursor uses in selected
        // text.
        return selectedText().replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
    case Qt::ImTextBeforeCursor:
        return m_text.line(line).toString().first(m_cursor.position() - lineStart);
    case Qt::ImTextAfterCursor:
        return m_text.line(line).toString().sliced(m_cursor.position() - lineStart);
    case Qt::ImMaximumTextLength:
        return {};
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}
