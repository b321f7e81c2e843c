#pragma once

#include "app/export/writing_progress.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class QWidget;

namespace protocol {
class TableWriter;
}

// Writes a file completely or not at all: an existing file is replaced only once the new contents
// are safely written, through the same atomic file as the command line. On failure it warns with
// the reason, worded as the command line words it, and returns false.
bool saveFileOrWarn(QWidget *parent, const QString &path, const QByteArray &contents);

// The warning that a file was not saved, naming it and saying why.
void warnNotSaved(QWidget *parent, const QString &path, const QString &reason);

// As above, for the totalRows rows of a table that `writer` hands over a piece at a time, so that
// a large file is never whole in memory. The pieces are asked for on a worker thread, with the
// progress shown as timing says, and what they are made from must not change until this returns;
// the window takes no input meanwhile. The cursor shows the wait. Cancelled, it leaves no file, any
// existing one as it was, warns of nothing and returns false.
bool saveFileOrWarn(QWidget *parent, const QString &path, std::int64_t totalRows,
                    protocol::TableWriter &writer, const ProgressTiming &timing = {});
