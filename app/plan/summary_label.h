#pragma once

#include <QLabel>

// A text of a few lines in a width the layout gives it, whatever the text: it wraps, a word too
// long for a line (a number of hundreds of digits) is cut short with "…", and a text shown short
// or past the lines is given whole in the tooltip. Its height is that of `lines` lines, so the
// dialog around it keeps its size.
class SummaryLabel : public QLabel
{
    Q_OBJECT

public:
    SummaryLabel(int lines, QWidget *parent);

    void setSummary(const QString &text);
    QString summary() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fixHeight();
    void fit();

    int m_lines;
    QString m_text;
};
