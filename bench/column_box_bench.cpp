// Setting one column's text and painting it once: the column box against the plain text editor
// it replaced, for a full column (32,767 lines) and a shorter one, optionally scrolled to its end
// as Generate leaves it.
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

// Runs setText (and the scroll to the end) and a paint of a box of the program's size.
template <typename Box>
void setAndPaint(benchmark::State &state, const std::function<void(Box &, const QString &)> &set,
                 const std::function<void(Box &)> &scrollToEnd)
{
    const QString text = amplitudeColumn(state.range(0));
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
        set(box, QString());
        set(box, text);
        if (toEnd) {
            scrollToEnd(box);
        }
        box.repaint();
    }
}

void columnBox(benchmark::State &state)
{
    setAndPaint<ColumnBox>(
        state, [](ColumnBox &box, const QString &text) { box.setText(text); },
        [](ColumnBox &box) { box.scrollToEnd(); });
}

void plainTextEdit(benchmark::State &state)
{
    setAndPaint<QPlainTextEdit>(
        state, [](QPlainTextEdit &box, const QString &text) { box.setPlainText(text); },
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
BENCHMARK(plainTextEdit)->COLUMN_SIZES;

} // namespace
