/*
 * Measures the texts of the plan dialog against the room that the widget style leaves them, at the
 * smallest size of the dialog, in Chinese and in English. The check functions each add a line to a
 * shared list for a text that does not fit, so an empty list is a pass and a filled one serves as
 * the failure message. The tests open the main window, choose a language, trigger the plan action
 * and then look for the dialog among the window's children. The language belongs to the whole
 * application and outlives the window, so cleanup() sets it back. Further tests cover the preset
 * chooser and the place of the dialog on the screen.
 */
#include "app/plan/plan_dialog.h"
#include "app/plan/plan_options_box.h"
#include "app/plan/stage_table_model.h"
#include "app/window/application_setup.h"
#include "app/window/translations.h"
#include "tests/support/dialog_answerer.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

using protocol::Language;

namespace {

// Makes one line of the report, such as: heading "Rate": 41.5 px in 40. The two texts go in
// through a single arg() call, so a %2 inside the first is not taken for a place to fill.
QString cut(const QString &what, const QString &text, qreal needed, int room)
{
    return QStringLiteral("%1 \"%2\": %3 px in %4").arg(what, text).arg(needed).arg(room);
}

// The headings that would be elided or lie past the table's right edge.
void checkHeadings(const QTableView &table, QStringList &cuts)
{
    const QHeaderView &header = *table.horizontalHeader();
    // In fractions of a pixel, as the text is elided.
    const QFontMetricsF metrics(header.font());
    for (int section = 0; section < header.count(); ++section) {
        // Describes the section to the style as if it were about to be painted, because the style
        // decides how much of the section is left for the label.
        QStyleOptionHeader option;
        option.initFrom(&header);
        option.orientation = Qt::Horizontal;
        option.section = section;
        option.text = header.model()->headerData(section, Qt::Horizontal).toString();
        option.rect = QRect(0, 0, header.sectionSize(section), header.height());
        const int room =
            header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header).width();
        const qreal needed = metrics.horizontalAdvance(option.text);
        // The width needed keeps its fraction while the room is in whole pixels, so 40.2 px in 40
        // is already a cut.
        if (needed > room) {
            cuts.append(cut(QStringLiteral("heading"), option.text, needed, room));
        }
    }
    // length() is the width of all sections together. Anything beyond the viewport could be
    // reached only by scrolling sideways.
    if (header.length() > table.viewport()->width()) {
        cuts.append(
            cut(QStringLiteral("headings"), QString(), header.length(), table.viewport()->width()));
    }
}

// The cells on screen whose text would be elided.
void checkCells(const QTableView &table, QStringList &cuts)
{
    const QFontMetricsF metrics(table.font());
    // The space QStyle's item views keep between a cell's edges and its text.
    const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // rowAt() gives -1 where there is no row, as below the last row of a short table.
    const int bottom = table.rowAt(table.viewport()->height() - 1);
    // With three rows in a tall viewport bottom is -1 and last becomes 2. Otherwise last is the
    // row at the lower edge, even if only part of it shows.
    const int last = bottom < 0 ? table.model()->rowCount() - 1 : bottom;
    // An empty table gives -1 at the top too, so the loop does not start. Rows scrolled out of
    // view are not measured; the caller scrolls and checks again.
    for (int row = table.rowAt(0); row >= 0 && row <= last; ++row) {
        for (int column = 0; column < table.model()->columnCount(); ++column) {
            const QModelIndex index = table.model()->index(row, column);
            const QString text = index.data().toString();
            const int room = table.visualRect(index).width() - margins;
            const qreal needed = metrics.horizontalAdvance(text);
            if (needed > room) {
                cuts.append(cut(QStringLiteral("cell %1,%2").arg(row + 1).arg(column + 1), text,
                                needed, room));
            }
        }
    }
}

// The choices of every box, any of which may be the one shown, that would not show whole.
void checkCombos(const QWidget &dialog, QStringList &cuts)
{
    for (const QComboBox *box : dialog.findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        // Editable boxes and boxes without a frame can have a different field, so the style has to
        // be told of both.
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        // The label is drawn a pixel in from either side of the field.
        const int room =
            box->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                .width() -
            2;
        for (int item = 0; item < box->count(); ++item) {
            const qreal needed = QFontMetricsF(box->font()).horizontalAdvance(box->itemText(item));
            if (needed > room) {
                cuts.append(cut(box->objectName(), box->itemText(item), needed, room));
            }
        }
    }
}

// The placeholders that would be elided.
void checkPlaceholders(const QWidget &dialog, QStringList &cuts)
{
    for (const QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        // Without a placeholder there is nothing to measure.
        if (edit->placeholderText().isEmpty()) {
            continue;
        }
        QStyleOptionFrame option;
        option.initFrom(edit);
        // initFrom() fills in only what all widgets share, so the frame's width is set by hand for
        // the style to leave out of the contents.
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QMargins margins = edit->textMargins();
        // QLineEdit keeps two pixels on either side of its text.
        const int room =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
            margins.left() - margins.right() - 4;
        const qreal needed = QFontMetricsF(edit->font()).horizontalAdvance(edit->placeholderText());
        if (needed > room) {
            cuts.append(cut(edit->objectName(), edit->placeholderText(), needed, room));
        }
    }
}

// The height of the text in lines of the width, broken between words.
int wrappedHeight(const QString &text, const QFont &font, int width)
{
    // Lays the text out without painting it, with the same font as the widget that shows it.
    QTextLayout layout(text, font);
    qreal height = 0;
    layout.beginLayout();
    // createLine() returns an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what fills the line with words, so it has to come before the height
        // is read.
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    // Rounded up, so that a fraction of a pixel still counts: 30.2 becomes 31.
    return qCeil(height);
}

} // namespace

class ReadableDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void nothingIsCutAtTheLeastSize_data();
    void nothingIsCutAtTheLeastSize();
    void presetsAreListedWholeWithinTheScreen_data();
    void presetsAreListedWholeWithinTheScreen();
    void dialogLeavesTheMenusClear();

private:
    // Goes through the menu's action, so that whatever the window does on a change of language
    // happens here too. The fixture's window must be open.
    void chooseLanguage(Language language) const
    {
        m_fixture
            .control<QAction>(language == Language::English ? "englishAction" : "chineseAction")
            ->trigger();
    }
    QStringList cutsAtTheLeastSize(PlanDialog &dialog) const;

    // Declared before the fixture and therefore destroyed after it, so the folder lasts as long as
    // the window may use it.
    QTemporaryDir m_settings;
    WindowFixture m_fixture;
};

void ReadableDialogTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // setPath() acts only on QSettings objects made later, so it comes before the application is
    // set up. On Windows and macOS it has no effect on the native format, and the names below keep
    // these settings apart.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Tessarin"));
    QCoreApplication::setApplicationName(QStringLiteral("readable_dialog_tests"));
    setUpApplication();
}

void ReadableDialogTest::cleanup()
{
    m_fixture.close();
    useLanguage(Language::Chinese);
}

// Lays the dialog out at its least size and returns all that does not fit. It can be called again
// and again while the layouts settle: it starts a new list and asks for the least size afresh, as
// that may have changed since.
QStringList ReadableDialogTest::cutsAtTheLeastSize(PlanDialog &dialog) const
{
    dialog.resize(dialog.minimumSizeHint());
    // Delivers the waiting layout requests, so that the widths measured below belong to the new
    // size.
    QCoreApplication::sendPostedEvents();
    QStringList cuts;
    auto *table = dialog.findChild<QTableView *>(QStringLiteral("stageTable"));
    checkHeadings(*table, cuts);
    checkCells(*table, cuts);
    checkCombos(dialog, cuts);
    checkPlaceholders(dialog, cuts);
    return cuts;
}

void ReadableDialogTest::nothingIsCutAtTheLeastSize_data()
{
    QTest::addColumn<Language>("openedIn");
    QTest::addColumn<Language>("shownIn");

    QTest::newRow("Chinese") << Language::Chinese << Language::Chinese;
    QTest::newRow("English") << Language::English << Language::English;
    // Here and in the next row one dialog stays open through the change of language, so its
    // columns and boxes must adapt to texts they were not made with.
    QTest::newRow("English after Chinese") << Language::Chinese << Language::English;
    QTest::newRow("Chinese after English") << Language::English << Language::Chinese;
}

void ReadableDialogTest::nothingIsCutAtTheLeastSize()
{
    QFETCH(Language, openedIn);
    QFETCH(Language, shownIn);

    QVERIFY(m_fixture.open());
    chooseLanguage(openedIn);
    // Both are in place before the dialog opens, so that no box or input dialog is left waiting
    // for a user.
    MessageBoxCatcher boxes;
    DialogAnswerer dialogs;
    m_fixture.control<QAction>("planAction")->trigger();
    auto *dialog = m_fixture.window()->findChild<PlanDialog *>();
    QVERIFY(dialog != nullptr && QTest::qWaitForWindowExposed(dialog));

    // AISC 341 in radians, then a ladder of fifteen-digit amplitudes up to one of ten digits.
    dialogs.answer({presetContaining(QStringLiteral("AISC 341")), numbers({"1", "0.06"}),
                    numbers({"1", "1.4", "99999999.12", "2"})});
    // Uses up two of the answers, the chooser's and the one for its numbers; the ladder button
    // then takes the third.
    QTest::mouseClick(namedChild<QPushButton>(dialog, "presetButton"), Qt::LeftButton);
    QTest::mouseClick(namedChild<QPushButton>(dialog, "geometricLadderButton"), Qt::LeftButton);
    QVERIFY(dialogs.allAnswered());
    auto *table = namedChild<QTableView>(dialog, "stageTable");
    auto *stages = qobject_cast<StageTableModel *>(table->model());
    // The ladder alone gives this many: 1.4 to the power of 54 is about 78 million, still below
    // its end amplitude.
    QVERIFY(stages->rowCount() > 50);
    // The optional cells of the first stage at nine significant digits.
    stages->setData(stages->index(0, StageTableModel::NegativeAmplitudeColumn),
                    QStringLiteral("12345678.9"));
    stages->setData(stages->index(0, StageTableModel::HoldColumn), QStringLiteral("0.00000001"));
    stages->setData(stages->index(0, StageTableModel::RateColumn), QStringLiteral("99999999.1"));
    QVERIFY(boxes.boxes().isEmpty());
    // Switched only after the table is filled, so the new headings and the long cells have to fit
    // together.
    if (shownIn != openedIn) {
        chooseLanguage(shownIn);
    }

    // Once the layouts have settled, as the event loop lets them.
    QStringList cuts;
    table->scrollToTop();
    // Each try evaluates the whole condition again, so it resizes the dialog and replaces the
    // list. On failure the message shows the last list.
    QTRY_VERIFY2((cuts = cutsAtTheLeastSize(*dialog)).isEmpty(),
                 qPrintable(cuts.join(QLatin1Char('\n'))));
    // A second pass for the rows at the other end, since only cells in view are measured.
    table->scrollToBottom();
    QTRY_VERIFY2((cuts = cutsAtTheLeastSize(*dialog)).isEmpty(),
                 qPrintable(cuts.join(QLatin1Char('\n'))));
    // The options take the room of those of a dialog made in the language, no more.
    PlanDialog fresh(m_fixture.window());
    // Though its parent is the window, this dialog is destroyed at the end of the test, before
    // cleanup() closes the window.
    fresh.show();
    // Waited for, as the dialog that changed its language may still be settling.
    QTRY_COMPARE(dialog->findChild<PlanOptionsBox *>()->minimumSizeHint(),
                 fresh.findChild<PlanOptionsBox *>()->minimumSizeHint());
}

void ReadableDialogTest::presetsAreListedWholeWithinTheScreen_data()
{
    QTest::addColumn<Language>("language");

    QTest::newRow("Chinese") << Language::Chinese;
    QTest::newRow("English") << Language::English;
}

void ReadableDialogTest::presetsAreListedWholeWithinTheScreen()
{
    QFETCH(Language, language);

    QVERIFY(m_fixture.open());
    chooseLanguage(language);
    DialogAnswerer dialogs;
    m_fixture.control<QAction>("planAction")->trigger();
    auto *dialog = m_fixture.window()->findChild<PlanDialog *>();
    QVERIFY(dialog != nullptr && QTest::qWaitForWindowExposed(dialog));

    QStringList cuts;
    int presets = 0;
    // The chooser is measured while it is open, and the findings leave through the captured
    // variables. A failing QVERIFY in here would return from the lambda alone and leave the
    // chooser open, so the checks wait until after the click.
    dialogs.answer({[&](QDialog &chooser) {
        const QRect screen = chooser.screen()->availableGeometry();
        if (chooser.frameGeometry().width() > screen.width()) {
            cuts.append(cut(QStringLiteral("chooser"), chooser.windowTitle(),
                            chooser.frameGeometry().width(), screen.width()));
        }
        const auto *list = namedChild<QListWidget>(&chooser, "presetList");
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        presets = list->count();
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            const QRect rect = list->visualItemRect(item);
            const int height = wrappedHeight(item->text(), list->font(), rect.width() - margins);
            // A preset counts as cut if its wrapped text is taller than its row or if the row
            // reaches past the viewport, so the list must show all presets without scrolling.
            // right() and bottom() are the last pixels inside: in a viewport 300 px wide, right()
            // may be 299 at most.
            if (height > rect.height() || rect.right() >= list->viewport()->width() ||
                rect.bottom() >= list->viewport()->height()) {
                // The line gives the two heights in either case, so for a row outside the viewport
                // they may well agree.
                cuts.append(cut(QStringLiteral("preset"), item->text(), height, rect.height()));
            }
        }
        // Closes the chooser without a choice, so no dialog for numbers follows and one answer is
        // enough.
        chooser.reject();
    }});
    QTest::mouseClick(namedChild<QPushButton>(dialog, "presetButton"), Qt::LeftButton);

    QVERIFY(dialogs.allAnswered());
    // With an empty list the loop would find no cuts and the test would pass without having
    // measured a preset.
    QVERIFY(presets > 1);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}

void ReadableDialogTest::dialogLeavesTheMenusClear()
{
    QVERIFY(m_fixture.open());
    // English makes the dialog wider than the room beside the window on this screen.
    chooseLanguage(Language::English);
    // The menus in English and its face, as they are by the time a user opens the dialog.
    auto *open = m_fixture.control<QAction>("planAction");
    // Waits until the action has lost its Chinese text, since the change need not be complete when
    // chooseLanguage() returns.
    QTRY_VERIFY(!open->text().startsWith(QStringLiteral("多级")));
    const QMenuBar *menus = m_fixture.window()->menuBar();
    // The bar's height can change with the font, so it has to match its hint before the dialog
    // opens and the bar is measured.
    QTRY_COMPARE(menus->height(), menus->sizeHint().height());
    open->trigger();
    auto *dialog = m_fixture.window()->findChild<PlanDialog *>();
    QVERIFY(dialog != nullptr && QTest::qWaitForWindowExposed(dialog));

    // Turned into screen coordinates, which frameGeometry() of a top-level window uses as well.
    const QRect menuBar(menus->mapToGlobal(QPoint(0, 0)), menus->size());
    const QRect screen = m_fixture.window()->screen()->availableGeometry();
    // The premise of the test: window and dialog cannot stand side by side on this screen. If they
    // could, keeping clear of the menus would prove little.
    QVERIFY(m_fixture.window()->frameGeometry().width() + dialog->frameGeometry().width() >
            screen.width());
    // Only the menu bar must stay uncovered; the dialog may lie over the rest of the window.
    QVERIFY2(!dialog->frameGeometry().intersects(menuBar),
             qPrintable(QStringLiteral("dialog at %1,%2, menus down to %3")
                            .arg(dialog->x())
                            .arg(dialog->y())
                            .arg(menuBar.bottom())));
    // Moving down to clear the menus must not push the dialog's lower edge off the screen.
    QVERIFY(dialog->frameGeometry().bottom() <= screen.bottom());
}

QTEST_MAIN(ReadableDialogTest)
#include "readable_dialog_test.moc"
