#pragma once

#include <QStringList>
#include <optional>

class QWidget;

// Asks which of the presets, by their descriptions, to add: a list as wide as the longest
// description or about 80 characters, the longer ones wrapped, and never wider than the available
// area of the screen. Gives the index of the one chosen, or nothing when the user cancels.
std::optional<qsizetype> choosePreset(QWidget *parent, const QStringList &descriptions);
