/*
 * Adds a form row whose caption is set by a callback kept in `texts`; the callback holds the field
 * and both strings by address, so they must outlive it.
 */
#include "app/plan/field_caption.h"

#include "app/plan/retranslation.h"
#include "widgets/accessible_name/accessible_name.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>

void addCaptionedRow(QFormLayout &form, Retranslation &texts, const char *context,
                     const char *label, QWidget &field, std::optional<int> row)
{
    auto *caption = new QLabel;
    caption->setBuddy(&field);
    texts.add([caption, &field, context, label] {
        caption->setText(QCoreApplication::translate(context, label));
        // After setText(), so that the name follows the new caption.
        nameAfterLabel(*caption, field);
    });
    if (row) {
        form.insertRow(*row, caption, &field);
    } else {
        form.addRow(caption, &field);
    }
}
