/*
 * Checks that reducedPolylines leaves out points without changing a pixel. Each case draws the
 * full line and its reduced lines with the same raster and compares the images exactly. Hand-made
 * runs cover the edge cases, seeded zigzags cover dense data, and a last test bounds how many
 * points remain.
 */
#include "chart/line_raster.h"
#include "chart/polyline_reduction.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <random>

namespace {

const QColor kInk(255, 0, 0);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What LineRaster sets for each segment of each line drawn on its own.
QImage drawn(const std::vector<std::vector<QPointF>> &lines, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    LineRaster raster(image, kInk);
    for (const std::vector<QPointF> &line : lines) {
        // Starts at the second point, so a line of one point or none draws nothing.
        for (std::size_t i = 1; i < line.size(); ++i) {
            raster.drawSegment(line[i - 1], line[i]);
        }
    }
    return image;
}

// A protocol's cycles squeezed into a few columns each: a zigzag that grows and, when `broken`,
// steps back now and then and meets a point that is not finite.
std::vector<QPointF> zigzag(unsigned seed, QSize size, double pointsPerColumn, bool broken = true)
{
    // A fixed seed makes the engine repeat its sequence, so a failing row can be run again.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::uniform_int_distribution<int> rare(0, 200);
    const double middle = size.height() / 2.0;
    std::vector<QPointF> points;
    int sign = 1;
    // Runs from two columns before the image to two beyond it. At 25 points per column the step is
    // 0.04.
    for (double x = -2; x < size.width() + 2; x += 1 / pointsPerColumn) {
        const double peak = middle * std::min(1.0, (x + 2) / size.width()) + jitter(random);
        // One value in 201 makes the point not finite and another moves it back by 0.7; -1 matches
        // neither, which keeps an unbroken zigzag plain.
        const int pick = broken ? rare(random) : -1;
        const double stepBack = pick == 1 ? -0.7 : 0;
        points.emplace_back(x + stepBack, pick == 0 ? kNaN : middle + sign * peak);
        sign = -sign;
    }
    return points;
}

} // namespace

class PolylineReductionTest : public QObject
{
    Q_OBJECT

private slots:
    void reducedLinesSetTheSamePixels_data()
    {
        QTest::addColumn<std::vector<QPointF>>("points");
        QTest::addColumn<QSize>("size");
        const QSize small(12, 10);
        QTest::newRow("a run whose extremes come last and first")
            << std::vector<QPointF>{{2, 5}, {5.1, 1}, {5.2, 3}, {4.9, 9}, {5.3, 4}, {8, 4}}
            << small;
        // Column 5 is entered twice with a point at 8 between, so the two visits must not be
        // merged.
        QTest::newRow("a run left and entered again")
            << std::vector<QPointF>{{5.1, 1}, {5.2, 6}, {8, 2}, {5.3, 7}, {5.2, 0}, {4.8, 7.4}}
            << small;
        QTest::newRow("runs split by a point that is not finite")
            << std::vector<QPointF>{{5.1, 1}, {4.9, 2.2}, {kNaN, 4}, {5, 7}, {5.3, 8}} << small;
        // The x values round to -1, 0, 1, 1 and 2, so a different rule for halves would group the
        // points otherwise.
        QTest::newRow("halves rounding away from zero")
            << std::vector<QPointF>{{-0.5, 1}, {-0.4, 8}, {0.5, 2}, {1.49, 9}, {1.5, 3}} << small;
        for (unsigned seed = 1; seed <= 4; ++seed) {
            QTest::addRow("zigzag %u", seed) << zigzag(seed, QSize(60, 40), 25) << QSize(60, 40);
        }
    }

    void reducedLinesSetTheSamePixels()
    {
        QFETCH(std::vector<QPointF>, points);
        QFETCH(QSize, size);
        const QImage whole = drawn({points}, size);
        const QImage reduced = drawn(reducedPolylines(points), size);
        QCOMPARE(reduced, whole);
    }

    void aColumnKeepsAtMostFourPoints()
    {
        const QSize size(200, 100);
        // About 102,000 points, with no steps back or gaps that would start further runs in a
        // column.
        const std::vector<QPointF> points = zigzag(7, size, 500, false);
        std::size_t kept = 0;
        for (const std::vector<QPointF> &line : reducedPolylines(points)) {
            // A single point would draw nothing and only add to the count.
            QVERIFY(line.size() >= 2);
            kept += line.size();
        }
        // The columns crossed, from two beyond each edge.
        QVERIFY2(kept <= 4 * std::size_t(size.width() + 5), qPrintable(QString::number(kept)));
        // With at most 4 * 205 = 820 points kept, 100 times that is 82,000, below the number that
        // went in.
        QVERIFY(points.size() > 100 * kept);
    }
};

QTEST_MAIN(PolylineReductionTest)
#include "polyline_reduction_test.moc"
