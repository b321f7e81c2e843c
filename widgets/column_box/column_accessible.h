#pragma once

#include "widgets/column_box/column_box.h"

// What assistive technology reads of a column box: an editable, multi-line text with its caret
// and selection, as offsets into ColumnBox::text().
namespace column_accessible {

// Has Qt make every column box's accessible interface here.
void install();
// Tells assistive technology, where one listens, that the box's text was replaced.
void announceText(ColumnBox &box, const QString &before);
// Tells assistive technology that the caret or the selection moved.
void announceCursor(ColumnBox &box, const ColumnBox::Cursor &before);

} // namespace column_accessible
