// The report module: tessarin-cli loads it only to draw a figure or a run sheet, so that its
// other runs start without Qt.

#include "report/report_module.h"

#include "protocol/ladder_rows.h"
#include "report/figure_data.h"
#include "report/figure_file.h"
#include "report/run_sheet.h"
#include "report/run_sheet_content.h"
#include "report/run_sheet_date.h"
#include "report/run_sheet_figure.h"

#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace {

// Qt's notes on its set-up (such as a missing runtime folder) are not the command line's to give.
void keepQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
    }
}

// Fonts need an application; a drawing needs no display, so where none is chosen the application
// takes a platform that opens none (TESSARIN_REPORT_PLATFORM: offscreen, and on Windows its own,
// which needs no display either and is the one the package carries).
std::unique_ptr<QGuiApplication> drawingApplication()
{
    qInstallMessageHandler(keepQuiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", TESSARIN_REPORT_PLATFORM);
    }
    static int argc = 1;
    static char name[] = "tessarin-cli";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

report::ReportFigureData figureOf(const report::FigureJob &job)
{
    if (job.plan != nullptr) {
        return report::figureOfPlan(*job.plan, job.timeMode, job.axis);
    }
    protocol::LadderRows rows(*job.ladder, protocol::kMaxPlanRows);
    report::ReportFigureData data = report::figureOfRows(rows, job.axis);
    data.unit = job.unit;
    return data;
}

void assign(std::string &bytes, const QByteArray &data)
{
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
}

} // namespace

extern "C" Q_DECL_EXPORT bool tessarinFigureFile(const report::FigureJob &job, std::string &bytes,
                                                 std::string &failure)
{
    const auto application = drawingApplication();
    const report::FigureBytes file =
        report::figureFileBytes(job.format, job.size, figureOf(job), job.language);
    if (!file.failure.isEmpty()) {
        failure = file.failure.toStdString();
        return false;
    }
    assign(bytes, file.bytes);
    return true;
}

extern "C" Q_DECL_EXPORT bool tessarinRunSheetFile(const report::RunSheetJob &job,
                                                   std::string &bytes, std::string &)
{
    const auto application = drawingApplication();
    const auto epoch = report::sourceDateEpoch();
    const report::RunSheetContent content =
        report::runSheetContent(*job.plan, job.timeMode, *job.summary, *job.source,
                                report::runSheetDate(epoch), job.language);
    assign(bytes, report::runSheetPdf(content,
                                      report::runSheetFigure(*job.plan, job.timeMode, job.language),
                                      epoch));
    return true;
}

// Checked against the types the command line calls them by.
static_assert(std::is_same_v<decltype(tessarinFigureFile), report::FigureFileFunction>);
static_assert(std::is_same_v<decltype(tessarinRunSheetFile), report::RunSheetFileFunction>);
