#include "app/plan/field_caption.h"

#include "app/plan/retranslation.h"
#include "widgets/accessible_name/accessible_name.h"

#include <QCoreApplication>
#include <QLabel>

QLabel *fieldCaption(Retranslation &texts, const char *context, const char *label, QWidget &field)
{
    auto *caption = new QLabel;
    caption->setBuddy(&field);
    texts.add([caption, &field, context, label] {
        caption->setText(QCoreApplication::translate(context, label));
        nameAfterLabel(*caption, field);
    });
    return caption;
}
