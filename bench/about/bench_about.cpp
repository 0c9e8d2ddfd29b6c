// What the About window costs while it is open: the real window, shown
// modally with its cube turning, against the CPU time of its process over
// the same span. A process has one platform, so each case opens the window
// in a process of its own:
//
//   offscreen  Qt composes the window in memory and hands no frame on;
//   xcb        every frame goes to a real X server, as on a desktop: an
//              Xvfb started for the case (Debian package xvfb), whose own
//              share of a core is counted too. Left out when Xvfb is not
//              installed.
//
// Each case also opens a bare window whose only work is a timer of the
// cube's interval (bare_timer_core_percent): the floor under the figure on
// the machine at hand, as any program woken 50 times a second pays it.
//
//   bench_about            10 s open in each case
//   bench_about --smoke    a fraction of a second, for ctest

#include <benchmark/benchmark.h>

#include "bench/smoke.h"

#include "ui/about.h"
#include "ui/desktop.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

// The window process is this program again, told which window to open and
// how long to keep it open; it prints what it measured.
constexpr const char *WindowFlag = "--open-window";

// The About window, or for comparison a bare one of the same size whose
// only work is a timer of the cube's interval doing nothing: what any
// program woken 50 times a second costs on the machine.
enum class WindowKind { About, Bare };

struct WindowRequest
{
    WindowKind kind;
    std::chrono::milliseconds openFor;
};

std::chrono::milliseconds OpenFor = 10s;

struct Moment
{
    double cpu;
    double wall;
    std::uint64_t steps;
};

double ClockSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The window process: opens the window for the given time on the platform
// its environment names, and prints the process's CPU seconds and the wall
// seconds of the showing, and the cube's steps.
int OpenWindow(int argc, char **argv, WindowRequest request)
{
    QApplication app(argc, argv);
    RegisterProgramFonts();
    const TDesktop desktop([](const std::string &) {});
    std::unique_ptr<QDialog> window;
    std::unique_ptr<QTimer> wakeUp;
    const TfrmAbout *about = nullptr;
    if (request.kind == WindowKind::About) {
        auto aboutWindow = std::make_unique<TfrmAbout>(desktop);
        about = aboutWindow.get();
        window = std::move(aboutWindow);
    } else {
        window = std::make_unique<QDialog>();
        window->resize(600, 297);
        wakeUp = std::make_unique<QTimer>();
        wakeUp->setInterval(20);
        wakeUp->setTimerType(Qt::PreciseTimer);
        QObject::connect(wakeUp.get(), &QTimer::timeout, [] {});
        wakeUp->start();
    }
    const auto stepCount = [about] { return about ? about->SpriteCube().StepCount() : 0; };
    QTimer::singleShot(request.openFor, window.get(), [&window] { window->close(); });
    const Moment opened{ClockSeconds(CLOCK_PROCESS_CPUTIME_ID), ClockSeconds(CLOCK_MONOTONIC), stepCount()};
    // The first showing (the window made on the screen, its pictures
    // decoded) is paid once; a tenth of the time on, only the steps remain.
    Moment settled = opened;
    QTimer::singleShot(request.openFor / 10, window.get(), [&] {
        settled = {ClockSeconds(CLOCK_PROCESS_CPUTIME_ID), ClockSeconds(CLOCK_MONOTONIC), stepCount()};
    });
    window->exec();
    const Moment closed{ClockSeconds(CLOCK_PROCESS_CPUTIME_ID), ClockSeconds(CLOCK_MONOTONIC), stepCount()};
    std::printf("%.6f %.6f %llu %.6f %.6f\n", closed.cpu - opened.cpu, closed.wall - opened.wall,
                static_cast<unsigned long long>(closed.steps - opened.steps), closed.cpu - settled.cpu,
                closed.wall - settled.wall);
    return 0;
}

struct WindowRun
{
    double cpuSeconds = 0;
    double wallSeconds = 0;
    unsigned long long steps = 0;
    // From a tenth of the time on, past the first showing.
    double settledCpuSeconds = 0;
    double settledWallSeconds = 0;
};

WindowRun RunWindowProcess(const QProcessEnvironment &environment, WindowKind kind)
{
    QProcess window;
    window.setProcessEnvironment(environment);
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString name = kind == WindowKind::About ? QStringLiteral("about") : QStringLiteral("bare");
    window.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(WindowFlag), name, QString::number(OpenFor.count())});
    const int patience = int(OpenFor.count()) + 30000;
    if (!window.waitForFinished(patience) || window.exitStatus() != QProcess::NormalExit || window.exitCode() != 0)
        throw std::runtime_error("the window process failed");
    WindowRun run;
    const QByteArray output = window.readAllStandardOutput();
    if (std::sscanf(output.constData(), "%lf %lf %llu %lf %lf", &run.cpuSeconds, &run.wallSeconds, &run.steps,
                    &run.settledCpuSeconds, &run.settledWallSeconds) != 5)
        throw std::runtime_error("the window process reported nothing");
    return run;
}

QProcessEnvironment EnvironmentFor(const QString &platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return environment;
}

QString XvfbPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
}

// A virtual X server on a free display, at the depth of a common desktop,
// for as long as the object lives.
class VirtualXServer
{
public:
    VirtualXServer()
    {
        server.setStandardErrorFile(QProcess::nullDevice());
        // The server picks a free display and writes its number to the
        // given descriptor once it accepts connections.
        server.start(XvfbPath(), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                  QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                  QStringLiteral("tcp")});
        if (!server.waitForStarted(10000))
            throw std::runtime_error("Xvfb did not start");
        QByteArray number;
        while (!number.endsWith('\n') && server.waitForReadyRead(10000))
            number += server.readAllStandardOutput();
        if (!number.endsWith('\n'))
            throw std::runtime_error("Xvfb did not report a display");
        display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    ~VirtualXServer()
    {
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
        server.waitForFinished(5000);
    }

    VirtualXServer(const VirtualXServer &) = delete;
    VirtualXServer &operator=(const VirtualXServer &) = delete;

    QString Display() const { return display; }

    // The server's user and system time so far.
    double CpuSeconds() const
    {
        std::ifstream stat("/proc/" + std::to_string(server.processId()) + "/stat");
        std::string line;
        std::getline(stat, line);
        // The fields after the command name, which may hold blanks.
        const std::size_t end = line.rfind(')');
        if (end == std::string::npos)
            return 0;
        unsigned long long user = 0;
        unsigned long long system = 0;
        std::sscanf(line.c_str() + end + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user,
                    &system);
        return double(user + system) / double(::sysconf(_SC_CLK_TCK));
    }

private:
    QProcess server;
    QString display;
};

double CorePercent(const WindowRun &run)
{
    return 100.0 * run.cpuSeconds / run.wallSeconds;
}

double SettledCorePercent(const WindowRun &run)
{
    return 100.0 * run.settledCpuSeconds / run.settledWallSeconds;
}

// The About window, then the bare window right after it, so that both meet
// the machine alike; on an X server, that server's share too.
void MeasureWindows(benchmark::State &state, const QProcessEnvironment &environment,
                    const VirtualXServer *server = nullptr)
{
    const double serverBefore = server ? server->CpuSeconds() : 0;
    const WindowRun about = RunWindowProcess(environment, WindowKind::About);
    // Over the window process's whole life, start-up included.
    const double serverSeconds = server ? server->CpuSeconds() - serverBefore : 0;
    const WindowRun bare = RunWindowProcess(environment, WindowKind::Bare);
    state.SetIterationTime(about.wallSeconds);
    state.counters["core_percent"] = CorePercent(about);
    state.counters["steps"] = double(about.steps);
    state.counters["cpu_us_per_step"] = 1e6 * about.cpuSeconds / double(std::max(1ULL, about.steps));
    state.counters["settled_core_percent"] = SettledCorePercent(about);
    state.counters["bare_timer_core_percent"] = CorePercent(bare);
    state.counters["bare_timer_settled_core_percent"] = SettledCorePercent(bare);
    if (server)
        state.counters["server_core_percent"] = 100.0 * serverSeconds / about.wallSeconds;
}

void AboutWindowOffscreen(benchmark::State &state)
{
    try {
        for (auto _ : state)
            MeasureWindows(state, EnvironmentFor(QStringLiteral("offscreen")));
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}

void AboutWindowOnXServer(benchmark::State &state)
{
    try {
        VirtualXServer server;
        QProcessEnvironment environment = EnvironmentFor(QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), server.Display());
        for (auto _ : state)
            MeasureWindows(state, environment, &server);
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}

std::optional<WindowRequest> TakeWindowFlag(int &argc, char **argv)
{
    for (int i = 1; i + 2 < argc; ++i)
        if (std::strcmp(argv[i], WindowFlag) == 0) {
            const WindowRequest request{std::strcmp(argv[i + 1], "bare") == 0 ? WindowKind::Bare : WindowKind::About,
                                        std::chrono::milliseconds(std::stol(argv[i + 2]))};
            std::copy(argv + i + 3, argv + argc, argv + i);
            argc -= 3;
            return request;
        }
    return std::nullopt;
}

void RegisterCase(const char *name, void (*run)(benchmark::State &))
{
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    if (const auto request = TakeWindowFlag(argc, argv))
        return OpenWindow(argc, argv, *request);
    if (TakeSmokeFlag(argc, argv))
        OpenFor = 300ms;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RegisterCase("AboutWindowOpen/offscreen", AboutWindowOffscreen);
    if (XvfbPath().isEmpty())
        std::fprintf(stderr, "bench_about: Xvfb is not installed (Debian package xvfb); the xcb case is left out\n");
    else
        RegisterCase("AboutWindowOpen/xcb", AboutWindowOnXServer);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
