#pragma once

#include <QWidget>

// A bar of fixed text panels along the bottom edge of the window. Each panel's tooltip repeats
// its text, since a narrow panel may cut the text short.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Adds a panel at the right of the others; its width is in HIMETRIC (1/100 mm).
    void addPanel(const QString &text, int widthHimetric);
};
