/*
 * Creates the windows and publishes each one's global pointer right after it is built, so a later
 * window's constructor can already use the earlier ones.
 */
#include "app/startup.h"

#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/main.h"

#include <utility>

ProgramWindows::ProgramWindows(const TDesktop &desktop, std::string exePath)
{
    language = TLanguage::ForDesktop();
    RegisterProgramFonts();

    mainWindow = std::make_unique<TfrmMain>(desktop, std::move(exePath));
    frmMain = mainWindow.get();
    about = std::make_unique<TfrmAbout>(desktop);
    frmAbout = about.get();
    versionCheck = std::make_unique<TfrmCheckVersion>(desktop);
    frmCheckVersion = versionCheck.get();
}

ProgramWindows::~ProgramWindows()
{
    // The members are destroyed after this body, so the globals are cleared first.
    frmCheckVersion = nullptr;
    frmAbout = nullptr;
    frmMain = nullptr;
}
