#pragma once

// The program's start-up: the application object's set-up and its three
// windows, created in their fixed order. The program and the start-up
// benchmark run exactly this.

#include <memory>
#include <string>

class TDesktop;
class TfrmMain;
class TfrmAbout;
class TfrmCheckVersion;
class TLanguage;

// Owns the three windows and keeps frmMain, frmAbout and frmCheckVersion
// pointing at them for as long as it lives.
class ProgramWindows
{
public:
    // The desktop's language and the fonts first; then the main window,
    // which loads the bank from below exePath and reports a bad one before
    // it opens; then the About window, which counts what was loaded; then
    // the version-check window, which is never shown. All of them hand over
    // to the desktop through desktop, which outlives them.
    ProgramWindows(const TDesktop &desktop, std::string exePath);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    TfrmMain &Main() { return *mainWindow; }

private:
    // Outlives the windows, whose texts it translates.
    std::unique_ptr<TLanguage> language;
    std::unique_ptr<TfrmMain> mainWindow;
    std::unique_ptr<TfrmAbout> about;
    std::unique_ptr<TfrmCheckVersion> versionCheck;
};
