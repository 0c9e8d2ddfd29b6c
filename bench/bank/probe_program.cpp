// The program's own start-up on the data folder named by the first
// argument, ending as soon as the main window has been painted.

#include "app/startup.h"
#include "bench/startup/probe.h"
#include "ui/common.h"
#include "ui/main.h"

#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    // A message box left open offscreen would wait for ever.
    ::alarm(600);
    VantorApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s data-root/\n", argv[0]);
        return 2;
    }
    ProgramWindows windows(std::string(argv[1]), [](const std::string &) {});
    FirstPaintProbe probe(windows.Main());
    windows.Main().show();
    return app.exec();
}
