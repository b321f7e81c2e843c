#include "app/window/window_icon.h"

#include <QPainter>
#include <QtTest>

class WindowIconTest : public QObject
{
    Q_OBJECT

private slots:
    void iconIsTheDrawingAtEachSize();
};

// The icon, painted only when it is first asked for, is the drawing at each of its sizes, and a
// size between them is made from one of them as for any icon of pixmaps.
void WindowIconTest::iconIsTheDrawingAtEachSize()
{
    const QIcon icon = makeWindowIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}};
    QCOMPARE(icon.availableSizes(), sizes);
    for (const QSize &size : sizes) {
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paintWindowIcon(painter, size.width());
        painter.end();
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(drawn.format()), drawn);
    }
    QCOMPARE(icon.actualSize(QSize(40, 40)), QSize(40, 40));
    QVERIFY(!icon.pixmap(QSize(40, 40)).isNull());
}

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
