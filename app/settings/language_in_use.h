#pragma once

#include "app/settings/stored_choices.h"

// The language the interface is in right now, which may differ from the stored choice until the
// translations are put in use. Kept here so that every part of the interface can ask.
stored_choices::Language languageInUse();
void setLanguageInUse(stored_choices::Language language);
