// The whole program started on a large generated bank: its peak resident
// memory as a multiple of the bank file's size (counter x_file), and the
// time from starting it to its first painted window. Each run is a fresh
// process on the offscreen platform that ends after the first paint.
//
//   bench_bank_program            100 MB bank
//   bench_bank_program --smoke    1 MB bank, for a quick run under ctest

#include <benchmark/benchmark.h>

#include "bench/smoke.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated_bank.h"

extern char **environ;

namespace {

// Questions of two to seven words: about 85 bytes a line, so 100 MB hold
// some 1.2 million records.
constexpr BankShape ShortQuestions{2, 5};

std::unique_ptr<GeneratedBank> Bank;

long long MonotonicNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::vector<char *> OffscreenEnvironment(std::vector<std::string> &storage)
{
    for (char **entry = environ; *entry; ++entry)
        if (std::string(*entry).rfind("QT_QPA_PLATFORM=", 0) != 0)
            storage.emplace_back(*entry);
    storage.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char *> pointers;
    for (std::string &entry : storage)
        pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    return pointers;
}

struct Run
{
    double seconds = 0;  // start to first painted window
    double cpuSeconds = 0;
    double peakBytes = 0;
};

// The child's peak as the kernel kept it. It counts what the spawning
// process held when the child was started too, so this process stays
// small: the bank is written a line at a time and never read here.
Run StartProgram(const std::string &root)
{
    int output[2];
    if (::pipe(output) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> storage;
    std::vector<char *> environment = OffscreenEnvironment(storage);
    std::string probe = PROGRAM_PROBE;
    std::string argument = root;
    char *arguments[] = {probe.data(), argument.data(), nullptr};

    const long long started = MonotonicNow();
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, probe.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        throw std::runtime_error("cannot start " + probe);
    }
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(output[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        text.empty())
        throw std::runtime_error(probe + " did not report a painted window");
    Run run;
    run.seconds = static_cast<double>(std::atoll(text.c_str()) - started) / 1e9;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void ProgramOnLargeBank(benchmark::State &state)
{
    std::vector<double> seconds, cpuSeconds, peaks;
    try {
        for (auto _ : state) {
            const Run run = StartProgram(Bank->Root());
            state.SetIterationTime(run.seconds);
            seconds.push_back(run.seconds);
            cpuSeconds.push_back(run.cpuSeconds);
            peaks.push_back(run.peakBytes);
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
    const bool smoke = TakeSmokeFlag(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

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
