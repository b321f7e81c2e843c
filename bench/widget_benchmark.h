#pragma once

#include <QWidget>
#include <benchmark/benchmark.h>

// Shows a widget and waits until it can paint; a benchmark whose widget never shows is skipped.
bool showForBenchmark(QWidget &widget, benchmark::State &state);
