/*
 * Checks what a screen reader gets from a column box through Qt's accessibility text interface,
 * both while the box shows its text itself and after a first edit has handed the text to an
 * editor. Each test starts from a fresh, focused box holding kColumn, and rows with "edit" set
 * call startEditing() before anything else. Offsets count CR and LF as two characters in both
 * states, so the same numbers must hold before and after the change.
 */
#include "widgets/column_box/column_box.h"

#include <QAccessible>
#include <QtTest>

namespace {

// Offsets: "12.50" 0-4, CR LF 5-6, "-3.00" 7-11, CR LF 12-13, "7" 14, CR LF 15-16, end 17.
const QString kColumn = QStringLiteral("12.50\r\n-3.00\r\n7\r\n");

// Each string is one key press with its modifiers; only the first chord of a sequence is used, so
// "Ctrl+K, Ctrl+C" would press Ctrl+K alone.
void pressKeys(QWidget *target, const QStringList &keys)
{
    for (const QString &key : keys) {
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }
}

} // namespace

class ColumnAccessibleTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isAnEditableMultiLineTextNamedAsTheBox();
    void readsTheTextCaretAndSelection_data();
    void readsTheTextCaretAndSelection();
    void readsTextAtAnOffsetByBoundary_data();
    void readsTextAtAnOffsetByBoundary();
    void setsTheSelectionItIsAskedFor_data();
    void setsTheSelectionItIsAskedFor();
    void placesTheCaretWithNothingSelected();
    void characterRectsLieUnderTheirOffsets_data();
    void characterRectsLieUnderTheirOffsets();
    void scrollsToASubstringOutOfView_data();
    void scrollsToASubstringOutOfView();

private:
    QAccessibleInterface *accessible() const
    {
        // Asked for anew on each call, so no test holds an interface from before the box turned
        // into an editor.
        return QAccessible::queryAccessibleInterface(m_box);
    }
    QAccessibleTextInterface *text() const { return accessible()->textInterface(); }
    // Types a digit at the end, so that the box hands its text to an editor.
    void startEditing();

    // Owns the box as its parent widget, so m_box is valid only between init() and cleanup().
    std::unique_ptr<QWidget> m_window;
    ColumnBox *m_box = nullptr;
};

void ColumnAccessibleTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(320, 240);
    m_box = new ColumnBox(m_window.get());
    m_box->setGeometry(10, 10, 150, 200);
    m_box->setAccessibleName(QStringLiteral("幅值"));
    m_box->setText(kColumn);
    m_window->show();
    // Focus takes effect only in an active window, and the key presses and the focused state
    // checked below depend on it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus();
    // The tests use text() without checking it, so a missing interface has to stop them here.
    QVERIFY(text() != nullptr);
}

void ColumnAccessibleTest::cleanup()
{
    m_window.reset();
}

void ColumnAccessibleTest::startEditing()
{
    // The digit lands at offset 17, after the last break, so the text grows to 18 characters and
    // the caret stands at 18.
    pressKeys(m_box, {QStringLiteral("Ctrl+End"), QStringLiteral("9")});
    QVERIFY(m_box->isEditing());
}

void ColumnAccessibleTest::isAnEditableMultiLineTextNamedAsTheBox()
{
    QCOMPARE(accessible()->role(), QAccessible::EditableText);
    const QAccessible::State state = accessible()->state();
    QVERIFY(state.editable);
    QVERIFY(state.multiLine);
    QVERIFY(state.focusable);
    QVERIFY(state.focused);
    QVERIFY(!state.readOnly);
    QCOMPARE(accessible()->text(QAccessible::Name), QStringLiteral("幅值"));
    // The value is the whole text with its CR LF breaks, not just the caret's line.
    QCOMPARE(accessible()->text(QAccessible::Value), kColumn);
}

void ColumnAccessibleTest::readsTheTextCaretAndSelection_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("selected");

    QTest::newRow("as set") << QStringList() << false << kColumn << 0 << QString();
    QTest::newRow("at the end") << QStringList{"Ctrl+End"} << false << kColumn << 17 << QString();
    QTest::newRow("all selected") << QStringList{"Ctrl+A"} << false << kColumn << 17 << kColumn;
    // From 17, Shift+Up goes to 14, the start of "7", and Shift+Left steps over CR LF as one break
    // to 12. The caret is the moving end, so it reads 12 and not 17.
    QTest::newRow("selected upwards") << QStringList{"Ctrl+End", "Shift+Up", "Shift+Left"} << false
                                      << kColumn << 12 << QStringLiteral("\r\n7\r\n");
    // Editing leaves the caret at 18; the first Shift+Left passes the "9" to 17, the second the
    // whole break to 15.
    QTest::newRow("once edited") << QStringList{"Shift+Left", "Shift+Left"} << true << kColumn + "9"
                                 << 15 << QStringLiteral("\r\n9");
}

// What the interface reads is what the box holds, before and after it turned into an editor.
void ColumnAccessibleTest::readsTheTextCaretAndSelection()
{
    QFETCH(QStringList, keys);
    QFETCH(bool, edit);
    QFETCH(QString, expectedText);
    QFETCH(int, caret);
    QFETCH(QString, selected);

    if (edit) {
        startEditing();
    }
    pressKeys(m_box, keys);

    QCOMPARE(text()->characterCount(), expectedText.size());
    QCOMPARE(text()->text(0, text()->characterCount()), expectedText);
    QCOMPARE(text()->cursorPosition(), caret);
    QCOMPARE(text()->selectionCount(), selected.isEmpty() ? 0 : 1);
    int start = -1;
    int end = -1;
    text()->selection(0, &start, &end);
    // With nothing selected, the range given must still read back as empty text.
    QCOMPARE(text()->text(start, end), selected);
    QCOMPARE(m_box->selectedText(), selected);
}

void ColumnAccessibleTest::readsTextAtAnOffsetByBoundary_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    const int line = QAccessible::LineBoundary;
    // A line includes its own break, so "-3.00" runs from 7 up to 14, where the next line starts.
    QTest::newRow("line at its start") << "at" << line << 7 << "-3.00\r\n" << 7 << 14;
    QTest::newRow("line at its break") << "at" << line << 13 << "-3.00\r\n" << 7 << 14;
    QTest::newRow("line before") << "before" << line << 8 << "12.50\r\n" << 0 << 7;
    QTest::newRow("line after") << "after" << line << 8 << "7\r\n" << 14 << 17;
    // Offset 17 is on the empty line after the last break, so the line before it is "7".
    QTest::newRow("last line before the end") << "before" << line << 17 << "7\r\n" << 14 << 17;
    // The decimal point does not split a number into two words.
    QTest::newRow("number as a word")
        << "at" << int(QAccessible::WordBoundary) << 2 << "12.50" << 0 << 5;
    QTest::newRow("character") << "at" << int(QAccessible::CharBoundary) << 2 << "." << 2 << 3;
    QTest::newRow("whole text") << "at" << int(QAccessible::NoBoundary) << 9 << kColumn << 0 << 17;
}

void ColumnAccessibleTest::readsTextAtAnOffsetByBoundary()
{
    QFETCH(QString, where);
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, expected);
    QFETCH(int, start);
    QFETCH(int, end);

    // The table carries the boundary as an int, so it is turned back into the enum here.
    const auto type = QAccessible::TextBoundaryType(boundary);
    int foundStart = -1;
    int foundEnd = -1;
    const QString found = where == QLatin1String("before")
                              ? text()->textBeforeOffset(offset, type, &foundStart, &foundEnd)
                          : where == QLatin1String("after")
                              ? text()->textAfterOffset(offset, type, &foundStart, &foundEnd)
                              : text()->textAtOffset(offset, type, &foundStart, &foundEnd);
    QCOMPARE(found, expected);
    QCOMPARE(foundStart, start);
    QCOMPARE(foundEnd, end);
}

void ColumnAccessibleTest::setsTheSelectionItIsAskedFor_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("caret");

    QTest::newRow("a number") << false << 7 << 12 << "-3.00" << 12;
    // The second offset is where the caret goes, even when it is the smaller one.
    QTest::newRow("backwards") << false << 14 << 0 << "12.50\r\n-3.00\r\n" << 0;
    // Offset 6 lies between CR and LF, where no caret can stand, so the selection ends at 5,
    // before the break.
    QTest::newRow("into a line break") << false << 0 << 6 << "12.50" << 5;
    QTest::newRow("a number once edited") << true << 7 << 12 << "-3.00" << 12;
    // Offset 16 splits the break at 15 and 16, so the selection starts at 15 and takes in the
    // whole break and the "9".
    QTest::newRow("into a line break once edited") << true << 16 << 18 << "\r\n9" << 18;
}

void ColumnAccessibleTest::setsTheSelectionItIsAskedFor()
{
    QFETCH(bool, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, selected);
    QFETCH(int, caret);

    if (edit) {
        startEditing();
    }
    text()->setSelection(0, start, end);
    QCOMPARE(m_box->selectedText(), selected);
    // The box and the interface must agree on the caret, also once an editor holds the text.
    QCOMPARE(m_box->textCursor().position, caret);
    QCOMPARE(text()->cursorPosition(), caret);
}

void ColumnAccessibleTest::placesTheCaretWithNothingSelected()
{
    text()->addSelection(0, 12);
    QCOMPARE(text()->selectionCount(), 1);
    // Removing the selection leaves the caret at its end, 12, rather than taking it back to 0.
    text()->removeSelection(0);
    QCOMPARE(text()->selectionCount(), 0);
    QCOMPARE(text()->cursorPosition(), 12);

    text()->setCursorPosition(8);
    // Anchor and position together show that the caret was moved without extending a selection
    // from 12.
    QCOMPARE(m_box->textCursor().anchor, 8);
    QCOMPARE(m_box->textCursor().position, 8);
    QVERIFY(m_box->selectedText().isEmpty());
}

void ColumnAccessibleTest::characterRectsLieUnderTheirOffsets_data()
{
    QTest::addColumn<bool>("edit");

    QTest::newRow("box") << false;
    QTest::newRow("once edited") << true;
}

// Each character of a line has a rectangle of its own on screen, right of the one before it,
// and a point in it reads back as its offset.
void ColumnAccessibleTest::characterRectsLieUnderTheirOffsets()
{
    QFETCH(bool, edit);

    if (edit) {
        startEditing();
    }
    // Character rectangles are in screen coordinates, so the box is mapped to the screen as well.
    const QRect onScreen(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    // Offsets 7 to 11 are the five characters of "-3.00"; the break after them is left out.
    for (int offset = 7; offset < 12; ++offset) {
        const QRect rect = text()->characterRect(offset);
        QVERIFY2(rect.width() > 1 && onScreen.contains(rect), qPrintable(QString::number(offset)));
        // A quarter of the way in is nearer to this character's left edge than to the next one's,
        // so rounding to the nearest caret place still gives this offset.
        QCOMPARE(text()->offsetAtPoint(QPoint(rect.left() + rect.width() / 4, rect.center().y())),
                 offset);
        if (offset > 7) {
            // QRect::right() is the last column inside the rectangle, so one more is where the
            // neighbour starts, with no gap or overlap.
            QCOMPARE(rect.left(), text()->characterRect(offset - 1).right() + 1);
        }
    }
    QVERIFY(text()->characterRect(7).top() > text()->characterRect(0).bottom());
}

void ColumnAccessibleTest::scrollsToASubstringOutOfView_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("line");

    QTest::newRow("below the box") << false << 150;
    QTest::newRow("above the editor") << true << 50;
}

// A line far from the one in view comes into view, and the caret stays where it was.
void ColumnAccessibleTest::scrollsToASubstringOutOfView()
{
    QFETCH(bool, edit);
    QFETCH(int, line);

    QString column;
    for (int i = 0; i < 200; ++i) {
        column += QString::number(i + 1000) + QLatin1String("\r\n");
    }
    m_box->setText(column);
    if (edit) {
        startEditing();
    }
    const int caret = text()->cursorPosition();
    const QRect onScreen(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    const int start = line * 6;
    // Makes sure the line starts out of view, or the scrolling below would prove nothing.
    QVERIFY(!onScreen.contains(text()->characterRect(start)));

    text()->scrollToSubstring(start, start + 4);
    QVERIFY(onScreen.contains(text()->characterRect(start)));
    // The end offset is exclusive, so the fourth digit, at start + 3, is the last that must be
    // visible.
    QVERIFY(onScreen.contains(text()->characterRect(start + 3)));
    QCOMPARE(text()->cursorPosition(), caret);
}

// The test class is declared in a source file, so the moc code for its Q_OBJECT is included here,
// after the declaration it needs.
QTEST_MAIN(ColumnAccessibleTest)
#include "column_accessible_test.moc"
