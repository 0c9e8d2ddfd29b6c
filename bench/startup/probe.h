#pragma once

// Shared by the two start-up probes: once the first window has been painted,
// print the monotonic clock in nanoseconds and leave the event loop.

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
    static void ReportAndQuit()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget &window_;
    bool seen_ = false;
};
