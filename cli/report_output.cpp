#include "cli/report_output.h"

#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "cli/report_module.h"
#include "protocol/atomic_file.h"
#include "protocol/message_pattern.h"
#include "protocol/signal_summary.h"

#include <variant>

namespace {

using protocol::Language;

// One of the module's functions: fills the bytes, or the reason they could not be made.
template <typename Job>
using Drawing = bool(const Job &job, std::string &bytes, std::string &failure);

// The file the module's `draw` makes of the job, written to `path`: opened first, so that a folder
// that is missing or read-only costs no drawing.
template <typename Job>
ExitStatus writeDrawn(const std::string &path, Drawing<Job> *ReportModule::*draw, const Job &job,
                      std::ostream &err, Language language)
{
    const CliTexts &texts = cliTexts(language);
    std::string module;
    std::string why;
    const std::optional<ReportModule> loaded = loadReportModule(module, why, language);
    if (!loaded) {
        err << protocol::filled(texts.reportModuleMissing, {kProgram, module, why});
        return ExitStatus::NotWritten;
    }
    std::string bytes;
    protocol::AtomicFile file(path);
    const bool opened = file.open();
    if (opened && !((*loaded).*draw)(job, bytes, why)) {
        err << protocol::filled(texts.notWrittenToFile, {kProgram, path, why});
        return ExitStatus::NotWritten;
    }
    if (!opened || !file.write(bytes) || !file.commit()) {
        err << protocol::filled(texts.notWrittenToFile, {kProgram, path, file.failure(language)});
        return ExitStatus::NotWritten;
    }
    return ExitStatus::Written;
}

} // namespace

ExitStatus writeFigure(const CliRequest &request, std::ostream &err, Language language)
{
    const FigureRequest &figure = *request.figure;
    report::FigureJob job;
    job.ladder = std::get_if<protocol::ProtocolInputs>(&request.rows);
    job.plan = std::get_if<protocol::LoadingPlan>(&request.rows);
    if (job.ladder != nullptr) {
        if (const auto refusal = protocol::protocolRefusal(*job.ladder, protocol::kMaxPlanRows)) {
            return reportLadderRefusal(*refusal, err, language);
        }
        job.unit = figure.unit;
    } else {
        // Refused as the table's rows would be, though the figure draws the plan's corner points
        // whatever the command options cut between them.
        const protocol::SignalSummary summary =
            protocol::summarizeSignal(*job.plan, request.timeMode, request.signal);
        if (summary.refused()) {
            return reportPlanRefusal(summary, err, language);
        }
    }
    job.timeMode = request.timeMode;
    job.format = figure.format;
    job.size = figure.size;
    job.axis = figure.axis;
    job.language = language;
    return writeDrawn(figure.path, &ReportModule::figureFile, job, err, language);
}

ExitStatus writeRunSheet(const CliRequest &request, std::ostream &err, Language language)
{
    const auto &plan = std::get<protocol::LoadingPlan>(request.rows);
    // Refused as the table would be; the sheet takes no signal options.
    const protocol::SignalSummary signal = protocol::summarizeSignal(plan, request.timeMode, {});
    if (signal.refused()) {
        return reportPlanRefusal(signal, err, language);
    }
    report::RunSheetJob job;
    job.plan = &plan;
    job.summary = &signal.plan;
    job.timeMode = request.timeMode;
    job.source = &request.source;
    job.language = language;
    return writeDrawn(request.runSheetPath, &ReportModule::runSheetFile, job, err, language);
}
