#pragma once

// Runs a start-up probe (bench/startup/probe.h) as a fresh process on the
// offscreen platform. The probe prints the monotonic clock and its CPU time
// in nanoseconds once its first window is painted, then ends.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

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

inline long long MonotonicNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline std::vector<char *> OffscreenEnvironment(std::vector<std::string> &storage)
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

// arguments[0] is the probe's path. The peak is the kernel's figure, which
// counts what the spawning process held when the child started too: callers
// keep themselves small.
inline ProbeRun RunProbe(std::vector<std::string> arguments)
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
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string &probe = arguments.front();

    const long long started = MonotonicNow();
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, probe.c_str(), &actions, nullptr, argv.data(), environment.data());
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
    const bool waited = ::wait4(child, &status, 0, &usage) == child;
    const long long ended = MonotonicNow();
    long long paintedAt = 0;
    long long paintCpu = 0;
    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(text.c_str(), "%lld %lld", &paintedAt, &paintCpu) != 2)
        throw std::runtime_error(probe + " did not report a painted window");
    const auto seconds = [](const timeval &time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return {.wallSeconds = double(ended - started) / 1e9,
            .cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime),
            .paintWallSeconds = double(paintedAt - started) / 1e9,
            .paintCpuSeconds = double(paintCpu) / 1e9,
            .peakMiB = double(usage.ru_maxrss) / 1024.0};
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
