// The program's own start-up sequence with the staged sample bank, ending
// as soon as the main window has been painted.

#include "app/startup.h"
#include "ui/desktop.h"
#include "ui/main.h"

#include "probe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const TDesktop desktop([](const std::string &) {});
    ProgramWindows windows(desktop, std::string(VANTOR_DATA_ROOT));
    FirstPaintProbe probe(windows.Main());
    windows.Main().show();
    return app.exec();
}
