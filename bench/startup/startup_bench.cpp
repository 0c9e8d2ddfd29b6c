// Start-up to the first painted window on the offscreen platform: the
// program with the sample bank against a bare QWidget program, in wall time
// and in CPU time, with each one's peak memory. Each probe is started as a
// fresh process, prints the monotonic clock and its CPU time when its window
// has been painted, and ends.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace {

long long MonotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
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

struct ProbeRun
{
    // The whole process: from its start until it has ended, as a process
    // is timed from outside. Each probe ends right after its first paint.
    double wallSeconds = 0;
    double cpuSeconds = 0;    // user and system time
    // Up to its first painted window only, as the probe reads its clocks.
    double paintWallSeconds = 0;
    double paintCpuSeconds = 0;
    double peakMiB = 0;       // the largest resident size over its life
};

ProbeRun RunProbe(const char *probe)
{
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> storage;
    std::vector<char *> environment = OffscreenEnvironment(storage);
    char *arguments[] = {const_cast<char *>(probe), nullptr};

    const long long started = MonotonicNow();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, probe, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        throw std::runtime_error(std::string("cannot start ") + probe);
    }
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const long long ended = MonotonicNow();
    long long paintedAt = 0;
    long long paintCpu = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(text.c_str(), "%lld %lld", &paintedAt, &paintCpu) != 2)
        throw std::runtime_error(std::string(probe) + " did not report a painted window");
    const auto seconds = [](const timeval &time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return {.wallSeconds = double(ended - started) / 1e9,
            .cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime),
            .paintWallSeconds = double(paintedAt - started) / 1e9,
            .paintCpuSeconds = double(paintCpu) / 1e9,
            .peakMiB = double(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The two probes run in turn and each ratio is taken pair by pair, so a
// machine that slows down during the run moves both sides of a ratio alike;
// the counters are medians, which one disturbed pair cannot move.
void BM_StartupToFirstWindow(benchmark::State &state)
{
    std::vector<ProbeRun> program;
    std::vector<ProbeRun> bare;
    try {
        for (auto _ : state) {
            program.push_back(RunProbe(VANTOR_PROBE));
            bare.push_back(RunProbe(BARE_PROBE));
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
// Enough pairs for steady medians on a busy machine.
BENCHMARK(BM_StartupToFirstWindow)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
