#pragma once

#include <QList>
#include <QWidget>

class StatusPanel;

// A bar of fixed text panels along the bottom edge of the window. Each panel's tooltip repeats
// its text, since a narrow panel cuts a long text short.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Adds an empty panel at the right of the others; its width is in HIMETRIC (1/100 mm).
    void addPanel(int widthHimetric);
    // Sets the text of the panel at this place, counted from the left.
    void setPanelText(qsizetype panel, const QString &text);

private:
    QList<StatusPanel *> m_panels;
};
