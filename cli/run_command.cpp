#include "run_command.h"

#include "atomic_file.h"
#include "command_line.h"
#include "ladder_rows.h"
#include "standard_output.h"
#include "table_stream.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace {

constexpr const char *kProgram = "tessarin-cli";
constexpr const char *kRefusalAdvice = "请增大步长，或减小循环次数、结束幅值后再生成！";

std::string refusalReason(protocol::ProtocolRefusal refusal)
{
    switch (refusal) {
    case protocol::ProtocolRefusal::TooManyRows:
        return "按这些数据生成的加载制度将超过" + std::to_string(kMaxCommandLineRows) +
               "行的上限。";
    case protocol::ProtocolRefusal::NotFinite:
        return "按这些数据生成的加载制度数值过大，无法计算。";
    }
    return {};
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

} // namespace

ExitStatus runCommand(int argc, const char *const argv[], std::ostream &out, std::ostream &err)
{
    // A closed pipe then fails the write with EPIPE instead of ending the process by a signal.
    std::signal(SIGPIPE, SIG_IGN);

    const auto read = readCommandLine(argc, argv, out, err);
    if (const auto *status = std::get_if<ExitStatus>(&read)) {
        return *status;
    }
    const auto &request = std::get<CliRequest>(read);
    if (const auto refusal = protocol::protocolRefusal(request.inputs, kMaxCommandLineRows)) {
        err << kProgram << ": 请检查相关数据：" << refusalReason(*refusal) << "\n"
            << kRefusalAdvice << "\n";
        return ExitStatus::NoProtocol;
    }
    protocol::LadderRows rows(request.inputs, kMaxCommandLineRows);
    return request.outputPath.empty() ? writeToStandardOutput(rows, request.table, err)
                                      : writeToFile(rows, request.table, request.outputPath, err);
}
