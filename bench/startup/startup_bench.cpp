// Start-up to the first painted window on the offscreen platform: the
// program with the sample bank against a bare QWidget program, in wall time
// and in CPU time, with each one's peak memory. Each probe is started as a
// fresh process, prints the monotonic clock and its CPU time when its window
// has been painted, and ends.

#include <benchmark/benchmark.h>

#include "bench/probe_run.h"
#include "bench/smoke.h"

#include <vector>

namespace {

// The two probes run in turn and each ratio is taken pair by pair, so a
// machine that slows down during the run moves both sides of a ratio alike;
// the counters are medians, which one disturbed pair cannot move.
void BM_StartupToFirstWindow(benchmark::State &state)
{
    std::vector<ProbeRun> program;
    std::vector<ProbeRun> bare;
    try {
        for (auto _ : state) {
            program.push_back(RunProbe({VANTOR_PROBE}));
            bare.push_back(RunProbe({BARE_PROBE}));
            state.SetIterationTime(program.back().wallSeconds);
        }
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
        return;
    }
    const auto median = [](const std::vector<ProbeRun> &runs, double ProbeRun::*field) {
        std::vector<double> values;
        for (const ProbeRun &run : runs)
            values.push_back(run.*field);
        return Median(values);
    };
    const auto medianRatio = [&](double ProbeRun::*field) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < program.size(); ++i)
            ratios.push_back(program[i].*field / bare[i].*field);
        return Median(ratios);
    };
    // Whole processes, from start to exit, as a process is timed from
    // outside.
    state.counters["vantor_ms"] = 1000 * median(program, &ProbeRun::wallSeconds);
    state.counters["bare_qwidget_ms"] = 1000 * median(bare, &ProbeRun::wallSeconds);
    state.counters["vantor_cpu_ms"] = 1000 * median(program, &ProbeRun::cpuSeconds);
    state.counters["bare_qwidget_cpu_ms"] = 1000 * median(bare, &ProbeRun::cpuSeconds);
    state.counters["wall_ratio"] = medianRatio(&ProbeRun::wallSeconds);
    state.counters["cpu_ratio"] = medianRatio(&ProbeRun::cpuSeconds);
    // Stricter: up to the first paint only. The bare window draws no text,
    // so its fontconfig set-up falls after its paint (Qt runs it on the way
    // out); the program's falls before.
    state.counters["paint_wall_ratio"] = medianRatio(&ProbeRun::paintWallSeconds);
    state.counters["paint_cpu_ratio"] = medianRatio(&ProbeRun::paintCpuSeconds);
    state.counters["vantor_peak_MiB"] = median(program, &ProbeRun::peakMiB);
    state.counters["bare_qwidget_peak_MiB"] = median(bare, &ProbeRun::peakMiB);
}
} // namespace

int main(int argc, char **argv)
{
    const std::optional<bool> smokeRun = InitialiseBenchmarks(argc, argv);
    if (!smokeRun)
        return 1;
    const bool smoke = *smokeRun;
    // Enough pairs for steady medians on a busy machine; one under ctest.
    auto *startup = benchmark::RegisterBenchmark("BM_StartupToFirstWindow", BM_StartupToFirstWindow);
    startup->UseManualTime()->Unit(benchmark::kMillisecond);
    if (smoke)
        startup->Iterations(1);
    else
        startup->MinTime(2.0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
