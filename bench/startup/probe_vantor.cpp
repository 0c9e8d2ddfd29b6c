// The program's own start-up sequence with the staged sample bank, ending
// as soon as the main window has been painted.

#include "app/startup.h"
#include "ui/common.h"
#include "ui/main.h"

#include "probe.h"

int main(int argc, char *argv[])
{
    VantorApplication app(argc, argv);
    ProgramWindows windows(std::string(VANTOR_DATA_ROOT), [](const std::string &) {});
    FirstPaintProbe probe(windows.Main());
    windows.Main().show();
    return app.exec();
}
