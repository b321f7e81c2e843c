#pragma once

#include <QStringList>

namespace report {

// The faces a report's Chinese is drawn in, Song first, each of which a PDF embeds: SimSun where
// Windows has it, the Song face the set-up scripts and the Debian package install, then other
// CJK faces.
QStringList songFaces();

} // namespace report
