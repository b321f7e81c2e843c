#pragma once

#include <QString>

// The window's own message boxes: titles and texts as the user reads them, in the language in
// use.
namespace window_messages {

QString checkTitle();
QString checkMessage();
QString tooLargeMessage();
QString clearedTitle();
QString clearedMessage();
QString instructionsTitle();
// What the tool is for, its terms of use and its author, one line each.
QString instructionsText();

} // namespace window_messages
