// The floor for start-up: a bare Qt window showing one label, ended at its first paint. Built as
// song_label_probe, the label is one of the window's Chinese captions in the face of the window's
// controls: a floor that pays, as the window must, for finding that face and its Chinese glyphs.
// Built as window_sized_probe, that window also has the program window's client size, so that it
// also paints and holds as many pixels.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#ifdef SONG_LABEL
#include "app/window/window_font.h"
#include "widgets/twips/twips.h"
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef SONG_LABEL
    QApplication::setFont(windowControlsFont(protocol::Language::Chinese));
    const QString caption = QStringLiteral("循环次数");
#else
    const QString caption = QStringLiteral("Tessarin");
#endif
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(caption, &window));
#ifdef WINDOW_SIZED
    window.setFixedSize(twipsRect(window, 0, 0, 8505, 6150).size());
#endif
    EndAtFirstPaint endAtFirstPaint;
    window.installEventFilter(&endAtFirstPaint);
    window.show();
    return QApplication::exec();
}
