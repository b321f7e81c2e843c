// Starts the program's window and ends the process the moment it has first painted. With an
// argument, a Generate of that many rows runs first, for peak-memory figures, and the process
// ends only once the window has settled after the paint.
#include "app/window/application_setup.h"
#include "app/window/main_window.h"
#include "first_paint.h"
#include "window_inputs.h"

#include <QApplication>
#include <string>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(); // the font and translations the program loads before its window
    MainWindow window;
    if (argc > 1) {
        enterInputsForRows(window, std::stol(argv[1]));
        window.show();
        window.generate();
    }
    EndAtFirstPaint endAtFirstPaint(argc > 1);
    window.installEventFilter(&endAtFirstPaint);
    window.show();
    return QApplication::exec();
}
