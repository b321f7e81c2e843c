#pragma once

#include <QPlainTextEdit>

// A multi-line box holding one column of the protocol. Its text uses CR LF line breaks, as the
// columns are meant to be pasted into spreadsheets; the editor itself keeps plain paragraphs.
class ColumnBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ColumnBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    // Puts the caret after the last line break with nothing selected, showing the last lines.
    void scrollToEnd();

protected:
    QMimeData *createMimeDataFromSelection() const override;
};
