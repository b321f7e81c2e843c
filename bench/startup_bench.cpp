#include "bench_sizes.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

// Runs a probe to its first paint; returns what it used, or nothing if it failed.
std::optional<rusage> runProbe(std::string path, const std::string &rows)
{
    std::vector<char *> args{path.data()};
    std::string rowsArg = rows;
    if (!rows.empty()) {
        args.push_back(rowsArg.data());
    }
    args.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, args.data(), environ) != 0) {
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return usage;
}

double milliseconds(const timeval &time)
{
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

// Each run's wall time, and its processor time (cpu_ms), which other work on a shared machine
// spreads less; the peak is the last run's.
void runToFirstPaint(benchmark::State &state, const std::string &probe, const std::string &rows)
{
    long peakKib = 0;
    double processorMs = 0;
    for (auto _ : state) {
        const std::optional<rusage> usage = runProbe(probe, rows);
        if (!usage) {
            state.SkipWithError("the probe did not run to its first paint");
            break;
        }
        peakKib = usage->ru_maxrss;
        processorMs += milliseconds(usage->ru_utime) + milliseconds(usage->ru_stime);
    }
    state.counters["peak_MiB"] = double(peakKib) / 1024;
    state.counters["cpu_ms"] = benchmark::Counter(processorMs, benchmark::Counter::kAvgIterations);
}

// Medians over repetitions; run with --benchmark_enable_random_interleaving=true so that the
// probes share the machine's changing load alike.
void configure(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(20)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
}

void startupToFirstPaint(benchmark::State &state)
{
    runToFirstPaint(state, STARTUP_PROBE,
                    state.range(0) == 0 ? "" : std::to_string(state.range(0)));
}
BENCHMARK(startupToFirstPaint)->Arg(0)->Arg(kWindowRows)->Apply(configure);

// What any Qt program pays to show a window: the floor the window's start-up is compared with.
void bareWindowToFirstPaint(benchmark::State &state)
{
    runToFirstPaint(state, BARE_WINDOW_PROBE, "");
}
BENCHMARK(bareWindowToFirstPaint)->Apply(configure);

// The same floor with its label in the window's face and words, which the window cannot do
// without: finding the face, and loading and drawing its Chinese glyphs.
void songLabelToFirstPaint(benchmark::State &state)
{
    runToFirstPaint(state, SONG_LABEL_PROBE, "");
}
BENCHMARK(songLabelToFirstPaint)->Apply(configure);

// And that window at the program window's size, whose pixels it also paints and holds.
void windowSizedToFirstPaint(benchmark::State &state)
{
    runToFirstPaint(state, WINDOW_SIZED_PROBE, "");
}
BENCHMARK(windowSizedToFirstPaint)->Apply(configure);

} // namespace
