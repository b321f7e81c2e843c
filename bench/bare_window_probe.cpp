// The floor for start-up: a bare Qt window showing one label, ended at its first paint.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Tessarin"), &window));
    EndAtFirstPaint endAtFirstPaint;
    window.installEventFilter(&endAtFirstPaint);
    window.show();
    return QApplication::exec();
}
