#pragma once

// Shared by the two start-up probes: once the first window has been painted,
// print the monotonic clock and the process's own CPU time, both in
// nanoseconds, and leave the event loop.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <ctime>

class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(QWidget &window) : window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so the children of the same paint pass are drawn too.
            QMetaObject::invokeMethod(this, [] { ReportAndQuit(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static long long Nanoseconds(clockid_t clock)
    {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    }

    static void ReportAndQuit()
    {
        // Read together: what the process has spent up to its first paint,
        // loading and linking included, leaving out its way out.
        const long long wall = Nanoseconds(CLOCK_MONOTONIC);
        const long long cpu = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        std::printf("%lld %lld\n", wall, cpu);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget &window_;
    bool seen_ = false;
};
