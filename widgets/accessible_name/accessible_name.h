#pragma once

#include <QString>

class QLabel;
class QWidget;

// A caption as a screen reader says it: without the marks of its mnemonic (a "(&Z)" after it
// dropped whole, "&&" read as "&") and without a closing colon.
QString spokenCaption(const QString &caption);

// Names the field after the label's caption, and the label alike, so that a screen reader
// announces the field by what it is rather than by what it holds. To be called again whenever
// the caption changes.
void nameAfterLabel(QLabel &label, QWidget &field);
