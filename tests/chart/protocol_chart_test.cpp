/*
 * Pins down what drawProtocolChart draws, first as a list of canvas calls and then as pixels.
 * RecordingCanvas stores the calls as Operations, and frame, curve and concat build the expected
 * list from the row count, the amplitude and the generated text columns, so that a test compares
 * two vectors exactly. Other tests put the chart on a DrawingSurface, which is given its size and
 * cleared first, and look at colours, covering, late showing and redrawing. The final amplitude
 * travels beside the generated rows, so a test must pass the same value it gave to
 * generateProtocol.
 */
#include "chart/chart_canvas.h"
#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "protocol/generated_protocol.h"
#include "protocol/loading_protocol.h"
#include "tests/support/pixels.h"

#include <QtTest>
#include <limits>
#include <variant>

namespace {

// Comparing two Operations takes == from the struct held: std::variant checks that both hold the
// same kind, then compares field by field with no tolerance. An expected float must therefore be
// rounded exactly as the chart rounds its own.
struct Scale {
    float left, top, right, bottom;
    bool operator==(const Scale &) const = default;
};
struct Line {
    float x1, y1, x2, y2;
    bool operator==(const Line &) const = default;
};
// Points compared exactly, as the chart hands them over (QPointF's == is fuzzy).
using ExactPoint = std::pair<double, double>;
struct Segments {
    std::vector<ExactPoint> points;
    QColor colour;
    bool operator==(const Segments &) const = default;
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
    float degrees;
    bool operator==(const Text &) const = default;
};
using Operation = std::variant<Scale, Line, Segments, Pixel, Position, Text>;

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
        operations.emplace_back(Line{x1, y1, x2, y2});
    }
    void drawSegmentsThrough(const std::vector<QPointF> &userPoints, const QColor &colour) override
    {
        Segments segments{{}, colour};
        for (const QPointF &point : userPoints) {
            segments.points.emplace_back(point.x(), point.y());
        }
        operations.push_back(segments);
    }
    void setPixel(float x, float y, const QColor &colour) override
    {
        operations.emplace_back(Pixel{x, y, colour});
    }
    void setCurrentPosition(float x, float y) override { operations.emplace_back(Position{x, y}); }
    void drawText(const QString &text, float degrees) override
    {
        operations.emplace_back(Text{text, degrees});
    }

    // Call order is the index order: 0 the scale, 1 and 2 the axes, 3 the label's position, 4 its
    // text, 5 the curve and 6 the start pixel.
    std::vector<Operation> operations;
};

const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

using protocol::generateProtocol;
using protocol::LoadingProtocol;

std::vector<Operation> chartOperations(const LoadingProtocol &generated, double finalAmplitude)
{
    RecordingCanvas canvas;
    drawProtocolChart(canvas, protocol::GeneratedProtocol(generated, finalAmplitude));
    return canvas.operations;
}

// Scale, both axes and the label, as drawn for n rows and final amplitude a.
std::vector<Operation> frame(double n, double a)
{
    // Worked out in double and narrowed once at the end, because the comparison is exact. For n =
    // 81 and a = 100 the scale runs from -0.81 to 89.1 across and from 120 down to -120, which
    // leaves a margin around the curve, and the label goes to x = 0.081.
    return {Scale{float(-n / 100), float(1.2 * a), float(1.1 * n), float(-1.2 * a)},
            Line{float(-1.2 * n), 0, float(1.2 * n), 0},
            Line{0, float(-1.5 * a), 0, float(1.5 * a)}, Position{float(n / 1000), 0},
            Text{QStringLiteral("0"), 0}};
}

float number(const std::string &text)
{
    // The columns hold text, so the expected points are the rounded figures a reader sees, read as
    // floats; text that is no number would give 0.
    return QString::fromStdString(text).toFloat();
}

// The red line through the first rows, then the yellow start pixel on top.
std::vector<Operation> curve(const LoadingProtocol &generated, std::size_t points)
{
    std::vector<ExactPoint> through;
    for (std::size_t row = 0; row < points; ++row) {
        through.emplace_back(number(generated.times[row]), number(generated.amplitudes[row]));
    }
    return {Segments{through, kRed}, Pixel{0, number(generated.amplitudes[0]), kYellow}};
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

Drawing drawOnSurface(const LoadingProtocol &generated, double finalAmplitude)
{
    DrawingSurface surface;
    prepareSurface(surface);
    // QImage shares its pixels until one side is painted on, so this copy keeps the blank state
    // while the surface goes on to draw.
    const QImage blank = surface.image();
    drawProtocolChart(surface, protocol::GeneratedProtocol(generated, finalAmplitude));
    return {blank, surface.image()};
}

} // namespace

class ProtocolChartTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithZeroDrawTheZigZag()
    {
        // Ten levels of 10 up to 100, 2 cycles each and 4 rows a cycle, plus the starting row,
        // make 10 x 2 x 4 + 1 = 81 rows.
        const auto generated = generateProtocol({2, 10, 100, protocol::ZeroOption::WithZero});
        const auto operations = chartOperations(generated, 100);
        QCOMPARE(operations.size(), 5U + 2);
        // Written out as numbers, so that a mistake shared by frame and the chart's formulas would
        // still show.
        QVERIFY(operations[0] == Operation(Scale{-0.81f, 120, 89.1f, -120}));
        QVERIFY(operations[3] == Operation(Position{0.081f, 0}));
        QVERIFY(operations == concat(frame(81, 100), curve(generated, 81)));
        // Through the rounded column values: up to the first peak and back to the axis.
        const auto &through = std::get<Segments>(operations[5]);
        QCOMPARE(through.points.size(), 81U);
        QCOMPARE(through.colour, kRed);
        QVERIFY(through.points[0] == ExactPoint(0, 0));
        QVERIFY(through.points[1] == ExactPoint(1, 10));
        QVERIFY(through.points[2] == ExactPoint(2, 0));
    }

    void defaultsWithoutZeroGoPeakToPeak()
    {
        // Without the zeros a cycle takes 2 rows rather than 4: 10 x 2 x 2 + 1 = 41 rows, hence a
        // right edge of 1.1 x 41 = 45.1, and row 2 is already the negative peak.
        const auto generated = generateProtocol({2, 10, 100, protocol::ZeroOption::WithoutZero});
        const auto operations = chartOperations(generated, 100);
        QVERIFY(std::get<Scale>(operations[0]).right == 45.1f);
        QVERIFY(operations == concat(frame(41, 100), curve(generated, 41)));
        QVERIFY(std::get<Segments>(operations[5]).points[2] == ExactPoint(2, -10));
    }

    void oneRowGivesAxesAndLabelOnly()
    {
        const auto generated = generateProtocol({0.1, 10, 1, protocol::ZeroOption::WithZero});
        // One point makes no segment, and the yellow start pixel is left out along with the line.
        QVERIFY(chartOperations(generated, 1) == frame(1, 1));
    }

    void noRowsDrawNothing()
    {
        const auto generated = generateProtocol({2, 10, 100, protocol::ZeroOption::Unrecognised});
        QVERIFY(chartOperations(generated, 100).empty());
    }

    void curveStopsAtTheLastRowWithBothValues()
    {
        // 12 times, 9 amplitudes.
        const auto generated = generateProtocol({1, 0.1, 0.3, protocol::ZeroOption::WithZero});
        // The two counts part here: the scale and axes follow the 12 times, while the curve ends
        // after 9 points, the last row that has an amplitude.
        QVERIFY(chartOperations(generated, 0.3) == concat(frame(12, 0.3), curve(generated, 9)));
    }

    void surfaceShowsTheCurveAndTheYellowOrigin()
    {
        const auto generated = generateProtocol({2, 10, 100, protocol::ZeroOption::WithZero});
        const auto [blank, image] = drawOnSurface(generated, 100);
        QVERIFY(image != blank);
        // The first peak (1, 10) and the last (79, -100) lie on the red line.
        const UserScale scale(-0.81f, 120, 89.1f, -120, image.deviceIndependentSize());
        for (const QPointF &point : {scale.toPixels(1, 10), scale.toPixels(79, -100)}) {
            QCOMPARE(image.pixelColor(point.toPoint()), kRed);
        }
        // The red line also begins at this pixel, so yellow here shows that the start is painted
        // after the curve.
        QCOMPARE(image.pixelColor(scale.toPixels(0, 0).toPoint()), kYellow);
        QVERIFY(countColour(image, kRed) > 200);
    }

    void coveredSurfaceKeepsItsDrawing()
    {
        const auto generated = generateProtocol({2, 10, 100, protocol::ZeroOption::WithoutZero});
        QWidget window;
        window.resize(300, 220);
        auto *surface = new DrawingSurface(&window);
        surface->setGeometry(10, 10, 265, 193);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        surface->clear();
        drawProtocolChart(*surface, protocol::GeneratedProtocol(generated, 100));
        const QImage shown = surface->grab().toImage();
        QVERIFY(countColour(shown, kRed) > 100);

        // A later child of the same window lies above the surface, and its filled background hides
        // it. Once the cover is gone the surface has to repaint from what it kept, for the chart
        // is not drawn again.
        auto *cover = new QWidget(&window);
        cover->setAutoFillBackground(true);
        cover->setGeometry(surface->geometry());
        cover->show();
        QCoreApplication::processEvents();
        delete cover;
        surface->repaint();
        QCOMPARE(surface->grab().toImage(), shown);
    }

    // A surface drawn before it is first shown gets its resize event only when shown, at the size
    // it was drawn for: the drawing must survive it.
    void drawingMadeBeforeShowingIsShown()
    {
        const auto generated = generateProtocol({2, 10, 100, protocol::ZeroOption::WithoutZero});
        DrawingSurface surface;
        prepareSurface(surface);
        drawProtocolChart(surface, protocol::GeneratedProtocol(generated, 100));
        const QImage drawn = surface.image();
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        QCOMPARE(surface.image(), drawn);
        QVERIFY(countColour(surface.grab().toImage(), kRed) > 100);
    }

    void secondChartReplacesTheFirst()
    {
        const auto first = generateProtocol({2, 10, 100, protocol::ZeroOption::WithZero});
        const auto second = generateProtocol({1, 5, 20, protocol::ZeroOption::WithoutZero});
        DrawingSurface fresh;
        DrawingSurface reused;
        prepareSurface(fresh);
        prepareSurface(reused);
        drawProtocolChart(reused, protocol::GeneratedProtocol(first, 100));
        // The clear has to remove all of the first chart, whose curve has 81 rows on a scale of
        // 100; a pixel left over would show up against the surface that never held it.
        reused.clear();
        drawProtocolChart(reused, protocol::GeneratedProtocol(second, 20));
        drawProtocolChart(fresh, protocol::GeneratedProtocol(second, 20));
        QCOMPARE(reused.image(), fresh.image());
    }

    void scaleOutOfSinglePrecisionDrawsNothing()
    {
        // 1.2 x 1e300 overflows a float; nothing that is drawn may be infinite.
        const auto generated = generateProtocol({1, 1e300, 1e300, protocol::ZeroOption::WithZero});
        const auto [blank, image] = drawOnSurface(generated, 1e300);
        QCOMPARE(image, blank);
    }
};

QTEST_MAIN(ProtocolChartTest)
#include "protocol_chart_test.moc"
