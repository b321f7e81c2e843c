#include "app/window/window_font.h"
#include "tests/support/pixels.h"
#include "widgets/column_box/column_box.h"
#include "widgets/twips/twips.h"

#include <QScrollBar>
#include <QStyleHints>
#include <QtTest>

namespace {

// Lines kept as the program keeps its number texts, outside the box.
class KeptLines : public ColumnLines
{
public:
    explicit KeptLines(std::vector<std::string> lines)
        : m_lines(std::move(lines))
    {}

    qsizetype count() const override { return qsizetype(m_lines.size()); }
    QLatin1StringView line(qsizetype index) const override
    {
        const std::string &text = m_lines[std::size_t(index)];
        return {text.data(), qsizetype(text.size())};
    }

private:
    std::vector<std::string> m_lines;
};

std::vector<std::string> linesOf(qsizetype count, const std::function<std::string(qsizetype)> &line)
{
    std::vector<std::string> lines;
    for (qsizetype i = 0; i < count; ++i) {
        lines.push_back(line(i));
    }
    return lines;
}

QString joined(const std::vector<std::string> &lines)
{
    QString text;
    for (const std::string &line : lines) {
        text += QString::fromStdString(line) + QLatin1String("\r\n");
    }
    return text;
}

struct Seen {
    QString text;
    ColumnBox::Cursor cursor;
    int scrollValue = 0;
    int scrollMaximum = 0;
    QImage look;
    QString allSelected;
    QString partSelected;
    QString edited;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<std::string>)

class ColumnLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsLinesAsTheirJoinedText_data();
    void showsLinesAsTheirJoinedText();

private:
    static Seen actOn(ColumnBox &box, const std::function<void()> &show);
};

void ColumnLinesTest::initTestCase()
{
    // A steady caret, so that what each box shows can be compared pixel for pixel.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void ColumnLinesTest::showsLinesAsTheirJoinedText_data()
{
    QTest::addColumn<std::vector<std::string>>("lines");

    QTest::newRow("times") << linesOf(81, [](qsizetype i) { return std::to_string(i); });
    QTest::newRow("amplitudes, blank past their end") << linesOf(81, [](qsizetype i) {
        static const char *const cycle[] = {"0.00", "10.00", "0.00", "-10.00"};
        return i < 77 ? std::string(cycle[i % 4]) : std::string();
    });
    // Wider than the box, so the lengths alone do not settle the rows: they wrap as typed ones.
    QTest::newRow("long lines wrap") << linesOf(30, [](qsizetype i) {
        return i % 3 == 0 ? std::string(std::size_t(40 + i), '7') + ".00" : std::to_string(i);
    });
    QTest::newRow("full column") << linesOf(
        32767, [](qsizetype i) { return std::to_string(i % 7 - 3) + ".00"; });
    QTest::newRow("no lines") << std::vector<std::string>();
}

// A box reading lines where they are kept shows, scrolls, selects, copies and edits as a box
// given the same lines joined.
void ColumnLinesTest::showsLinesAsTheirJoinedText()
{
    QFETCH(std::vector<std::string>, lines);

    QWidget window;
    window.setFont(windowFont(protocol::Language::Chinese));
    window.resize(twipsRect(window, 0, 0, 4400, 2800).size());
    const QRect place = twipsRect(window, 300, 300, 1815, 1980);
    ColumnBox kept(&window);
    kept.setGeometry(place);
    ColumnBox read(&window);
    read.setGeometry(place.translated(place.width() + 20, 0));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QString text = joined(lines);
    const Seen expected = actOn(kept, [&] { kept.setText(text); });
    const Seen seen = actOn(read, [&] { read.setLines(std::make_shared<KeptLines>(lines)); });

    QCOMPARE(expected.text, text);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.cursor.anchor, expected.cursor.anchor);
    QCOMPARE(seen.cursor.position, expected.cursor.position);
    QCOMPARE(seen.cursor.textLength, expected.cursor.textLength);
    QCOMPARE(seen.scrollValue, expected.scrollValue);
    QCOMPARE(seen.scrollMaximum, expected.scrollMaximum);
    QCOMPARE(differingPixels(seen.look, expected.look), 0);
    QCOMPARE(seen.allSelected, text);
    QCOMPARE(seen.partSelected, expected.partSelected);
    QCOMPARE(seen.edited, expected.edited);
}

// Shows a text in the focused box, scrolls to its end as Generate does, selects all of it, then
// from within the first line into the third, and last types a digit at the end.
Seen ColumnLinesTest::actOn(ColumnBox &box, const std::function<void()> &show)
{
    box.setFocus();
    show();
    box.scrollToEnd();
    Seen seen;
    seen.text = box.text();
    seen.cursor = box.textCursor();
    seen.scrollValue = box.verticalScrollBar()->value();
    seen.scrollMaximum = box.verticalScrollBar()->maximum();
    seen.look = box.grab().toImage();
    box.selectAll();
    seen.allSelected = box.selectedText();
    box.setTextCursor(2, 15);
    seen.partSelected = box.selectedText();
    box.scrollToEnd();
    QTest::keyClick(&box, Qt::Key_5);
    seen.edited = box.isEditing() ? box.text() : QString();
    return seen;
}

QTEST_MAIN(ColumnLinesTest)
#include "column_lines_test.moc"
