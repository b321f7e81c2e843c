/*
 * Holds one process-wide language that the setter replaces and both getters read, starting as
 * Chinese. Setting it notifies nobody, so texts already built stay as they are.
 */
#include "app/settings/language_in_use.h"

namespace {

stored_choices::Language &inUse()
{
    static stored_choices::Language language = stored_choices::Language::Chinese;
    return language;
}

} // namespace

stored_choices::Language languageInUse()
{
    return inUse();
}

void setLanguageInUse(stored_choices::Language language)
{
    inUse() = language;
}

protocol::Language messageLanguage()
{
    return inUse() == stored_choices::Language::English ? protocol::Language::English
                                                        : protocol::Language::Chinese;
}
