#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// Whether this is a quick pass: every benchmark runs briefly, to show that it still works rather than to measure.
bool quick();
void set_quick(bool on);
/// How many benchmarks have failed so far.
int failures();

/// Runs a benchmark as if it were the only one. What the game reports or throws fails this one alone, and the next
/// starts from an empty world.
void run_alone(void (*body)(benchmark::State&), benchmark::State& state);
template <void (*Body)(benchmark::State&)> void alone(benchmark::State& state) {
    run_alone(Body, state);
}

} // namespace bench

/// Registers a benchmark that runs alone. Its options follow, as after `BENCHMARK`.
#define BENCHMARK_ALONE(function)                                                                                      \
    [[maybe_unused]] static ::benchmark::internal::Benchmark* const function##_alone =                                 \
        ::benchmark::RegisterBenchmark(#function, &::bench::alone<function>)
