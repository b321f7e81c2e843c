// Setting one column's text and painting it once: the column box, given the text or reading the
// protocol's lines, against the plain text editor it replaced, for a full column (32,767 lines)
// and a shorter one, optionally scrolled to its end as Generate leaves it.
#include "app/window/series_lines.h"
#include "app/window/window_font.h"
#include "bench_sizes.h"
#include "widget_benchmark.h"
#include "widgets/column_box/column_box.h"
#include "widgets/twips/twips.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QtTest>
#include <benchmark/benchmark.h>

namespace {

QString amplitudeColumn(long rows)
{
    const protocol::LoadingProtocol generated = protocol::generateProtocol(inputsForRows(rows));
    QString text;
    for (long row = 0; row < rows; ++row) {
        if (std::size_t(row) < generated.amplitudes.size()) {
            text += QString::fromStdString(generated.amplitudes[std::size_t(row)]);
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

// Runs show (and the scroll to the end) and a paint of a box of the program's size, from empty.
template <typename Box>
void showAndPaint(benchmark::State &state, const std::function<void(Box &)> &clear,
                  const std::function<void(Box &)> &show,
                  const std::function<void(Box &)> &scrollToEnd)
{
    const bool toEnd = state.range(1) != 0;
    QWidget window;
    window.setFont(windowFont(protocol::Language::Chinese));
    window.resize(twipsRect(window, 0, 0, 2400, 2400).size());
    Box box(&window);
    box.setGeometry(twipsRect(window, 0, 0, 1815, 1980));
    if (!showForBenchmark(window, state)) {
        return;
    }
    for (auto _ : state) {
        clear(box);
        show(box);
        if (toEnd) {
            scrollToEnd(box);
        }
        box.repaint();
    }
}

void scrollBoxToEnd(ColumnBox &box)
{
    box.scrollToEnd();
}

void columnBox(benchmark::State &state)
{
    const QString text = amplitudeColumn(state.range(0));
    showAndPaint<ColumnBox>(
        state, [](ColumnBox &box) { box.setText(QString()); },
        [&text](ColumnBox &box) { box.setText(text); }, scrollBoxToEnd);
}

// The box reading the generated texts where the protocol keeps them, as the window's columns do.
void columnBoxReadingLines(benchmark::State &state)
{
    const auto generated = std::make_shared<const protocol::GeneratedProtocol>(
        protocol::generateProtocol(inputsForRows(state.range(0))), 1);
    const auto lines = std::make_shared<SeriesLines>(generated, generated->amplitudes());
    showAndPaint<ColumnBox>(
        state, [](ColumnBox &box) { box.setText(QString()); },
        [&lines](ColumnBox &box) { box.setLines(lines); }, scrollBoxToEnd);
}

void plainTextEdit(benchmark::State &state)
{
    const QString text = amplitudeColumn(state.range(0));
    showAndPaint<QPlainTextEdit>(
        state, [](QPlainTextEdit &box) { box.setPlainText(QString()); },
        [&text](QPlainTextEdit &box) { box.setPlainText(text); },
        [](QPlainTextEdit &box) {
            box.moveCursor(QTextCursor::End);
            box.ensureCursorVisible();
        });
}

#define COLUMN_SIZES                                                                               \
    ArgsProduct({{8192, kWindowRows}, {0, 1}})                                                     \
        ->ArgNames({"lines", "toEnd"})                                                             \
        ->Unit(benchmark::kMillisecond)
BENCHMARK(columnBox)->COLUMN_SIZES;
BENCHMARK(columnBoxReadingLines)->COLUMN_SIZES;
BENCHMARK(plainTextEdit)->COLUMN_SIZES;

} // namespace
