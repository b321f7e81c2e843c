#include "app/window/application_style.h"

#include <QtTest>

class ApplicationStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void menuBarArrowIsTheStylesOwn_data();
    void menuBarArrowIsTheStylesOwn();
};

void ApplicationStyleTest::menuBarArrowIsTheStylesOwn_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("pixelRatio");

    QTest::newRow("16 px") << 16 << 1.0;
    QTest::newRow("32 px at twice the pixels") << 32 << 2.0;
}

// The arrow made when it is first needed looks as the platform's style draws it, in every size
// and state, and is not taken for a missing icon.
void ApplicationStyleTest::menuBarArrowIsTheStylesOwn()
{
    QFETCH(int, side);
    QFETCH(qreal, pixelRatio);

    ApplicationStyle style;
    const QIcon deferred = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon own = style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!own.isNull());
    QVERIFY(!deferred.isNull());
    QCOMPARE(deferred.availableSizes(), own.availableSizes());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        QCOMPARE(deferred.pixmap(QSize(side, side), pixelRatio, mode).toImage(),
                 own.pixmap(QSize(side, side), pixelRatio, mode).toImage());
    }
}

QTEST_MAIN(ApplicationStyleTest)
#include "application_style_test.moc"
