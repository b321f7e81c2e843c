#include "app/window/translations.h"

#include "app/settings/language_in_use.h"
#include "app/window/window_font.h"

#include <QApplication>
#include <QTranslator>

namespace {

struct Translators {
    QTranslator qt;
    QTranslator program;
};

Translators &translators()
{
    static Translators installed;
    return installed;
}

} // namespace

void useLanguage(protocol::Language language, const QString &qtFolder)
{
    // First, so that every window retranslating on the change hears the new language.
    setLanguageInUse(language);
    QApplication::setFont(windowFont(language));
    Translators &installed = translators();
    QCoreApplication::removeTranslator(&installed.qt);
    QCoreApplication::removeTranslator(&installed.program);
    if (language == protocol::Language::English) {
        // Built into the program, so it is always there.
        if (installed.program.load(QStringLiteral(":/i18n/tessarin_en.qm"))) {
            QCoreApplication::installTranslator(&installed.program);
        }
    } else if (installed.qt.load(QStringLiteral("qtbase_zh_CN"), qtFolder)) {
        QCoreApplication::installTranslator(&installed.qt);
    }
}
