/*
 * Checks the main window as a screen reader or keyboard user meets it. Controls are found by
 * object name, and their names, labels and text are read through Qt's accessibility interfaces.
 * Other tests tab through the window and compare pictures of a control with and without the focus,
 * or attach model testers to both lists. Several tests click Generate first, so that the columns,
 * lists and chart have content. Every test starts from a new, active window, because key presses
 * and focus depend on it.
 */
#include "app/window/main_window.h"
#include "app/window/protocol_list.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/named_child.h"
#include "widgets/column_box/column_box.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlHasANameFromItsCaption_data();
    void everyControlHasANameFromItsCaption();
    void columnsReadTheirTextAndSelectionAfterGenerate_data();
    void columnsReadTheirTextAndSelectionAfterGenerate();
    void tabbedIntoControlsDrawTheirFocus_data();
    void tabbedIntoControlsDrawTheirFocus();
    void listModelsPassTheModelTester();

private:
    // Finds a control by its object name. The type defaults to QWidget for tests that need nothing
    // more specific, such as a grab or an accessible name.
    template <typename T = QWidget> T *control(const QString &name) const
    {
        return namedChild<T>(m_window.get(), qPrintable(name));
    }
    void clickGenerate() { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); }
    // Tabs from control to control until one has the focus, as a keyboard user does.
    bool tabTo(const QWidget *target) const;

    std::unique_ptr<MessageBoxCatcher> m_boxes;
    std::unique_ptr<MainWindow> m_window;
};

void AccessibilityTest::init()
{
    m_boxes = std::make_unique<MessageBoxCatcher>();
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    // A widget gets the keyboard focus only in an active window, and tabTo() sends its keys to
    // whichever widget has it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void AccessibilityTest::cleanup()
{
    m_window.reset();
    m_boxes.reset();
}

bool AccessibilityTest::tabTo(const QWidget *target) const
{
    // The window has fewer than twenty tab stops.
    for (int step = 0; step < 20 && QApplication::focusWidget() != target; ++step) {
        // The key goes to the widget that has the focus at that moment, so each step follows the
        // window's real tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The loop also ends when its steps run out, so the focus is checked once more.
    return QApplication::focusWidget() == target;
}

void AccessibilityTest::everyControlHasANameFromItsCaption_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label"); // the label that names an input

    QTest::newRow("Label1") << "Label1"
                            << "循环次数"
                            << "";
    // An input takes the caption of the label beside it, here Label1, and must also be linked to
    // that label.
    QTest::newRow("Text2") << "Text2"
                           << "循环次数"
                           << "Label1";
    QTest::newRow("Label2") << "Label2"
                            << "步长"
                            << "";
    QTest::newRow("Text1") << "Text1"
                           << "步长"
                           << "Label2";
    QTest::newRow("Label6") << "Label6"
                            << "结束幅值"
                            << "";
    QTest::newRow("Text5") << "Text5"
                           << "结束幅值"
                           << "Label6";
    QTest::newRow("Label3") << "Label3"
                            << "中间值是否包含0"
                            << "";
    QTest::newRow("Combo1") << "Combo1"
                            << "中间值是否包含0"
                            << "Label3";
    QTest::newRow("Command1") << "Command1"
                              << "生成"
                              << "";
    QTest::newRow("Command2") << "Command2"
                              << "清空"
                              << "";
    QTest::newRow("Command4") << "Command4"
                              << "说明"
                              << "";
    QTest::newRow("Command3") << "Command3"
                              << "退出"
                              << "";
    QTest::newRow("Label4") << "Label4"
                            << "时间"
                            << "";
    QTest::newRow("Label5") << "Label5"
                            << "幅值"
                            << "";
    // The lists and columns carry the same words as the headings Label4 and Label5, but the empty
    // label means that just their own name is checked.
    QTest::newRow("List1") << "List1"
                           << "时间"
                           << "";
    QTest::newRow("List2") << "List2"
                           << "幅值"
                           << "";
    QTest::newRow("Text3") << "Text3"
                           << "时间"
                           << "";
    QTest::newRow("Text4") << "Text4"
                           << "幅值"
                           << "";
    QTest::newRow("Picture1") << "Picture1"
                              << "图表"
                              << "";
    QTest::newRow("StatusBar1") << "StatusBar1"
                                << "状态栏"
                                << "";
}

void AccessibilityTest::everyControlHasANameFromItsCaption()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, label);

    // The test's local variable hides the member function of the same name, so this-> is needed to
    // call it.
    QWidget *widget = this->control(control);
    QCOMPARE(widget->accessibleName(), name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    // Without a label to look for, the accessible interface itself must report the name.
    if (label.isEmpty()) {
        QCOMPARE(accessible->text(QAccessible::Name), name);
        return;
    }
    // Screen readers also find an input's label through the input; Qt's combo box on Unix gives
    // its text as its name and leaves its label to this.
    const auto labels = accessible->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    // The relation must lead to the very label widget in the window, not just to something with
    // the same text.
    QCOMPARE(labels.first().first->object(), this->control(label));
    QCOMPARE(labels.first().first->text(QAccessible::Name), name);
}

void AccessibilityTest::columnsReadTheirTextAndSelectionAfterGenerate_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");

    // The times run from 0 to 80, which makes 81 lines. Each line includes its line break, as the
    // interface counts it as part of the line.
    QTest::newRow("times") << "Text3"
                           << "List1"
                           << "0\r\n"
                           << "80\r\n";
    QTest::newRow("amplitudes") << "Text4"
                                << "List2"
                                << "0.00\r\n"
                                << "0.00\r\n";
}

// After a Generate with the defaults, a screen reader reads each column's 81 lines, finds the
// caret after the last one, and reads what the user selects.
void AccessibilityTest::columnsReadTheirTextAndSelectionAfterGenerate()
{
    QFETCH(QString, column);
    QFETCH(QString, list);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);

    clickGenerate();
    auto *box = control<ColumnBox>(column);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text != nullptr);

    const int length = text->characterCount();
    const QString read = text->text(0, length);
    // What a screen reader gets must be the column's whole text, and each line break in it must
    // stand for one row of the matching list.
    QCOMPARE(read, box->text());
    QCOMPARE(read.count(QLatin1String("\r\n")), control<ProtocolList>(list)->count());
    QCOMPARE(read.count(QLatin1String("\r\n")), 81);
    // The text calls below write the bounds of the piece they return into these two.
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), firstLine);
    QCOMPARE(text->cursorPosition(), length);
    QCOMPARE(text->selectionCount(), 0);
    // The text ends with a line break, so its very end is an empty line. The line before that
    // offset is the last one with a value, and it ends exactly at the text's length.
    QCOMPARE(text->textBeforeOffset(length, QAccessible::LineBoundary, &start, &end), lastLine);
    QCOMPARE(end, length);

    // Shift+Up from the empty last line stretches the selection over the whole line above, line
    // break included, which gives "80" and its break for the times.
    QTest::keyClick(box, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), lastLine);
    QCOMPARE(text->text(start, end), box->selectedText());
}

void AccessibilityTest::tabbedIntoControlsDrawTheirFocus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("generate");

    QTest::newRow("List1") << "List1" << false;
    QTest::newRow("List2") << "List2" << false;
    QTest::newRow("Picture1") << "Picture1" << false;
    // With a chart in it the picture draws different content, so the focus mark must show there as
    // well as on the empty picture.
    QTest::newRow("Picture1 with a chart") << "Picture1" << true;
}

// A control tabbed into shows that it has the focus; tabbed out of, it looks as it did before.
void AccessibilityTest::tabbedIntoControlsDrawTheirFocus()
{
    QFETCH(QString, control);
    QFETCH(bool, generate);

    // Generating comes before the first picture is taken, or the new chart itself would count as a
    // change caused by the focus.
    if (generate) {
        clickGenerate();
    }
    QWidget *target = this->control(control);
    const QImage unfocused = target->grab().toImage();
    QVERIFY(tabTo(target));
    QVERIFY(target->grab().toImage() != unfocused);

    // One more Tab moves the focus on, and the control must then match its first picture pixel for
    // pixel, with no trace of the focus mark.
    QTest::keyClick(target, Qt::Key_Tab);
    QVERIFY(!target->hasFocus());
    QCOMPARE(target->grab().toImage(), unfocused);
}

// The lists' models keep the rules of item models through a Generate, another and a Clear.
void AccessibilityTest::listModelsPassTheModelTester()
{
    const auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
    auto *times = control<ProtocolList>("List1");
    auto *amplitudes = control<ProtocolList>("List2");
    // Both testers are attached while the lists are still empty and live to the end of the test,
    // so they see each fill, refill and clear. They are gone before cleanup() destroys the window
    // with its models.
    QAbstractItemModelTester timesTester(times->model(), fatal);
    QAbstractItemModelTester amplitudesTester(amplitudes->model(), fatal);

    clickGenerate();
    QCOMPARE(times->count(), 81);
    QCOMPARE(amplitudes->model()->index(1, 0).data().toString(), QStringLiteral("10.00"));
    // An end amplitude of 40 gives 33 rows in place of 81, so the testers also see a filled model
    // replaced by a shorter one.
    control<QLineEdit>("Text5")->setText(QStringLiteral("40"));
    clickGenerate();
    QCOMPARE(amplitudes->count(), 33);
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(times->count(), 0);
    QCOMPARE(amplitudes->count(), 0);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
