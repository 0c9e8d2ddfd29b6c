#pragma once

// Processor time of the calling thread, so that ratios taken in one run
// hold on a machine busy with other work.

#include <ctime>

inline double ThreadSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Work>
double Timed(Work &&work)
{
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}
