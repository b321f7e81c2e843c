#pragma once

#include <QLabel>

// One panel of the status bar: a text that does not fit is cut with "…", and the tooltip always
// holds the whole of it.
class StatusPanel : public QLabel
{
    Q_OBJECT

public:
    explicit StatusPanel(QWidget *parent = nullptr);

    void setPanelText(const QString &text);
    // The text as painted in the panel's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
};
