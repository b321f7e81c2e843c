/*
 * Writes small documents with SvgWriter and reads them back through QXmlStreamReader, so the tests
 * judge what a reader gets rather than how the characters were escaped. elementTexts collects the
 * element texts and turns a parsing error into one more entry, which makes a list comparison fail
 * on a malformed document.
 */
#include "chart/svg_writer.h"

#include <QFont>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The text of each element named `name`, as an XML reader reads the document, and the
// attributes of the last; a reading error ends the list with the error's message.
QStringList elementTexts(const QByteArray &document, QLatin1String name,
                         QXmlStreamAttributes *attributes = nullptr)
{
    QStringList texts;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
            if (attributes != nullptr) {
                *attributes = reader.attributes();
            }
            // Moves the reader to the element's end tag; a child element inside would count as a
            // reading error.
            texts.append(reader.readElementText());
        }
    }
    if (reader.hasError()) {
        texts.append(QStringLiteral("error: ") + reader.errorString());
    }
    return texts;
}

} // namespace

class SvgWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void textsReadBackAsDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        // The text already holds an escaped ampersand, which must come back as five characters and
        // not as one.
        QTest::newRow("markup characters") << QStringLiteral("a<b & c>\"d\" ]]> &amp;")
                                           << QStringLiteral("a<b & c>\"d\" ]]> &amp;");
        QTest::newRow("tab and line feed")
            << QStringLiteral("a\tb\nc") << QStringLiteral("a\tb\nc");
        // QStringLiteral keeps the final U+0000 as part of the text, so three characters are
        // replaced, one for one.
        QTest::newRow("control characters XML cannot carry")
            << QStringLiteral("a\u0001b\u001Fc\u0000") << QStringLiteral("a\uFFFDb\uFFFDc\uFFFD");
        QTest::newRow("a non-character")
            << QStringLiteral("a\uFFFEb") << QStringLiteral("a\uFFFDb");
        QTest::newRow("a character beyond 16 bits, kept whole")
            << QStringLiteral("位移 \U0001D465") << QStringLiteral("位移 \U0001D465");
        // Half of a surrogate pair is no character and cannot be written in a literal, hence the
        // QChar.
        QTest::newRow("a lone surrogate")
            << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")
            << QStringLiteral("a\uFFFDb");
    }

    void textsReadBackAsDrawn()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        // The same string serves as title and as drawn text, so both ways into the document are
        // checked.
        SvgWriter svg(QSize(10, 10), 96, text);
        svg.text(text, QPointF(1, 2), QFont(), Qt::black);
        const QByteArray document = svg.finish();
        QCOMPARE(elementTexts(document, QLatin1String("title")), QStringList{read});
        QCOMPARE(elementTexts(document, QLatin1String("text")), QStringList{read});
    }

    void fontFamiliesAreQuotedForCss()
    {
        QFont font;
        font.setFamilies({QStringLiteral("Tom's \"Type\" & Co"), QStringLiteral("宋体")});
        SvgWriter svg(QSize(10, 10), 96, QString());
        svg.text(QStringLiteral("x"), QPointF(), font, Qt::black);
        QXmlStreamAttributes attributes;
        QCOMPARE(elementTexts(svg.finish(), QLatin1String("text"), &attributes),
                 QStringList{QStringLiteral("x")});
        // Then the face the screen found for them, which depends on what is installed.
        const QString families = attributes.value(QLatin1String("font-family")).toString();
        // Single quotes enclose a family, so an apostrophe inside needs a backslash while double
        // quotes stand as they are.
        QVERIFY2(families.startsWith(QStringLiteral(R"('Tom\'s "Type" & Co', '宋体')")),
                 qPrintable(families));
    }
};

QTEST_MAIN(SvgWriterTest)
#include "svg_writer_test.moc"
