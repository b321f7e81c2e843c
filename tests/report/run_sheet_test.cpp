/*
 * Exports run sheets as PDF and reads them back with separate PDF tools, so that a test judges
 * what a reader of the file would see. Each test builds a plan, turns it into sheet content and
 * then into PDF bytes; most of the checks run on the text, page image or file information read
 * from a saved copy. The expected numbers come from the plan, its summary and the exported table's
 * rows, which ties the sheet to those other outputs.
 */
#include "protocol/number_writing.h"
#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"
#include "report/run_sheet.h"
#include "report/run_sheet_content.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/plan_building.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

namespace {

using protocol::Language;
using protocol::LoadingPlan;
using protocol::Stage;
using protocol::TimeMode;

const report::FigurePainter kNoFigure = [](QPainter &, const QRectF &) {
};

// The name is fixed, so a second call with the same folder replaces the first sheet. The folder
// must outlive the reading of the path, because QTemporaryDir deletes its contents when it is
// destroyed.
QString written(const QTemporaryDir &folder, const QByteArray &pdf)
{
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    writeFile(path, pdf);
    return path;
}

// The summary is made from the same plan and mode as the content, so the two agree. The fixed date
// keeps the content from changing with the day the tests run.
report::RunSheetContent contentOf(const LoadingPlan &plan, const TimeMode &mode, Language language)
{
    return report::runSheetContent(plan, mode, protocol::summarizePlan(plan, mode), {},
                                   "2027-01-04", language);
}

// The table's lines as pdftotext lays them out: those that begin with a level's number, split at
// the spaces between cells.
std::vector<QStringList> stageLines(const QString &text)
{
    std::vector<QStringList> lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Stays false for a blank line, where there is no first cell to convert; toInt clears it
        // for a line that begins with a word.
        bool number = false;
        if (!cells.isEmpty()) {
            cells.first().toInt(&number);
        }
        // A stage's line has a level, an amplitude and seven more cells, so 9, or 10 when a
        // negative amplitude is written too. Shorter lines that happen to begin with a number are
        // passed over.
        if (number && cells.size() >= 9) {
            lines.push_back(cells);
        }
    }
    return lines;
}

// The time the exported table writes in each row.
std::vector<std::string> tableTimes(const LoadingPlan &plan, const TimeMode &mode)
{
    protocol::PlanRows rows(plan, mode);
    std::vector<std::string> times;
    protocol::TableRow row;
    // The rows come one at a time into the same object until next() returns false, so the time is
    // copied out before the next call. Index 0 holds the first row's time.
    while (rows.next(row)) {
        times.push_back(row.time);
    }
    return times;
}

} // namespace

class RunSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void theTableReadsAsThePlanRuns();
    void aLongPlanRepeatsItsCaptionsOnEveryPage();
    void theSameEpochGivesTheSameBytes();
    void theFigureIsDrawnWhereTheSheetPutsIt();
};

void RunSheetTest::theTableReadsAsThePlanRuns()
{
    // The second and fourth stages set a negative amplitude of their own, 2.5 against 5 and 0
    // against 10, so lines with and without the extra cell both occur. The second also holds for
    // 1.5 seconds.
    LoadingPlan plan({stage(2, 2), stage(5, 1, 2.5, 1.5), stage(7.25, 3), stage(10, 2, 0.0)},
                     protocol::ZeroOption::WithZero);
    plan.unit = "mm";
    const TimeMode mode = TimeMode::constantRate(0.8);
    const protocol::PlanSummary summary = protocol::summarizePlan(plan, mode);
    QVERIFY(!summary.refusal);
    QTemporaryDir folder;
    const QString path =
        written(folder, report::runSheetPdf(contentOf(plan, mode, Language::English), kNoFigure,
                                            std::nullopt));
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Run sheet")));
    QVERIFY(text.contains(QStringLiteral("Cumulative")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    QVERIFY(text.contains(QStringLiteral("constant rate of 0.8 mm per second")));

    const std::vector<std::string> times = tableTimes(plan, mode);
    const auto lines = stageLines(text);
    // Compared before the loop, which uses the same index for the lines and the plan's stages.
    QCOMPARE(lines.size(), plan.stages.size());
    std::int64_t cycles = 0;
    // The last table row of the stage before, counted from 0. Row 0 belongs to no stage, so the
    // first stage begins at row 1.
    int row = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Stage &planned = plan.stages[index];
        QStringList cells = lines[index];
        QCOMPARE(cells.takeFirst().toInt(), int(index + 1));
        QCOMPARE(cells.takeFirst().toStdString(),
                 protocol::writeDecimals(planned.amplitude, summary.decimals));
        // Its own column only where it differs from the amplitude.
        if (planned.negative() != planned.amplitude) {
            QCOMPARE(cells.takeFirst().toStdString(),
                     protocol::writeDecimals(planned.negative(), summary.decimals));
        }
        QCOMPARE(cells.size(), 7);
        // Added before the comparison, since the sheet's running total includes the stage itself:
        // 2, 3, 6 and 8 for these four stages.
        cycles += planned.cycles;
        QCOMPARE(cells[0].toLongLong(), planned.cycles);
        QCOMPARE(cells[1].toLongLong(), cycles);
        QCOMPARE(cells[2].toInt(), row + 1);
        const int last = cells[3].toInt();
        QVERIFY(last > row);
        // Start and end as the exported table times the rows before and at the stage's end.
        QCOMPARE(cells[4].toStdString(), times[std::size_t(row)]);
        QCOMPARE(cells[5].toStdString(), times[std::size_t(last)]);
        // QCOMPARE compares doubles with a small relative tolerance, so binary rounding in the
        // subtraction does not fail the test.
        QCOMPARE(cells[6].toDouble(), cells[5].toDouble() - cells[4].toDouble());
        row = last;
    }
    // The last stage must end on the table's last row. Rows count from 0, so the number of rows is
    // one more than that index.
    QCOMPARE(row + 1, summary.rows);
    QCOMPARE(std::size_t(row + 1), times.size());
    // Takes what follows the first "Total" up to the end of its line. The cells then stand as in a
    // stage's line without its level and amplitudes: 3 is the last row and 5 the end time.
    const QString totals =
        text.section(QStringLiteral("Total"), 1).section(QLatin1Char('\n'), 0, 0);
    const QStringList cells = totals.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(cells.size(), 7);
    QCOMPARE(cells[0].toLongLong(), summary.cycles);
    QCOMPARE(cells[3].toLongLong(), summary.rows - 1);
    QCOMPARE(cells[5].toStdString(),
             protocol::writeTime(mode, summary.timeDecimals, *summary.durationSeconds));
}

void RunSheetTest::aLongPlanRepeatsItsCaptionsOnEveryPage()
{
    LoadingPlan plan({}, protocol::ZeroOption::WithoutZero);
    for (int level = 1; level <= 200; ++level) {
        plan.stages.push_back(stage(0.5 * level, 2));
    }
    const TimeMode mode = TimeMode::constantPeriod(20);
    QTemporaryDir folder;
    const QString path = written(
        folder, report::runSheetPdf(contentOf(plan, mode, Language::Chinese), kNoFigure, {}));
    const int pages = pdfPageCount(path);
    // Four pages give a first page, a last one and at least two between them, so the captions are
    // also checked on pages that neither begin nor end the table.
    QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
    std::vector<int> levels;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(path, page);
        QVERIFY2(text.contains(QStringLiteral("累计循")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("第 %1 页 共 %2 页").arg(page).arg(pages)));
        // Checks both ways: the totals stand on the last page and are absent from each earlier
        // one.
        QCOMPARE(text.contains(QStringLiteral("合计")), page == pages);
        QCOMPARE(text.contains(QStringLiteral("加载记录表")), true);
        for (const QStringList &cells : stageLines(text)) {
            levels.push_back(cells.first().toInt());
        }
    }
    // The levels gathered across the pages must run from 1 to 200 in order, which shows that no
    // stage is lost, repeated or moved at a page break.
    QCOMPARE(levels.size(), plan.stages.size());
    for (std::size_t at = 0; at < levels.size(); ++at) {
        QCOMPARE(levels[at], int(at + 1));
    }
    // Every face the sheet uses is in the file.
    verifyFontsEmbedded(path);
}

void RunSheetTest::theSameEpochGivesTheSameBytes()
{
    const LoadingPlan plan({stage(3, 2), stage(6, 2)}, protocol::ZeroOption::WithZero);
    const auto content = contentOf(plan, TimeMode::pointIndex(), Language::Chinese);
    constexpr std::int64_t kEpoch = 1'700'000'000; // 2023-11-14 22:13:20 UTC
    const QByteArray first = report::runSheetPdf(content, kNoFigure, kEpoch);
    QTest::qWait(1100); // past the second the creation date counts
    const QByteArray second = report::runSheetPdf(content, kNoFigure, kEpoch);
    QCOMPARE(first, second);
    QTemporaryDir folder;
    const QString info = pdfInfo(written(folder, first));
    QVERIFY2(info.contains(QStringLiteral("Nov 14 22:13:20 2023")), qPrintable(info));
    // Without the given epoch the bytes must differ, which shows that the epoch does reach the
    // file and that the equality above is not a matter of course.
    QVERIFY(report::runSheetPdf(content, kNoFigure, std::nullopt) != first);
}

void RunSheetTest::theFigureIsDrawnWhereTheSheetPutsIt()
{
    const LoadingPlan plan({stage(3, 2)}, protocol::ZeroOption::WithZero);
    const report::FigurePainter blue = [](QPainter &painter, const QRectF &area) {
        painter.fillRect(area, QColor(0, 0, 255));
    };
    QTemporaryDir folder;
    const QString path = written(
        folder, report::runSheetPdf(contentOf(plan, TimeMode::pointIndex(), Language::Chinese),
                                    blue, std::nullopt));
    constexpr int kDpi = 50;
    const QImage page = pdfPage(path, 1, kDpi);
    QVERIFY(!page.isNull());
    // Starts as a null rectangle, which a union ignores, and grows to the bounds of the blue
    // pixels. If none is found its width stays 0 and the size check fails.
    QRect found;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            // The limits leave room for small colour shifts but pass over edge pixels blended with
            // the white page: half blue and half white has a red of about 128.
            if (colour.blue() > 200 && colour.red() < 60 && colour.green() < 60) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    // 160 x 80 mm, centred across the page, below the header block and above the table.
    const double pixelsPerMm = kDpi / 25.4;
    QVERIFY(std::abs(found.width() - 160 * pixelsPerMm) <= 2);
    QVERIFY(std::abs(found.height() - 80 * pixelsPerMm) <= 2);
    QVERIFY(std::abs(found.center().x() - page.width() / 2.0) <= 2);
    QVERIFY(found.top() > 30 * pixelsPerMm && found.bottom() < page.height() / 2);
}

// Supplies main() with an application object, which drawing text needs. The class is declared in a
// source file, so its moc output is included below it.
QTEST_MAIN(RunSheetTest)
#include "run_sheet_test.moc"
