#include "app/window/main_window.h"
#include "app/window/protocol_document.h"
#include "app/window/protocol_list.h"
#include "app/window/window_font.h"
#include "bench_sizes.h"
#include "chart/user_scale.h"
#include "widget_benchmark.h"
#include "widgets/twips/twips.h"
#include "window_inputs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <benchmark/benchmark.h>

namespace {

// Clicks Generate and paints the window, then, if asked, lets the window do what Qt put off until
// after the paint (such as laying out the lists the columns cover).
void runGenerate(benchmark::State &state, bool settle)
{
    MainWindow window;
    if (!showForBenchmark(window, state)) {
        return;
    }
    enterInputsForRows(window, state.range(0));
    auto *generate = window.findChild<QPushButton *>("Command1");
    for (auto _ : state) {
        QTest::mouseClick(generate, Qt::LeftButton);
        window.repaint();
        if (settle) {
            QCoreApplication::processEvents();
        }
    }
    if (window.findChild<ProtocolList *>("List1")->count() != state.range(0)) {
        state.SkipWithError("the window did not generate the expected rows");
    }
}

// The whole Generate command, from the click until the window has painted once.
void generateInTheWindow(benchmark::State &state)
{
    runGenerate(state, false);
}
BENCHMARK(generateInTheWindow)->TESSARIN_BENCH_SIZES->Unit(benchmark::kMillisecond);

// The same until nothing is left to do: what a Generate costs the processor in all.
void generateAndSettle(benchmark::State &state)
{
    runGenerate(state, true);
}
BENCHMARK(generateAndSettle)->Arg(kWindowRows)->Unit(benchmark::kMillisecond);

// Ends every line with CR LF, the last one included: the texts 0 and 1 become 0, CR LF, 1, CR LF.
QString columnText(const std::vector<std::string> &texts)
{
    QString text;
    for (const std::string &line : texts) {
        text += QString::fromStdString(line) + QLatin1String("\r\n");
    }
    return text;
}

// Called before the timed loop in rawWidgetOperations but within it in listWidget, whose figure
// therefore includes this conversion.
QStringList toStringList(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts) {
        list.append(QString::fromStdString(text));
    }
    return list;
}

// The same widget work done directly on prepared data: fill two lists, set two boxes' text once,
// draw the polyline, paint once. The window's time over this is our code's overhead.
void rawWidgetOperations(benchmark::State &state)
{
    const auto generated = protocol::generateProtocol(inputsForRows(state.range(0)));
    const QStringList times = toStringList(generated.times);
    const QStringList amplitudes = toStringList(generated.amplitudes);
    const QString timeColumn = columnText(generated.times);
    const QString amplitudeColumn = columnText(generated.amplitudes);

    QWidget window;
    window.setFont(windowFont(protocol::Language::Chinese));
    window.resize(twipsRect(window, 0, 0, 8505, 6150).size());
    QListWidget timeList(&window);
    QListWidget amplitudeList(&window);
    QPlainTextEdit timeBox(&window);
    QPlainTextEdit amplitudeBox(&window);
    timeList.setGeometry(twipsRect(window, 4200, 720, 1815, 1980));
    amplitudeList.setGeometry(twipsRect(window, 6360, 720, 1815, 1980));
    timeBox.setGeometry(twipsRect(window, 4200, 720, 1815, 1980));
    amplitudeBox.setGeometry(twipsRect(window, 6360, 720, 1815, 1980));
    for (QListWidget *list : {&timeList, &amplitudeList}) {
        list->setUniformItemSizes(true);
    }
    QImage chart(twipsRect(window, 0, 0, 3975, 2895).size(), QImage::Format_RGB32);
    // The chart's own scale: x from -n / 100 to 1.1 n, y from 1.2 A down to -1.2 A, with A = 1.
    const double n = double(times.size());
    const UserScale scale(float(-n / 100), 1.2f, float(1.1 * n), -1.2f, chart.size());
    QPolygonF curve;
    for (qsizetype row = 0; row < amplitudes.size(); ++row) {
        curve << scale.toPixels(times[row].toFloat(), amplitudes[row].toFloat());
    }
    if (!showForBenchmark(window, state)) {
        return;
    }

    for (auto _ : state) {
        timeList.clear();
        amplitudeList.clear();
        timeList.addItems(times);
        amplitudeList.addItems(amplitudes);
        timeBox.setPlainText(timeColumn);
        amplitudeBox.setPlainText(amplitudeColumn);
        chart.fill(Qt::white);
        QPainter painter(&chart);
        painter.setPen(QPen(Qt::red, 0));
        painter.drawPolyline(curve);
        painter.end();
        window.repaint();
    }
}
BENCHMARK(rawWidgetOperations)->TESSARIN_BENCH_SIZES->Unit(benchmark::kMillisecond);

// One list box filled with a series and painted: the window's view over the texts against a
// stock list of one item object per row.
template <typename List, typename Fill>
void fillAList(benchmark::State &state, List &list, Fill fill)
{
    const auto generated = protocol::generateProtocol(inputsForRows(state.range(0)));
    list.setFont(windowFont(protocol::Language::Chinese));
    list.resize(twipsRect(list, 0, 0, 1815, 1980).size());
    if (!showForBenchmark(list, state)) {
        return;
    }
    for (auto _ : state) {
        fill(list, generated.times);
        list.repaint();
    }
}

void listView(benchmark::State &state)
{
    ProtocolDocument document;
    ProtocolList list(document, SeriesModel::Series::Times);
    fillAList(state, list, [&document](ProtocolList &, const std::vector<std::string> &texts) {
        document.replace(protocol::GeneratedProtocol({texts, {}}, 1));
    });
}
BENCHMARK(listView)->Arg(8192)->Arg(kWindowRows)->Unit(benchmark::kMillisecond);

void listWidget(benchmark::State &state)
{
    QListWidget list;
    fillAList(state, list, [](QListWidget &filled, const std::vector<std::string> &texts) {
        filled.clear();
        filled.setUniformItemSizes(true);
        filled.addItems(toStringList(texts));
    });
}
BENCHMARK(listWidget)->Arg(8192)->Arg(kWindowRows)->Unit(benchmark::kMillisecond);

} // namespace
