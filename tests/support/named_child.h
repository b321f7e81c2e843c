#pragma once

#include <QLatin1String>
#include <QObject>
#include <QtGlobal>

// The child of that type and object name, found as a user finds a control; a test without it
// cannot go on.
template <typename T> T *namedChild(const QObject *parent, const char *name)
{
    auto *found = parent->findChild<T *>(QLatin1String(name));
    if (found == nullptr) {
        qFatal("no object %s", name);
    }
    return found;
}
