// The whole program started on a large generated bank: its peak resident
// memory as a multiple of the bank file's size (counter x_file), and the
// time from starting it to its first painted window. Each run is a fresh
// process on the offscreen platform that ends after the first paint.
//
//   bench_bank_program            100 MB bank
//   bench_bank_program --smoke    1 MB bank, for a quick run under ctest

#include <benchmark/benchmark.h>

#include "bench/smoke.h"

#include "bench/probe_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "generated_bank.h"

namespace {

// Questions of two to seven words: about 85 bytes a line, so 100 MB hold
// some 1.2 million records.
constexpr BankShape ShortQuestions{2, 5};

std::unique_ptr<GeneratedBank> Bank;

void ProgramOnLargeBank(benchmark::State &state)
{
    std::vector<double> seconds, cpuSeconds, peaks;
    try {
        for (auto _ : state) {
            // The bank is written a line at a time and never read here, so
            // this process stays small beside the child's peak.
            const ProbeRun run = RunProbe({PROGRAM_PROBE, Bank->Root()});
            state.SetIterationTime(run.paintWallSeconds);
            seconds.push_back(run.paintWallSeconds);
            cpuSeconds.push_back(run.cpuSeconds);
            peaks.push_back(run.peakMiB * 1024.0 * 1024.0);
        }
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
        return;
    }
    constexpr double MiB = 1024.0 * 1024.0;
    const double peak = Median(peaks);
    state.counters["lines"] = static_cast<double>(Bank->Lines());
    state.counters["file_MiB"] = static_cast<double>(Bank->Bytes()) / MiB;
    state.counters["peak_MiB"] = peak / MiB;
    state.counters["x_file"] = peak / static_cast<double>(Bank->Bytes());
    state.counters["first_paint_ms"] = 1000 * Median(seconds);
    state.counters["cpu_ms"] = 1000 * Median(cpuSeconds);
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<bool> smokeRun = InitialiseBenchmarks(argc, argv);
    if (!smokeRun)
        return 1;
    const bool smoke = *smokeRun;

    Bank = std::make_unique<GeneratedBank>(smoke ? 1'000'000 : 100'000'000, ShortQuestions);
    benchmark::RegisterBenchmark("ProgramOnLargeBank", ProgramOnLargeBank)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(smoke ? 1 : 5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bank.reset();
    return 0;
}
