#include "cli/run_command.h"

#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/error_terminal.h"
#include "cli/message_language.h"
#include "cli/progress_line.h"
#include "cli/report_output.h"
#include "cli/standard_output.h"
#include "cli/table_stream.h"
#include "protocol/atomic_file.h"
#include "protocol/ladder_rows.h"
#include "protocol/message_pattern.h"
#include "protocol/opensees_files.h"
#include "protocol/platform/interruption.h"
#include "protocol/protocol_counts.h"
#include "protocol/signal_messages.h"
#include "protocol/signal_rows.h"
#include "protocol/signal_summary.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace {

using protocol::Language;

// The rows, and how many there are, known before any is made.
struct RowsToWrite {
    // Owns the rows, so it must outlive whatever reads them by reference.
    std::unique_ptr<protocol::RowSource> source;
    std::int64_t count;
};

// The summary of the plan's command, none for the ladder, or the status once the rows' refusal is
// reported: checked once, before anything is drawn or written, as the figure and the run sheet
// are refused as the table's rows would be.
std::variant<std::optional<protocol::SignalSummary>, ExitStatus>
checkedSummary(const CliRequest &request, std::ostream &err, Language language)
{
    if (const auto *inputs = std::get_if<protocol::ProtocolInputs>(&request.rows)) {
        if (const auto refusal = protocol::protocolRefusal(*inputs, protocol::kMaxPlanRows)) {
            return reportLadderRefusal(*refusal, err, language);
        }
        return std::nullopt;
    }
    protocol::SignalSummary summary = protocol::summarizeSignal(
        std::get<protocol::LoadingPlan>(request.rows), request.timeMode, request.signal);
    if (summary.refused()) {
        return reportPlanRefusal(summary, err, language);
    }
    return summary;
}

// The rows of the request, whose plan, if any, has `summary`. A plan's stages, which may number
// a million, are moved into its rows rather than copied.
RowsToWrite rowsOf(CliRequest &request, const std::optional<protocol::SignalSummary> &summary)
{
    if (const auto *inputs = std::get_if<protocol::ProtocolInputs>(&request.rows)) {
        // One row for each time.
        return {std::make_unique<protocol::LadderRows>(*inputs, protocol::kMaxPlanRows),
                static_cast<std::int64_t>(protocol::countsFor(*inputs).timeRows)};
    }
    return {protocol::signalRows(std::move(std::get<protocol::LoadingPlan>(request.rows)),
                                 request.timeMode, request.signal, *summary),
            summary->rows};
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
    const auto checked = checkedSummary(request, err, language);
    if (const auto *status = std::get_if<ExitStatus>(&checked)) {
        return *status;
    }
    const auto &summary = std::get<std::optional<protocol::SignalSummary>>(checked);
    if (request.figure) {
        const ExitStatus figure = writeFigure(request, err, language);
        if (figure != ExitStatus::Written) {
            return figure;
        }
    }
    if (!request.runSheetPath.empty()) {
        const ExitStatus sheet = writeRunSheet(request, *summary, err, language);
        if (sheet != ExitStatus::Written) {
            return sheet;
        }
    }
    // Without --output a figure or a run sheet is all there is, unless the summary is asked for.
    const bool drawn = request.figure || !request.runSheetPath.empty();
    if (drawn && request.outputPath.empty() && !request.summary) {
        return ExitStatus::Written;
    }
    // A summary is always of a plan: the single ladder is kept for a table alone.
    if (request.summary) {
        return writeSummary(*summary, std::get<protocol::LoadingPlan>(request.rows).unit, out,
                            language);
    }
    const RowsToWrite toWrite = rowsOf(request, summary);
    ProgressLine rows(*toWrite.source, toWrite.count, err, onATerminal, language);
    if (!request.table) {
        return writeOpenSeesFiles(rows, request.outputPath, out, err, language);
    }
    return request.outputPath.empty()
               ? writeToStandardOutput(rows, *request.table, err, language)
               : writeToFile(rows, *request.table, request.outputPath, err, language);
}
