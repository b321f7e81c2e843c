/*
 * Checks which pixels LineRaster sets for single points, single segments and chains of segments.
 * Each test draws in one ink colour on a white image and then reads the image back, either as a
 * list of inked pixels or as a count of pixels that differ from a second image. Chains drawn by
 * drawSegmentsThrough are held against the same points drawn pair by pair with drawSegment. The
 * rules for drawSegment itself are tested separately: end pixels, gaps, slope and ends that are
 * not finite.
 */
#include "chart/line_raster.h"
#include "tests/support/pixels.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <random>

namespace {

const QColor kInk(255, 0, 0);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A new QImage has uninitialised pixels, so the fill is what gives every test a known background
// without ink.
QImage blankImage(QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The reference drawing: n points give n - 1 calls. Starting at 1 means an empty or one-point list
// draws nothing.
QImage eachSegmentAlone(const std::vector<QPointF> &positions, QSize size)
{
    QImage image = blankImage(size);
    LineRaster raster(image, kInk);
    for (std::size_t i = 1; i < positions.size(); ++i) {
        raster.drawSegment(positions[i - 1], positions[i]);
    }
    return image;
}

QImage segmentsThrough(const std::vector<QPointF> &positions, QSize size)
{
    QImage image = blankImage(size);
    LineRaster(image, kInk).drawSegmentsThrough(positions);
    return image;
}

// Goes row by row and left to right within a row, so a list compared with the result must be
// sorted by y, then x.
std::vector<QPoint> inkedPixels(const QImage &image)
{
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == kInk) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

// Many points to a column, as a long protocol gives: small steps right and sometimes back,
// levels that share pixel rows, and now and then a point that is not finite or far away.
std::vector<QPointF> crowdedWalk(unsigned seed, QSize size)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> step(-0.05, 0.2);
    std::uniform_int_distribution<int> level(-40, 40);
    std::uniform_int_distribution<int> rare(0, 60);
    const double middle = size.height() / 2.0;
    std::vector<QPointF> points;
    // Steps average 0.075, so a walk from -3 to 43 for width 40 has about 600 points, and it
    // begins and ends outside the image.
    for (double x = -3; x < size.width() + 3; x += step(random)) {
        // Three of the 61 equally likely values give an odd point. x is not changed by them, so
        // the walk goes on from where it was.
        switch (rare(random)) {
        case 0:
            points.emplace_back(x, kNaN);
            break;
        case 1:
            points.emplace_back(kInfinity, middle);
            break;
        case 2:
            points.emplace_back(x * 1e9, -1e12);
            break;
        default:
            // Levels reach 40 x 0.37 = 14.8 from the middle: for height 30 that is 0.2 to 29.8,
            // and 29.8 rounds to row 30, just outside.
            points.emplace_back(x, middle + level(random) * 0.37);
        }
    }
    return points;
}

} // namespace

class LineRasterTest : public QObject
{
    Q_OBJECT

private slots:
    void segmentsThroughSetWhatEachSegmentSetsAlone_data()
    {
        QTest::addColumn<std::vector<QPointF>>("points");
        QTest::addColumn<QSize>("size");
        const QSize small(12, 10);
        // Chains that stay in column 5 must not be joined across what separates them.
        QTest::newRow("column chains split by a point that is not finite")
            << std::vector<QPointF>{{5.1, 1}, {4.9, 2.2}, {5.2, 1.6}, {kNaN, 4}, {5, 7}, {5.3, 8}}
            << small;
        // Column 5 is visited at rows 1 to 2 and again at rows 7 to 8. Taking both visits as one
        // chain would also ink the rows between.
        QTest::newRow("column left and entered again")
            << std::vector<QPointF>{{5.1, 1}, {5.2, 2}, {8, 2}, {5.3, 7}, {5.2, 8}, {4.8, 7.4}}
            << small;
        // The first three points all round to column 5, so the chain spans rows far outside the
        // image and must be cut to rows 0 to 9.
        QTest::newRow("column through the whole height from far away")
            << std::vector<QPointF>{{5, -1e9}, {5.2, 1e9}, {5.4, 3}, {6, 3}} << small;
        // -0.6 rounds to column -1 and 11.6 to column 12, both just outside columns 0 to 11, while
        // 11.4 still lands in column 11.
        QTest::newRow("columns beyond the edges")
            << std::vector<QPointF>{{-0.6, 2}, {-1e6, 8}, {-0.7, 5}, {3, 5},
                                    {11.6, 1}, {1e6, 9},  {12, 4},   {11.4, 6}}
            << small;
        // A single point has no segment, so both drawings must stay blank.
        QTest::newRow("one point") << std::vector<QPointF>{{3, 3}} << small;
        for (unsigned seed = 1; seed <= 6; ++seed) {
            QTest::addRow("crowded walk %u", seed)
                << crowdedWalk(seed, QSize(40, 30)) << QSize(40, 30);
        }
    }

    void segmentsThroughSetWhatEachSegmentSetsAlone()
    {
        QFETCH(std::vector<QPointF>, points);
        QFETCH(QSize, size);
        const QImage full = eachSegmentAlone(points, size);
        QCOMPARE(differingPixels(segmentsThrough(points, size), full), 0);
        // Rules out a match between two blank images: a row with two or more points must have set
        // some ink.
        QCOMPARE(inkedPixels(full).empty(), points.size() < 2);
    }

    void columnChainsSetOnlyTheirOwnRows()
    {
        // The ends round to rows 1 and 2, then 7 and 8. Rows 3 to 6 must stay white because the
        // NaN point breaks the chain.
        const std::vector<QPointF> points{{5.1, 1}, {4.9, 2.2}, {kNaN, 4}, {5, 7}, {5.3, 8}};
        const std::vector<QPoint> expected{{5, 1}, {5, 2}, {5, 7}, {5, 8}};
        QCOMPARE(inkedPixels(segmentsThrough(points, QSize(12, 10))), expected);
    }

    void segmentJoinsTheNearestPixelsOfItsEnds_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("shallow") << QPointF(1.4, 2.6) << QPointF(30.2, 9.4);
        QTest::newRow("steep, leftwards") << QPointF(20.5, 1.2) << QPointF(17.7, 27.9);
        QTest::newRow("diagonal") << QPointF(2, 2) << QPointF(22, 22);
        // Half way between two rows at every other column: ties either way.
        QTest::newRow("halves, shallow") << QPointF(1, 1) << QPointF(9, 5);
        QTest::newRow("halves, steep") << QPointF(12, 3) << QPointF(9, 9);
        QTest::newRow("within a column") << QPointF(7.3, 3.9) << QPointF(6.6, 18.2);
        QTest::newRow("within a pixel") << QPointF(7.3, 3.9) << QPointF(6.6, 3.6);
    }

    void segmentJoinsTheNearestPixelsOfItsEnds()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QImage forwards = blankImage();
        LineRaster(forwards, kInk).drawSegment(from, to);
        QImage backwards = blankImage();
        LineRaster(backwards, kInk).drawSegment(to, from);
        // Direction must not matter, even where the line runs exactly half way between two pixels.
        QCOMPARE(differingPixels(forwards, backwards), 0);

        const QPoint start = from.toPoint();
        const QPoint end = to.toPoint();
        const std::vector<QPoint> pixels = inkedPixels(forwards);
        QVERIFY(std::find(pixels.begin(), pixels.end(), start) != pixels.end());
        QVERIFY(std::find(pixels.begin(), pixels.end(), end) != pixels.end());
        // One pixel to each step along the longer side: no gaps, no doubled pixels.
        const QPoint span = end - start;
        // For the shallow row the ends round to (1, 3) and (30, 9), so the longer side is 29 and
        // 30 pixels are expected. Ends within one pixel give a span of 0 and one pixel.
        QCOMPARE(int(pixels.size()), std::max(std::abs(span.x()), std::abs(span.y())) + 1);
        for (const QPoint &pixel : pixels) {
            const QPointF along = pixel - from;
            // Distance from the pixel to the unrounded line: cross product over length. It needs
            // two different ends, or it would divide by zero.
            const double offset =
                std::abs(along.x() * (to - from).y() - along.y() * (to - from).x()) /
                std::hypot((to - from).x(), (to - from).y());
            QVERIFY2(offset <= 1,
                     qPrintable(QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y())));
        }
    }

    void farEndsKeepTheSlope_data()
    {
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("intercept");
        QTest::newRow("diagonal") << 1.0 << 0.0;
        QTest::newRow("shallow") << 0.37 << 4.2;
        QTest::newRow("falling") << -0.61 << 27.5;
    }

    // A line between points a billion pixels out shows where the line itself runs: one pixel
    // to each column it crosses, within a pixel of it.
    void farEndsKeepTheSlope()
    {
        QFETCH(double, slope);
        QFETCH(double, intercept);
        const double far = 1e9;
        QImage image = blankImage();
        LineRaster(image, kInk)
            .drawSegment({-far, intercept - slope * far}, {far, intercept + slope * far});
        std::vector<int> perColumn(std::size_t(image.width()), 0);
        for (const QPoint &pixel : inkedPixels(image)) {
            ++perColumn[std::size_t(pixel.x())];
            QVERIFY(std::abs(pixel.y() - (intercept + slope * pixel.x())) <= 1);
        }
        for (int x = 0; x < image.width(); ++x) {
            const double y = intercept + slope * x;
            // Any row within one pixel of such a y is in 0 to 29, so the column's pixel cannot
            // fall outside the image. Nearer the edge it may, and the count is not checked.
            const bool inside = y > 0.5 && y < image.height() - 1.5;
            QVERIFY(!inside || perColumn[std::size_t(x)] == 1);
        }
    }

    void endThatIsNotFiniteDrawsNothing()
    {
        QImage image = blankImage();
        LineRaster raster(image, kInk);
        // All three calls share one image, so a pixel set by any of them fails the check at the
        // end.
        raster.drawSegment({kNaN, 3}, {10, 10});
        raster.drawSegment({3, 3}, {10, kInfinity});
        raster.drawPoint({kNaN, 1});
        QVERIFY(inkedPixels(image).empty());
    }

    void pointSetsItsNearestPixel()
    {
        QImage image = blankImage();
        LineRaster(image, kInk).drawPoint({3.5, 6.49});
        QCOMPARE(inkedPixels(image), std::vector<QPoint>{QPoint(4, 6)});
    }
};

QTEST_MAIN(LineRasterTest)
#include "line_raster_test.moc"
