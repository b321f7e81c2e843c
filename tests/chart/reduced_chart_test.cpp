/*
 * Checks that the surface's shortened way of drawing long curves gives the same pixels as drawing
 * segment after segment. The data function lists protocols from a single point to 32767 rows, each
 * at pixel ratios 1 and 2; the test function generates the rows, draws them on one surface
 * directly and on another through SegmentBySegment, and compares the images. Because two equal
 * images could both be wrong, it then checks the colours and the positions of both ends on its
 * own.
 */
#include "chart/chart_canvas.h"
#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "chart/user_scale.h"
#include "protocol/generated_protocol.h"
#include "protocol/loading_protocol.h"
#include "tests/chart/forwarding_canvas.h"
#include "tests/support/pixels.h"

#include <QScreen>
#include <QtTest>

Q_DECLARE_METATYPE(protocol::ProtocolInputs)

namespace {

const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// Hands the chart's drawing to a surface, but the curve one segment at a time: the full drawing,
// through the same raster, that the surface's reduced drawing must match pixel for pixel.
class SegmentBySegment : public ForwardingCanvas
{
public:
    using ForwardingCanvas::ForwardingCanvas;

    void drawSegmentsThrough(const std::vector<QPointF> &userPoints, const QColor &colour) override
    {
        // Points i - 1 and i make one call, so n points give n - 1 calls, and none or one give
        // nothing. The base class is named in the call because the plain name would enter this
        // override again.
        for (std::size_t i = 1; i < userPoints.size(); ++i) {
            ForwardingCanvas::drawSegmentsThrough({userPoints[i - 1], userPoints[i]}, colour);
        }
    }
};

// The test runs with one offscreen screen at each pixel ratio (two_screens.json).
QScreen *screenAtRatio(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio) {
            return screen;
        }
    }
    return nullptr;
}

// A surface the size of the window's chart area on a screen of that ratio, cleared.
void prepareSurface(DrawingSurface &surface, QScreen *screen)
{
    // The screen is set first, so that the surface is sized and cleared at that screen's pixel
    // ratio.
    surface.setScreen(screen);
    surface.resize(265, 193);
    surface.clear();
}

float number(const std::string &text)
{
    return QString::fromStdString(text).toFloat();
}

} // namespace

class ReducedChartTest : public QObject
{
    Q_OBJECT

private slots:
    void reducedDrawingMatchesEverySegmentDrawn_data()
    {
        using protocol::ZeroOption;
        QTest::addColumn<protocol::ProtocolInputs>("inputs");
        QTest::addColumn<std::size_t>("keptRows"); // 0 keeps the whole protocol
        // The expected counts are fixed here so that a change in the generator cannot quietly turn
        // a long case into a short one.
        QTest::addColumn<std::size_t>("times");
        QTest::addColumn<std::size_t>("amplitudes");
        QTest::addColumn<qreal>("ratio");
        const auto add = [](const char *name, protocol::ProtocolInputs inputs, std::size_t keptRows,
                            std::size_t times, std::size_t amplitudes) {
            for (const qreal ratio : {1.0, 2.0}) {
                QTest::addRow("%s, ratio %g", name, ratio)
                    << inputs << keptRows << times << amplitudes << ratio;
            }
        };
        add("first segment", {2, 10, 100, ZeroOption::WithZero}, 2, 2, 2);
        add("2 times, 1 amplitude", {0.3, 1, 1, ZeroOption::WithZero}, 0, 2, 1);
        add("41 rows without zero", {2, 10, 100, ZeroOption::WithoutZero}, 0, 41, 41);
        add("81 rows with zero", {2, 10, 100, ZeroOption::WithZero}, 0, 81, 81);
        add("12 times, 9 amplitudes", {1, 0.1, 0.3, ZeroOption::WithZero}, 0, 12, 9);
        add("16 times, 13 amplitudes", {2.5, 1, 3, ZeroOption::WithoutZero}, 0, 16, 13);
        // A single level of c cycles gives 2c + 1 rows without zero and 4c + 1 with it: 4095.5 x 2
        // + 1 and 2047.75 x 4 + 1 both make 8192.
        add("8192 rows without zero", {4095.5, 1, 1, ZeroOption::WithoutZero}, 0, 8192, 8191);
        add("8192 rows with zero", {2047.75, 1, 1, ZeroOption::WithZero}, 0, 8192, 8189);
        add("32767 rows without zero", {16383, 1, 1, ZeroOption::WithoutZero}, 0, 32767, 32767);
        add("32767 rows with zero", {8191.5, 1, 1, ZeroOption::WithZero}, 0, 32767, 32765);
        // Levels far closer than a pixel row, so long runs of rows round alike.
        add("10000 levels without zero", {1, 0.01, 100, ZeroOption::WithoutZero}, 0, 20001, 20001);
        // The scale covers 2.4 x 50 = 120 units in at most 193 pixel rows at ratio 1, so a pixel
        // row takes in more than 60 levels of 0.01.
        add("5000 levels with zero", {1, 0.01, 50, ZeroOption::WithZero}, 0, 20001, 20001);
        add("levels written alike", {1, 0.001, 10, ZeroOption::WithoutZero}, 0, 20001, 20001);
        add("2000 levels of 4 cycles", {4, 0.05, 100, ZeroOption::WithZero}, 0, 32001, 32001);
    }

    void reducedDrawingMatchesEverySegmentDrawn()
    {
        QFETCH(protocol::ProtocolInputs, inputs);
        QFETCH(std::size_t, keptRows);
        QFETCH(std::size_t, times);
        QFETCH(std::size_t, amplitudes);
        QFETCH(qreal, ratio);
        protocol::LoadingProtocol generated = protocol::generateProtocol(inputs);
        if (keptRows != 0) {
            // Bounded by the current size, so that resize can shorten a column but never pad it
            // with empty text.
            generated.times.resize(std::min(keptRows, generated.times.size()));
            generated.amplitudes.resize(std::min(keptRows, generated.amplitudes.size()));
        }
        QCOMPARE(generated.times.size(), times);
        QCOMPARE(generated.amplitudes.size(), amplitudes);
        QScreen *screen = screenAtRatio(ratio);
        QVERIFY2(screen, "no offscreen screen at this pixel ratio");

        DrawingSurface reduced;
        DrawingSurface full;
        prepareSurface(reduced, screen);
        prepareSurface(full, screen);
        drawProtocolChart(reduced, protocol::GeneratedProtocol(generated, inputs.finalAmplitude));
        SegmentBySegment segmentBySegment(full);
        drawProtocolChart(segmentBySegment,
                          protocol::GeneratedProtocol(generated, inputs.finalAmplitude));

        const QImage &image = reduced.image();
        // Guards the comparison: both surfaces at ratio 1 would match each other without testing
        // ratio 2.
        QCOMPARE(image.devicePixelRatio(), ratio);
        QCOMPARE(image.size(), reduced.contentsRect().size() * ratio);
        QCOMPARE(differingPixels(image, full.image()), 0);
        const std::size_t points = std::min(times, amplitudes);
        // One point draws no curve, so with fewer than 2 neither red nor yellow may appear;
        // otherwise the start is a single device pixel even at ratio 2.
        QCOMPARE(countColour(image, kRed) > 0, points >= 2);
        QCOMPARE(countColour(image, kYellow), points >= 2 ? 1 : 0);
        if (points >= 2) {
            // Both ends where the scale puts them, in device pixels.
            const double n = double(times);
            const double a = inputs.finalAmplitude;
            const UserScale scale(float(-n / 100), float(1.2 * a), float(1.1 * n), float(-1.2 * a),
                                  image.deviceIndependentSize());
            const auto pixel = [&](const std::string &time, const std::string &amplitude) {
                // Scaled to device pixels before rounding: at ratio 2 a position of 10.3 becomes
                // 20.6 and pixel 21, while rounding first would give 20.
                return (scale.toPixels(number(time), number(amplitude)) * ratio).toPoint();
            };
            const std::size_t last = points - 1;
            QCOMPARE(image.pixelColor(pixel("0", generated.amplitudes[0])), kYellow);
            QCOMPARE(image.pixelColor(pixel(generated.times[last], generated.amplitudes[last])),
                     kRed);
        }
    }
};

QTEST_MAIN(ReducedChartTest)
#include "reduced_chart_test.moc"
