#pragma once

#include "protocol/language.h"

#include <QLibraryInfo>
#include <QString>

// Puts the program's own texts and Qt's standard ones (buttons, file dialogs, context menus) into
// the language, and every menu, popup, message box and dialog into its face (windowFont); every
// window hears of the change and retranslates. The program's words are
// written in Chinese, so Chinese needs only Qt's translation, read from qtFolder; when that file
// is missing Qt's few standard words stay English and nothing else changes, with no error.
void useLanguage(protocol::Language language,
                 const QString &qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
