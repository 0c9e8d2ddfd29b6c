// Start-up time to the first painted window on the offscreen platform: the
// program with the sample bank against a bare QWidget program. Each probe
// is started as a fresh process and prints the monotonic clock when its
// window has been painted.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Seconds from starting the probe to its first painted window.
double SecondsToFirstWindow(const char *probe)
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
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        throw std::runtime_error(std::string(probe) + " did not report a painted window");
    return static_cast<double>(std::atoll(text.c_str()) - started) / 1e9;
}

void BM_StartupToFirstWindow(benchmark::State &state)
{
    double vantor = 0;
    double bare = 0;
    try {
        for (auto _ : state) {
            const double program = SecondsToFirstWindow(VANTOR_PROBE);
            bare += SecondsToFirstWindow(BARE_PROBE);
            vantor += program;
            state.SetIterationTime(program);
        }
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
        return;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["vantor_ms"] = 1000 * vantor / runs;
    state.counters["bare_qwidget_ms"] = 1000 * bare / runs;
    state.counters["ratio"] = vantor / bare;
}
BENCHMARK(BM_StartupToFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
