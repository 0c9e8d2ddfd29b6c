#include "app/startup.h"

#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/language.h"
#include "ui/main.h"

#include <utility>

ProgramWindows::ProgramWindows(std::string exePath, ShellOpener opener)
{
    language = TLanguage::ForDesktop();
    RegisterProgramFonts();
    SetShellOpener(std::move(opener));

    mainWindow = std::make_unique<TfrmMain>(std::move(exePath));
    frmMain = mainWindow.get();
    about = std::make_unique<TfrmAbout>();
    frmAbout = about.get();
    versionCheck = std::make_unique<TfrmCheckVersion>();
    frmCheckVersion = versionCheck.get();
}

ProgramWindows::~ProgramWindows()
{
    frmCheckVersion = nullptr;
    frmAbout = nullptr;
    frmMain = nullptr;
}
