/*
 * Runs the main window in both languages and checks what a user meets there: the words of menus,
 * dialogs and message boxes, the room kept for shortcuts, the fonts and the places of the
 * controls. The helpers turn widgets into plain strings, and the tests compare those. Message
 * boxes and file dialogs are handled by two helpers that init() creates before the window opens
 * and cleanup() removes after it closes. Settings and language belong to the whole process, so the
 * settings go to a temporary folder before the application is set up, and each test ends by
 * returning to Chinese.
 */
#include "app/plan/plan_dialog.h"
#include "app/settings/language_in_use.h"
#include "app/settings/stored_choices.h"
#include "app/window/application_setup.h"
#include "app/window/main_window.h"
#include "app/window/translations.h"
#include "app/window/window_font.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/window_fixture.h"
#include "widgets/column_box/column_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>
#include <functional>

using protocol::Language;

namespace {

// Latin words of the program's own that its Chinese interface keeps: its name, file types, and
// the way to the English interface.
const QStringList kOwnLatinWords = {
    QStringLiteral("Tessarin"), QStringLiteral("Language"), QStringLiteral("English"),
    QStringLiteral("CSV"),      QStringLiteral("TSV"),      QStringLiteral("Excel"),
    QStringLiteral("PNG"),      QStringLiteral("SVG"),      QStringLiteral("csv"),
    QStringLiteral("tsv"),      QStringLiteral("txt"),      QStringLiteral("png"),
    QStringLiteral("svg"),      QStringLiteral("dat")};

// The English words of a text a user reads, leaving out a shortcut after a tab.
QStringList englishWords(const QString &text)
{
    // Two letters or more make a word, so the mnemonic in "复制表格(&C)" is not taken for English.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (const QRegularExpressionMatch &match :
         word.globalMatch(text.section(QLatin1Char('\t'), 0, 0))) {
        // The match is exact and minds the case: "csv" and "CSV" are both listed, while "Csv"
        // would be reported.
        if (!kOwnLatinWords.contains(match.captured())) {
            found.append(match.captured());
        }
    }
    return found;
}

// The option a menu paints one of its items from, which holds the width it keeps for shortcuts.
class MenuItemOption : public QMenu
{
public:
    // initStyleOption is protected in QMenu. Naming it through this subclass gives a pointer to
    // the QMenu member, which can then be called on a menu that is not a MenuItemOption.
    static QStyleOptionMenuItem of(const QMenu &menu, const QAction &action)
    {
        QStyleOptionMenuItem option;
        (menu.*(&MenuItemOption::initStyleOption))(&option, &action);
        return option;
    }
};

// Why an item's shortcut would not show whole, or nothing.
QString shortcutCut(QMenu &menu, const QAction &action)
{
    // The width kept for shortcuts is worked out during layout, so this call must come before the
    // option is read. Its result is not needed, and the cast only satisfies the parameter's type.
    menu.actionGeometry(const_cast<QAction *>(&action)); // lays the items out
    const QStyleOptionMenuItem option = MenuItemOption::of(menu, action);
    // In the option's text the shortcut follows the label after a tab; an item without a tab has
    // no shortcut to cut.
    const qsizetype tab = option.text.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        return {};
    }
    const QFontMetrics metrics(option.font);
    QString label = option.text.left(tab);
    // The mnemonic mark is not painted as a character, so it must not add to the label's width.
    label.remove(QLatin1Char('&'));
    // Two things must hold: the shortcut fits the width kept for it, and label and kept width
    // together fit the item. With 50 px kept, a 48 px shortcut passes the first, and a 100 px
    // label then needs an item of at least 150 px.
    const int shortcut = metrics.horizontalAdvance(option.text.mid(tab + 1));
    if (shortcut <= option.reservedShortcutWidth &&
        metrics.horizontalAdvance(label) + option.reservedShortcutWidth <= option.rect.width()) {
        return {};
    }
    return QStringLiteral("%1: shortcut %2 px in %3 px kept, item %4 px")
        .arg(option.text)
        .arg(shortcut)
        .arg(option.reservedShortcutWidth)
        .arg(option.rect.width());
}

// A menu shown as the user sees it: its texts, and what would cut a shortcut, with its submenus.
void readMenu(QMenu &menu, QStringList &texts, QStringList &cuts)
{
    for (QAction *action : menu.actions()) {
        texts.append(action->text());
        const QString cut = shortcutCut(menu, *action);
        if (!cut.isEmpty()) {
            cuts.append(cut);
        }
        // Submenus are read without being opened, since shortcutCut lays out the menu it is given.
        if (action->menu() != nullptr) {
            readMenu(*action->menu(), texts, cuts);
        }
    }
}

// What a user reads in a dialog's visible widgets: captions, tooltips, headings and choices.
QStringList dialogTexts(const QWidget &dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // Hidden widgets are skipped, because text the user cannot see need not be translated.
        if (label->isVisible()) {
            texts.append(label->text());
        }
    }
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->isVisible()) {
            texts << button->text() << button->toolTip();
        }
    }
    for (const QHeaderView *header : dialog.findChildren<QHeaderView *>()) {
        // Visibility is part of the loop's condition, so a hidden header adds no headings.
        for (int section = 0; header->isVisible() && section < header->count(); ++section) {
            texts.append(header->model()->headerData(section, header->orientation()).toString());
        }
    }
    // The choices of a closed combo box are not widgets of their own, so the searches above miss
    // them and they are read from its items.
    if (const auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        for (int item = 0; item < types->count(); ++item) {
            texts.append(types->itemText(item));
        }
    }
    return texts;
}

// The face that draws the text in the font, as the platform matches it.
QString faceDrawing(const QString &text, const QFont &font)
{
    // Glyph runs exist only after a line has been laid out. Only the first run is asked for its
    // face, which is enough for a text that one face draws, such as a single letter.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

// The window's twenty controls, which keep their places in every face.
const char *const kControls[] = {"Label1",   "Text2",    "Label2", "Text1",    "Label6",
                                 "Text5",    "Label3",   "Combo1", "Command1", "Command2",
                                 "Command4", "Command3", "Label4", "Label5",   "List1",
                                 "List2",    "Text3",    "Text4",  "Picture1", "StatusBar1"};

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void speaksChineseThroughout();
    void switchesToEnglishAndBack();
    void facesFollowTheLanguage();
    void missingQtTranslationLeavesChineseSilently();

private:
    template <typename T> T *control(const char *name) const { return m_fixture.control<T>(name); }
    // Counts from the left, 0 being the file menu. The place must exist in the menu bar, as it is
    // not checked.
    QMenu *menu(int place) const { return m_fixture.window()->menuBar()->actions()[place]->menu(); }
    // The texts and cut shortcuts of the context menu a control opens from the keyboard.
    void readContextMenu(QWidget &owner, QStringList &texts, QStringList &cuts) const;

    // Declared first and so destroyed last, which keeps the settings folder in place until the
    // fixture is gone.
    QTemporaryDir m_settings;
    WindowFixture m_fixture;
    std::unique_ptr<MessageBoxCatcher> m_boxes;
    std::unique_ptr<FileDialogAnswerer> m_dialogs;
};

void LanguageTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // setPath has no effect on QSettings objects that already exist, so it comes before
    // setUpApplication().
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Tessarin"));
    QCoreApplication::setApplicationName(QStringLiteral("language_tests"));
    setUpApplication();
}

void LanguageTest::init()
{
    // Both helpers stand ready before the window opens, so that a box shown while it opens is
    // caught too.
    m_boxes = std::make_unique<MessageBoxCatcher>();
    m_dialogs = std::make_unique<FileDialogAnswerer>();
    QVERIFY(m_fixture.open());
}

void LanguageTest::cleanup()
{
    // The reverse of init(): the window goes first, while its boxes and dialogs can still be
    // answered.
    m_fixture.close();
    m_dialogs.reset();
    m_boxes.reset();
    useLanguage(Language::Chinese);
}

void LanguageTest::readContextMenu(QWidget &owner, QStringList &texts, QStringList &cuts) const
{
    // The event is sent, not posted, so the menu is expected to be open when sendEvent returns.
    // This works only for a control that pops its menu up without waiting for it to close.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4),
                            owner.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&owner, &event);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY2(popup != nullptr, qPrintable(owner.objectName()));
    readMenu(*popup, texts, cuts);
    // Closed before the next control is asked, or the active popup could still be this one.
    popup->close();
}

void LanguageTest::speaksChineseThroughout()
{
    m_fixture.clickGenerate(); // shows the columns and enables the exports
    QStringList texts;
    QStringList cuts;
    for (QAction *top : m_fixture.window()->menuBar()->actions()) {
        texts.append(top->text());
        // popup() returns at once, unlike exec(), so the menu can be read while it is on screen.
        top->menu()->popup(m_fixture.window()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(top->menu()));
        readMenu(*top->menu(), texts, cuts);
        top->menu()->close();
    }
    readContextMenu(*control<ColumnBox>("Text3"), texts, cuts);
    readContextMenu(*control<QLineEdit>("Text2"), texts, cuts);

    // The callback reads the dialog while it is open; it has to be set before the action is
    // triggered, as does the answer.
    m_dialogs->lookAt([&texts](const QFileDialog &dialog) { texts += dialogTexts(dialog); });
    m_dialogs->answer(QString(), QString());
    control<QAction>("exportTableAction")->trigger();
    QCOMPARE(m_dialogs->dialogsShown(), 1);

    // The box that says the data are gone, and the question about a name of no known type.
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    // Command2 has just cleared the data, so they are generated again for the second export.
    m_fixture.clickGenerate();
    const QTemporaryDir folder;
    // Replaces the callback that collected texts, since the same dialog has been read once
    // already.
    m_dialogs->lookAt({});
    m_dialogs->answer(folder.filePath(QStringLiteral("table.dat")),
                      QStringLiteral("CSV，Excel (*.csv)"));
    control<QAction>("exportTableAction")->trigger();
    // One box comes from Command2 and one from the name table.dat; the first export, answered with
    // empty strings, must add none.
    QCOMPARE(m_boxes->boxes().size(), 2);
    for (const MessageBoxCatcher::Box &box : m_boxes->boxes()) {
        texts << box.title << box.text << box.buttons;
    }
    // The question was not answered with a yes to writing, so no file may have appeared.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("table.dat"))));

    QStringList english;
    // Texts from every source are judged together, and a failure lists all the stray words at
    // once.
    for (const QString &text : texts) {
        english += englishWords(text);
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char(' '))));
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
    // The walk saw the menus and Qt's own texts, not nothing.
    QVERIFY(texts.contains(QStringLiteral("复制表格(&C)")));
    // Accepted with or without the shortcut after the tab.
    QVERIFY(texts.contains(QStringLiteral("全选\tCtrl+A")) ||
            texts.contains(QStringLiteral("全选")));
    QVERIFY(texts.contains(QStringLiteral("确定")));
    QVERIFY(texts.contains(QStringLiteral("取消")));
}

void LanguageTest::switchesToEnglishAndBack()
{
    struct Expected {
        const char *choice;
        Language language;
        QString generate;
        QString fileMenu;
        QString clearedTitle;
        QString ok;
    };
    // The window starts in Chinese, so English comes first and both steps are real changes.
    const Expected steps[] = {
        {"englishAction", Language::English, QStringLiteral("Generate"), QStringLiteral("&File"),
         QStringLiteral("Data cleared"), QStringLiteral("OK")},
        {"chineseAction", Language::Chinese, QStringLiteral("生成"), QStringLiteral("文件(&F)"),
         QStringLiteral("数据已清空"), QStringLiteral("确定")},
    };
    for (const Expected &step : steps) {
        control<QAction>(step.choice)->trigger();
        // The comparison is retried while events run, because the new words may arrive after
        // trigger() returns. The checks below rely on this wait.
        QTRY_COMPARE(control<QPushButton>("Command1")->text(), step.generate);
        QCOMPARE(menu(0)->title(), step.fileMenu);
        QVERIFY(control<QAction>(step.choice)->isChecked());
        // The choice must also be stored, not only shown.
        QCOMPARE(stored_choices::language(), step.language);

        // Drops the boxes of the step before, so that the count of one below belongs to this step.
        m_boxes->forget();
        QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(m_boxes->boxes().size(), 1);
        QCOMPARE(m_boxes->boxes().first().title, step.clearedTitle);
        QCOMPARE(m_boxes->boxes().first().buttons, QStringList{step.ok});
        // The zero option's listed choice reads in the new words and still generates.
        QCOMPARE(control<QComboBox>("Combo1")->currentText(),
                 control<QComboBox>("Combo1")->itemText(0));
        // Generates from the same three inputs each time, so the two lists can differ only through
        // the zero option's wording.
        const auto amplitudesWith = [this](const QString &zeroOption) {
            m_fixture.setInputs(QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("100"),
                                zeroOption);
            m_fixture.clickGenerate();
            return m_fixture.state().amplitudes;
        };
        const QStringList listed = amplitudesWith(control<QComboBox>("Combo1")->itemText(1));
        // Two failed generations would give equal empty lists, so the comparison below needs this
        // check first.
        QVERIFY(!listed.isEmpty());
        // In the English step this sets the listed English choice against the Chinese word, which
        // must still be understood.
        QCOMPARE(listed, amplitudesWith(QStringLiteral("否")));
    }
}

// English is read in the platform's interface face, whose "l" is not the Song face's "1"-like
// one; Chinese keeps the window's Song face. Both at 12 points, with the controls where they were.
void LanguageTest::facesFollowTheLanguage()
{
    const auto placesOfControls = [this] {
        QList<QRect> places;
        for (const char *name : kControls) {
            places.append(control<QWidget>(name)->geometry());
        }
        return places;
    };
    // Measured in Chinese before the first switch; every later step is held to these values.
    const QList<QRect> places = placesOfControls();
    const int windowWidth = m_fixture.window()->width();
    // The central widget's height is taken, not the window's, because the menu bar above it may
    // change height with the face.
    const int areaHeight = m_fixture.window()->centralWidget()->height();
    // The dialog is opened once and stays through all the switches, so its font has to follow the
    // language while it is open.
    control<QAction>("planAction")->trigger();
    const auto *planDialog = m_fixture.window()->findChild<PlanDialog *>();
    QVERIFY(planDialog != nullptr);
    const QStringList songFaces = windowFont(Language::Chinese).families();
    // Menus and dialogs keep the merging face; the window lent the application its own only while
    // it made its controls.
    QCOMPARE(QApplication::font(), windowFont(Language::Chinese));

    // English comes twice, so it is also checked after a return to Chinese and not only from the
    // initial state.
    const struct {
        const char *choice;
        Language language;
        QString generate;
    } steps[] = {{"englishAction", Language::English, QStringLiteral("Generate")},
                 {"chineseAction", Language::Chinese, QStringLiteral("生成")},
                 {"englishAction", Language::English, QStringLiteral("Generate")}};
    for (const auto &step : steps) {
        control<QAction>(step.choice)->trigger();
        QTRY_COMPARE(control<QPushButton>("Command1")->text(), step.generate);
        const std::pair<const char *, QFont> fonts[] = {
            {"label", control<QLabel>("Label1")->font()},
            {"button", control<QPushButton>("Command1")->font()},
            {"menu bar", m_fixture.window()->menuBar()->font()},
            {"menu", menu(0)->font()},
            {"message boxes and dialogs", QApplication::font()},
            {"plan dialog", planDialog->findChild<QLabel *>()->font()},
        };
        for (const auto &[where, font] : fonts) {
            // value(0) yields an empty string for a font that names no family, where indexing
            // would be out of range.
            const QString requested = font.families().value(0);
            QVERIFY2(font.pointSize() == 12, where);
            // For Chinese only the requested family and the size are checked; the drawing face is
            // examined for English alone.
            if (step.language == Language::Chinese) {
                QVERIFY2(requested == QStringLiteral("SimSun"), where);
                continue;
            }
            QVERIFY2(requested == QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
                     where);
            QVERIFY2(!songFaces.contains(requested), where);
            // The requested family does not settle what is painted, since the platform may
            // substitute another. So the face that draws an "l" is checked as well.
            const QString drawing = faceDrawing(QStringLiteral("l"), font);
            QVERIFY2(!drawing.isEmpty() && !songFaces.contains(drawing),
                     qPrintable(QStringLiteral("%1: %2").arg(where, drawing)));
        }
        QCOMPARE(placesOfControls(), places);
        // In the face's taller lines too, every caption shows whole in its label.
        for (const char *name : {"Label1", "Label2", "Label6", "Label3", "Label4", "Label5"}) {
            const auto *label = control<QLabel>(name);
            // heightForWidth gives the height the caption needs at the label's present width. More
            // than the label has would cut off its last line.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->text()));
        }
        // The window is still its controls' area under the menu bar, however tall the face
        // makes the bar.
        QCOMPARE(m_fixture.window()->width(), windowWidth);
        // Retried, because the window may take its new height only after events have run.
        QTRY_COMPARE(m_fixture.window()->height(),
                     m_fixture.window()->menuBar()->height() + areaHeight);
        QCOMPARE(m_fixture.window()->centralWidget()->y(), m_fixture.window()->menuBar()->height());
    }
}

void LanguageTest::missingQtTranslationLeavesChineseSilently()
{
    // An empty folder stands in for one without Qt's translation files.
    const QTemporaryDir empty;
    // The pattern matches any warning that has text. It must be set before the language changes,
    // or a warning from useLanguage would pass unnoticed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    useLanguage(Language::Chinese, empty.path());
    // Delivers pending events first, so that a late warning, caption change or message box is seen
    // by the checks below.
    QCoreApplication::processEvents();
    QCOMPARE(languageInUse(), Language::Chinese);
    QCOMPARE(control<QPushButton>("Command1")->text(), QStringLiteral("生成"));
    QCOMPARE(menu(0)->title(), QStringLiteral("文件(&F)"));
    QVERIFY(m_boxes->boxes().isEmpty());
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
