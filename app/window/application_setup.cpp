#include "app/window/application_setup.h"

#include "app/settings/stored_choices.h"
#include "app/window/application_style.h"
#include "app/window/translations.h"

#include <QApplication>

void setUpApplication()
{
    // The application's child, as setStyle() would make it anyway.
    auto *style = new ApplicationStyle;
    style->setParent(qApp);
    QApplication::setStyle(style);
    useLanguage(stored_choices::language());
}
