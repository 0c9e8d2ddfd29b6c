#pragma once

// The most resident memory a piece of work adds, measured in a child
// process, so that neither earlier work nor the memory the heap kept from it
// counts.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

// A figure of /proc/self/status in KiB ("VmRSS:" now, "VmHWM:" the highest
// since the last reset), or -1.
inline long StatusKiB(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// The high-water mark set back to the current size; the stream is closed
// before anything is measured.
inline bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    return static_cast<bool>(clear << "5" << std::flush);
}

// In KiB; -1 where the system does not say.
template <typename Work>
long PeakGrowthKiB(Work work)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        long growth = -1;
        if (ResetPeak()) {
            const long before = StatusKiB("VmRSS:");
            work();
            growth = StatusKiB("VmHWM:") - before;
        }
        [[maybe_unused]] const ssize_t wrote = ::write(pipeFds[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    long growth = -1;
    if (child < 0 || ::read(pipeFds[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    ::close(pipeFds[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return growth;
}
