/*
 * Extends Qt's plain text editor so that text leaves it with CR LF line breaks while its document
 * counts each break as one position. offsetOf and cursorAt translate between the two ways of
 * counting, and showOffset builds on cursorAt to scroll.
 */
#include "widgets/column_box/column_editor.h"

#include "widgets/column_box/column_search.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>

namespace {

QString withCrLf(QString text)
{
    // Expects bare line feeds; a CR LF already present would gain a second CR.
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

ColumnEditor::ColumnEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    // As opaque as the box it covers.
    setAutoFillBackground(true);
}

QString ColumnEditor::text() const
{
    return withCrLf(toPlainText());
}

QString ColumnEditor::selectedText() const
{
    return withCrLf(textCursor().selection().toPlainText());
}

qsizetype ColumnEditor::offsetOf(int position) const
{
    // Each earlier block adds one for its CR: in "ab", "cd" the c is at position 3 and offset 4.
    return qsizetype(position) + document()->findBlock(position).blockNumber();
}

QTextCursor ColumnEditor::cursorAt(qsizetype offset) const
{
    // Offsets grow with positions, by one a character and two a line break.
    const int after = countMeeting(document()->characterCount(), [this, offset](int position) {
        return offsetOf(position) <= offset;
    });
    QTextCursor cursor(document());
    // The last position not past the offset: offset 3 above, the LF, gives position 2, the end of
    // "ab".
    cursor.setPosition(std::max(after - 1, 0));
    return cursor;
}

void ColumnEditor::showOffset(qsizetype offset)
{
    const QTextCursor cursor = cursorAt(offset);
    if (viewport()->rect().contains(cursorRect(cursor))) {
        return;
    }
    // The scroll bar counts rows, as the document's layout numbers them.
    const QTextBlock block = cursor.block();
    const QTextLine row = block.layout()->lineForTextPosition(cursor.positionInBlock());
    verticalScrollBar()->setValue(block.firstLineNumber() + (row.isValid() ? row.lineNumber() : 0));
}

QMimeData *ColumnEditor::createMimeDataFromSelection() const
{
    auto *mime = new QMimeData;
    mime->setText(selectedText());
    return mime;
}
