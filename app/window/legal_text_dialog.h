#pragma once

class QWidget;

// Tessarin's licence and the notices of the third-party software it uses, carried in the
// program's resources (:/legal) so that every build shows them, installed or not.
enum class LegalText { Licence, Notices };

// Shows the text read-only, as written (in English), in a modal window of its own.
void showLegalText(QWidget *parent, LegalText which);
