#pragma once

#include <optional>

class QFormLayout;
class QWidget;
class Retranslation;

// Puts the field in the form, at `row` if one is given, else last, under its caption: `label`
// translated in `context` (the class whose tr() marked it), the field its buddy and named after it
// for screen readers, both again on every change of language.
void addCaptionedRow(QFormLayout &form, Retranslation &texts, const char *context,
                     const char *label, QWidget &field, std::optional<int> row = std::nullopt);
