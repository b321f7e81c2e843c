#pragma once

#include <QPlainTextEdit>

// The plain text editor a column box turns into once its text is edited. Its text and its copies
// use CR LF line breaks, as the box's do; the editor itself keeps plain paragraphs.
class ColumnEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ColumnEditor(QWidget *parent = nullptr);

    QString text() const;
    QString selectedText() const;
    // Offsets count the characters of text(), where a line break is CR LF; a cursor at either
    // character of a line break stands at the end of its line.
    qsizetype offsetOf(int position) const;
    QTextCursor cursorAt(qsizetype offset) const;
    // Scrolls, if need be, so that the row holding an offset shows at the top.
    void showOffset(qsizetype offset);

protected:
    QMimeData *createMimeDataFromSelection() const override;
};
