// What the version check's history box costs with a history of one long
// line and no space in it, the hardest for the box to lay out: the real
// dialog, checked against a loopback server, timed from the click on
// "History >>" until the box has been painted at its start and at its end.
//
//   bench_checkversion          lines of 64 KB to 8 MB
//   bench_checkversion --smoke  a short line, for ctest

#include <benchmark/benchmark.h>

#include "bench/smoke.h"

#include "tests/ui_checkversion/httpserver.h"
#include "ui/checkversion.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "utility/utility.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <chrono>
#include <memory>
#include <string>

namespace {

std::unique_ptr<TfrmCheckVersion> DialogWithHistory(const TDesktop &desktop, const HttpServer &server)
{
    UpdateSite site;
    site.mainHost = site.bareDomain = QStringLiteral("127.0.0.1");
    site.port = server.port();
    auto dialog = std::make_unique<TfrmCheckVersion>(desktop);
    dialog->SetUpdateSite(site);
    VersionFile = "orv.dat";
    dialog->SetInstalled(std::string(AppVersion), std::string(AppDate));
    dialog->show(); // the check runs as the dialog is shown
    return dialog;
}

void BM_OneLineHistoryShown(benchmark::State &state)
{
    HttpServer server;
    server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
    server.serve("/versions/historyorv.dat", HttpServer::ok(QByteArray(state.range(0), 'x')));
    // Nothing is opened, and a message would be the benchmark's failure.
    const TDesktop desktop([](const std::string &) {},
                           [&state](MessageKind, const QString &text) { state.SkipWithError(qPrintable(text)); });
    for (auto _ : state) {
        const auto dialog = DialogWithHistory(desktop, server);
        auto *box = dialog->findChild<QPlainTextEdit *>(QStringLiteral("mHistory"));
        const auto start = std::chrono::steady_clock::now();
        dialog->findChild<QPushButton *>(QStringLiteral("bHistory"))->click();
        benchmark::DoNotOptimize(dialog->grab());
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        benchmark::DoNotOptimize(dialog->grab());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["line_bytes"] = double(state.range(0));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    RegisterProgramFonts();
    const auto smoke = InitialiseBenchmarks(argc, argv);
    if (!smoke)
        return 1;
    auto *benchmark = benchmark::RegisterBenchmark("BM_OneLineHistoryShown", BM_OneLineHistoryShown)
                          ->UseManualTime()
                          ->Unit(benchmark::kMillisecond);
    if (*smoke)
        benchmark->Arg(64 << 10)->Iterations(1);
    else
        benchmark->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Arg(8'000'000);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
