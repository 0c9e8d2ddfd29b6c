// The program's own start-up on the data folder named by the first
// argument, ending as soon as the main window has been painted.

#include "app/startup.h"
#include "bench/startup/probe.h"
#include "ui/desktop.h"
#include "ui/main.h"

#include <QApplication>

#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    // A message box left open offscreen would wait for ever.
    ::alarm(600);
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s data-root/\n", argv[0]);
        return 2;
    }
    const TDesktop desktop([](const std::string &) {});
    ProgramWindows windows(desktop, std::string(argv[1]));
    FirstPaintProbe probe(windows.Main());
    windows.Main().show();
    return app.exec();
}
