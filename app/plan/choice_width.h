#pragma once

class QComboBox;

// Keeps the box at least as wide as its longest choice, in the language and font of the moment:
// by default a box measures its choices once, when first shown, and a layout may squeeze it below
// even those.
void fitToChoices(QComboBox &box);
