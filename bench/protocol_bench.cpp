/*
 * Times the making of one ladder's time and amplitude series at each shared size, with the inputs
 * worked out before the timed loop.
 */
#include "bench_sizes.h"
#include "protocol/loading_protocol.h"

#include <benchmark/benchmark.h>

namespace {

void generateAndWrite(benchmark::State &state)
{
    const protocol::ProtocolInputs inputs = inputsForRows(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(protocol::generateProtocol(inputs));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(generateAndWrite)->TESSARIN_BENCH_SIZES->Unit(benchmark::kMillisecond);

} // namespace
