#include "app/window/window_font.h"
#include "tests/support/pixels.h"
#include "widgets/column_box/column_box.h"
#include "widgets/twips/twips.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

QString withCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString lines(qsizetype count, const std::function<QString(qsizetype)> &line)
{
    QString text;
    for (qsizetype i = 0; i < count; ++i) {
        text += line(i) + QLatin1String("\r\n");
    }
    return text;
}

// The columns a Generate shows, and the shapes of text the box must also cope with.
QString columnText(const QString &kind)
{
    if (kind == QLatin1String("times")) {
        return lines(81, [](qsizetype i) { return QString::number(i); });
    }
    if (kind == QLatin1String("amplitudes")) {
        static const char *const cycle[] = {"0.00", "10.00", "0.00", "-10.00"};
        return lines(81, [](qsizetype i) { return QString::fromLatin1(cycle[i % 4]); });
    }
    if (kind == QLatin1String("long lines")) {
        // Wider than the box: a plain text editor wraps them over several rows.
        return lines(30, [](qsizetype i) {
            return i % 3 == 0 ? QString(40 + i, QLatin1Char('7')) + QLatin1String(".00")
                              : QString::number(i);
        });
    }
    if (kind == QLatin1String("full column")) {
        return lines(32767, [](qsizetype i) { return QString::number(i % 7 - 3) + ".00"; });
    }
    if (kind == QLatin1String("one line")) {
        return QStringLiteral("12.50");
    }
    return QString();
}

// Where a cursor of the reference editor lies in its CR LF text.
qsizetype crLfOffset(const QPlainTextEdit &editor, int position)
{
    return position + editor.document()->findBlock(position).blockNumber();
}

void sendWheel(QWidget *viewport, int notches)
{
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
}

void sendMouse(QWidget *viewport, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, modifiers);
    QCoreApplication::sendEvent(viewport, &event);
}

QPoint pointOf(const QStringList &words, qsizetype first)
{
    return {words.at(first).toInt(), words.at(first + 1).toInt()};
}

// Plays one step of a user's actions on a box or on the reference editor. Steps are words:
// "key <sequence>", "click x y", "shift-click x y", "double-click x y", "triple-click x y",
// "drag x1 y1 x2 y2", "wheel notches", "page down|up" (a click in the scroll bar's trough)
// and "end" (what Generate does once it has set the text).
void play(QAbstractScrollArea *box, QScrollBar *scrollBar, const QString &step,
          const std::function<void()> &scrollToEnd)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString &action = words.front();
    QWidget *viewport = box->viewport();
    if (action == QLatin1String("key")) {
        const QKeyCombination key = QKeySequence::fromString(words.at(1))[0];
        QTest::keyClick(box, key.key(), key.keyboardModifiers());
    } else if (action == QLatin1String("click") || action == QLatin1String("shift-click")) {
        const Qt::KeyboardModifiers modifiers =
            action == QLatin1String("click") ? Qt::NoModifier : Qt::ShiftModifier;
        QTest::mouseClick(viewport, Qt::LeftButton, modifiers, pointOf(words, 1));
    } else if (action == QLatin1String("double-click")) {
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pointOf(words, 1));
    } else if (action == QLatin1String("triple-click")) {
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pointOf(words, 1));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pointOf(words, 1));
    } else if (action == QLatin1String("drag")) {
        sendMouse(viewport, QEvent::MouseButtonPress, pointOf(words, 1), Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, pointOf(words, 3), Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, pointOf(words, 3), Qt::NoButton);
    } else if (action == QLatin1String("wheel")) {
        sendWheel(viewport, words.at(1).toInt());
    } else if (action == QLatin1String("page")) {
        scrollBar->triggerAction(words.at(1) == QLatin1String("down")
                                     ? QAbstractSlider::SliderPageStepAdd
                                     : QAbstractSlider::SliderPageStepSub);
    } else if (action == QLatin1String("end")) {
        scrollToEnd();
    } else {
        qFatal("unknown step %s", qPrintable(step));
    }
}

// What a user sees and gets from a box after some actions.
struct Outcome {
    qsizetype anchor = 0;
    qsizetype position = 0;
    QString selected;
    int scrollValue = 0;
    int scrollMaximum = 0;
    int scrollPage = 0;
    QString copied;
    QImage look;
    QImage text; // the viewport alone
};

// Each entry of a menu as its name, text and whether it is enabled; "-" for a separator.
QStringList entries(const QMenu &menu)
{
    QStringList described;
    for (const QAction *action : menu.actions()) {
        described.append(
            action->isSeparator()
                ? QStringLiteral("-")
                : action->objectName() + QLatin1Char('|') + action->text() +
                      (action->isEnabled() ? QLatin1String("") : QLatin1String("|off")));
    }
    return described;
}

QMenu *openMenu(QWidget *viewport)
{
    const QPoint at(20, 20);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &request);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void triggerAndClose(QMenu *menu, const char *name)
{
    menu->findChild<QAction *>(QLatin1String(name))->trigger();
    menu->close();
}

} // namespace

class ColumnBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keepsTheTextWithCrLf_data();
    void keepsTheTextWithCrLf();
    void actsAsAPlainTextEditor_data();
    void actsAsAPlainTextEditor();
    void firstEditTurnsTheBoxIntoAnEditor_data();
    void firstEditTurnsTheBoxIntoAnEditor();
    void composingDoesNotEditUntilTheInputMethodCommits();
    void editorKeepsTheBoxPlaceInTheTabOrder();
    void contextMenuOffersWhatTheEditorOffers();

private:
    Outcome actOnBox(const QString &text, const QStringList &steps);
    Outcome actOnReference(const QString &text, const QStringList &steps);
    void copyWith(QWidget *target, Outcome &outcome);

    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_before = nullptr;
    ColumnBox *m_box = nullptr;
    QPlainTextEdit *m_reference = nullptr;
    QLineEdit *m_after = nullptr;
};

void ColumnBoxTest::initTestCase()
{
    // A steady caret, so that what each box shows can be compared pixel for pixel.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

// A window like the program's: its font, and a box of the program's size next to a plain text
// editor set up as the box used to be, between two fields in the tab order.
void ColumnBoxTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->setFont(windowFont(protocol::Language::Chinese));
    m_window->resize(twipsRect(*m_window, 0, 0, 6000, 2800).size());
    const QRect box = twipsRect(*m_window, 300, 600, 1815, 1980);
    m_before = new QLineEdit(m_window.get());
    m_before->setGeometry(0, 0, 60, 20);
    m_box = new ColumnBox(m_window.get());
    m_box->setGeometry(box);
    m_reference = new QPlainTextEdit(m_window.get());
    m_reference->setGeometry(box.translated(box.width() + 20, 0));
    m_reference->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_reference->setTabChangesFocus(true);
    m_after = new QLineEdit(m_window.get());
    m_after->setGeometry(80, 0, 60, 20);
    QWidget::setTabOrder(m_before, m_box);
    QWidget::setTabOrder(m_box, m_after);
    QWidget::setTabOrder(m_after, m_reference);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void ColumnBoxTest::cleanup()
{
    m_window.reset();
}

void ColumnBoxTest::copyWith(QWidget *target, Outcome &outcome)
{
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    outcome.copied = QGuiApplication::clipboard()->text();
}

Outcome ColumnBoxTest::actOnBox(const QString &text, const QStringList &steps)
{
    m_box->setFocus();
    m_box->setText(text);
    for (const QString &step : steps) {
        play(m_box, m_box->verticalScrollBar(), step, [this] { m_box->scrollToEnd(); });
    }
    Outcome outcome;
    const ColumnBox::Cursor cursor = m_box->textCursor();
    outcome.anchor = cursor.anchor;
    outcome.position = cursor.position;
    outcome.selected = m_box->selectedText();
    outcome.scrollValue = m_box->verticalScrollBar()->value();
    outcome.scrollMaximum = m_box->verticalScrollBar()->maximum();
    outcome.scrollPage = m_box->verticalScrollBar()->pageStep();
    outcome.look = m_box->grab().toImage();
    outcome.text = m_box->viewport()->grab().toImage();
    copyWith(m_box, outcome);
    return outcome;
}

// The old box: the editor with the text as given, its copies turned to CR LF.
Outcome ColumnBoxTest::actOnReference(const QString &text, const QStringList &steps)
{
    m_reference->setFocus();
    m_reference->setPlainText(text);
    for (const QString &step : steps) {
        play(m_reference, m_reference->verticalScrollBar(), step, [this] {
            m_reference->moveCursor(QTextCursor::End);
            m_reference->ensureCursorVisible();
        });
    }
    Outcome outcome;
    const QTextCursor cursor = m_reference->textCursor();
    outcome.anchor = crLfOffset(*m_reference, cursor.anchor());
    outcome.position = crLfOffset(*m_reference, cursor.position());
    outcome.selected = withCrLf(cursor.selection().toPlainText());
    outcome.scrollValue = m_reference->verticalScrollBar()->value();
    outcome.scrollMaximum = m_reference->verticalScrollBar()->maximum();
    outcome.scrollPage = m_reference->verticalScrollBar()->pageStep();
    outcome.look = m_reference->grab().toImage();
    outcome.text = m_reference->viewport()->grab().toImage();
    copyWith(m_reference, outcome);
    outcome.copied = withCrLf(outcome.copied);
    return outcome;
}

void ColumnBoxTest::keepsTheTextWithCrLf_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("CR LF") << QStringLiteral("1\r\n2\r\n");
    QTest::newRow("LF") << QStringLiteral("1\n2\n");
    QTest::newRow("CR alone") << QStringLiteral("1\r2");
    QTest::newRow("empty lines") << QStringLiteral("\r\n\n\r\r\n");
    QTest::newRow("paragraph and line separators") << QStringLiteral("1\u20292\u20283");
    QTest::newRow("no break") << QStringLiteral("-12.50");
    QTest::newRow("empty") << QString();
}

// Whatever breaks the text came with, the box gives it back and copies it with CR LF, as the
// old box did.
void ColumnBoxTest::keepsTheTextWithCrLf()
{
    QFETCH(QString, text);

    m_box->setText(text);
    m_reference->setPlainText(text);
    const QString expected = withCrLf(m_reference->toPlainText());
    QCOMPARE(m_box->text(), expected);
    m_box->selectAll();
    QCOMPARE(m_box->selectedText(), expected);
    QCOMPARE(m_box->textCursor().textLength, expected.size());
}

void ColumnBoxTest::actsAsAPlainTextEditor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("steps");

    const auto row = [](const char *name, const char *text, const QStringList &steps) {
        QTest::newRow(name) << QString::fromLatin1(text) << steps;
    };
    row("select all and copy", "times", {"key Ctrl+A"});
    row("drag across lines", "times", {"drag 20 10 40 60"});
    row("drag up past the top margin", "amplitudes", {"drag 40 70 10 1"});
    row("drag above the viewport", "times", {"end", "drag 20 60 30 -30"});
    row("drag below the viewport", "amplitudes", {"drag 20 20 30 200"});
    row("click then shift+end", "amplitudes", {"click 15 30", "key Shift+End"});
    row("shift+click extends", "times", {"click 10 10", "shift-click 40 90"});
    row("double click selects a number", "amplitudes", {"double-click 30 65"});
    row("triple click selects a line", "amplitudes", {"triple-click 30 45"});
    row("click in the top margin", "times", {"click 30 1"});
    row("page down twice", "times", {"key PgDown", "key PgDown"});
    row("select pages down, then page up", "times",
        {"key Shift+PgDown", "key Shift+PgDown", "key PgUp"});
    row("scroll to end after setting the text", "times", {"end"});
    row("ctrl+home then shift+down", "times",
        {"end", "key Ctrl+Home", "key Shift+Down", "key Shift+Down", "key Shift+Down"});
    row("ctrl+shift+end from a click", "times", {"click 20 50", "key Ctrl+Shift+End"});
    row("select up and left from the end", "amplitudes",
        {"end", "key Shift+Up", "key Shift+Up", "key Shift+Left"});
    row("page up from the end", "amplitudes", {"end", "key PgUp", "key Shift+PgUp"});
    row("arrows stop at both ends", "times",
        {"end", "key Right", "key Down", "key Ctrl+Home", "key Left", "key Up", "key Shift+Right"});
    row("select up from the first row", "times", {"key Right", "key Shift+Up"});
    row("word by word", "amplitudes",
        {"key Down", "key Down", "key Down", "key Ctrl+Right", "key Ctrl+Right",
         "key Ctrl+Shift+Left"});
    row("wheel then click", "times", {"wheel -2", "click 30 70"});
    row("wheel back up", "times", {"end", "wheel 1"});
    row("scroll bar pages", "times", {"page down", "page down", "page up"});
    row("click below the last line", "one line", {"click 30 100"});
    row("end and shift+home on one line", "one line", {"key End", "key Shift+Home"});
    row("empty", "", {"key Ctrl+A", "key Shift+Down", "end"});
    row("long lines wrap", "long lines", {"click 50 10", "key End", "key Shift+Home"});
    row("down through wrapped rows", "long lines",
        {"key Down", "key Down", "key Down", "key Shift+Down", "key Shift+End"});
    row("page through wrapped rows", "long lines", {"key PgDown", "key PgDown", "key Shift+Up"});
    row("scroll to the end of wrapped rows", "long lines", {"end", "key Shift+PgUp"});
    row("full column to the end and back", "full column",
        {"end", "key PgUp", "key Shift+Up", "key Shift+Ctrl+Home"});
}

// The same actions on the box and on the plain text editor it replaces leave the same caret,
// selection, scroll position and copy, and the same picture on screen.
void ColumnBoxTest::actsAsAPlainTextEditor()
{
    QFETCH(QString, text);
    QFETCH(QStringList, steps);

    const QString column = columnText(text);
    const Outcome box = actOnBox(column, steps);
    const Outcome reference = actOnReference(column, steps);

    QVERIFY(!m_box->isEditing());
    QCOMPARE(m_box->text(), column);
    QCOMPARE(box.anchor, reference.anchor);
    QCOMPARE(box.position, reference.position);
    QCOMPARE(box.selected, reference.selected);
    QCOMPARE(box.copied, reference.copied);
    QCOMPARE(box.scrollPage, reference.scrollPage);
    // An editor counts a line it has not laid out yet as one row, so its scroll bar is only
    // right for wrapped lines once it has laid out all of them; the box counts them at once.
    const bool wrapped = text == QLatin1String("long lines");
    if (!wrapped) {
        QCOMPARE(box.scrollValue, reference.scrollValue);
        QCOMPARE(box.scrollMaximum, reference.scrollMaximum);
    }
    const QImage &boxLook = wrapped ? box.text : box.look;
    const QImage &referenceLook = wrapped ? reference.text : reference.look;
    const int differing = differingPixels(boxLook, referenceLook);
    if (differing != 0) {
        boxLook.save(QDir::temp().filePath(QStringLiteral("column_box.png")));
        referenceLook.save(QDir::temp().filePath(QStringLiteral("column_reference.png")));
    }
    QCOMPARE(differing, 0);
}

void ColumnBoxTest::firstEditTurnsTheBoxIntoAnEditor_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("before"); // the text before the caret once the edit is done
    QTest::addColumn<QString>("after");  // the text after it

    const QString head = QStringLiteral("0\r\n1\r\n2\r\n");
    const QString tail = QStringLiteral("3\r\n4\r\n");
    QTest::newRow("typed digit") << "type" << head + "7" << tail;
    QTest::newRow("paste") << "paste" << head + "99\r\n" << tail;
    QTest::newRow("input method commit") << "commit" << head + QStringLiteral("五") << tail;
    QTest::newRow("backspace") << "backspace" << QStringLiteral("0\r\n1\r\n2") << tail;
    QTest::newRow("drop") << "drop" << head + "5" << tail;
}

// The first edit hands the text, caret and scroll position to an editor, which takes the edit
// where the caret was and goes on like the old box; setting the text brings the view back.
void ColumnBoxTest::firstEditTurnsTheBoxIntoAnEditor()
{
    QFETCH(QString, edit);
    QFETCH(QString, before);
    QFETCH(QString, after);

    const QString head = QStringLiteral("0\r\n1\r\n2\r\n");
    const QString column = head + QStringLiteral("3\r\n4\r\n");
    m_box->setFocus();
    m_box->setText(column + lines(60, [](qsizetype i) { return QString::number(i + 5); }));
    m_box->verticalScrollBar()->setValue(2);
    const QPoint startOfFourthLine(3, int(m_box->fontMetrics().height() * 1.5));
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, Qt::NoModifier, startOfFourthLine);
    QCOMPARE(m_box->textCursor().position, head.size());
    QVERIFY(!m_box->isEditing());

    if (edit == QLatin1String("type")) {
        QTest::keyClick(m_box, Qt::Key_7);
    } else if (edit == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(QStringLiteral("99\r\n"));
        QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    } else if (edit == QLatin1String("commit")) {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("五"));
        QCoreApplication::sendEvent(m_box, &commit);
    } else if (edit == QLatin1String("backspace")) {
        QTest::keyClick(m_box, Qt::Key_Backspace);
    } else {
        QMimeData data;
        data.setText(QStringLiteral("5"));
        QDragEnterEvent enter(startOfFourthLine, Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(m_box->viewport(), &enter);
        QDropEvent drop(startOfFourthLine, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_box->viewport(), &drop);
    }
    QCoreApplication::processEvents();

    QVERIFY(m_box->isEditing());
    QVERIFY(m_box->text().startsWith(before + after));
    QCOMPARE(m_box->textCursor().position, before.size());
    QCOMPARE(m_box->verticalScrollBar()->value(), 2);
    auto *editor = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->parentWidget(), m_box);
    // Nothing of the box shows through or above the editor.
    QCOMPARE(m_box->grab().toImage(), editor->grab().toImage());

    // Typing goes on in the editor; its copies keep CR LF.
    QTest::keyClick(editor, Qt::Key_8);
    QVERIFY(m_box->text().startsWith(before + "8" + after));
    QTest::keyClick(editor, Qt::Key_Up, Qt::ShiftModifier);
    const QString selected = m_box->selectedText();
    QVERIFY2(selected.contains(QLatin1String("\r\n")), qPrintable(selected));
    m_box->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), selected);

    m_box->setText(column);
    QVERIFY(!m_box->isEditing());
    QCOMPARE(m_box->text(), column);
    QCOMPARE(QApplication::focusWidget(), m_box);
}

// While an input method composes, the box shows the composition but keeps its text; the commit
// edits, and the editor then has the focus for what follows.
void ColumnBoxTest::composingDoesNotEditUntilTheInputMethodCommits()
{
    const QString column = QStringLiteral("0\r\n1\r\n");
    m_box->setFocus();
    m_box->setText(column);
    m_box->scrollToEnd();
    const QImage plain = m_box->grab().toImage();

    QInputMethodEvent composing(QStringLiteral("wu"), {});
    QCoreApplication::sendEvent(m_box, &composing);
    QVERIFY(!m_box->isEditing());
    QCOMPARE(m_box->text(), column);
    QVERIFY(m_box->grab().toImage() != plain);

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("五"));
    QCoreApplication::sendEvent(m_box, &commit);
    QVERIFY(m_box->isEditing());
    QCOMPARE(m_box->text(), column + QStringLiteral("五"));
    QTRY_VERIFY(m_box->isAncestorOf(QApplication::focusWidget()));
    QInputMethodEvent next;
    next.setCommitString(QStringLiteral("六"));
    QCoreApplication::sendEvent(QApplication::focusWidget(), &next);
    QCOMPARE(m_box->text(), column + QStringLiteral("五六"));
}

void ColumnBoxTest::editorKeepsTheBoxPlaceInTheTabOrder()
{
    m_box->setText(QStringLiteral("1\r\n"));
    m_before->setFocus();
    QTest::keyClick(m_before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_box);
    QTest::keyClick(m_box, Qt::Key_2);
    QVERIFY(m_box->isEditing());
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(m_box->isAncestorOf(editor));

    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_after);
    QTest::keyClick(m_after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_before);
}

// The box's menu has the editor's entries, enabled alike; copying and selecting all work from
// it without turning the box into an editor.
void ColumnBoxTest::contextMenuOffersWhatTheEditorOffers()
{
    const QString column = columnText(QStringLiteral("times"));
    m_box->setText(column);
    m_reference->setPlainText(column);
    for (QWidget *box : {static_cast<QWidget *>(m_box), static_cast<QWidget *>(m_reference)}) {
        QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));

    QMenu *menu = openMenu(m_box->viewport());
    QVERIFY(menu != nullptr);
    const std::unique_ptr<QMenu> expected(m_reference->createStandardContextMenu());
    QCOMPARE(entries(*menu), entries(*expected));
    triggerAndClose(menu, "select-all");
    QCOMPARE(m_box->selectedText(), column);

    menu = openMenu(m_box->viewport());
    QVERIFY(menu != nullptr);
    triggerAndClose(menu, "edit-copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), column);
    QVERIFY(!m_box->isEditing());
}

QTEST_MAIN(ColumnBoxTest)
#include "column_box_test.moc"
