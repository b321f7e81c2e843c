#pragma once

#include "protocol/edited_columns.h"

#include <optional>

class ColumnBox;
class QWidget;

// Whether the user has edited either column since they were last filled: from then on the tables
// are written from what the columns show, not from the generated protocol.
bool columnsEdited(const ColumnBox &times, const ColumnBox &amplitudes);

// The columns' lines as the rows of a table, or nothing once a warning has said why they make
// none.
std::optional<protocol::EditedColumns> readColumnsOrWarn(QWidget *parent, const ColumnBox &times,
                                                         const ColumnBox &amplitudes);
