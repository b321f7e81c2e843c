// The figure module: tessarin-cli loads it only to draw a figure, so that its other runs start
// without Qt.

#include "protocol/ladder_rows.h"
#include "protocol/plan_summary.h"
#include "report/figure_data.h"
#include "report/figure_file.h"
#include "report/figure_job.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

// Qt's notes on its set-up (such as a missing runtime folder) are not the command line's to give.
void keepQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
    }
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

} // namespace

extern "C" Q_DECL_EXPORT bool tessarinFigureFile(const report::FigureJob &job, std::string &bytes,
                                                 std::string &failure)
{
    // Fonts need an application; a figure needs no display, so where none is chosen the
    // application takes a platform that opens none (TESSARIN_FIGURE_PLATFORM: offscreen, and
    // on Windows its own, which needs no display either and is the one the package carries).
    qInstallMessageHandler(keepQuiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", TESSARIN_FIGURE_PLATFORM);
    }
    int argc = 1;
    char name[] = "tessarin-cli";
    char *argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    const report::FigureBytes file =
        report::figureFileBytes(job.format, job.size, figureOf(job), job.language);
    if (!file.failure.isEmpty()) {
        failure = file.failure.toStdString();
        return false;
    }
    bytes.assign(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size()));
    return true;
}

// Checked against the type the command line calls it by.
static_assert(std::is_same_v<decltype(tessarinFigureFile), report::FigureFileFunction>);
