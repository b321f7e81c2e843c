#pragma once

#include <QApplication>
#include <QEvent>
#include <cstdlib>

// Ends the process the moment a watched widget first paints, so that a probe's run time is its
// start-up and its peak memory what it took to show; or, if asked, once it has also done what it
// put off until after the paint, so that its peak memory counts that too.
class EndAtFirstPaint : public QObject
{
public:
    explicit EndAtFirstPaint(bool settleFirst = false)
        : m_settleFirst(settleFirst)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QMetaObject::invokeMethod(
                qApp,
                [settle = m_settleFirst] {
                    if (settle) {
                        QCoreApplication::processEvents();
                    }
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_settleFirst;
};
