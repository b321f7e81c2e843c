#include "app/window/application_setup.h"

#include "app/settings/stored_choices.h"
#include "app/window/translations.h"

void setUpApplication()
{
    useLanguage(stored_choices::language());
}
