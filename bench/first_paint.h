#pragma once

#include <QApplication>
#include <QEvent>
#include <cstdlib>

// Ends the process the moment a watched widget first paints, so that a probe's run time is its
// start-up and its peak memory what it took to show.
class EndAtFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};
