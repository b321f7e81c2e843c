#include "cli/run_command.h"

#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/error_terminal.h"
#include "cli/figure_module.h"
#include "cli/message_language.h"
#include "cli/opensees_files.h"
#include "cli/progress_line.h"
#include "cli/standard_output.h"
#include "cli/table_stream.h"
#include "protocol/atomic_file.h"
#include "protocol/ladder_rows.h"
#include "protocol/message_pattern.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"
#include "protocol/protocol_counts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace {

using protocol::Language;

ExitStatus ladderRefusal(protocol::ProtocolRefusal refusal, std::ostream &err, Language language)
{
    const CliTexts &texts = cliTexts(language);
    switch (refusal) {
    case protocol::ProtocolRefusal::TooManyRows:
        break;
    case protocol::ProtocolRefusal::NotFinite:
        return reportNoProtocol(err, texts.tooLarge, texts.ladderAdvice, language);
    }
    return reportNoProtocol(err, tooManyRowsReason(language), texts.ladderAdvice, language);
}

ExitStatus planRefusal(const protocol::PlanSummary &summary, std::ostream &err, Language language)
{
    const CliTexts &texts = cliTexts(language);
    const std::string reason =
        protocol::planRefusalMessage(summary, protocol::kMaxPlanRows, language) + texts.sentenceEnd;
    switch (*summary.refusal) {
    case protocol::PlanRefusal::TimeNotFinite:
        return reportNoProtocol(err, reason, texts.timeTooLongAdvice, language);
    case protocol::PlanRefusal::TooManyRows:
        return reportNoProtocol(err, reason, texts.planTooLongAdvice, language);
    default:
        return reportNoProtocol(err, reason, texts.correctAdvice, language);
    }
}

// The rows, and how many there are, known before any is made.
struct RowsToWrite {
    std::unique_ptr<protocol::RowSource> source;
    std::int64_t count;
};

// The rows of the request, or the status once their refusal is reported. A plan's stages, which
// may number a million, are moved into its rows rather than copied.
std::variant<RowsToWrite, ExitStatus> rowsOf(CliRequest &request, std::ostream &err,
                                             Language language)
{
    if (const auto *inputs = std::get_if<protocol::ProtocolInputs>(&request.rows)) {
        if (const auto refusal = protocol::protocolRefusal(*inputs, protocol::kMaxPlanRows)) {
            return ladderRefusal(*refusal, err, language);
        }
        // One row for each time.
        return RowsToWrite{std::make_unique<protocol::LadderRows>(*inputs, protocol::kMaxPlanRows),
                           static_cast<std::int64_t>(protocol::countsFor(*inputs).timeRows)};
    }
    auto &plan = std::get<protocol::LoadingPlan>(request.rows);
    const protocol::PlanSummary summary = protocol::summarizePlan(plan, request.timeMode);
    if (summary.refusal) {
        return planRefusal(summary, err, language);
    }
    return RowsToWrite{std::make_unique<protocol::PlanRows>(std::move(plan), request.timeMode),
                       summary.rows};
}

ExitStatus writeToStandardOutput(ProgressLine &rows, const protocol::TableOptions &table,
                                 std::ostream &err, Language language)
{
    StandardOutput output;
    if (streamTable(rows, table,
                    [&output](std::string_view bytes) { return output.write(bytes); })) {
        return ExitStatus::Written;
    }
    // A reader that closes the pipe early (head) has taken what it wanted.
    if (output.readerClosed()) {
        return ExitStatus::Written;
    }
    rows.endLine();
    err << protocol::filled(cliTexts(language).notWrittenToStandardOutput,
                            {kProgram, output.failure(language)});
    return ExitStatus::NotWritten;
}

ExitStatus writeToFile(ProgressLine &rows, const protocol::TableOptions &table,
                       const std::string &path, std::ostream &err, Language language)
{
    protocol::AtomicFile file(path);
    const bool written =
        file.open() &&
        streamTable(rows, table, [&file](std::string_view bytes) { return file.write(bytes); }) &&
        file.commit();
    if (written) {
        return ExitStatus::Written;
    }
    rows.endLine();
    err << protocol::filled(cliTexts(language).notWrittenToFile,
                            {kProgram, path, file.failure(language)});
    return ExitStatus::NotWritten;
}

ExitStatus writeOpenSeesFiles(ProgressLine &rows, const std::string &name, std::ostream &out,
                              std::ostream &err, Language language)
{
    OpenSeesFiles files(name);
    if (!files.write(rows)) {
        rows.endLine();
        err << protocol::filled(cliTexts(language).notWrittenToFile,
                                {kProgram, files.failedPath(), files.failure(language)});
        return ExitStatus::NotWritten;
    }
    out << files.tclCommand() << "\n" << std::flush;
    return ExitStatus::Written;
}

// Refused rows are reported as a table run reports them; the figure's file is written completely
// or not at all, as the table's is.
ExitStatus writeFigure(const CliRequest &request, std::ostream &err, Language language)
{
    const FigureRequest &figure = *request.figure;
    report::FigureJob job;
    if (const auto *inputs = std::get_if<protocol::ProtocolInputs>(&request.rows)) {
        if (const auto refusal = protocol::protocolRefusal(*inputs, protocol::kMaxPlanRows)) {
            return ladderRefusal(*refusal, err, language);
        }
        job.ladder = inputs;
        job.unit = figure.unit;
    } else {
        const auto &plan = std::get<protocol::LoadingPlan>(request.rows);
        const protocol::PlanSummary summary = protocol::summarizePlan(plan, request.timeMode);
        if (summary.refusal) {
            return planRefusal(summary, err, language);
        }
        job.plan = &plan;
    }
    job.timeMode = request.timeMode;
    job.format = figure.format;
    job.size = figure.size;
    job.axis = figure.axis;
    job.language = language;

    const CliTexts &texts = cliTexts(language);
    std::string module;
    std::string why;
    report::FigureFileFunction *figureFile = loadFigureModule(module, why, language);
    if (figureFile == nullptr) {
        err << protocol::filled(texts.figureModuleMissing, {kProgram, module, why});
        return ExitStatus::NotWritten;
    }
    std::string bytes;
    protocol::AtomicFile file(figure.path);
    // Opened first, so that a folder that is missing or read-only costs no drawing.
    const bool opened = file.open();
    if (opened && !figureFile(job, bytes, why)) {
        err << protocol::filled(texts.notWrittenToFile, {kProgram, figure.path, why});
        return ExitStatus::NotWritten;
    }
    if (!opened || !file.write(bytes) || !file.commit()) {
        err << protocol::filled(texts.notWrittenToFile,
                                {kProgram, figure.path, file.failure(language)});
        return ExitStatus::NotWritten;
    }
    return ExitStatus::Written;
}

} // namespace

ExitStatus runCommand(int argc, const char *const argv[], std::ostream &out, std::ostream &err)
{
    const Language language = messageLanguage();
    auto read = readCommandLine(argc, argv, out, err, language);
    if (const auto *status = std::get_if<ExitStatus>(&read)) {
        return *status;
    }
    auto &request = std::get<CliRequest>(read);
    if (request.figure) {
        const ExitStatus figure = writeFigure(request, err, language);
        if (figure != ExitStatus::Written || (request.outputPath.empty() && request.table)) {
            return figure;
        }
    }
    const auto made = rowsOf(request, err, language);
    if (const auto *status = std::get_if<ExitStatus>(&made)) {
        return *status;
    }
    const RowsToWrite &toWrite = std::get<RowsToWrite>(made);
    ProgressLine rows(*toWrite.source, toWrite.count, err, standardErrorIsTerminal(), language);
    if (!request.table) {
        return writeOpenSeesFiles(rows, request.outputPath, out, err, language);
    }
    return request.outputPath.empty()
               ? writeToStandardOutput(rows, *request.table, err, language)
               : writeToFile(rows, *request.table, request.outputPath, err, language);
}
