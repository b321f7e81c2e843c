/*
 * Gives a fixed list of font families, the preferred ones first.
 */
#include "report/song_faces.h"

namespace report {

QStringList songFaces()
{
    return {QStringLiteral("SimSun"), QStringLiteral("AR PL SungtiL GB"),
            QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Noto Sans CJK SC")};
}

} // namespace report
