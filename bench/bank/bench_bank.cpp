// Loading a large generated bank against the cheapest ways of merely reading
// the same file line by line. The load benchmark reports its time as a
// multiple of each baseline (counters x_getline and x_blocks), both measured
// in processor time.
//
//   bench_bank            100 MB bank
//   bench_bank --smoke    1 MB bank, for a quick run under ctest

#include <benchmark/benchmark.h>

#include "bench/smoke.h"
#include "bench/timing.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bank/bank.h"
#include "generated_bank.h"

namespace {

std::unique_ptr<GeneratedBank> Bank;
double GetlineSeconds = 0;
double BlockSeconds = 0;

void Report(benchmark::State &state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bank->Bytes()));
    state.counters["lines"] = static_cast<double>(Bank->Lines());
}

void Ratios(benchmark::State &state, double totalSeconds)
{
    const double perRun = totalSeconds / static_cast<double>(state.iterations());
    if (GetlineSeconds > 0)
        state.counters["x_getline"] = perRun / GetlineSeconds;
    if (BlockSeconds > 0)
        state.counters["x_blocks"] = perRun / BlockSeconds;
}

void CountLinesGetline(benchmark::State &state)
{
    double total = 0;
    for (auto _ : state) {
        std::size_t lines = 0;
        const double seconds = Timed([&] {
            std::ifstream file(Bank->Path(), std::ios::binary);
            for (std::string line; std::getline(file, line);)
                ++lines;
        });
        benchmark::DoNotOptimize(lines);
        total += seconds;
    }
    GetlineSeconds = total / static_cast<double>(state.iterations());
    Report(state);
}

void CountLinesBlocks(benchmark::State &state)
{
    constexpr std::size_t BlockSize = 1 << 18;
    const auto block = std::make_unique_for_overwrite<char[]>(BlockSize);
    double total = 0;
    for (auto _ : state) {
        std::size_t lines = 0;
        const double seconds = Timed([&] {
            const int fd = ::open(Bank->Path().c_str(), O_RDONLY | O_CLOEXEC);
            for (ssize_t got; (got = ::read(fd, block.get(), BlockSize)) > 0;)
                lines += static_cast<std::size_t>(std::count(block.get(), block.get() + got, '\n'));
            ::close(fd);
        });
        benchmark::DoNotOptimize(lines);
        total += seconds;
    }
    BlockSeconds = total / static_cast<double>(state.iterations());
    Report(state);
}

// The parser alone: every record is built and handed over, then dropped, so
// the difference to LoadBank is the cost of keeping the records in memory.
void ParseBankOnly(benchmark::State &state)
{
    double total = 0;
    for (auto _ : state) {
        std::size_t records = 0;
        total += Timed([&] {
            ReadBankFile(Bank->Path(), [&records](TQuestionObject &&record, const BankRecordInfo &) {
                benchmark::DoNotOptimize(record);
                ++records;
            });
        });
        if (records != Bank->Lines())
            state.SkipWithError("the bank did not parse completely");
    }
    Ratios(state, total);
    Report(state);
}

void LoadBank(benchmark::State &state)
{
    double total = 0;
    for (auto _ : state) {
        TQuestionList list;
        const double seconds = Timed([&] { LoadQuestions(Bank->Path(), list); });
        if (list.size() != Bank->Lines())
            state.SkipWithError("the bank did not load completely");
        total += seconds;
        // Freeing the records is not part of loading.
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    Ratios(state, total);
    Report(state);
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<bool> smokeRun = InitialiseBenchmarks(argc, argv);
    if (!smokeRun)
        return 1;
    const bool smoke = *smokeRun;

    Bank = std::make_unique<GeneratedBank>(smoke ? 1'000'000 : 100'000'000, BankShape{});
    // The baselines run first so that the load can be compared with them.
    for (const auto &[name, function] : {std::pair{"CountLinesGetline", &CountLinesGetline},
                                         std::pair{"CountLinesBlocks", &CountLinesBlocks},
                                         std::pair{"ParseBankOnly", &ParseBankOnly},
                                         std::pair{"LoadBank", &LoadBank}}) {
        auto *registered = benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
        if (!smoke)
            registered->MinTime(2.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bank.reset();
    return 0;
}
