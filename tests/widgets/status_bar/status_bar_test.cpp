/*
 * Shows a bar with one panel, once wide enough for its text and once too narrow, and checks that
 * text() and the tool tip keep the whole text while shownText() is cut to the width.
 */
#include "widgets/status_bar/status_bar.h"
#include "widgets/status_bar/status_panel.h"

#include <QtTest>

class StatusBarTest : public QObject
{
    Q_OBJECT

private slots:
    void panelShowsWhatFitsAndTellsTheRest_data();
    void panelShowsWhatFitsAndTellsTheRest();
};

void StatusBarTest::panelShowsWhatFitsAndTellsTheRest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widthHimetric");
    QTest::addColumn<bool>("whole");

    // A himetric unit is 0.01 mm, so this panel is about 91 mm wide and the next one 25.4 mm.
    QTest::newRow("fits") << "Tessarin 项目 https://tessarin.example.org" << 9102 << true;
    QTest::newRow("too long") << "Tessarin 开发组 https://tessarin.example.org/team/a/long/address"
                              << 2540 << false;
}

void StatusBarTest::panelShowsWhatFitsAndTellsTheRest()
{
    QFETCH(QString, text);
    QFETCH(int, widthHimetric);
    QFETCH(bool, whole);

    StatusBar bar;
    bar.addPanel(widthHimetric);
    bar.setPanelText(0, text);
    bar.resize(1000, 25);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const auto *panel = bar.findChild<StatusPanel *>();
    QVERIFY(panel != nullptr);
    QCOMPARE(panel->toolTip(), text);
    QCOMPARE(panel->text(), text);
    const QString shown = panel->shownText();
    QVERIFY(panel->fontMetrics().horizontalAdvance(shown) <= panel->contentsRect().width());
    if (whole) {
        QCOMPARE(shown, text);
    } else {
        // U+2026 is the ellipsis. Without it the rest must be the start of the text, and more than
        // the ellipsis alone must show.
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(text.startsWith(shown.chopped(1)));
        QVERIFY(shown.size() > 1);
    }
}

QTEST_MAIN(StatusBarTest)
#include "status_bar_test.moc"
