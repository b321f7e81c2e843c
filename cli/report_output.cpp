/*
 * Fills a job from the request and has the report module draw it into bytes, which an AtomicFile
 * puts at the path. Both writers go through one template that takes the module's function as a
 * pointer to member, so the order of steps and the error messages are the same for each. The jobs
 * only point at the rows, summary and source, which must live until the call returns.
 */
#include "cli/report_output.h"

#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "cli/report_module.h"
#include "protocol/atomic_file.h"
#include "protocol/message_pattern.h"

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
    // A failed open skips the drawing and falls through to the next check, where the reason comes
    // from the file; a failed drawing leaves its reason in why.
    if (opened && !((*loaded).*draw)(job, bytes, why)) {
        err << protocol::filled(texts.notWrittenToFile, {kProgram, path, why});
        return ExitStatus::NotWritten;
    }
    // Stops at the first step that fails, so commit is reached only after a complete write.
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
    // get_if gives null for the kind of rows not held, so at most one of the two pointers is set.
    job.ladder = std::get_if<protocol::ProtocolInputs>(&request.rows);
    job.plan = std::get_if<protocol::LoadingPlan>(&request.rows);
    // A plan carries a unit of its own.
    if (job.ladder != nullptr) {
        job.unit = figure.unit;
    }
    job.timeMode = request.timeMode;
    job.format = figure.format;
    job.size = figure.size;
    job.axis = figure.axis;
    job.language = language;
    return writeDrawn(figure.path, &ReportModule::figureFile, job, err, language);
}

ExitStatus writeRunSheet(const CliRequest &request, const protocol::SignalSummary &summary,
                         std::ostream &err, Language language)
{
    report::RunSheetJob job;
    // The rows must hold a plan: std::get throws for a ladder.
    job.plan = &std::get<protocol::LoadingPlan>(request.rows);
    job.summary = &summary.plan;
    job.timeMode = request.timeMode;
    job.source = &request.source;
    job.language = language;
    return writeDrawn(request.runSheetPath, &ReportModule::runSheetFile, job, err, language);
}
