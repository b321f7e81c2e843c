/*
 * Gives Qt a list of families to try in order, with SimSun under both its English and its Chinese
 * name, since a system may list it under either.
 */
#include "app/window/window_font.h"

#include <QStringList>

QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"),
                      QStringLiteral("AR PL SungtiL GB"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei")});
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    return font;
}
