#pragma once

class QLabel;
class QWidget;
class Retranslation;

// The caption of a form's field: `label` translated in `context` (the class whose tr() marked it),
// the field its buddy and named after it for screen readers, both again on every change of
// language. The form that takes the caption becomes its parent.
QLabel *fieldCaption(Retranslation &texts, const char *context, const char *label, QWidget &field);
