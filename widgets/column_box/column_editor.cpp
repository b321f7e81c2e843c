#include "widgets/column_box/column_editor.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace {

QString withCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

ColumnEditor::ColumnEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

QString ColumnEditor::text() const
{
    return withCrLf(toPlainText());
}

QString ColumnEditor::selectedText() const
{
    return withCrLf(textCursor().selection().toPlainText());
}

QMimeData *ColumnEditor::createMimeDataFromSelection() const
{
    auto *mime = new QMimeData;
    mime->setText(selectedText());
    return mime;
}
