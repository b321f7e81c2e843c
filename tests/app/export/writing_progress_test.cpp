/*
 * Tests a save of 400,000 rows as CSV while the thread that fetches the rows is stopped at a
 * chosen row. The row source blocks that thread on a condition variable, and a zero timer set just
 * before the save runs the test's own steps inside the save's event loop, then lets the thread go
 * on. One test presses the progress dialog's button during the stop and looks at what is left in
 * the folder. The other clicks the main window instead and expects the click to have no effect and
 * the file to be whole.
 */
#include "app/export/table_export.h"
#include "app/window/protocol_list.h"
#include "protocol/table_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/window_fixture.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kRows = 400'000; // several of the saving's pieces
const QByteArray kOldContents("an earlier export\r\n");

// Rows that stop once, before handing out row `holdAt` (kRows: before saying there are no more),
// until the test lets them go on, so that a test acts at a known point of the writing.
class HeldRows : public protocol::RowSource
{
public:
    explicit HeldRows(std::int64_t holdAt)
        : m_holdAt(holdAt)
    {}

    // The count is touched here without the lock, so a single thread must pull the rows; the mutex
    // guards the two flags alone.
    bool next(protocol::TableRow &row) override
    {
        // Checked before the end of the rows, so a hold at kRows still happens: the count has
        // reached 400000, the thread stops, and "no more" is returned after the release.
        if (m_handedOut == m_holdAt) {
            hold();
        }
        if (m_handedOut == kRows) {
            return false;
        }
        ++m_handedOut;
        row.time = "1.000";
        row.amplitude = "0.00";
        return true;
    }

    // False when the worker never got there.
    bool waitUntilHeld()
    {
        std::unique_lock lock(m_mutex);
        // The predicate is tested before waiting, so a worker that was held earlier is seen at
        // once and its notification cannot be missed.
        return m_changed.wait_for(lock, 30s, [this] { return m_held; });
    }
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    void hold()
    {
        std::unique_lock lock(m_mutex);
        // m_held stays true after the release, so a second call at the same count, such as next()
        // asked again after the last row, passes straight through.
        if (m_held) {
            return;
        }
        m_held = true;
        m_changed.notify_all();
        // There is no time limit here: the thread stays blocked until release(), so whoever starts
        // a save with these rows must call it on every path.
        m_changed.wait(lock, [this] { return m_released; });
    }

    const std::int64_t m_holdAt;
    std::int64_t m_handedOut = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_released = false;
};

} // namespace

class WritingProgressTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cancelLeavesNoFileAndAnyExistingOneAsItWas_data();
    void cancelLeavesNoFileAndAnyExistingOneAsItWas();
    void clicksElsewhereAreDroppedWhileTheWorkerWrites_data();
    void clicksElsewhereAreDroppedWhileTheWorkerWrites();

private:
    QProgressDialog *progressDialog() const
    {
        // The callers use the result unchecked, so the dialog must exist as a child of the window
        // before it is shown. One test reads isVisible() from it while it is still hidden.
        return m_fixture.window()->findChild<QProgressDialog *>();
    }
    bool waitForProgressDialog() const
    {
        return QTest::qWaitFor([this] { return progressDialog()->isVisible(); });
    }
    // Saves the rows as CSV with `whileHeld` run in the saving's own event loop once the worker
    // is held, and the worker let go after it, whatever it found.
    bool save(HeldRows &rows, const ProgressTiming &timing, const std::function<void()> &whileHeld);

    WindowFixture m_fixture;
    std::unique_ptr<MessageBoxCatcher> m_boxes;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

void WritingProgressTest::init()
{
    m_boxes = std::make_unique<MessageBoxCatcher>();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_path = m_folder->filePath(QStringLiteral("table.csv"));
    QVERIFY(m_fixture.open());
}

void WritingProgressTest::cleanup()
{
    // The window closes first, while the message box catcher and the folder it may still use are
    // in place.
    m_fixture.close();
    m_folder.reset();
    m_boxes.reset();
}

bool WritingProgressTest::save(HeldRows &rows, const ProgressTiming &timing,
                               const std::function<void()> &whileHeld)
{
    // A zero timer fires once an event loop runs, and here that is the loop inside
    // saveTableRows(). The captured references hold because this function has not returned by
    // then.
    QTimer::singleShot(0, [&] {
        if (rows.waitUntilHeld()) {
            whileHeld();
        } else {
            QTest::qFail("the worker never reached the held row", __FILE__, __LINE__);
        }
        // Reached on both branches, and also when a QVERIFY in whileHeld fails, since that returns
        // from the callback alone. Without it the worker would wait for good and the save would
        // not end.
        rows.release();
    });
    return saveTableRows(m_fixture.window(), m_path,
                         protocol::defaultTableOptions(protocol::TableFormat::Csv), rows, kRows,
                         timing);
}

void WritingProgressTest::cancelLeavesNoFileAndAnyExistingOneAsItWas_data()
{
    QTest::addColumn<qint64>("heldAt");
    QTest::addColumn<bool>("existing");
    for (const bool existing : {false, true}) {
        const char *file = existing ? "over an existing file" : "to a new file";
        // addRow() takes a printf format, so "%%" gives one percent sign. At 0 the worker stops
        // before the first row, at kRows after the last one but before the end is reported.
        QTest::addRow("at 0 %%, %s", file) << qint64(0) << existing;
        QTest::addRow("in the middle, %s", file) << qint64(kRows / 2) << existing;
        QTest::addRow("at 100 %%, %s", file) << qint64(kRows) << existing;
    }
}

void WritingProgressTest::cancelLeavesNoFileAndAnyExistingOneAsItWas()
{
    QFETCH(qint64, heldAt);
    QFETCH(bool, existing);
    if (existing) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kOldContents);
    }
    HeldRows rows(heldAt);
    // Set by the callback's last line. A failed check in there leaves just the callback, so the
    // flag shows that the click was really made.
    bool cancelled = false;
    const bool saved = save(rows, {0ms, 10ms}, [&] {
        QVERIFY(waitForProgressDialog());
        auto *cancel = progressDialog()->findChild<QPushButton *>();
        QCOMPARE(cancel->text(), QStringLiteral("取消"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled = true;
    });

    QVERIFY(cancelled);
    QVERIFY(!saved);
    // Cancelling is the user's own choice, so it must not be reported as an error.
    QVERIFY(m_boxes->boxes().isEmpty());
    // Nothing half-written, and no temporary file, beside what was there.
    const QStringList left = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
    // Hidden files are listed too, so a temporary file with a hidden name would also make this
    // fail.
    QCOMPARE(left, existing ? QStringList{QStringLiteral("table.csv")} : QStringList());
    if (existing) {
        QCOMPARE(fileBytes(m_path), kOldContents);
    }
}

void WritingProgressTest::clicksElsewhereAreDroppedWhileTheWorkerWrites_data()
{
    QTest::addColumn<std::chrono::milliseconds>("showAfter");
    // An hour is far longer than the save takes, so the dialog exists but stays hidden throughout.
    QTest::newRow("before the progress dialog shows") << std::chrono::milliseconds(1h);
    QTest::newRow("while it shows") << 0ms;
}

void WritingProgressTest::clicksElsewhereAreDroppedWhileTheWorkerWrites()
{
    QFETCH(std::chrono::milliseconds, showAfter);
    const auto *generate = m_fixture.control<QPushButton>("Command1");
    // The click goes to the native window with a position, not straight to the button, so Qt
    // itself decides which widget gets it, as with a real mouse.
    QWindow *window = m_fixture.window()->windowHandle();
    const QPoint onGenerate = generate->mapTo(m_fixture.window(), generate->rect().center());
    const WindowState before = m_fixture.state();

    HeldRows rows(kRows / 2);
    const bool saved = save(rows, {showAfter, 10ms}, [&] {
        const bool showing = showAfter == 0ms;
        if (showing) {
            QVERIFY(waitForProgressDialog());
        }
        QCOMPARE(progressDialog()->isVisible(), showing);
        // The window goes on answering while the worker is held: the bar moves on to the rows
        // written before the hold.
        QVERIFY(QTest::qWaitFor([this] { return progressDialog()->value() > 0; }));
        QVERIFY(progressDialog()->labelText().endsWith(QStringLiteral(" / %1 行").arg(kRows)));
        QTest::mouseClick(window, Qt::LeftButton, {}, onGenerate);
    });
    QVERIFY(saved);
    // A click that had been queued instead of dropped would be delivered here, before the state is
    // compared.
    QCoreApplication::processEvents();

    QVERIFY(m_fixture.state() == before);
    QCOMPARE(fileBytes(m_path).count('\n'), kRows + 1); // the header and every row
    // The same click with nothing being written does generate.
    QTest::mouseClick(window, Qt::LeftButton, {}, onGenerate);
    // Shows that the point does lie on the button. Otherwise the unchanged state above could
    // simply mean that the click missed.
    QVERIFY(m_fixture.control<ProtocolList>("List1")->count() > 0);
}

QTEST_MAIN(WritingProgressTest)
#include "writing_progress_test.moc"
