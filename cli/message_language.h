#pragma once

#include "protocol/language.h"

// The language tessarin-cli speaks, from the environment as the C library resolves the language
// of messages: LC_ALL, then LC_MESSAGES, then LANG, the first that is set and not empty. English
// for a value starting with "en", Chinese for any other and when none is set.
protocol::Language messageLanguage();
