#include "app/window/window_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

QFont windowFont(protocol::Language language)
{
    QFont font;
    if (language == protocol::Language::English) {
        // Alone: a face after it would be taken first where the platform's face is an alias
        // such as "Sans Serif", which only the platform's own fallback resolves.
        font.setFamilies({QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    } else {
        font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"),
                          QStringLiteral("NSimSun"), QStringLiteral("AR PL SungtiL GB"),
                          QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                          QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    }
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    // Said, not taken from the application's font, which is the controls' while they are made.
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QFont windowControlsFont(protocol::Language language)
{
    QFont font = windowFont(language);
    if (language == protocol::Language::Chinese) {
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    return font;
}

ApplicationFontLent::ApplicationFontLent(const QFont &font)
    : m_own(QApplication::font())
{
    QApplication::setFont(font);
}

ApplicationFontLent::~ApplicationFontLent()
{
    QApplication::setFont(m_own);
}
