/*
 * Starts Qt, names the place of the settings, then runs the set-up and the main window, which come
 * after the names they may depend on.
 */
#include "app/window/application_setup.h"
#include "app/window/main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Where the settings are kept: ~/.config/Tessarin/tessarin.conf on Linux.
    QCoreApplication::setOrganizationName(QStringLiteral("Tessarin"));
    QCoreApplication::setApplicationName(QStringLiteral("tessarin"));
    setUpApplication();
    MainWindow window;
    window.show();
    return QApplication::exec();
}
