/*
 * Checks how a control's caption becomes the name that is spoken for it. Qt Test pairs the
 * function ending in _data with the test of the same name and runs the test once for each row.
 */
#include "widgets/accessible_name/accessible_name.h"

#include <QtTest>

class AccessibleNameTest : public QObject
{
    Q_OBJECT

private slots:
    void captionsAreSpokenWithoutTheirMarks_data();
    void captionsAreSpokenWithoutTheirMarks();
};

void AccessibleNameTest::captionsAreSpokenWithoutTheirMarks_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken");

    // The bracketed mnemonic goes as a whole, letter included, whereas a mnemonic inside a word
    // loses just its ampersand.
    QTest::newRow("mnemonic after a Chinese caption")
        << QStringLiteral("中间值是否包含0(&Z)") << QStringLiteral("中间值是否包含0");
    QTest::newRow("mnemonic after a blank")
        << QStringLiteral("Rate or period (&V)") << QStringLiteral("Rate or period");
    QTest::newRow("mnemonic inside a word") << QStringLiteral("Include &zero between peaks")
                                            << QStringLiteral("Include zero between peaks");
    QTest::newRow("doubled ampersand")
        << QStringLiteral("Save && e&xport") << QStringLiteral("Save & export");
    // A doubled ampersand stands for a literal one, so these brackets hold no mnemonic and stay.
    QTest::newRow("doubled ampersand in brackets")
        << QStringLiteral("A (&&) B") << QStringLiteral("A (&) B");
    QTest::newRow("wide colon") << QStringLiteral("加载制度：") << QStringLiteral("加载制度");
    // The colon goes although a blank follows it, and the blank goes too.
    QTest::newRow("colon") << QStringLiteral("Plan: ") << QStringLiteral("Plan");
    QTest::newRow("colon inside kept")
        << QStringLiteral("Ratio 1:2") << QStringLiteral("Ratio 1:2");
    QTest::newRow("plain") << QStringLiteral("时间") << QStringLiteral("时间");
}

void AccessibleNameTest::captionsAreSpokenWithoutTheirMarks()
{
    QFETCH(QString, caption);
    QFETCH(QString, spoken);
    QCOMPARE(spokenCaption(caption), spoken);
}

QTEST_MAIN(AccessibleNameTest)
#include "accessible_name_test.moc"
