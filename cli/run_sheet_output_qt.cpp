/*
 * Turns the request's loading plan into a PDF run sheet. The plan is summarized first, and a
 * refusal returns before any Qt object exists. The PDF is then made whole in memory, and only
 * after that is the output file opened, written and committed.
 */
#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "cli/drawing_platform.h"
#include "cli/run_sheet_output.h"
#include "protocol/atomic_file.h"
#include "protocol/message_pattern.h"
#include "protocol/signal_summary.h"
#include "report/run_sheet.h"
#include "report/run_sheet_chart.h"
#include "report/run_sheet_content.h"
#include "report/run_sheet_date.h"

#include <QGuiApplication>
#include <variant>

namespace {

// Qt's own notes (a runtime folder not set, say) are not Tessarin's messages.
void keepQuiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Fonts need an application, which shows nothing.
struct OffscreenApplication {
    OffscreenApplication()
    {
        qInstallMessageHandler(keepQuiet);
        // Both this and the message handler must be set before QGuiApplication is constructed, as
        // it picks its platform and may print notes while starting.
        chooseDrawingPlatform();
    }
    int argc = 1;
    // Twelve characters and the closing null.
    char name[13] = "tessarin-cli";
    char *argv[2] = {name, nullptr};
};

} // namespace

ExitStatus writeRunSheet(const CliRequest &request, std::ostream &err, protocol::Language language)
{
    // The request must hold a loading plan: std::get throws for a ladder's inputs.
    const auto &plan = std::get<protocol::LoadingPlan>(request.rows);
    // Refused as the table would be; the sheet takes no signal options.
    const protocol::SignalSummary signal = protocol::summarizeSignal(plan, request.timeMode, {});
    if (signal.refused()) {
        return reportPlanRefusal(signal, err, language);
    }
    const protocol::PlanSummary &summary = signal.plan;
    // Declared before the application so that it is destroyed after it: QGuiApplication keeps
    // references to argc and argv for its whole life.
    OffscreenApplication arguments;
    const QGuiApplication application(arguments.argc, arguments.argv);
    const auto epoch = report::sourceDateEpoch();
    const report::RunSheetContent content = report::runSheetContent(
        plan, request.timeMode, summary, request.source, report::runSheetDate(epoch), language);
    const QByteArray pdf = report::runSheetPdf(content, report::chartFigure(plan), epoch);

    protocol::AtomicFile file(request.runSheetPath);
    // Each step runs only if the one before succeeded, so a failed write is never committed.
    if (file.open() && file.write({pdf.constData(), static_cast<std::size_t>(pdf.size())}) &&
        file.commit()) {
        return ExitStatus::Written;
    }
    err << protocol::filled(cliTexts(language).notWrittenToFile,
                            {kProgram, request.runSheetPath, file.failure(language)});
    return ExitStatus::NotWritten;
}
