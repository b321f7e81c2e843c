/*
 * Checks in which folder the plan dialog's open and save file dialogs start. The choice is kept in
 * QSettings under one key shared by both, and the tests either plant a value there or let an
 * earlier file dialog leave one. An answerer stands in for the user: it notes the folder the file
 * dialog shows and then picks a file or cancels. The settings are first sent to a temporary
 * folder, which has to happen before any are read.
 */
#include "app/plan/plan_dialog.h"
#include "app/plan/stage_table_model.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/plan_dialog_fixture.h"

#include <QFileDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class PlanChoicesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openAndSaveRememberTheirFolders_data();
    void openAndSaveRememberTheirFolders();
    void openAfterSaveStartsInTheFolderSavedTo();

private:
    // Lives as long as the test object, so the tests in this class share one settings store and
    // one can find what another left there.
    QTemporaryDir m_settings;
};

void PlanChoicesTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // setPath() affects just the QSettings objects made after it, so it stands in initTestCase(),
    // ahead of every test. The names set below complete the location for a QSettings made without
    // arguments.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Tessarin"));
    QCoreApplication::setApplicationName(QStringLiteral("plan_choices_tests"));
}

void PlanChoicesTest::openAndSaveRememberTheirFolders_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name"); // of the file opened or saved
    QTest::newRow("open") << "openPlanButton"
                          << "saveDialogs/plan/folder"
                          << "plan.csv";
    QTest::newRow("save") << "savePlanButton"
                          << "saveDialogs/plan/folder"
                          << "saved.csv";
}

void PlanChoicesTest::openAndSaveRememberTheirFolders()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, name);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("plan.csv"));
    // Needed by the "open" row, where the file picked must exist and be readable as a plan.
    QVERIFY(writeFile(path, "幅值,循环次数\r\n8,2\r\n"));

    // A folder that is gone, a list where a text belongs: the home folder instead.
    struct Step {
        QVariant stored; // invalid: what the step before left
        QString answer;  // empty: cancelled
        QString openedIn;
    };
    // The steps build on each other. The first starts at home, because the stored folder does not
    // exist, and picks a file in the temporary folder. The second stores nothing, so it must start
    // in that folder. The third finds a list under the key and falls back to home again.
    const Step steps[] = {
        {QStringLiteral("/no/such/folder"), folder.filePath(name), QDir::homePath()},
        {QVariant(), QString(), folder.path()},
        {QStringList{QStringLiteral("a"), QStringLiteral("b")}, QString(), QDir::homePath()},
    };
    MessageBoxCatcher boxes;
    FileDialogAnswerer files;
    PlanDialog dialog;
    // Gives the "save" row a plan to save.
    stagesOf(dialog)->setStages({{8, 2}});
    for (const Step &step : steps) {
        if (step.stored.isValid()) {
            QSettings().setValue(key, step.stored);
        }
        QString openedIn;
        files.lookAt(
            [&openedIn](const QFileDialog &shown) { openedIn = shown.directory().absolutePath(); });
        // An empty answer cancels the dialog; the folder it started in has been noted all the
        // same.
        files.answer(step.answer, QString());
        dialog.findChild<QPushButton *>(button)->click();
        QCOMPARE(openedIn, step.openedIn);
    }
    QVERIFY(boxes.boxes().isEmpty());
}

void PlanChoicesTest::openAfterSaveStartsInTheFolderSavedTo()
{
    QTemporaryDir opened;
    QTemporaryDir saved;
    QVERIFY(opened.isValid() && saved.isValid());
    const QString plan = opened.filePath(QStringLiteral("plan.csv"));
    QVERIFY(writeFile(plan, "幅值,循环次数\r\n8,2\r\n"));

    MessageBoxCatcher boxes;
    FileDialogAnswerer files;
    PlanDialog dialog;
    QStringList openedIn;
    files.lookAt([&openedIn](const QFileDialog &shown) {
        openedIn.append(shown.directory().absolutePath());
    });
    // Open from one folder, save into another, then open and save again, cancelled.
    files.answer(plan, QString());
    dialog.findChild<QPushButton *>(QStringLiteral("openPlanButton"))->click();
    files.answer(saved.filePath(QStringLiteral("saved.csv")), QString());
    dialog.findChild<QPushButton *>(QStringLiteral("savePlanButton"))->click();
    QVERIFY(QFile::exists(saved.filePath(QStringLiteral("saved.csv"))));
    // This one cancelling answer serves both clicks below.
    files.answer(QString(), QString());
    dialog.findChild<QPushButton *>(QStringLiteral("openPlanButton"))->click();
    dialog.findChild<QPushButton *>(QStringLiteral("savePlanButton"))->click();
    // Four dialogs were shown. The first is left out because its folder depends on what an earlier
    // test stored. The save then starts where the plan was opened, and the last two start where it
    // was saved.
    QCOMPARE(openedIn.mid(1), QStringList({opened.path(), saved.path(), saved.path()}));
    QVERIFY(boxes.boxes().isEmpty());
}

QTEST_MAIN(PlanChoicesTest)
#include "plan_choices_test.moc"
