/*
 * Makes the width of a box's longest choice its least in layouts.
 */
#include "app/plan/choice_width.h"

#include <QComboBox>

void fitToChoices(QComboBox &box)
{
    box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box.setSizePolicy(QSizePolicy::Minimum, box.sizePolicy().verticalPolicy());
}
