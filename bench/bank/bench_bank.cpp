// Loading a large generated bank against the cheapest ways of merely reading
// the same file line by line. The load benchmarks report their time as a
// multiple of each baseline (counters x_getline and x_blocks), both measured
// in processor time. The same is measured for a UTF-8 bank of the same size
// (the benchmarks ending in Utf8), whose ratios should match.
//
//   bench_bank            100 MB banks
//   bench_bank --smoke    1 MB banks, for a quick run under ctest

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

// One bank and the baselines measured on it.
struct BankCase
{
    std::unique_ptr<GeneratedBank> bank;
    double getlineSeconds = 0;
    double blockSeconds = 0;
};

BankCase Windows1252;
BankCase Utf8;

void Report(benchmark::State &state, const BankCase &c)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.bank->Bytes()));
    state.counters["lines"] = static_cast<double>(c.bank->Lines());
}

void Ratios(benchmark::State &state, const BankCase &c, double totalSeconds)
{
    const double perRun = totalSeconds / static_cast<double>(state.iterations());
    if (c.getlineSeconds > 0)
        state.counters["x_getline"] = perRun / c.getlineSeconds;
    if (c.blockSeconds > 0)
        state.counters["x_blocks"] = perRun / c.blockSeconds;
}

void CountLinesGetline(benchmark::State &state, BankCase *c)
{
    double total = 0;
    for (auto _ : state) {
        std::size_t lines = 0;
        const double seconds = Timed([&] {
            std::ifstream file(c->bank->Path(), std::ios::binary);
            for (std::string line; std::getline(file, line);)
                ++lines;
        });
        benchmark::DoNotOptimize(lines);
        total += seconds;
    }
    c->getlineSeconds = total / static_cast<double>(state.iterations());
    Report(state, *c);
}

void CountLinesBlocks(benchmark::State &state, BankCase *c)
{
    constexpr std::size_t BlockSize = 1 << 18;
    const auto block = std::make_unique_for_overwrite<char[]>(BlockSize);
    double total = 0;
    for (auto _ : state) {
        std::size_t lines = 0;
        const double seconds = Timed([&] {
            const int fd = ::open(c->bank->Path().c_str(), O_RDONLY | O_CLOEXEC);
            for (ssize_t got; (got = ::read(fd, block.get(), BlockSize)) > 0;)
                lines += static_cast<std::size_t>(std::count(block.get(), block.get() + got, '\n'));
            ::close(fd);
        });
        benchmark::DoNotOptimize(lines);
        total += seconds;
    }
    c->blockSeconds = total / static_cast<double>(state.iterations());
    Report(state, *c);
}

// The parser alone: every record is built and handed over, then dropped, so
// the difference to LoadBank is the cost of keeping the records in memory.
void ParseBankOnly(benchmark::State &state, BankCase *c)
{
    double total = 0;
    for (auto _ : state) {
        std::size_t records = 0;
        total += Timed([&] {
            ReadBankFile(c->bank->Path(), [&records](TQuestionObject &&record, const BankRecordInfo &) {
                benchmark::DoNotOptimize(record);
                ++records;
            });
        });
        if (records != c->bank->Lines())
            state.SkipWithError("the bank did not parse completely");
    }
    Ratios(state, *c, total);
    Report(state, *c);
}

void LoadBank(benchmark::State &state, BankCase *c)
{
    double total = 0;
    for (auto _ : state) {
        TQuestionList list;
        const double seconds = Timed([&] { LoadQuestions(c->bank->Path(), list); });
        if (list.size() != c->bank->Lines())
            state.SkipWithError("the bank did not load completely");
        total += seconds;
        // Freeing the records is not part of loading.
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    Ratios(state, *c, total);
    Report(state, *c);
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<bool> smokeRun = InitialiseBenchmarks(argc, argv);
    if (!smokeRun)
        return 1;
    const bool smoke = *smokeRun;

    const std::size_t bytes = smoke ? 1'000'000 : 100'000'000;
    Windows1252.bank = std::make_unique<GeneratedBank>(bytes, BankShape{});
    Utf8.bank = std::make_unique<GeneratedBank>(bytes, BankShape{.utf8 = true});
    using Benchmark = void (*)(benchmark::State &, BankCase *);
    // The baselines of each bank run first so that its load can be compared
    // with them.
    const struct
    {
        const char *name;
        Benchmark function;
        BankCase *bank;
    } runs[] = {
        {"CountLinesGetline", CountLinesGetline, &Windows1252},
        {"CountLinesBlocks", CountLinesBlocks, &Windows1252},
        {"ParseBankOnly", ParseBankOnly, &Windows1252},
        {"LoadBank", LoadBank, &Windows1252},
        {"CountLinesBlocksUtf8", CountLinesBlocks, &Utf8},
        {"ParseBankOnlyUtf8", ParseBankOnly, &Utf8},
        {"LoadBankUtf8", LoadBank, &Utf8},
    };
    for (const auto &run : runs) {
        auto *registered = benchmark::RegisterBenchmark(run.name, run.function, run.bank)->Unit(benchmark::kMillisecond);
        if (!smoke)
            registered->MinTime(2.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Windows1252.bank.reset();
    Utf8.bank.reset();
    return 0;
}
