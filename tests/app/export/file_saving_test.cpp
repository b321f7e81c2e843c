/*
 * Checks the warning for a failed save: each row builds a path that cannot be written, sets the
 * language, calls saveFileOrWarn and compares the one caught box with the expected sentence.
 */
#include "app/export/file_saving.h"
#include "app/settings/language_in_use.h"
#include "tests/support/message_box_catcher.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The window's save failures in the command line's words, in the language in use.
class FileSavingTest : public QObject
{
    Q_OBJECT

private slots:
    // The language in use outlives a test, so it is set back to Chinese after each row.
    void cleanup() { setLanguageInUse(protocol::Language::Chinese); }

    void aFailedSaveGivesTessarinsReason_data();
    void aFailedSaveGivesTessarinsReason();
};

void FileSavingTest::aFailedSaveGivesTessarinsReason_data()
{
    QTest::addColumn<QString>("target"); // inside the test's folder, "" for the folder itself
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a missing folder") << "missing/out.csv" << false << "文件或文件夹不存在";
    // Only the reason is expected in English here; the sentence around it is the same as in the
    // other rows.
    QTest::newRow("a missing folder, in English")
        << "missing/out.csv" << true << "no such file or folder";
    QTest::newRow("a folder as target") << "" << false << "这是一个文件夹";
    QTest::newRow("a file as a folder") << "file/out.csv" << false << "路径中的一部分不是文件夹";
}

void FileSavingTest::aFailedSaveGivesTessarinsReason()
{
    QFETCH(QString, target);
    QFETCH(bool, english);
    QFETCH(QString, reason);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // This plain file is what "file/out.csv" treats as a folder. It exists in all rows, so the
    // final listing expects it.
    QFile file(folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    setLanguageInUse(english ? protocol::Language::English : protocol::Language::Chinese);
    const QString path = target.isEmpty() ? folder.path() : folder.filePath(target);

    const MessageBoxCatcher boxes;
    QVERIFY(!saveFileOrWarn(nullptr, path, QByteArrayLiteral("rows")));

    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].text,
             QStringLiteral("无法保存文件“%1”：%2").arg(QDir::toNativeSeparators(path), reason));
    // Hidden entries are listed too, so a temporary file left behind would show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({QStringLiteral("file")}));
}

QTEST_MAIN(FileSavingTest)
#include "file_saving_test.moc"
