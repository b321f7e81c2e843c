#include "cli/run_command.h"

#include "cli/cli_messages.h"
#include "cli/command_line.h"
#include "cli/opensees_files.h"
#include "cli/standard_output.h"
#include "cli/table_stream.h"
#include "protocol/atomic_file.h"
#include "protocol/ladder_rows.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace {

constexpr const char *kLadderAdvice = "请增大步长，或减小循环次数、结束幅值后再生成！";

ExitStatus ladderRefusal(protocol::ProtocolRefusal refusal, std::ostream &err)
{
    switch (refusal) {
    case protocol::ProtocolRefusal::TooManyRows:
        break;
    case protocol::ProtocolRefusal::NotFinite:
        return reportNoProtocol(err, "按这些数据生成的加载制度数值过大，无法计算。", kLadderAdvice);
    }
    return reportNoProtocol(err, tooManyRowsReason(), kLadderAdvice);
}

ExitStatus planRefusal(const protocol::PlanSummary &summary, std::ostream &err)
{
    const std::string reason = protocol::planRefusalMessage(summary, kMaxCommandLineRows) + "。";
    switch (*summary.refusal) {
    case protocol::PlanRefusal::TimeNotFinite:
        return reportNoProtocol(err, reason, "请增大速率或减小周期后再生成！");
    case protocol::PlanRefusal::TooManyRows:
        return reportNoProtocol(err, reason, kPlanTooLongAdvice);
    default:
        return reportNoProtocol(err, reason, "请改正后再生成！");
    }
}

// The rows of the request, or the status once their refusal is reported. A plan's stages, which
// may number a million, are moved into its rows rather than copied.
std::variant<std::unique_ptr<protocol::RowSource>, ExitStatus> rowsOf(CliRequest &request,
                                                                      std::ostream &err)
{
    if (const auto *inputs = std::get_if<protocol::ProtocolInputs>(&request.rows)) {
        if (const auto refusal = protocol::protocolRefusal(*inputs, kMaxCommandLineRows)) {
            return ladderRefusal(*refusal, err);
        }
        return std::make_unique<protocol::LadderRows>(*inputs, kMaxCommandLineRows);
    }
    auto &plan = std::get<protocol::LoadingPlan>(request.rows);
    if (const auto summary = protocol::summarizePlan(plan, request.timeMode); summary.refusal) {
        return planRefusal(summary, err);
    }
    return std::make_unique<protocol::PlanRows>(std::move(plan), request.timeMode);
}

ExitStatus writeToStandardOutput(protocol::RowSource &rows, const protocol::TableOptions &table,
                                 std::ostream &err)
{
    StandardOutput output;
    if (streamTable(rows, table,
                    [&output](std::string_view bytes) { return output.write(bytes); })) {
        return ExitStatus::Written;
    }
    // A reader that closes the pipe early (head) has taken what it wanted.
    if (output.error() == EPIPE) {
        return ExitStatus::Written;
    }
    err << kProgram << ": 无法写到标准输出：" << std::strerror(output.error()) << "\n";
    return ExitStatus::NotWritten;
}

ExitStatus writeToFile(protocol::RowSource &rows, const protocol::TableOptions &table,
                       const std::string &path, std::ostream &err)
{
    protocol::AtomicFile file(path);
    const bool written =
        file.open() &&
        streamTable(rows, table, [&file](std::string_view bytes) { return file.write(bytes); }) &&
        file.commit();
    if (written) {
        return ExitStatus::Written;
    }
    err << kProgram << ": 无法写入文件 " << path << "：" << file.failure() << "\n";
    return ExitStatus::NotWritten;
}

ExitStatus writeOpenSeesFiles(protocol::RowSource &rows, const std::string &name, std::ostream &out,
                              std::ostream &err)
{
    OpenSeesFiles files(name);
    if (!files.write(rows)) {
        err << kProgram << ": 无法写入文件 " << files.failedPath() << "：" << files.failure()
            << "\n";
        return ExitStatus::NotWritten;
    }
    out << files.tclCommand() << "\n" << std::flush;
    return ExitStatus::Written;
}

} // namespace

ExitStatus runCommand(int argc, const char *const argv[], std::ostream &out, std::ostream &err)
{
    // A closed pipe then fails the write with EPIPE instead of ending the process by a signal.
    std::signal(SIGPIPE, SIG_IGN);

    auto read = readCommandLine(argc, argv, out, err);
    if (const auto *status = std::get_if<ExitStatus>(&read)) {
        return *status;
    }
    auto &request = std::get<CliRequest>(read);
    const auto made = rowsOf(request, err);
    if (const auto *status = std::get_if<ExitStatus>(&made)) {
        return *status;
    }
    protocol::RowSource &rows = *std::get<std::unique_ptr<protocol::RowSource>>(made);
    if (!request.table) {
        return writeOpenSeesFiles(rows, request.outputPath, out, err);
    }
    return request.outputPath.empty() ? writeToStandardOutput(rows, *request.table, err)
                                      : writeToFile(rows, *request.table, request.outputPath, err);
}
