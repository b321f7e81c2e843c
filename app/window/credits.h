#pragma once

#include <QtGlobal>

// Who publishes and who wrote the tool: the status bar and the instructions both name them, so
// they are written here once. The names are translated in the context "credits".
namespace credits {

inline constexpr char kPublisherName[] = QT_TRANSLATE_NOOP("credits", "Tessarin 项目");
inline constexpr char kPublisherSite[] = "https://tessarin.example.org";
inline constexpr char kAuthorName[] = QT_TRANSLATE_NOOP("credits", "Tessarin 开发组");
inline constexpr char kAuthorSite[] = "https://tessarin.example.org/team";
inline constexpr char kAuthorEmail[] = "team@tessarin.example.org";

} // namespace credits
