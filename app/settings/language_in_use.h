#pragma once

#include "protocol/language.h"

// The language the interface is in right now, which may differ from the stored choice until the
// translations are put in use. Kept here so that every part of the interface can ask, and so
// that the protocol's messages come in the same language.
protocol::Language languageInUse();
void setLanguageInUse(protocol::Language language);
