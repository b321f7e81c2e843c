/*
 * Opens the about box, presses one of its text buttons and compares the window that follows with
 * the file in the source tree. showAboutBox returns only once the box has been answered, so the
 * answers come from an application-wide event filter installed beforehand. The filter records
 * captions, title and text as the widgets appear, and the test reads them after the call. Each row
 * names a language, a button, a title and a file.
 */
#include "app/window/about_box.h"
#include "app/window/translations.h"
#include "tests/support/file_bytes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>

using protocol::Language;

namespace {

// Answers the about box by clicking the button captioned `choice` the first time and OK after,
// and records what the text window it opens shows before closing it.
class AboutAnswerer : public QObject
{
public:
    explicit AboutAnswerer(QString choice)
        : m_choice(std::move(choice))
    {
        // Installed on the application, the filter sees the events of widgets that do not exist
        // yet, so it needs no pointer to the box.
        qApp->installEventFilter(this);
    }
    ~AboutAnswerer() override { qApp->removeEventFilter(this); }

    int boxesShown = 0;
    QStringList captions;
    QString title;
    QString text;
    bool readOnly = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show) {
            return false;
        }
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            ++boxesShown;
            // OK is the fallback: it ends the box on its second showing, and also when no caption
            // matches, so a wrong caption fails the test instead of hanging it.
            QAbstractButton *pressed = box->button(QMessageBox::Ok);
            for (QAbstractButton *button : box->buttons()) {
                captions.append(button->text());
                if (boxesShown == 1 && button->text() == m_choice) {
                    pressed = button;
                }
            }
            // The Show event is still being delivered here, so the click is queued until the box's
            // event loop runs.
            QMetaObject::invokeMethod(pressed, &QAbstractButton::click, Qt::QueuedConnection);
        } else if (watched->objectName() == QLatin1String("legalTextDialog")) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            const auto *shown = dialog->findChild<QPlainTextEdit *>(QStringLiteral("legalText"));
            // Title, text and read-only state are copied now, because the dialog need not exist
            // any more when the test compares them.
            title = dialog->windowTitle();
            text = shown->toPlainText();
            readOnly = shown->isReadOnly();
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        // Nothing is swallowed: the widgets still get their events and show as usual.
        return false;
    }

private:
    QString m_choice;
};

QString sourceText(const char *name)
{
    return QString::fromUtf8(
        fileBytes(QStringLiteral(TESSARIN_SOURCE_DIR "/") + QLatin1String(name)));
}

} // namespace

class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { useLanguage(Language::Chinese); }
    void showsTheLicenceAndTheNotices_data();
    void showsTheLicenceAndTheNotices();
};

void AboutBoxTest::showsTheLicenceAndTheNotices_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");

    QTest::newRow("licence") << Language::Chinese << QStringLiteral("许可证(&L)…")
                             << QStringLiteral("Tessarin 许可证") << QStringLiteral("LICENSE");
    QTest::newRow("notices") << Language::Chinese << QStringLiteral("第三方声明(&N)…")
                             << QStringLiteral("第三方软件声明")
                             << QStringLiteral("THIRD-PARTY-NOTICES.txt");
    QTest::newRow("licence, English")
        << Language::English << QStringLiteral("&License…") << QStringLiteral("Tessarin licence")
        << QStringLiteral("LICENSE");
    QTest::newRow("notices, English")
        << Language::English << QStringLiteral("Third-party &notices…")
        << QStringLiteral("Third-party software notices")
        << QStringLiteral("THIRD-PARTY-NOTICES.txt");
}

void AboutBoxTest::showsTheLicenceAndTheNotices()
{
    QFETCH(Language, language);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, file);
    useLanguage(language);

    AboutAnswerer answerer(button);
    showAboutBox(nullptr);

    // The box comes back once the text is closed, and its OK then ends it.
    QCOMPARE(answerer.boxesShown, 2);
    // The captions are compared with their mnemonic marks and ellipsis; a failure lists the ones
    // that were seen.
    QVERIFY2(answerer.captions.contains(button), qPrintable(answerer.captions.join(u'|')));
    QCOMPARE(answerer.title, title);
    QVERIFY(answerer.readOnly);
    const QString expected = sourceText(qPrintable(file));
    // Guards the comparison below, since an empty file and an empty text window would be equal.
    QVERIFY(expected.size() > 1000);
    QCOMPARE(answerer.text, expected);
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
