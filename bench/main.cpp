// The benchmarks report; they never fail a build.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
