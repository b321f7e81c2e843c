#include "app/window/application_setup.h"

#include "app/settings/stored_choices.h"
#include "app/window/application_style.h"
#include "app/window/translations.h"
#include "app/window/window_font.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setStyle(new ApplicationStyle);
    QApplication::setFont(windowFont());
    useLanguage(stored_choices::language());
}
