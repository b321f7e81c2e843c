/*
 * Defaults QT_QPA_PLATFORM to offscreen; call it before creating the Qt application.
 */
#include "cli/drawing_platform.h"

#include <QByteArray>
#include <QtGlobal>

void chooseDrawingPlatform()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
}
