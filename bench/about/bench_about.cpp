// What the About window costs while it is open: the real window, shown
// modally on the offscreen platform with its cube turning, against the
// process's CPU time over the same span.
//
//   bench_about            10 s open
//   bench_about --smoke    a fraction of a second, for ctest

#include <benchmark/benchmark.h>

#include "bench/smoke.h"


#include "ui/about.h"
#include "ui/common.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>

namespace {

using namespace std::chrono_literals;

std::chrono::milliseconds OpenFor = 10s;

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double WallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Counts the paint box's repaints, one per step of the cube.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void AboutWindowOpen(benchmark::State &state)
{
    TfrmAbout about;
    PaintCounter counter;
    about.findChild<QWidget *>(QStringLiteral("pbAbout"))->installEventFilter(&counter);
    for (auto _ : state) {
        QTimer::singleShot(OpenFor, &about, [&about] { about.close(); });
        const double cpuBefore = ProcessCpuSeconds();
        const double wallBefore = WallSeconds();
        about.exec();
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        const double wall = WallSeconds() - wallBefore;
        state.counters["core_percent"] = 100.0 * cpu / wall;
        state.counters["repaints"] = counter.paints;
        state.counters["cpu_us_per_repaint"] = 1e6 * cpu / std::max(1, counter.paints);
    }
}
BENCHMARK(AboutWindowOpen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (TakeSmokeFlag(argc, argv))
        OpenFor = 300ms;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterProgramFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
