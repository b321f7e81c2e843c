#include "widget_benchmark.h"

#include <QApplication>
#include <QtTest>

bool showForBenchmark(QWidget &widget, benchmark::State &state)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) {
        state.SkipWithError("the widget was not shown");
        return false;
    }
    return true;
}

// The widget benchmarks need an application object before any widget exists.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
