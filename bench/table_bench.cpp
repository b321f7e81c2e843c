#include "bench_sizes.h"
#include "ladder_rows.h"
#include "loading_protocol.h"
#include "series_rows.h"
#include "table_writer.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

constexpr long kWindowRows = 32767;

protocol::TableFormat formatOf(const benchmark::State &state)
{
    return static_cast<protocol::TableFormat>(state.range(0));
}

// What the window's export does: the generated lists written as a file of the format.
void writeGeneratedTable(benchmark::State &state)
{
    const auto generated = protocol::generateProtocol(inputsForRows(kWindowRows));
    const protocol::TableOptions options = protocol::defaultTableOptions(formatOf(state));
    for (auto _ : state) {
        protocol::SeriesRows rows(generated.times, generated.amplitudes);
        benchmark::DoNotOptimize(protocol::writeTable(rows, options));
    }
}
BENCHMARK(writeGeneratedTable)
    ->ArgName("format")
    ->Arg(int(protocol::TableFormat::Csv))
    ->Arg(int(protocol::TableFormat::CsvCommaDecimal))
    ->Arg(int(protocol::TableFormat::Tsv))
    ->Unit(benchmark::kMillisecond);

// What tessarin-cli does in memory: rows made one at a time, written as they come.
void writeStreamedTable(benchmark::State &state)
{
    const protocol::TableOptions options = protocol::defaultTableOptions(formatOf(state));
    for (auto _ : state) {
        protocol::LadderRows rows(inputsForRows(kWindowRows));
        benchmark::DoNotOptimize(protocol::writeTable(rows, options));
    }
}
BENCHMARK(writeStreamedTable)
    ->ArgName("format")
    ->Arg(int(protocol::TableFormat::Csv))
    ->Arg(int(protocol::TableFormat::CsvCommaDecimal))
    ->Arg(int(protocol::TableFormat::Tsv))
    ->Unit(benchmark::kMillisecond);

bool runCli(std::vector<std::string> arguments)
{
    std::string program = TESSARIN_CLI;
    std::vector<char *> argv{program.data()};
    for (std::string &argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The whole process, start to exit, writing a file: the defaults' 81 rows or 32,767 rows.
void cliToFile(benchmark::State &state)
{
    const std::string file =
        (std::filesystem::temp_directory_path() / "tessarin_cli_bench.csv").string();
    std::vector<std::string> arguments{"--output", file};
    if (state.range(0) == kWindowRows) {
        arguments.insert(arguments.end(),
                         {"--cycles", "16383", "--step", "1", "--final", "1", "--zero", "否"});
    }
    for (auto _ : state) {
        if (!runCli(arguments)) {
            state.SkipWithError("tessarin-cli did not write the file");
            break;
        }
    }
    std::filesystem::remove(file);
}
BENCHMARK(cliToFile)
    ->ArgName("rows")
    ->Arg(81)
    ->Arg(kWindowRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(100);

} // namespace
