#include "app/settings/language_in_use.h"

namespace {

protocol::Language &inUse()
{
    static protocol::Language language = protocol::Language::Chinese;
    return language;
}

} // namespace

protocol::Language languageInUse()
{
    return inUse();
}

void setLanguageInUse(protocol::Language language)
{
    inUse() = language;
}
