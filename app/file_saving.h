#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Writes a file completely or not at all: an existing file is replaced only once the new contents
// are safely written. On failure it warns with the system's reason and returns false.
bool saveFileOrWarn(QWidget *parent, const QString &path, const QByteArray &contents);
