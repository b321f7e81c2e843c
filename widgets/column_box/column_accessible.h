#pragma once

#include "widgets/column_box/column_box.h"

// What assistive technology reads of a column box: an editable, multi-line text with its caret
// and selection, as offsets into ColumnBox::text().
namespace column_accessible {

// Makes Qt ask this part for the accessible interface of every column box.
void install();
// Tells assistive technology that the box's text was replaced.
void announceText(ColumnBox &box, const QString &before);
// Tells assistive technology that the caret or the selection moved.
void announceCursor(ColumnBox &box, const ColumnBox::Cursor &before);

} // namespace column_accessible
