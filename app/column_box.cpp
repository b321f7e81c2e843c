#include "column_box.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace {

QString withCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

ColumnBox::ColumnBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

QString ColumnBox::text() const
{
    return withCrLf(toPlainText());
}

void ColumnBox::setText(const QString &text)
{
    setPlainText(text);
}

void ColumnBox::scrollToEnd()
{
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

QMimeData *ColumnBox::createMimeDataFromSelection() const
{
    auto *mime = new QMimeData;
    mime->setText(withCrLf(textCursor().selection().toPlainText()));
    return mime;
}
