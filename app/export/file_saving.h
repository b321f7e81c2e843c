#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

class QWidget;

// Writes a file completely or not at all: an existing file is replaced only once the new contents
// are safely written. On failure it warns with the system's reason and returns false.
bool saveFileOrWarn(QWidget *parent, const QString &path, const QByteArray &contents);

// The warning that a file was not saved, naming it and saying why.
void warnNotSaved(QWidget *parent, const QString &path, const QString &reason);

// Fills the empty piece with the next part of a file's contents, or returns false when there is
// no more.
using NextPiece = std::function<bool(std::string &piece)>;

// As above, for contents handed over a piece at a time, so that a large file is never whole in
// memory; the cursor shows the wait while they are written.
bool saveFileOrWarn(QWidget *parent, const QString &path, const NextPiece &nextPiece);
