// Loading generated banks far larger than any real one: 10 MB (about
// 100,000 questions) and 100 MB, in Windows-1252 and in UTF-8 with and
// without the mark. The time of a
// load is the benchmark's; the counter peak_x_file is the most resident
// memory one load adds, as a multiple of the file's size.
//
//   bench_bank            10 MB and 100 MB banks
//   bench_bank --smoke    1 MB banks, for a quick run under ctest

#include <benchmark/benchmark.h>

#include "bench/peakgrowth.h"
#include "bench/smoke.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank.h"
#include "generated_bank.h"

namespace {

// About 100 bytes a line: 100,000 questions in 10 MB.
constexpr BankShape Questions{4, 7};

struct BankCase
{
    std::string name;
    std::unique_ptr<GeneratedBank> bank;
    double peakBytes = 0;
};

// The most resident memory one load adds, in bytes.
double LoadPeakBytes(const std::string &path)
{
    return 1024.0 * PeakGrowthKiB([&path] {
               TQuestionList list;
               LoadQuestions(path, list);
           });
}

void LoadBank(benchmark::State &state, const BankCase *c)
{
    for (auto _ : state) {
        TQuestionList list;
        LoadQuestions(c->bank->Path(), list);
        if (list.size() != c->bank->Lines())
            state.SkipWithError("the bank did not load completely");
        // Freeing the records is not part of loading.
        state.PauseTiming();
        list = {};
        state.ResumeTiming();
    }
    constexpr double MiB = 1024.0 * 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c->bank->Bytes()));
    state.counters["lines"] = static_cast<double>(c->bank->Lines());
    state.counters["file_MiB"] = static_cast<double>(c->bank->Bytes()) / MiB;
    state.counters["peak_MiB"] = c->peakBytes / MiB;
    state.counters["peak_x_file"] = c->peakBytes / static_cast<double>(c->bank->Bytes());
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<bool> smokeRun = InitialiseBenchmarks(argc, argv);
    if (!smokeRun)
        return 1;
    const bool smoke = *smokeRun;

    std::vector<BankCase> cases;
    enum class Kind
    {
        Windows1252,
        Utf8,
        Utf8Unmarked,
    };
    const auto add = [&cases](std::string name, std::size_t bytes, Kind kind) {
        BankShape shape = Questions;
        shape.utf8 = kind != Kind::Windows1252;
        shape.unmarked = kind == Kind::Utf8Unmarked;
        cases.push_back({std::move(name), std::make_unique<GeneratedBank>(bytes, shape)});
    };
    if (smoke) {
        add("LoadBank/1MB", 1'000'000, Kind::Windows1252);
        add("LoadBankUtf8/1MB", 1'000'000, Kind::Utf8);
        add("LoadBankUtf8Unmarked/1MB", 1'000'000, Kind::Utf8Unmarked);
    } else {
        add("LoadBank/10MB", 10'000'000, Kind::Windows1252);
        add("LoadBankUtf8/10MB", 10'000'000, Kind::Utf8);
        add("LoadBankUtf8Unmarked/10MB", 10'000'000, Kind::Utf8Unmarked);
        add("LoadBank/100MB", 100'000'000, Kind::Windows1252);
        add("LoadBankUtf8/100MB", 100'000'000, Kind::Utf8);
        add("LoadBankUtf8Unmarked/100MB", 100'000'000, Kind::Utf8Unmarked);
    }
    // Before any load in this process.
    for (BankCase &c : cases)
        c.peakBytes = LoadPeakBytes(c.bank->Path());
    for (const BankCase &c : cases) {
        auto *registered = benchmark::RegisterBenchmark(c.name.c_str(), LoadBank, &c)->Unit(benchmark::kMillisecond);
        if (!smoke)
            registered->MinTime(2.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
