#include "app/window/translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

struct Translators {
    QTranslator qt;
    QTranslator program;
    stored_choices::Language inUse = stored_choices::Language::Chinese;
};

Translators &translators()
{
    static Translators installed;
    return installed;
}

} // namespace

void useLanguage(stored_choices::Language language, const QString &qtFolder)
{
    Translators &installed = translators();
    QCoreApplication::removeTranslator(&installed.qt);
    QCoreApplication::removeTranslator(&installed.program);
    installed.inUse = language;
    if (language == stored_choices::Language::English) {
        // Built into the program, so it is always there.
        if (installed.program.load(QStringLiteral(":/i18n/tessarin_en.qm"))) {
            QCoreApplication::installTranslator(&installed.program);
        }
    } else if (installed.qt.load(QStringLiteral("qtbase_zh_CN"), qtFolder)) {
        QCoreApplication::installTranslator(&installed.qt);
    }
}

stored_choices::Language languageInUse()
{
    return translators().inUse;
}
