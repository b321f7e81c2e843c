#pragma once

#include "app/settings/stored_choices.h"
#include "protocol/language.h"

// The language the interface is in right now, which may differ from the stored choice until the
// translations are put in use. Kept here so that every part of the interface can ask.
stored_choices::Language languageInUse();
void setLanguageInUse(stored_choices::Language language);

// The same, as the language of the messages that come from the protocol.
protocol::Language messageLanguage();
