#include "chart_canvas.h"
#include "drawing_surface.h"
#include "loading_protocol.h"
#include "protocol_chart.h"

#include <QtTest>
#include <limits>
#include <variant>

namespace {

struct Scale {
    float left, top, right, bottom;
    bool operator==(const Scale &) const = default;
};
struct Line {
    float x1, y1, x2, y2;
    QColor colour; // invalid for the foreground colour
    bool operator==(const Line &) const = default;
};
struct Pixel {
    float x, y;
    QColor colour;
    bool operator==(const Pixel &) const = default;
};
struct Position {
    float x, y;
    bool operator==(const Position &) const = default;
};
struct Text {
    QString text;
    bool operator==(const Text &) const = default;
};
using Operation = std::variant<Scale, Line, Pixel, Position, Text>;

// Records what the chart asks of its canvas, in order.
class RecordingCanvas : public ChartCanvas
{
public:
    void setScale(float left, float top, float right, float bottom) override
    {
        operations.emplace_back(Scale{left, top, right, bottom});
    }
    void drawLine(float x1, float y1, float x2, float y2) override
    {
        operations.emplace_back(Line{x1, y1, x2, y2, QColor()});
    }
    void drawLine(float x1, float y1, float x2, float y2, const QColor &colour) override
    {
        operations.emplace_back(Line{x1, y1, x2, y2, colour});
    }
    void setPixel(float x, float y, const QColor &colour) override
    {
        operations.emplace_back(Pixel{x, y, colour});
    }
    void setCurrentPosition(float x, float y) override { operations.emplace_back(Position{x, y}); }
    void drawText(const QString &text) override { operations.emplace_back(Text{text}); }

    std::vector<Operation> operations;
};

const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

float value(const std::vector<std::string> &series, int row)
{
    return QString::fromStdString(series[static_cast<std::size_t>(row)]).toFloat();
}

// The series as the window's lists hold them for these inputs.
struct Lists {
    explicit Lists(const protocol::ProtocolInputs &inputs)
    {
        auto generated = protocol::generateProtocol(inputs);
        times = std::move(generated.times);
        amplitudes = std::move(generated.amplitudes);
    }
    std::vector<std::string> times;
    std::vector<std::string> amplitudes;
};

std::vector<Operation> chartOperations(const Lists &lists, double finalAmplitude)
{
    RecordingCanvas canvas;
    drawProtocolChart(canvas, lists.times, lists.amplitudes, finalAmplitude);
    return canvas.operations;
}

// Scale, both axes and the label, as drawn for n rows and final amplitude a.
std::vector<Operation> frame(double n, double a)
{
    return {Scale{float(-n / 100), float(1.2 * a), float(1.1 * n), float(-1.2 * a)},
            Line{float(-1.2 * n), 0, float(1.2 * n), 0, QColor()},
            Line{0, float(-1.5 * a), 0, float(1.5 * a), QColor()}, Position{float(n / 1000), 0},
            Text{QStringLiteral("0")}};
}

// The red segments through the rows, each followed by the yellow start pixel.
std::vector<Operation> curve(const Lists &lists, int points)
{
    std::vector<Operation> operations;
    for (int row = 1; row < points; ++row) {
        operations.emplace_back(Line{value(lists.times, row - 1), value(lists.amplitudes, row - 1),
                                     value(lists.times, row), value(lists.amplitudes, row), kRed});
        operations.emplace_back(Pixel{0, 0, kYellow});
    }
    return operations;
}

std::vector<Operation> concat(std::vector<Operation> first, const std::vector<Operation> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A surface the size of the window's chart area, cleared.
void prepareSurface(DrawingSurface &surface)
{
    surface.resize(265, 193);
    surface.clear();
}

// The image of a prepared surface before and after the chart is drawn on it.
struct Drawing {
    QImage blank;
    QImage drawn;
};

Drawing drawOnSurface(const Lists &lists, double finalAmplitude)
{
    DrawingSurface surface;
    prepareSurface(surface);
    const QImage blank = surface.image();
    drawProtocolChart(surface, lists.times, lists.amplitudes, finalAmplitude);
    return {blank, surface.image()};
}

int countRed(const QImage &image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            red += image.pixelColor(x, y) == kRed ? 1 : 0;
        }
    }
    return red;
}

} // namespace

class ProtocolChartTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithZeroDrawTheZigZag()
    {
        const Lists lists({2, 10, 100, protocol::ZeroOption::WithZero});
        const auto operations = chartOperations(lists, 100);
        QCOMPARE(operations.size(), 5U + 2 * 80);
        QVERIFY(operations[0] == Operation(Scale{-0.81f, 120, 89.1f, -120}));
        QVERIFY(operations[3] == Operation(Position{0.081f, 0}));
        QVERIFY(operations == concat(frame(81, 100), curve(lists, 81)));
        // Through the rounded column values: up to the first peak and back to the axis.
        QVERIFY(operations[5] == Operation(Line{0, 0, 1, 10, kRed}));
        QVERIFY(operations[7] == Operation(Line{1, 10, 2, 0, kRed}));
    }

    void defaultsWithoutZeroGoPeakToPeak()
    {
        const Lists lists({2, 10, 100, protocol::ZeroOption::WithoutZero});
        const auto operations = chartOperations(lists, 100);
        QVERIFY(std::get<Scale>(operations[0]).right == 45.1f);
        QVERIFY(operations == concat(frame(41, 100), curve(lists, 41)));
        QVERIFY(operations[7] == Operation(Line{1, 10, 2, -10, kRed}));
    }

    void oneRowGivesAxesAndLabelOnly()
    {
        const Lists lists({0.1, 10, 1, protocol::ZeroOption::WithZero});
        QVERIFY(chartOperations(lists, 1) == frame(1, 1));
    }

    void noRowsDrawNothing()
    {
        const Lists lists({2, 10, 100, protocol::ZeroOption::Unrecognised});
        QVERIFY(chartOperations(lists, 100).empty());
    }

    void curveStopsAtTheLastRowWithBothValues()
    {
        // 12 times, 9 amplitudes.
        const Lists lists({1, 0.1, 0.3, protocol::ZeroOption::WithZero});
        QVERIFY(chartOperations(lists, 0.3) == concat(frame(12, 0.3), curve(lists, 9)));
    }

    void surfaceShowsTheCurveAndTheYellowOrigin()
    {
        const Lists lists({2, 10, 100, protocol::ZeroOption::WithZero});
        const auto [blank, image] = drawOnSurface(lists, 100);
        QVERIFY(image != blank);
        // The first peak (1, 10) and the last (79, -100) lie on the red line.
        const UserScale scale(-0.81f, 120, 89.1f, -120, image.deviceIndependentSize());
        for (const QPointF &point : {scale.toPixels(1, 10), scale.toPixels(79, -100)}) {
            QCOMPARE(image.pixelColor(point.toPoint()), kRed);
        }
        QCOMPARE(image.pixelColor(scale.toPixels(0, 0).toPoint()), kYellow);
        QVERIFY(countRed(image) > 200);
    }

    void coveredSurfaceKeepsItsDrawing()
    {
        const Lists lists({2, 10, 100, protocol::ZeroOption::WithoutZero});
        QWidget window;
        window.resize(300, 220);
        auto *surface = new DrawingSurface(&window);
        surface->setGeometry(10, 10, 265, 193);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        surface->clear();
        drawProtocolChart(*surface, lists.times, lists.amplitudes, 100);
        const QImage shown = surface->grab().toImage();
        QVERIFY(countRed(shown) > 100);

        auto *cover = new QWidget(&window);
        cover->setAutoFillBackground(true);
        cover->setGeometry(surface->geometry());
        cover->show();
        QCoreApplication::processEvents();
        delete cover;
        surface->repaint();
        QCOMPARE(surface->grab().toImage(), shown);
    }

    void secondChartReplacesTheFirst()
    {
        const Lists first({2, 10, 100, protocol::ZeroOption::WithZero});
        const Lists second({1, 5, 20, protocol::ZeroOption::WithoutZero});
        DrawingSurface fresh;
        DrawingSurface reused;
        prepareSurface(fresh);
        prepareSurface(reused);
        drawProtocolChart(reused, first.times, first.amplitudes, 100);
        reused.clear();
        drawProtocolChart(reused, second.times, second.amplitudes, 20);
        drawProtocolChart(fresh, second.times, second.amplitudes, 20);
        QCOMPARE(reused.image(), fresh.image());
    }

    void scaleOutOfSinglePrecisionDrawsNothing()
    {
        // 1.2 x 1e300 overflows a float; nothing that is drawn may be infinite.
        const Lists lists({1, 1e300, 1e300, protocol::ZeroOption::WithZero});
        const auto [blank, image] = drawOnSurface(lists, 1e300);
        QCOMPARE(image, blank);
    }
};

QTEST_MAIN(ProtocolChartTest)
#include "protocol_chart_test.moc"
