/*
 * Checks that each save dialog reopens with the folder and type of its last save, that a typed
 * extension decides the format, and that damaged settings fall back to defaults. The settings live
 * in a temporary place chosen once for the program and are emptied before each test, which then
 * starts from a window with rows. The tests go through openDialog, which notes how a dialog
 * opened, answers it and hands the note back.
 */
#include "app/settings/stored_choices.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/window_fixture.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// These texts have to match the dialog's filters letter for letter, as they are both compared with
// the selected filter and given as the answer.
const QString kCsv = QStringLiteral("CSV，Excel (*.csv)");
const QString kCsvComma = QStringLiteral("CSV，Excel 逗号作小数点 (*.csv)");
const QString kTsv = QStringLiteral("TSV，制表符分隔的纯数字 (*.tsv *.txt)");
const QString kTsvHeader = QStringLiteral("TSV，带表头 (*.tsv *.txt)");
const QString kPng = QStringLiteral("PNG 图片 (*.png)");
const QString kSvg = QStringLiteral("SVG 矢量图 (*.svg)");

// The line comes without its line ending but with a byte order mark if there is one. A file that
// cannot be opened gives empty bytes, which the tests read as nothing saved.
QByteArray firstLine(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

// Where a save dialog opened and with which type.
struct Opened {
    QString folder;
    QString filter;
};

} // namespace

class SaveChoicesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachDialogRemembersItsFolderAndType();
    void typeFollowsTheTypedExtension_data();
    void typeFollowsTheTypedExtension();
    void damagedSettingsAreIgnored_data();
    void damagedSettingsAreIgnored();

private:
    // Opens the command's dialog, notes where it opened, and answers it.
    Opened openDialog(const char *action, const QString &path, const QString &filter);

    QTemporaryDir m_settings;
    WindowFixture m_fixture;
    std::unique_ptr<MessageBoxCatcher> m_boxes;
    std::unique_ptr<FileDialogAnswerer> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// The path has to be set before a QSettings is made, as it does not affect existing ones. It keeps
// the tests away from the user's own settings. QSettings objects made without arguments find their
// file by the two names.
void SaveChoicesTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Tessarin"));
    QCoreApplication::setApplicationName(QStringLiteral("save_choices_tests"));
}

void SaveChoicesTest::init()
{
    QSettings().clear();
    m_boxes = std::make_unique<MessageBoxCatcher>();
    m_dialogs = std::make_unique<FileDialogAnswerer>();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(m_fixture.open());
    // The export and save commands are disabled without rows, so the dialogs could not be opened
    // otherwise.
    m_fixture.clickGenerate();
}

void SaveChoicesTest::cleanup()
{
    m_fixture.close();
    m_folder.reset();
    m_dialogs.reset();
    m_boxes.reset();
}

// An empty path cancels the dialog. The note is taken before the answer, so it shows the state the
// dialog opened with, not the filter chosen in it.
Opened SaveChoicesTest::openDialog(const char *action, const QString &path, const QString &filter)
{
    Opened opened;
    m_dialogs->lookAt([&opened](const QFileDialog &dialog) {
        opened = {dialog.directory().absolutePath(), dialog.selectedNameFilter()};
    });
    m_dialogs->answer(path, filter);
    m_fixture.control<QAction>(action)->trigger();
    return opened;
}

void SaveChoicesTest::eachDialogRemembersItsFolderAndType()
{
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("tables")));
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("charts")));
    const QString tables = m_folder->filePath(QStringLiteral("tables"));
    const QString charts = m_folder->filePath(QStringLiteral("charts"));
    struct Step {
        const char *action;
        QString savedTo; // empty: cancelled
        QString filter;
        QString openedIn;
        QString openedWith;
    };
    // The first two steps find nothing stored and open in the home folder with the first type. The
    // last two are cancelled, and must show what the first two left, the table's choices apart
    // from the chart's.
    const Step steps[] = {
        {"exportTableAction", tables + QStringLiteral("/a"), kTsvHeader, QDir::homePath(), kCsv},
        {"saveChartAction", charts + QStringLiteral("/a"), kSvg, QDir::homePath(), kPng},
        {"exportTableAction", QString(), kCsv, tables, kTsvHeader},
        {"saveChartAction", QString(), kPng, charts, kSvg},
    };
    for (const Step &step : steps) {
        const Opened opened = openDialog(step.action, step.savedTo, step.filter);
        QCOMPARE(opened.folder, step.openedIn);
        QCOMPARE(opened.filter, step.openedWith);
    }
    // The names were typed without an extension, so the chosen type has added it.
    QVERIFY(QFileInfo::exists(tables + QStringLiteral("/a.tsv")));
    QVERIFY(QFileInfo::exists(charts + QStringLiteral("/a.svg")));
}

void SaveChoicesTest::typeFollowsTheTypedExtension_data()
{
    QTest::addColumn<QString>("chosenBefore"); // the type of an earlier save, if any
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("firstLine"); // empty: asked, and nothing saved

    QTest::newRow(".csv with TSV chosen")
        << QString() << kTsv << "a.csv" << QByteArray("\xEF\xBB\xBF时间,幅值");
    // Two types write .csv. The one saved last decides between them, and the plain one is taken
    // when there was no such save, as in the row before.
    QTest::newRow(".csv with TSV chosen, comma CSV last")
        << kCsvComma << kTsv << "a.csv" << QByteArray("\xEF\xBB\xBF时间;幅值");
    QTest::newRow(".tsv with CSV chosen") << QString() << kCsv << "a.tsv" << QByteArray("0\t0.00");
    QTest::newRow(".csv with comma CSV chosen")
        << QString() << kCsvComma << "a.csv" << QByteArray("\xEF\xBB\xBF时间;幅值");
    QTest::newRow(".txt with TSV with header chosen")
        << QString() << kTsvHeader << "a.txt" << QByteArray("时间\t幅值");
    QTest::newRow(".dat, no type's") << QString() << kCsv << "a.dat" << QByteArray();
}

void SaveChoicesTest::typeFollowsTheTypedExtension()
{
    QFETCH(QString, chosenBefore);
    QFETCH(QString, chosen);
    QFETCH(QString, name);
    QFETCH(QByteArray, firstLine);

    if (!chosenBefore.isEmpty()) {
        openDialog("exportTableAction", m_folder->filePath(QStringLiteral("before")), chosenBefore);
    }
    // Boxes from the earlier save are dropped, so that the count below is this save's alone.
    m_boxes->forget();
    const QString path = m_folder->filePath(name);
    openDialog("exportTableAction", path, chosen);
    // The fetched variable hides the helper of the same name, so the helper is called with a
    // leading "::".
    QCOMPARE(::firstLine(path), firstLine);
    // Only a name no type knows is asked about.
    QCOMPARE(m_boxes->boxes().size(), firstLine.isEmpty() ? 1 : 0);
}

void SaveChoicesTest::damagedSettingsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("settings"); // %1: a folder that exists
    QTest::addColumn<bool>("inThatFolder");
    QTest::addColumn<QString>("filter");

    QByteArray garbage("\xff\xfe[[[saveDialogs\n=\n\\=\"\ntable\\type");
    // A null byte inside the literal would end the text there, so it is put in front afterwards.
    garbage.prepend('\0');
    QTest::newRow("not settings at all") << garbage << false << kCsv;
    QTest::newRow("a folder that no longer exists")
        << QByteArray("[saveDialogs]\ntable\\folder=/no/such/folder\ntable\\type=tsv\n") << false
        << kTsv;
    // The folder is still used although the type is unknown: the two values are judged separately.
    QTest::newRow("an unknown file type")
        << QByteArray("[General]\nlanguage=klingon\n"
                      "[saveDialogs]\ntable\\folder=%1\ntable\\type=xlsx\n")
        << true << kCsv;
    // QSettings reads a value with a comma as a list, so this is no single folder even though both
    // parts exist.
    QTest::newRow("a list for a folder and a number for a type")
        << QByteArray("[saveDialogs]\ntable\\folder=%1, "
                      "%1\ntable\\type=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n")
        << false << kCsv;
    QTest::newRow("a relative folder and a type's place for its name")
        << QByteArray("[saveDialogs]\ntable\\folder=.\ntable\\type=2\n") << false << kCsv;
    QTest::newRow("a file for a folder")
        << QByteArray("[saveDialogs]\ntable\\folder=%1/file\ntable\\type=csv-comma-decimal\n")
        << false << kCsvComma;
}

void SaveChoicesTest::damagedSettingsAreIgnored()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, inThatFolder);
    QFETCH(QString, filter);

    QFile file(QSettings().fileName());
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The folder is known only at run time, so it replaces %1 here.
    file.write(settings.replace("%1", QFile::encodeName(m_folder->path())));
    file.close();
    QFile filed(m_folder->filePath(QStringLiteral("file")));
    QVERIFY(filed.open(QIODevice::WriteOnly));
    // The file was written without QSettings knowing, so sync makes it read the new contents
    // before a dialog asks for them.
    QSettings().sync();

    QCOMPARE(stored_choices::language(), protocol::Language::Chinese);
    // Cancelled by the empty path, so this look stores no choice of its own.
    const Opened opened = openDialog("exportTableAction", QString(), kCsv);
    QCOMPARE(opened.folder, inThatFolder ? m_folder->path() : QDir::homePath());
    QCOMPARE(opened.filter, filter);

    // The next save is remembered as usual.
    openDialog("exportTableAction", m_folder->filePath(QStringLiteral("a")), kTsv);
    QCOMPARE(openDialog("exportTableAction", QString(), kCsv).folder, m_folder->path());
}

QTEST_MAIN(SaveChoicesTest)
#include "save_choices_test.moc"
