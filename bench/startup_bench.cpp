#include "bench_sizes.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

// Runs a probe to its first paint; returns its peak resident size in KiB, or -1.
long runProbe(std::string path, const std::string &rows)
{
    std::vector<char *> args{path.data()};
    std::string rowsArg = rows;
    if (!rows.empty()) {
        args.push_back(rowsArg.data());
    }
    args.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, args.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

void runToFirstPaint(benchmark::State &state, const std::string &probe, const std::string &rows)
{
    long peakKib = 0;
    for (auto _ : state) {
        peakKib = runProbe(probe, rows);
        if (peakKib < 0) {
            state.SkipWithError("the probe did not run to its first paint");
            break;
        }
    }
    state.counters["peak_MiB"] = double(peakKib) / 1024;
}

void startupToFirstPaint(benchmark::State &state)
{
    runToFirstPaint(state, STARTUP_PROBE,
                    state.range(0) == 0 ? "" : std::to_string(state.range(0)));
}
BENCHMARK(startupToFirstPaint)
    ->Arg(0)
    ->Arg(kWindowRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

// What any Qt program pays to show a window: the floor the window's start-up is compared with.
void bareWindowToFirstPaint(benchmark::State &state)
{
    runToFirstPaint(state, BARE_WINDOW_PROBE, "");
}
BENCHMARK(bareWindowToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The same floor with its label in the window's face and words, which the window cannot do
// without: finding the face, and loading and drawing its Chinese glyphs.
void songLabelToFirstPaint(benchmark::State &state)
{
    runToFirstPaint(state, SONG_LABEL_PROBE, "");
}
BENCHMARK(songLabelToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
