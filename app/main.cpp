#include "app/utility.h"
#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/common.h"
#include "ui/main.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <memory>

namespace {

// Local paths become file URLs; web and mailto: addresses pass as they are.
void OpenOnDesktop(const std::string &target)
{
    const QString text = QString::fromStdString(target);
    const QUrl url = QDir::isAbsolutePath(text) ? QUrl::fromLocalFile(text) : QUrl(text);
    QDesktopServices::openUrl(url);
}

} // namespace

int main(int argc, char *argv[])
{
    VantorApplication app(argc, argv);
    RegisterProgramFonts();
    SetShellOpener(OpenOnDesktop);

    // The main window loads the bank, and reports a bad one before it opens;
    // the About window then counts what was loaded.
    const auto mainWindow = std::make_unique<TfrmMain>();
    frmMain = mainWindow.get();
    const auto about = std::make_unique<TfrmAbout>();
    frmAbout = about.get();
    const auto versionCheck = std::make_unique<TfrmCheckVersion>();
    frmCheckVersion = versionCheck.get();

    frmMain->show();
    const int status = app.exec();
    frmCheckVersion = nullptr;
    frmAbout = nullptr;
    frmMain = nullptr;
    return status;
}
