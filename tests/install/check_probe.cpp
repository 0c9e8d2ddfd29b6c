// Stands in for the program in a program tree (the build folder, an install,
// an unpacked archive): copied beside the program, it runs one version check
// from there, against an update site of its own on loopback, and prints the
// dialog's three outcome texts, one a line.

#include "utility/utility.h"
#include "ui/checkversion.h"
#include "ui/desktop.h"
#include "tests/ui_checkversion/httpserver.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>

namespace {

void Print(const TfrmCheckVersion &dialog, const char *name)
{
    const auto *label = dialog.findChild<QLabel *>(QString::fromLatin1(name));
    std::printf("%s\n", label ? qPrintable(label->text()) : "(missing)");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const TDesktop desktop([](const std::string &) {});
    HttpServer site;
    site.serve("/versions/orv.dat", HttpServer::ok("October 6th 2007\r\n1.0 beta\r\n"));

    UpdateSite local;
    local.mainHost = local.bareDomain = QStringLiteral("127.0.0.1");
    local.port = site.port();
    local.timeout = std::chrono::seconds(20);
    TfrmCheckVersion dialog(desktop);
    dialog.SetUpdateSite(local);
    VersionFile = "orv.dat";
    dialog.SetInstalled(std::string(AppVersion), std::string(AppDate));
    // The check runs as the dialog is being shown.
    dialog.show();
    for (const char *name : {"lLADate", "lLAVersion", "lWhat"})
        Print(dialog, name);
    return 0;
}
