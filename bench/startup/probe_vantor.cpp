// The program's own start-up sequence with the staged sample bank, ending
// as soon as the main window has been painted.

#include "app/utility.h"
#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/common.h"
#include "ui/main.h"

#include "probe.h"

#include <memory>

int main(int argc, char *argv[])
{
    VantorApplication app(argc, argv);
    RegisterProgramFonts();
    SetShellOpener([](const std::string &) {});

    const auto mainWindow = std::make_unique<TfrmMain>(std::string(VANTOR_DATA_ROOT));
    frmMain = mainWindow.get();
    const auto about = std::make_unique<TfrmAbout>();
    frmAbout = about.get();
    const auto versionCheck = std::make_unique<TfrmCheckVersion>();
    frmCheckVersion = versionCheck.get();

    FirstPaintProbe probe(*frmMain);
    frmMain->show();
    const int status = app.exec();
    frmAbout = nullptr;
    frmCheckVersion = nullptr;
    frmMain = nullptr;
    return status;
}
