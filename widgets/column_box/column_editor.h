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

protected:
    QMimeData *createMimeDataFromSelection() const override;
};
