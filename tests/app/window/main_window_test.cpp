/*
 * Drives the main window as a user would, typing inputs and clicking buttons, and compares what it
 * then shows with expected series, texts and pictures. Controls are looked up by object name
 * through the fixture, which opens a new window for each test, so each begins with the default
 * inputs. Many tests take a snapshot of the window's results, act, and compare a second snapshot
 * with the first or with worked-out values. Message boxes are recorded by a catcher renewed for
 * each test, so its count starts from nothing. The run needs a locale with a decimal comma, which
 * is checked first.
 */
#include "app/window/credits.h"
#include "app/window/main_window.h"
#include "app/window/protocol_list.h"
#include "chart/drawing_surface.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/window_fixture.h"
#include "widgets/column_box/column_box.h"
#include "widgets/twips/twips.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <clocale>

namespace {

// The title is shared by both refusals, the failed input check and the row limit; the two differ
// in their message.
const QString kCheckTitle = QStringLiteral("请检查相关数据");
const QString kCheckMessage = QStringLiteral("请输入正确的相关数据！");

// The text a column should hold. The last line is ended too, so {"0", "1"} gives "0\r\n1\r\n", an
// empty entry gives a bare line end, and an empty list gives an empty text.
QString lines(const QStringList &texts)
{
    QString text;
    for (const QString &line : texts) {
        text += line + QLatin1String("\r\n");
    }
    return text;
}

// The expected time series, with both ends included: counting(80) has 81 entries, from "0" to
// "80".
QStringList counting(int last)
{
    QStringList texts;
    for (int t = 0; t <= last; ++t) {
        texts.append(QString::number(t));
    }
    return texts;
}

} // namespace

// Functions ending in _data fill the table for the test of the same name, which then runs once per
// row, with init() and cleanup() around each row.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithItsControlsInPlace_data();
    void startsWithItsControlsInPlace();
    void startsCentredWithFixedSizeAndFocusInTheZeroOption();
    void tabOrderFollowsTheTabIndices();
    void generateWithDefaultsFillsListsAndColumns();
    void generateReadsNumbersWithAPointUnderACommaLocale();
    void generateTwiceGivesTheSameResult();
    void refusedInputWarnsAndChangesNothing_data();
    void refusedInputWarnsAndChangesNothing();
    void typedOrPastedTextsGenerateOrWarn_data();
    void typedOrPastedTextsGenerateOrWarn();
    void unrecognisedZeroOptionShowsEmptyColumns();
    void shorterAmplitudeSeriesLeavesEmptyLines();
    void columnsCopyWithCrLf();
    void generateDrawsTheChart();
    void clearEmptiesEverythingAndSaysSo_data();
    void clearEmptiesEverythingAndSaysSo();
    void generateAfterClearFailsTheCheck();
    void instructionsShowUsageAndChangeNothing();

private:
    template <typename T> T *control(const char *name) const { return m_fixture.control<T>(name); }
    // The argument order does not follow the control numbers: cycles ends up in Text2 and step in
    // Text1.
    void setInputs(const QString &cycles, const QString &step, const QString &finalAmplitude,
                   const QString &zeroOption)
    {
        m_fixture.setInputs(cycles, step, finalAmplitude, zeroOption);
    }
    QWidget *controlArea() const { return m_fixture.window()->centralWidget(); }
    void clickGenerate() { m_fixture.clickGenerate(); }
    WindowState resultState() const { return m_fixture.state(); }

    // One object for the whole run, while the window behind it is opened and closed around each
    // test. Pointers got from control() must therefore not be kept from one test to the next.
    WindowFixture m_fixture;
    std::unique_ptr<MessageBoxCatcher> m_boxes;
};

void MainWindowTest::initTestCase()
{
    // The environment asks for a comma-decimal locale; make sure it is really in force.
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
}

void MainWindowTest::init()
{
    m_boxes = std::make_unique<MessageBoxCatcher>();
    // The catcher is made first, so a box raised while the window opens would be recorded as well.
    QVERIFY(m_fixture.open());
}

void MainWindowTest::cleanup()
{
    m_fixture.close();
    m_boxes.reset();
}

void MainWindowTest::startsWithItsControlsInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // Rectangles are x, y, width and height in twips. A twip is 1/1440 inch, so at 96 dpi 360
    // twips come to 24 px. Texts are read as UTF-8 because they hold Chinese, whereas the names
    // are plain ASCII.
    const auto row = [](const char *name, QRect twips, const char *text, const char *toolTip) {
        QTest::newRow(name) << QString::fromLatin1(name) << twips << QString::fromUtf8(text)
                            << QString::fromUtf8(toolTip);
    };
    row("Label1", {360, 360, 1815, 495}, "循环次数", "循环次数");
    row("Text2", {2400, 360, 1200, 360}, "2", "");
    row("Label2", {360, 1200, 1935, 495}, "步长", "幅值增加步长");
    row("Text1", {2400, 1200, 1200, 360}, "10", "");
    row("Label6", {360, 1920, 2055, 495}, "结束幅值", "结束的幅值大小");
    row("Text5", {2400, 1920, 1200, 360}, "100", "");
    row("Label3", {360, 2760, 2055, 495}, "中间值是否包含0", "幅值过渡中是否包含0");
    row("Combo1", {2400, 2760, 1200, 360}, "是", "");
    row("Command1", {360, 3720, 1500, 650}, "生成", "");
    row("Command2", {2280, 3720, 1500, 650}, "清空", "");
    row("Command4", {360, 4680, 1500, 650}, "说明", "");
    row("Command3", {2280, 4680, 1500, 650}, "退出", "");
    row("Label4", {4320, 360, 1575, 375}, "时间", "");
    row("Label5", {6480, 360, 1695, 375}, "幅值", "");
    row("List1", {4200, 720, 1815, 1980}, "", "");
    row("List2", {6360, 720, 1815, 1980}, "", "");
    // Text3 and Text4 have the same rectangles as List1 and List2: the columns take the place of
    // the lists once there is a result.
    row("Text3", {4200, 720, 1815, 1980}, "", "");
    row("Text4", {6360, 720, 1815, 1980}, "", "");
    row("Picture1", {4200, 2760, 3975, 2895}, "", "");
    // The bar closes off the control area at the bottom: 5775 + 375 = 6150, the height used for
    // the window size in the next test.
    row("StatusBar1", {0, 5775, 8505, 375}, "", "");
}

void MainWindowTest::startsWithItsControlsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // but not for keeping the pointer.
    auto *widget = control<QWidget>(name.toLatin1().constData());
    // Geometry is relative to the parent, so the twips can be compared only if the control sits
    // directly in the control area. The tab order test relies on the same nesting.
    QCOMPARE(widget->parentWidget(), controlArea());
    QCOMPARE(widget->geometry(),
             twipsRect(*m_fixture.window(), twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(widget->toolTip(), toolTip);
    // The type of the control decides what its text column means. A control matching none of these
    // types has just its parent, place and tooltip checked.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), text);
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(edit->text(), text);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QCOMPARE(combo->currentText(), text);
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("是"));
        QCOMPARE(combo->itemText(1), QStringLiteral("否"));
    } else if (auto *list = qobject_cast<ProtocolList *>(widget)) {
        // Before the first result the lists are visible and empty while the columns are hidden.
        // Generating and clearing switch between these two states.
        QCOMPARE(list->count(), 0);
        QVERIFY(list->isVisible());
    } else if (auto *column = qobject_cast<ColumnBox *>(widget)) {
        QVERIFY(column->text().isEmpty());
        QVERIFY(!column->isVisible());
    }
}

void MainWindowTest::startsCentredWithFixedSizeAndFocusInTheZeroOption()
{
    QCOMPARE(m_fixture.window()->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_fixture.window()->windowTitle(), QStringLiteral("Tessarin"));
    QVERIFY(!m_fixture.window()->windowIcon().isNull());
    QVERIFY(!(m_fixture.window()->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The window is the control area and the menu bar above it, nothing more.
    const QSize client = twipsRect(*m_fixture.window(), 0, 0, 8505, 6150).size();
    QCOMPARE(controlArea()->geometry(),
             QRect(QPoint(0, m_fixture.window()->menuBar()->height()), client));
    const QSize window = client + QSize(0, m_fixture.window()->menuBar()->height());
    // Equal minimum, maximum and current sizes are what keep the user from resizing the window.
    QCOMPARE(m_fixture.window()->size(), window);
    QCOMPARE(m_fixture.window()->minimumSize(), window);
    QCOMPARE(m_fixture.window()->maximumSize(), window);
    const QRect screen = m_fixture.window()->screen()->availableGeometry();
    // One pixel of play is allowed because QRect::center() works in whole pixels, so an even and
    // an odd extent cannot share an exact middle.
    QVERIFY(qAbs(m_fixture.window()->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(m_fixture.window()->geometry().center().y() - screen.center().y()) <= 1);
    QCOMPARE(m_fixture.window()->font().pointSize(), 12);
    // Only the first family is compared, which leaves room for fallback fonts after it.
    QCOMPARE(m_fixture.window()->font().families().first(), QStringLiteral("SimSun"));

    // No widget has the focus until the window is active, so the check has to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.window()));
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    // The combo box is editable, so the focus may be held by the line edit inside it instead of by
    // the box.
    QVERIFY(focused == control<QComboBox>("Combo1") ||
            focused->parentWidget() == control<QComboBox>("Combo1"));

    const auto panels = control<QWidget>("StatusBar1")->findChildren<QLabel *>();
    // The search goes through all levels of the bar, so any further label placed inside it would
    // break this count.
    QCOMPARE(panels.size(), 2);
    for (const QLabel *panel : panels) {
        QCOMPARE(panel->toolTip(), panel->text());
        QVERIFY2(panel->text().contains(QLatin1String(" https://")), qPrintable(panel->text()));
    }
}

void MainWindowTest::tabOrderFollowsTheTabIndices()
{
    clickGenerate(); // shows the columns, which take focus too
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.window()));
    // Thirteen controls and then Combo1 again, which proves that the chain closes. Tab skips
    // hidden widgets, so List1 and List2 must stay visible after generating, and Text3 and Text4
    // must let Tab move on instead of taking it as input.
    const QStringList expected = {"Combo1", "Text1",    "Text2",    "List1",    "List2",
                                  "Text3",  "Text4",    "Command1", "Command2", "Command3",
                                  "Text5",  "Command4", "Picture1", "Combo1"};
    // The starting point is set by hand, since clicking the button may have moved the focus.
    control<QComboBox>("Combo1")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        // Climbs from an inner widget, such as the line edit of Combo1, to the control that sits
        // directly in the control area. The loop relies on the focus staying inside that area.
        while (focused->parentWidget() != controlArea()) {
            focused = focused->parentWidget();
        }
        visited.append(focused->objectName());
        // The key goes to the widget that really has the focus, not to the control found by
        // climbing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
}

void MainWindowTest::generateWithDefaultsFillsListsAndColumns()
{
    clickGenerate();
    QVERIFY(m_boxes->boxes().isEmpty());
    const WindowState state = resultState();
    // With zeros included, the last time is 4 * cycles * final / step, here 4 * 2 * 100 / 10 = 80.
    // Each of the 10 levels takes two cycles of 0, +a, 0, -a, which is 8 values, and a closing
    // zero makes 81.
    QCOMPARE(state.times, counting(80));
    QCOMPARE(state.amplitudes.size(), 81);
    QCOMPARE(state.amplitudes.mid(0, 10),
             QStringList({"0.00", "10.00", "0.00", "-10.00", "0.00", "10.00", "0.00", "-10.00",
                          "0.00", "20.00"}));
    QCOMPARE(state.amplitudes.mid(77), QStringList({"100.00", "0.00", "-100.00", "0.00"}));
    QCOMPARE(state.timeColumn, lines(state.times));
    QCOMPARE(state.amplitudeColumn, lines(state.amplitudes));
    QVERIFY(state.timeColumnVisible);
    QVERIFY(state.amplitudeColumnVisible);
    // A list may be hidden or left in place, but if it stays visible the column must cover it
    // exactly.
    QVERIFY(!control<ProtocolList>("List1")->isVisibleTo(m_fixture.window()) ||
            control<ColumnBox>("Text3")->geometry() == control<ProtocolList>("List1")->geometry());

    for (const char *name : {"Text3", "Text4"}) {
        auto *column = control<ColumnBox>(name);
        // The column must overflow for the next check to mean something: with nothing to scroll,
        // value and maximum would both be 0.
        QVERIFY(column->verticalScrollBar()->maximum() > 0);
        QCOMPARE(column->verticalScrollBar()->value(), column->verticalScrollBar()->maximum());
        QVERIFY(column->textCursor().atEnd());
        QVERIFY(!column->textCursor().hasSelection());
    }
}

void MainWindowTest::generateReadsNumbersWithAPointUnderACommaLocale()
{
    // Without zeros a cycle is just +a, -a, so the last time is 2 * 1 * 5 / 2.5 = 4. Code that
    // followed the locale would stop reading at the point or print 2,50.
    setInputs("1", "2.5", "5", "否");
    clickGenerate();
    QCOMPARE(resultState().amplitudes, QStringList({"0.00", "2.50", "-2.50", "5.00", "-5.00"}));
    QCOMPARE(resultState().times, counting(4));
}

void MainWindowTest::generateTwiceGivesTheSameResult()
{
    clickGenerate();
    const WindowState first = resultState();
    // A second run has to replace the lists, columns and chart; appended rows would make the
    // snapshots differ.
    clickGenerate();
    QVERIFY(resultState() == first);
}

void MainWindowTest::refusedInputWarnsAndChangesNothing_data()
{
    QTest::addColumn<QString>("cycles");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("finalAmplitude");
    // Tells which message is due: the one naming the row limit, or the plain request for correct
    // data.
    QTest::addColumn<bool>("tooLarge");

    const auto row = [](const char *name, const char *cycles, const char *step,
                        const char *finalAmplitude, bool tooLarge) {
        QTest::newRow(name) << QString::fromUtf8(cycles) << QString::fromUtf8(step)
                            << QString::fromUtf8(finalAmplitude) << tooLarge;
    };
    row("final emptied", "2", "10", "", false);
    row("step of zero", "2", "0", "100", false);
    row("negative cycles", "-5", "10", "100", false);
    row("final not a number", "2", "10", "abc", false);
    row("a blank", " ", "10", "100", false);
    // These inputs are valid numbers or overflow to infinity, so they pass the check for positive
    // values and are stopped by the row limit.
    row("huge cycle count", "1e308", "10", "100", true);
    row("tiny step", "2", "1e-300", "100", true);
    row("infinite final", "2", "10", "1e999", true);
    // Without zeros the last time would be 2 * 16384 * 1 / 1 = 32768, one more than the 32767
    // named in the message.
    row("one row over", "16384", "1", "1", true);
}

void MainWindowTest::refusedInputWarnsAndChangesNothing()
{
    QFETCH(QString, cycles);
    QFETCH(QString, step);
    QFETCH(QString, finalAmplitude);
    QFETCH(bool, tooLarge);

    // A result has to exist first, otherwise there would be nothing for the refused input to
    // spoil. The zero option is then changed too, so a series generated by mistake would differ
    // from the snapshot.
    clickGenerate();
    const WindowState before = resultState();
    setInputs(cycles, step, finalAmplitude, "否");
    clickGenerate();

    QCOMPARE(m_boxes->boxes().size(), 1);
    const MessageBoxCatcher::Box box = m_boxes->boxes().first();
    QCOMPARE(box.title, kCheckTitle);
    if (tooLarge) {
        QVERIFY2(box.text.contains(QLatin1String("32767")), qPrintable(box.text));
    } else {
        QCOMPARE(box.text, kCheckMessage);
    }
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(box.onlyOk);
    // The inputs have changed since the first snapshot, so this equality also shows that
    // WindowState does not include the input fields.
    QVERIFY(resultState() == before);
}

void MainWindowTest::typedOrPastedTextsGenerateOrWarn_data()
{
    QTest::addColumn<QString>("cycles");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("timeRows"); // 0: the input check warns; -1: the row limit warns
    QTest::addColumn<int>("amplitudeRows");

    const auto row = [](const char *name, const QString &cycles, const QString &step, int times,
                        int amplitudes) {
        QTest::newRow(name) << cycles << step << times << amplitudes;
    };
    // The test adds a final amplitude of 100 and includes zeros, so with two cycles the last time
    // is 800 / step. A step of 5 gives 160, hence 161 rows.
    const QString two = QStringLiteral("2");
    row("empty", two, "", 0, 0);
    row("blanks", two, "   ", 0, 0);
    row("zero", two, "0", 0, 0);
    row("negative", two, "-5", 0, 0);
    // Times stop at the whole number below 266.67, so 0 to 266 makes 267 rows. The 33 full levels
    // give 33 * 8 + 1 = 265 amplitudes.
    row("plus sign", two, "+3", 267, 265); // T = 266.67, 33 levels
    row("leading point", two, ".5", 1601, 1601);
    row("trailing point", two, "5.", 161, 161);
    row("exponent", two, "1e1", 81, 81);
    // As much of the text as forms a number is used and the rest ignored: "1e" and "1,5" count as
    // 1, and "5。" as 5. A text that does not begin with a number counts as zero and is refused.
    row("bare exponent", two, "1e", 801, 801);
    // An infinite step is accepted: 800 divided by it is 0, which leaves a single row at time 0
    // and no level. The megabyte of digits below overflows in the same way.
    row("overflowing step", two, "1e999", 1, 1);
    row("underflowing step", two, "1e-999", 0, 0);
    // The words inf and nan are not read as numbers, unlike an overflowing 1e999.
    row("inf", two, "inf", 0, 0);
    row("nan", two, "nan", 0, 0);
    // Reading stops at the x, which leaves a step of 0.
    row("hexadecimal", two, "0x10", 0, 0);
    row("decimal comma", two, "1,5", 801, 801);
    row("full-width digits", two, QStringLiteral("１０"), 0, 0);
    row("Chinese comma first", two, QStringLiteral("，5"), 0, 0);
    row("Chinese full stop after", two, QStringLiteral("5。"), 161, 161);
    row("megabyte of digits", two, QString(1 << 20, QLatin1Char('1')), 1, 1);
    row("megabyte cycle count", QString(1 << 20, QLatin1Char('9')), "10", -1, -1);
    row("huge cycles, tiny step", "1e308", "1e-300", -1, -1);
}

void MainWindowTest::typedOrPastedTextsGenerateOrWarn()
{
    QFETCH(QString, cycles);
    QFETCH(QString, step);
    QFETCH(int, timeRows);
    QFETCH(int, amplitudeRows);

    clickGenerate();
    const WindowState before = resultState();
    setInputs(cycles, step, "100", "是");
    clickGenerate();

    // Both kinds of refusal share these checks: one box, the earlier result untouched, and the
    // inputs left as typed.
    if (timeRows <= 0) {
        QCOMPARE(m_boxes->boxes().size(), 1);
        const QString text = m_boxes->boxes().first().text;
        QVERIFY2(timeRows == 0 ? text == kCheckMessage : text.contains(QLatin1String("32767")),
                 qPrintable(text));
        QVERIFY(resultState() == before);
        QCOMPARE(control<QLineEdit>("Text1")->text(), step);
        // For the megabyte row this holds only if the field takes more than the 32767 characters a
        // QLineEdit allows by default, since longer text would be cut.
        QCOMPARE(control<QLineEdit>("Text2")->text(), cycles);
        return;
    }
    QVERIFY(m_boxes->boxes().isEmpty());
    const WindowState state = resultState();
    QCOMPARE(state.times, counting(timeRows - 1));
    QCOMPARE(state.amplitudes.size(), amplitudeRows);
    QCOMPARE(state.timeColumn.count(QLatin1String("\r\n")), timeRows);
    // The amplitude column is compared with the time rows on purpose: for "+3" it has 267 lines
    // for 265 amplitudes, the last two being empty.
    QCOMPARE(state.amplitudeColumn.count(QLatin1String("\r\n")), timeRows);
}

void MainWindowTest::unrecognisedZeroOptionShowsEmptyColumns()
{
    clickGenerate();
    // In the Chinese interface "yes" is neither 是 nor 否. No box appears, but the earlier result is
    // replaced by an empty one, and the columns are shown all the same.
    setInputs("2", "10", "100", "yes");
    clickGenerate();
    const WindowState state = resultState();
    QVERIFY(m_boxes->boxes().isEmpty());
    QVERIFY(state.times.isEmpty());
    QVERIFY(state.amplitudes.isEmpty());
    QVERIFY(state.timeColumnVisible);
    QVERIFY(state.amplitudeColumnVisible);
    QVERIFY(state.timeColumn.isEmpty());
    QVERIFY(state.amplitudeColumn.isEmpty());
}

void MainWindowTest::shorterAmplitudeSeriesLeavesEmptyLines()
{
    // 12 times but only 9 amplitudes: the amplitude column follows the time rows.
    setInputs("1", "0.1", "0.3", "是");
    clickGenerate();
    const WindowState state = resultState();
    // In binary arithmetic 0.3 / 0.1 comes out just below 3, so two full levels count and give 2 *
    // 4 + 1 = 9 amplitudes. The last time likewise stays below 12, so the times run from 0 to 11
    // and three lines are left without an amplitude.
    QCOMPARE(state.times, counting(11));
    QCOMPARE(state.amplitudes.size(), 9);
    QCOMPARE(state.amplitudeColumn, lines(state.amplitudes + QStringList{"", "", ""}));
}

void MainWindowTest::columnsCopyWithCrLf()
{
    clickGenerate();
    auto *column = control<ColumnBox>("Text4");
    column->selectAll();
    column->copy();
    // Qt's text widgets copy bare line feeds by default, so this holds only if ColumnBox supplies
    // the CR LF pairs itself.
    QCOMPARE(QGuiApplication::clipboard()->text(), resultState().amplitudeColumn);
}

void MainWindowTest::generateDrawsTheChart()
{
    const QImage blank = resultState().chart;
    clickGenerate();
    const QImage drawn = resultState().chart;
    QVERIFY(drawn != blank);
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Only pure red counts; pixels blended with the background by smoothing do not.
            red += drawn.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
        }
    }
    QVERIFY2(red > 200, qPrintable(QString::number(red)));
}

void MainWindowTest::clearEmptiesEverythingAndSaysSo_data()
{
    QTest::addColumn<bool>("generateFirst");
    QTest::addColumn<QString>("zeroOption");

    QTest::newRow("before any generate") << false << "是";
    QTest::newRow("after a generate") << true << "否";
    // An unknown option leaves visible but empty columns, and clearing must hide those as well.
    QTest::newRow("after a typed zero option") << true << "yes";
}

void MainWindowTest::clearEmptiesEverythingAndSaysSo()
{
    QFETCH(bool, generateFirst);
    QFETCH(QString, zeroOption);

    // Taken before anything is generated, so the later comparison shows that the chart returns to
    // its first state pixel for pixel.
    const QImage blank = resultState().chart;
    control<QComboBox>("Combo1")->setEditText(zeroOption);
    if (generateFirst) {
        clickGenerate();
    }
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);

    for (const char *input : {"Text1", "Text2", "Text5"}) {
        QVERIFY2(control<QLineEdit>(input)->text().isEmpty(), input);
    }
    // Clearing empties the three line edits but sets the zero option back to its first choice,
    // whatever had been typed there.
    QCOMPARE(control<QComboBox>("Combo1")->currentText(), QStringLiteral("是"));
    const WindowState state = resultState();
    QVERIFY(state.times.isEmpty() && state.amplitudes.isEmpty());
    QVERIFY(state.timeColumn.isEmpty() && state.amplitudeColumn.isEmpty());
    QVERIFY(!state.timeColumnVisible && !state.amplitudeColumnVisible);
    QVERIFY(control<ProtocolList>("List1")->isVisible());
    QCOMPARE(state.chart, blank);

    QCOMPARE(m_boxes->boxes().size(), 1);
    const MessageBoxCatcher::Box box = m_boxes->boxes().first();
    QCOMPARE(box.title, QStringLiteral("数据已清空"));
    QCOMPARE(box.text, QStringLiteral("数据已清空，客官快去输入正确的相关数据吧！"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(box.onlyOk);
}

void MainWindowTest::generateAfterClearFailsTheCheck()
{
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    // Clearing shows a box of its own; forgetting it makes the count below refer to the generate
    // click.
    m_boxes->forget();
    clickGenerate();
    QCOMPARE(m_boxes->boxes().size(), 1);
    QCOMPARE(m_boxes->boxes().first().text, kCheckMessage);
    // A refused input must not bring the columns back, so the cleared view stays as it was.
    QVERIFY(!control<ColumnBox>("Text3")->isVisible());
}

void MainWindowTest::instructionsShowUsageAndChangeNothing()
{
    clickGenerate();
    const WindowState before = resultState();
    QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);

    QCOMPARE(m_boxes->boxes().size(), 1);
    const MessageBoxCatcher::Box box = m_boxes->boxes().first();
    QCOMPARE(box.title, QStringLiteral("软件说明"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QVERIFY(box.onlyOk);
    // From here on this local name hides the lines() helper. The text must use CR LF between its
    // three lines and have none at the end, or the split would give a fourth part.
    const QStringList lines = box.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0],
             QStringLiteral("本软件用于生成加载制度，当在一个加载制度中有不同的循环次数时，"
                            "可分别生成对应循环次数的加载制度，在Excel中修改即可！"));
    // The expected names and addresses come from the credits constants, so a change there needs no
    // change here.
    QVERIFY(lines[1].endsWith(QString::fromUtf8(credits::kPublisherSite)));
    QVERIFY(lines[1].contains(QString::fromUtf8(credits::kPublisherName)));
    QVERIFY(lines[2].contains(QString::fromUtf8(credits::kAuthorName)));
    QVERIFY(lines[2].contains(QString::fromUtf8(credits::kAuthorEmail)));
    QVERIFY(lines[2].contains(QString::fromUtf8(credits::kAuthorSite)));
    QVERIFY(resultState() == before);
    // Checked separately because the snapshot does not cover the input fields.
    QCOMPARE(control<QLineEdit>("Text2")->text(), QStringLiteral("2"));
}

// Builds the QApplication before any test runs. On Unix that is also when the environment's locale
// takes effect, which initTestCase() then checks.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
