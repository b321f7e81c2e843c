#include "bench_sizes.h"
#include "protocol/ladder_rows.h"
#include "protocol/loading_protocol.h"
#include "protocol/number_writing.h"
#include "protocol/series_rows.h"
#include "protocol/table_writer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace {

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

// Runs tessarin-cli to its end; true when it wrote what it was asked to. Its peak resident memory
// goes to peakKib.
bool runCli(std::vector<std::string> arguments, long &peakKib)
{
    std::string program = TESSARIN_CLI;
    std::vector<char *> argv{program.data()};
    for (std::string &argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The OpenSees files print their Tcl line.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) {
        return false;
    }
    int status = 0;
    rusage usage{};
    const bool exited = wait4(child, &status, 0, &usage) == child && WIFEXITED(status);
    peakKib = std::max(peakKib, usage.ru_maxrss);
    return exited && WEXITSTATUS(status) == 0;
}

bool runCli(std::vector<std::string> arguments)
{
    long peakKib = 0;
    return runCli(std::move(arguments), peakKib);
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

namespace {

std::filesystem::path benchFile(const std::string &name)
{
    return std::filesystem::temp_directory_path() / name;
}

// A plan file of 1000 stages of 0.37 k, each `cycles` cycles with returns to zero: 4000 cycles
// + 1 rows.
std::string writePlanFile(long cycles)
{
    const std::filesystem::path path =
        benchFile("tessarin_bench_plan_" + std::to_string(cycles) + ".csv");
    std::ofstream file(path, std::ios::binary);
    file << "幅值,循环次数\r\n";
    for (int level = 1; level <= 1000; ++level) {
        file << protocol::writeTwoDecimals(0.37 * level) << ',' << cycles << "\r\n";
    }
    return path.string();
}

const char *const kTimeModes[] = {"index", "rate:0.37", "period:1.3"};

// The whole process writing a plan from a file to a file. Args: cycles per stage (250 gives
// 1,000,001 rows, 2500 gives 10,000,001), the time mode (0 index, 1 rate, 2 period).
void cliPlanFileToFile(benchmark::State &state)
{
    const std::string output = benchFile("tessarin_bench_plan_out.csv").string();
    const std::vector<std::string> arguments{"--plan",   writePlanFile(state.range(0)),
                                             "--time",   kTimeModes[state.range(1)],
                                             "--output", output};
    long peakKib = 0;
    for (auto _ : state) {
        if (!runCli(arguments, peakKib)) {
            state.SkipWithError("tessarin-cli did not write the file");
            break;
        }
    }
    state.counters["rows"] = double(1 + 4 * 1000 * state.range(0));
    state.counters["peak_KiB"] = double(peakKib);
    std::filesystem::remove(output);
    std::filesystem::remove(arguments[1]);
}
BENCHMARK(cliPlanFileToFile)
    ->ArgNames({"cycles", "time"})
    ->Args({250, 0})
    ->Args({250, 1})
    ->Args({250, 2})
    ->Args({2500, 0})
    ->Args({2500, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The whole process writing the run sheet of a plan file of 200 stages, 3 cycles each, at a rate.
void cliRunSheet(benchmark::State &state)
{
    const std::filesystem::path plan = benchFile("tessarin_bench_sheet_plan.csv");
    {
        std::ofstream file(plan, std::ios::binary);
        file << "幅值 (mm),循环次数\r\n";
        for (int level = 1; level <= 200; ++level) {
            file << protocol::writeTwoDecimals(0.5 * level) << ",3\r\n";
        }
    }
    const std::string sheet = benchFile("tessarin_bench_sheet.pdf").string();
    const std::vector<std::string> arguments{"--plan",   plan.string(), "--time",
                                             "rate:0.8", "--run-sheet", sheet};
    for (auto _ : state) {
        if (!runCli(arguments)) {
            state.SkipWithError("tessarin-cli did not write the run sheet");
            break;
        }
    }
    std::filesystem::remove(sheet);
    std::filesystem::remove(plan);
}
BENCHMARK(cliRunSheet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The whole process writing a preset of 83,333 levels, 3 cycles each: 999,997 rows, as a CSV file
// (Arg 0) or as the two OpenSees files (Arg 1), in seconds at a constant rate.
void cliPresetToFile(benchmark::State &state)
{
    const bool openSees = state.range(0) == 1;
    const std::string output = benchFile("tessarin_bench_preset").string();
    const std::vector<std::string> arguments{
        "--preset", "jgj101", "--reference", "0.37",     "--last-multiple",
        "83333",    "--time", "rate:0.37",   "--format", openSees ? "opensees" : "csv",
        "--output", output};
    long peakKib = 0;
    for (auto _ : state) {
        if (!runCli(arguments, peakKib)) {
            state.SkipWithError("tessarin-cli did not write the files");
            break;
        }
    }
    state.counters["rows"] = 999'997;
    state.counters["peak_KiB"] = double(peakKib);
    for (const char *suffix : {"", ".time.txt", ".path.txt"}) {
        std::filesystem::remove(output + suffix);
    }
}
BENCHMARK(cliPresetToFile)
    ->ArgName("opensees")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

} // namespace

namespace {

// A plan file of 1000 stages of 0.37 k with a negative peak of 0.8 of it, a 0.5 s hold at each
// peak and a rate of its own, each `cycles` cycles with returns to zero: six rows a cycle.
std::string writeOptionsPlanFile(long cycles)
{
    const std::filesystem::path path =
        benchFile("tessarin_bench_options_plan_" + std::to_string(cycles) + ".csv");
    std::ofstream file(path, std::ios::binary);
    file << "幅值 (mm),循环次数,负向幅值,峰值停留,速率\r\n";
    for (int level = 1; level <= 1000; ++level) {
        file << protocol::writeDecimals(0.37 * level, 2) << ',' << cycles << ','
             << protocol::writeDecimals(0.296 * level, 3) << ",0.5,"
             << protocol::writeDecimals(0.5 + 0.01 * level, 2) << "\r\n";
    }
    return path.string();
}

// The whole process writing such a plan in rate mode to a file. Arg: cycles per stage (167 gives
// 1,002,001 rows, 1667 gives 10,002,001).
void cliOptionsPlanToFile(benchmark::State &state)
{
    const std::string output = benchFile("tessarin_bench_options_out.csv").string();
    const std::vector<std::string> arguments{
        "--plan", writeOptionsPlanFile(state.range(0)), "--time", "rate:1", "--output", output};
    long peakKib = 0;
    for (auto _ : state) {
        if (!runCli(arguments, peakKib)) {
            state.SkipWithError("tessarin-cli did not write the file");
            break;
        }
    }
    state.counters["rows"] = double(1 + 6 * 1000 * state.range(0));
    state.counters["peak_KiB"] = double(peakKib);
    std::filesystem::remove(output);
    std::filesystem::remove(arguments[1]);
}
BENCHMARK(cliOptionsPlanToFile)
    ->ArgName("cycles")
    ->Arg(167)
    ->Arg(1667)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

} // namespace
