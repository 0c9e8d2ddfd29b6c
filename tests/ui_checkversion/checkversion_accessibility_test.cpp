// The version check's outcome as a screen reader reads it: each figure of
// the table with its row and column, and the message under it.

#include "utility/utility.h"
#include "ui/checkversion.h"
#include "tests/support/accessible.h"
#include "checkversion_support.h"
#include "httpserver.h"

#include <QPushButton>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {


} // namespace

// Runs the version check against a local HttpServer and compares what Presented lists for the
// shown dialog, entries such as "text: Latest version: 1.0 beta", with lists written out here. One
// test goes through the outcomes of the check row by row; the other clicks the history button and
// watches one entry come and go. The update site, the global VersionFile and the installed version
// must all be set before show(), since showing the dialog is what brings the outcome.
class CheckVersionAccessibilityTest : public QObject
{
    Q_OBJECT

    TestDesktop desktop;

private slots:
    void outcomeIsReadable_data()
    {
        QTest::addColumn<QByteArray>("versionFile"); // empty: nothing answers
        QTest::addColumn<QStringList>("outcome");
        QTest::addColumn<bool>("historyEnabled");
        QTest::newRow("up to date")
            << QByteArray("October 6th 2007\r\n1.0 beta\r\n")
            << QStringList{"text: Latest date: October 6th 2007", "text: Latest version: 1.0 beta",
                           "text: No new version is available!"}
            << false;
        // Byte 0x96 is the en dash of Windows-1252, so the reader must get U+2013; taken as
        // Latin-1 it would be a control character.
        QTest::newRow("new version")
            << QByteArray("June 1st 2008\r\n2.0 \x96 final\r\n")
            << QStringList{"text: Latest date: June 1st 2008", "text: Latest version: 2.0 \u2013 final",
                           "text: A new version is available!"}
            << true;
        QTest::newRow("no connection")
            << QByteArray()
            << QStringList{"text: Latest date: Error", "text: Latest version: Error",
                           "text: Unable to connect to 127.0.0.1!"}
            << false;
    }

    void outcomeIsReadable()
    {
        QFETCH(QByteArray, versionFile);
        QFETCH(QStringList, outcome);
        QFETCH(bool, historyEnabled);
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok(versionFile));
        server.serve("/versions/historyorv.dat", HttpServer::ok("1.1 - more questions\r\n"));
        TfrmCheckVersion dialog(desktop);
        // The empty row sends the dialog to a port without a listener, so the replies served above
        // stay unused there.
        dialog.SetUpdateSite(LocalSite(versionFile.isEmpty() ? UnusedLoopbackPort() : server.port()));
        VersionFile = "orv.dat";
        dialog.SetInstalled(std::string(AppVersion), std::string(AppDate));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QStringList expected = outcome;
        // These entries are the same in each row. The list is compared whole, so an extra entry
        // fails too, and sorted, so the order of the widgets does not matter.
        expected << "text: Installed date: October 6th 2007" << "text: Installed version: 1.0 beta"
                 << "button: Close" << "button: History >>";
        expected.sort();
        QCOMPARE(Presented(&dialog), expected);
        auto *history = dialog.findChild<QPushButton *>(QStringLiteral("bHistory"));
        // The disabled state is read from the accessible interface, not from the button, as a
        // screen reader would get it.
        QCOMPARE(AccessibleOf(history)->state().disabled, !historyEnabled);
    }

    // The history box is there only while it is unfolded and seen.
    void historyOnlyWhileUnfolded()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok("1.1 - more questions\r\n"));
        TfrmCheckVersion dialog(desktop);
        dialog.SetUpdateSite(LocalSite(server.port()));
        VersionFile = "orv.dat";
        dialog.SetInstalled(std::string(AppVersion), std::string(AppDate));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *history = dialog.findChild<QPushButton *>(QStringLiteral("bHistory"));
        const QString box = QStringLiteral("edit: Version history");

        // Each click toggles the box; the third shows that it can be unfolded again after folding.
        for (bool unfolded : {true, false, true}) {
            QTest::mouseClick(history, Qt::LeftButton);
            QCOMPARE(Presented(&dialog).contains(box), unfolded);
            QCOMPARE(Presented(&dialog).contains(QStringLiteral("button: History <<")), unfolded);
        }
    }
};

QTEST_MAIN(CheckVersionAccessibilityTest)
#include "checkversion_accessibility_test.moc"
