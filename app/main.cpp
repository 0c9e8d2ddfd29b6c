#include "app/startup.h"
#include "utility/utility.h"
#include "ui/desktop.h"
#include "ui/main.h"
#include "ui/windowsetup.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <cstdio>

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
    QApplication app(argc, argv);
    // Windows that would stay blank help nobody: the program says why and
    // ends.
    if (const QString why = WhyWindowsCannotShow(); !why.isEmpty()) {
        std::fprintf(stderr, "vantor: %s\n", why.toLocal8Bit().constData());
        return 1;
    }
    // Lets the desktop match the windows to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOR_DESKTOP_ID));
    const TDesktop desktop(OpenOnDesktop);
    ProgramWindows windows(desktop, ExecutableFolder());
    windows.Main().show();
    return app.exec();
}
