// The unit that the benchmarks' targets are set in.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// M: one memcpy of a 1280 x 720 16-bit frame, measured once per run.
double FrameCopySeconds();

// Runs the passes of a benchmark that uses manual time, and times only `work`. Answers the median, so that a busy
// machine does not decide the ratios.
template <class Prepare, class Work>
double MedianSeconds(benchmark::State& state, Prepare prepare, Work work) {
    std::vector<double> passes;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        benchmark::ClobberMemory();
        passes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(passes.back());
    }
    std::ranges::sort(passes);
    return passes[passes.size() / 2];
}
