#pragma once

// What the version check tests share: the installed version and the update
// site's files, the site on a loopback server, the dialog's parts by name,
// and a test class that sees every message box shown.

#include "ui/checkversion.h"

#include "utility/utility.h"
#include "ui/fonts.h"
#include "tests/support/captures.h"

#include <QByteArray>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <memory>
#include <string>

inline const std::string Installed = std::string(AppVersion);
inline const std::string InstalledDate = std::string(AppDate);
inline const QByteArray UpToDate = "October 6th 2007\r\n1.0 beta\r\n";
inline const QByteArray History = "1.1 - more questions\r\n1.0 beta - first release\r\n";

inline const QString NoNewVersion = QStringLiteral("No new version is available!");
inline const QString NewVersion = QStringLiteral("A new version is available!");

inline UpdateSite LocalSite(quint16 port, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    UpdateSite site;
    site.mainHost = QStringLiteral("127.0.0.1");
    site.bareDomain = QStringLiteral("127.0.0.1");
    site.port = port;
    site.timeout = timeout;
    return site;
}

template <typename T>
T *Child(QWidget *dialog, const char *name)
{
    T *child = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

inline QString Text(QWidget *dialog, const char *label) { return Child<QLabel>(dialog, label)->text(); }
inline QPushButton *Button(QWidget *dialog, const char *name) { return Child<QPushButton>(dialog, name); }

// Runs the check the way the modal showing does (the check runs in the show
// event) but without exec, so the test can look at the outcome.
inline std::unique_ptr<TfrmCheckVersion> CheckedDialog(const TDesktop &desktop, const UpdateSite &site,
                                                       const std::string &file = "orv.dat")
{
    auto dialog = std::make_unique<TfrmCheckVersion>(desktop);
    dialog->SetUpdateSite(site);
    VersionFile = file;
    dialog->SetInstalled(Installed, InstalledDate);
    dialog->show();
    return dialog;
}

// The tests of the version check derive from this: their private slots are
// the test functions, their dialogs hand over to desktop, and after each one
// no message box was shown.
class CheckVersionTestBase : public QObject
{
    Q_OBJECT

protected:
    TestDesktop desktop;

private slots:
    void initTestCase() { RegisterProgramFonts(); }

    // The check reports everything in its own texts, never in a message box.
    void cleanup()
    {
        QCOMPARE(desktop.Errors(), QStringList());
        QVERIFY(desktop.messages.empty());
        desktop.opened.clear();
    }
};
