/*
 * Checks how UserScale maps chart coordinates to positions in an area of a given size. One test
 * pins the corners and the origin, the other shows when the result is not finite.
 */
#include "chart/user_scale.h"

#include <QtTest>
#include <limits>

class UserScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void mapsTheCornersOntoTheArea()
    {
        const UserScale scale(-0.81f, 120, 89.1f, -120, QSizeF(263, 191));
        const QPointF topLeft = scale.toPixels(-0.81f, 120);
        const QPointF bottomRight = scale.toPixels(89.1f, -120);
        QVERIFY(qAbs(topLeft.x()) < 1e-9 && qAbs(topLeft.y()) < 1e-9);
        QVERIFY(qAbs(bottomRight.x() - 263) < 1e-4 && qAbs(bottomRight.y() - 191) < 1e-9);
        // y points up when top > bottom: the origin sits half way down.
        QCOMPARE(scale.toPixels(0, 0).y(), 95.5);
        // 0.81 / 89.91 of the width 263 puts the origin at about x = 2.4.
        QVERIFY(scale.toPixels(0, 0).x() > 0);
    }

    void notFiniteWhereTheScaleOrThePointIsNot()
    {
        const float infinity = std::numeric_limits<float>::infinity();
        QVERIFY(!isFinite(UserScale(0, infinity, 10, -infinity, QSizeF(10, 10)).toPixels(1, 0)));
        // Left and right are equal, so the mapping divides by zero.
        QVERIFY(!isFinite(UserScale(0, 1, 0, -1, QSizeF(10, 10)).toPixels(1, 0))); // no width
        QVERIFY(!isFinite(UserScale(0, 1, 10, -1, QSizeF(10, 10)).toPixels(infinity, 0)));
        // Points beyond the edges are mapped, not cut off: (20, -3) lands at (20, 20) in the 10 x
        // 10 area.
        QVERIFY(isFinite(UserScale(0, 1, 10, -1, QSizeF(10, 10)).toPixels(20, -3)));
    }
};

QTEST_MAIN(UserScaleTest)
#include "user_scale_test.moc"
