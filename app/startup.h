#pragma once

// The program's start-up: the application object's set-up and its three
// windows, created in their fixed order. The program and the start-up
// benchmark run exactly this.

#include "utility/utility.h"

#include <memory>
#include <string>

class TfrmMain;
class TfrmAbout;
class TfrmCheckVersion;

// Owns the three windows and keeps frmMain, frmAbout and frmCheckVersion
// pointing at them for as long as it lives.
class ProgramWindows
{
public:
    // Fonts and the desktop opener first; then the main window, which loads
    // the bank from below exePath and reports a bad one before it opens;
    // then the About window, which counts what was loaded; then the
    // version-check window, which is never shown.
    ProgramWindows(std::string exePath, ShellOpener opener);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    TfrmMain &Main() { return *mainWindow; }

private:
    std::unique_ptr<TfrmMain> mainWindow;
    std::unique_ptr<TfrmAbout> about;
    std::unique_ptr<TfrmCheckVersion> versionCheck;
};
