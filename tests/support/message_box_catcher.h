#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>

// Catches every message box as it is shown, records it and dismisses it with OK, so tests of
// modal commands run straight through without timers.
class MessageBoxCatcher : public QObject
{
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        bool onlyOk;         // a single OK button and nothing else
        QStringList buttons; // the buttons' captions, as shown
    };

    MessageBoxCatcher();
    ~MessageBoxCatcher() override;

    const QList<Box> &boxes() const { return m_boxes; }
    void forget() { m_boxes.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Box> m_boxes;
};
