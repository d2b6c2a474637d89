// Runs the benchmarks, and shows every time also as a multiple of M, one memcpy of a 1280 x 720 16-bit frame in the
// same run. Times differ from machine to machine; those ratios hardly do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "yardstick.h"

double FrameCopySeconds() {
    static const double seconds = [] {
        // 1,843,200 bytes, at two bytes for a pixel.
        constexpr size_t kFrameBytes = 1280 * 720 * 2;
        // Both buffers are written before the clock starts, so no sample pays for the first touch
        // of their pages.
        const std::vector<char> from(kFrameBytes, 1);
        std::vector<char> to(kFrameBytes);
        std::vector<double> samples(2001);
        for (double& sample : samples) {
            const auto start = std::chrono::steady_clock::now();
            std::memcpy(to.data(), from.data(), kFrameBytes);
            // Nothing reads the copy, so without this the compiler could drop the memcpy.
            benchmark::DoNotOptimize(to.data());
            sample = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::ranges::sort(samples);
        // The median: of 2001 sorted samples, number 1000 has as many below it as above.
        return samples[samples.size() / 2];
    }();
    return seconds;
}

namespace {

class RatioTable final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override {
        // The first call measures M, so it happens here, before any benchmark runs, and not in the
        // middle of one. Returning false would stop the run.
        std::printf("M = %.4f ms\n\n%-44s %12s %12s\n", FrameCopySeconds() * 1e3, "work", "ms", "M");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The accumulated time is in seconds over all iterations: 0.05 s in 10 iterations
            // gives 5 ms. A run that ended in an error can have zero iterations, hence the lower
            // bound of 1.
            const double seconds =
                run.real_accumulated_time / static_cast<double>(std::max<int64_t>(run.iterations, 1));
            // Joins the name and its arguments, as in "Crowd/300".
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
            std::printf("%-44s %12.4f %12.3f", name.c_str(), seconds * 1e3, seconds / FrameCopySeconds());
            for (const auto& [counter, value] : run.counters) std::printf("  %s=%.4g", counter.c_str(), value.value);
            std::printf("  %s%s\n", run.report_label.c_str(), run.error_message.c_str());
        }
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows; whatever is left stops the program before
    // anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    RatioTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
}
