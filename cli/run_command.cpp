#include "cli/run_command.h"

#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/error_terminal.h"
#include "cli/figure_module.h"
#include "cli/message_language.h"
#include "cli/progress_line.h"
#include "cli/run_sheet_output.h"
#include "cli/standard_output.h"
#include "cli/table_stream.h"
#include "protocol/atomic_file.h"
#include "protocol/ladder_rows.h"
#include "protocol/message_pattern.h"
#include "protocol/opensees_files.h"
#include "protocol/plan_messages.h"
#include "protocol/platform/interruption.h"
#include "protocol/protocol_counts.h"
#include "protocol/signal_messages.h"
#include "protocol/signal_rows.h"
#include "protocol/signal_summary.h"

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

// The rows, and how many there are, known before any is made.
struct RowsToWrite {
    std::unique_ptr<protocol::RowSource> source;
    std::int64_t count;
};

// The rows of the request, its summary when that is asked for instead, or the status once their
// refusal is reported. A plan's stages, which may number a million, are moved into its rows
// rather than copied.
std::variant<RowsToWrite, protocol::SignalSummary, ExitStatus>
rowsOf(CliRequest &request, std::ostream &err, Language language)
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
    const protocol::SignalSummary summary =
        protocol::summarizeSignal(plan, request.timeMode, request.signal);
    if (summary.refused()) {
        return reportPlanRefusal(summary, err, language);
    }
    if (request.summary) {
        return summary;
    }
    return RowsToWrite{
        protocol::signalRows(std::move(plan), request.timeMode, request.signal, summary),
        summary.rows};
}

ExitStatus writeSummary(const protocol::SignalSummary &summary, const std::string &unit,
                        std::ostream &out, Language language)
{
    for (const auto &[name, value] : protocol::summaryLines(summary, unit, language)) {
        out << name << ": " << value << "\n";
    }
    out << std::flush;
    return out ? ExitStatus::Written : ExitStatus::NotWritten;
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
    protocol::OpenSeesFiles files(name);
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
    job.ladder = std::get_if<protocol::ProtocolInputs>(&request.rows);
    job.plan = std::get_if<protocol::LoadingPlan>(&request.rows);
    if (job.ladder != nullptr) {
        if (const auto refusal = protocol::protocolRefusal(*job.ladder, protocol::kMaxPlanRows)) {
            return ladderRefusal(*refusal, err, language);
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
    const bool onATerminal = standardErrorIsTerminal();
    // Written to standard output, the rows need no cleaning up: the signal ends the run as usual.
    if (!request.outputPath.empty() || !request.runSheetPath.empty() || request.figure) {
        protocol::platform::endCleanlyWhenInterrupted(interruptedNotice(language, onATerminal));
    }
    if (request.figure) {
        const ExitStatus figure = writeFigure(request, err, language);
        if (figure != ExitStatus::Written) {
            return figure;
        }
    }
    if (!request.runSheetPath.empty()) {
        const ExitStatus sheet = writeRunSheet(request, err, language);
        if (sheet != ExitStatus::Written) {
            return sheet;
        }
    }
    // Without --output a figure or a run sheet is all there is, unless the summary is asked for.
    const bool drawn = request.figure || !request.runSheetPath.empty();
    if (drawn && request.outputPath.empty() && request.table && !request.summary) {
        return ExitStatus::Written;
    }
    const auto made = rowsOf(request, err, language);
    if (const auto *status = std::get_if<ExitStatus>(&made)) {
        return *status;
    }
    if (const auto *summary = std::get_if<protocol::SignalSummary>(&made)) {
        return writeSummary(*summary, std::get<protocol::LoadingPlan>(request.rows).unit, out,
                            language);
    }
    const RowsToWrite &toWrite = std::get<RowsToWrite>(made);
    ProgressLine rows(*toWrite.source, toWrite.count, err, onATerminal, language);
    if (!request.table) {
        return writeOpenSeesFiles(rows, request.outputPath, out, err, language);
    }
    return request.outputPath.empty()
               ? writeToStandardOutput(rows, *request.table, err, language)
               : writeToFile(rows, *request.table, request.outputPath, err, language);
}
