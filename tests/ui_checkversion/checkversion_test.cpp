/*
 * Runs the version check dialog against an HTTP server in the same process and inspects its texts,
 * layout and window state as well as the requests it sends. A typical test scripts the replies
 * first and then calls CheckedDialog; showing the dialog performs the whole check, so the outcome
 * can be read from its children as soon as that call returns. Other tests examine a dialog that is
 * not shown, or call ShowVersionCheck, which blocks, and close the dialog from a timer armed
 * beforehand. Two pieces of global state are involved: VersionFile, from which the addresses are
 * built, and the message presenter, replaced for the whole run.
 */
#include "ui/checkversion.h"

#include "utility/utility.h"
#include "ui/common.h"
#include "httpserver.h"
#include "tests/support/ink.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace std::chrono_literals;

namespace {

// The check compares std::string values, so the application's own constants are copied into
// strings once and passed to each dialog.
const std::string Installed = std::string(AppVersion);
const std::string InstalledDate = std::string(AppDate);
// These two lines must equal AppDate and AppVersion, in that order, or the "no new version" tests
// fail. When the application's date or version changes, this text and the rows that spell it out
// have to follow.
const QByteArray UpToDate = "October 6th 2007\r\n1.0 beta\r\n";
const QByteArray History = "1.1 - more questions\r\n1.0 beta - first release\r\n";

// The exact wording of the lWhat label. outcome() also uses NewVersion to work out which buttons
// and requests to expect.
const QString NoNewVersion = QStringLiteral("No new version is available!");
const QString NewVersion = QStringLiteral("A new version is available!");

// A port on which nothing listens: bound once, then released.
quint16 FreePort()
{
    // listen() without a port lets the system choose a free one. The socket closes when probe goes
    // out of scope, after the number has been read, so a connection to that port is then refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Both hosts get the same address, so one server can answer for the version file and the history.
// A test that has to tell the hosts apart changes bareDomain afterwards. The default timeout is
// long enough not to interfere with tests that are not about timing.
UpdateSite LocalSite(quint16 port, std::chrono::milliseconds timeout = 10s)
{
    UpdateSite site;
    site.mainHost = QStringLiteral("127.0.0.1");
    site.bareDomain = QStringLiteral("127.0.0.1");
    site.port = port;
    site.timeout = timeout;
    return site;
}

// Finds a child at any depth by its object name and type. A missing child, or one of another type,
// aborts the whole run through qFatal, so callers can use the result without a null check.
template <typename T>
T *Child(QWidget *dialog, const char *name)
{
    T *child = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

QString Text(QWidget *dialog, const char *label) { return Child<QLabel>(dialog, label)->text(); }
QPushButton *Button(QWidget *dialog, const char *name) { return Child<QPushButton>(dialog, name); }
QString HistoryText(QWidget *dialog) { return Child<QPlainTextEdit>(dialog, "mHistory")->toPlainText(); }

// Runs the check the way the modal showing does (the check runs in the show
// event) but without exec, so the test can look at the outcome.
std::unique_ptr<TfrmCheckVersion> CheckedDialog(const UpdateSite &site, const std::string &file = "orv.dat")
{
    // Built on the heap because the caller takes ownership and reads the children afterwards. The
    // dialog has to outlive those reads, which is why tests keep it in a variable.
    auto dialog = std::make_unique<TfrmCheckVersion>();
    dialog->SetUpdateSite(site);
    // A global that keeps its value after the test, so it is set here for each check instead of
    // being relied on from an earlier one.
    VersionFile = file;
    dialog->SetInstalled(Installed, InstalledDate);
    // Everything above must be in place by now: show() sends the requests and waits for them, and
    // a site or installed version set later would come too late for this check.
    dialog->show();
    return dialog;
}

// The common end state of a failed check. The domain is passed in because the message names the
// bare domain whichever host failed. historyEnabled tells the two failures apart: false when the
// version file could not be used, true when only the history was lost. A mismatch leaves this
// helper but not the calling test.
void ExpectErrorOutcome(QWidget *dialog, const QString &bareDomain, bool historyEnabled)
{
    QCOMPARE(Text(dialog, "lLADate"), QStringLiteral("Error"));
    QCOMPARE(Text(dialog, "lLAVersion"), QStringLiteral("Error"));
    QCOMPARE(Text(dialog, "lWhat"), QStringLiteral("Unable to connect to ") + bareDomain + QStringLiteral("!"));
    QCOMPARE(Button(dialog, "bHistory")->isEnabled(), historyEnabled);
    QCOMPARE(HistoryText(dialog), QString());
}

} // namespace

// The slots named initTestCase and cleanupTestCase run once around all tests, and cleanup runs
// after each test and each data row. The slots ending in _data supply the rows for the test they
// are named after.
class CheckVersionTest : public QObject
{
    Q_OBJECT

private:
    // Filled by the presenter installed in initTestCase in place of a real message box, which
    // would block an unattended run.
    QStringList messages;
    MessagePresenter previousPresenter;

private slots:
    void initTestCase()
    {
        // Comes before the first dialog is created, since the tests below measure label heights
        // and the weight of the text.
        RegisterProgramFonts();
        previousPresenter = SetMessagePresenter([this](MessageKind, const QString &text) { messages << text; });
    }

    // The replacement presenter refers to this object, so it must not stay installed once the
    // tests are over.
    void cleanupTestCase() { SetMessagePresenter(previousPresenter); }

    // The check reports everything in its own texts, never in a message box.
    void cleanup()
    {
        QCOMPARE(messages, QStringList());
        messages.clear();
    }

    // "Installed Version" and "Latest Available" stand out from the rest,
    // although the dialog's face has no bold of its own.
    void headingsAreBold()
    {
        TfrmCheckVersion dialog;
        for (const char *name : {"Label1", "Label2"}) {
            QLabel *heading = Child<QLabel>(&dialog, name);
            // Compares the heading's font with the dialog's on the heading's own text.
            // appearance() checks the bold flag, which would be set even if the face showed no
            // difference.
            QVERIFY2(LooksBolder(heading->font(), dialog.font(), heading->text()), name);
        }
    }

    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        QTest::newRow("CR LF") << QByteArray("A\r\nB") << L{"A", "B"};
        // The final LF ends "B" and starts nothing: two breaks, two lines.
        QTest::newRow("LF") << QByteArray("A\nB\n") << L{"A", "B"};
        QTest::newRow("CR") << QByteArray("A\rB\r") << L{"A", "B"};
        QTest::newRow("empty line kept") << QByteArray("A\r\n\r\nB") << L{"A", "", "B"};
        // Read from left to right, LF closes "A" and CR closes an empty line before "B". The pair
        // is one break only in the order CR, LF.
        QTest::newRow("LF CR is two breaks") << QByteArray("A\n\rB") << L{"A", "", "B"};
        // The first CR LF closes "A" and the second closes an empty line. Nothing follows it, so
        // the result has two entries, not three.
        QTest::newRow("only the last break adds nothing") << QByteArray("A\r\n\r\n") << L{"A", ""};
        QTest::newRow("nothing") << QByteArray() << L{};
        QTest::newRow("a lone break") << QByteArray("\r\n") << L{""};
        QTest::newRow("nothing trimmed") << QByteArray(" A \t\r\n B") << L{" A \t", " B"};
        // The explicit length keeps the bytes after the NUL in the test data. They must not turn
        // up in the result: "B" is the last line, and neither "C" nor "D" appears.
        QTest::newRow("NUL ends the text") << QByteArray("A\r\nB\0C\r\nD", 10) << L{"A", "B"};
        QTest::newRow("high bytes kept") << QByteArray("\xB0\x80\r\n\xFF") << L{"\xB0\x80", "\xFF"};
    }

    void splitLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, lines);
        QList<QByteArray> got;
        // Both conversions go by length rather than by terminator, so the bytes arrive and return
        // unchanged and any cut is the work of SplitLines.
        for (const std::string &line : SplitLines(text.toStdString()))
            got << QByteArray::fromStdString(line);
        QCOMPARE(got, lines);
    }

    void outcome_data()
    {
        QTest::addColumn<QByteArray>("versionFile");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("latestDate");
        QTest::addColumn<QString>("latestVersion");
        const QString date = QStringLiteral("October 6th 2007");
        const QString version = QStringLiteral("1.0 beta");
        QTest::newRow("up to date, CR LF") << UpToDate << NoNewVersion << date << version;
        QTest::newRow("up to date, LF only") << QByteArray("October 6th 2007\n1.0 beta\n") << NoNewVersion << date << version;
        QTest::newRow("up to date, CR only") << QByteArray("October 6th 2007\r1.0 beta") << NoNewVersion << date << version;
        // Only the first two lines matter, the date and then the version, so a file may carry more
        // without being taken for a new version.
        QTest::newRow("further lines ignored") << QByteArray("October 6th 2007\r\n1.0 beta\r\nnotes\r\n") << NoNewVersion << date << version;
        // This row and the next four show that "new" means "not identical": neither case, nor
        // blanks, nor the order of versions is taken into account. With 0.9 served against an
        // installed 1.0 beta, the dialog still announces a new version.
        QTest::newRow("date differs in case only") << QByteArray("october 6th 2007\r\n1.0 beta") << NewVersion << QStringLiteral("october 6th 2007") << version;
        QTest::newRow("version differs in case only") << QByteArray("October 6th 2007\r\n1.0 Beta") << NewVersion << date << QStringLiteral("1.0 Beta");
        QTest::newRow("trailing space on the version") << QByteArray("October 6th 2007\r\n1.0 beta \r\n") << NewVersion << date << QStringLiteral("1.0 beta ");
        QTest::newRow("trailing space on the date") << QByteArray("October 6th 2007 \r\n1.0 beta\r\n") << NewVersion << QStringLiteral("October 6th 2007 ") << version;
        QTest::newRow("an older version counts too") << QByteArray("May 1st 2007\r\n0.9\r\n") << NewVersion << QStringLiteral("May 1st 2007") << QStringLiteral("0.9");
        // The space after \x96 ends the hex escape. The byte is the Windows-1252 en dash, so the
        // label must hold U+2013.
        QTest::newRow("Windows-1252 shown as such") << QByteArray("June 1st 2008\r\n2.0 \x96 final\r\n") << NewVersion << QStringLiteral("June 1st 2008") << QStringLiteral("2.0 \u2013 final");
    }

    // The outcome of a readable version file, and the history fetched only
    // for a new version.
    void outcome()
    {
        QFETCH(QByteArray, versionFile);
        QFETCH(QString, what);
        QFETCH(QString, latestDate);
        QFETCH(QString, latestVersion);
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok(versionFile));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        const auto dialog = CheckedDialog(LocalSite(server.port()));

        // Drives all the conditional expectations below from the row's expected text, which keeps
        // them independent of the dialog under test.
        const bool isNew = what == NewVersion;
        QCOMPARE(Text(dialog.get(), "lIVDate"), QStringLiteral("October 6th 2007"));
        QCOMPARE(Text(dialog.get(), "lIVVersion"), QStringLiteral("1.0 beta"));
        QCOMPARE(Text(dialog.get(), "lLADate"), latestDate);
        QCOMPARE(Text(dialog.get(), "lLAVersion"), latestVersion);
        QCOMPARE(Text(dialog.get(), "lWhat"), what);
        QCOMPARE(Button(dialog.get(), "bHistory")->isEnabled(), isNew);
        QCOMPARE(Button(dialog.get(), "bDownload")->isEnabled(), isNew);
        // Enabled or not, the download button stays explicitly hidden, also while the dialog is
        // shown.
        QVERIFY(Button(dialog.get(), "bDownload")->isHidden());
        // The file's CR LF breaks come back as single newlines, including the one at the end of
        // the text.
        QCOMPARE(HistoryText(dialog.get()), isNew ? QStringLiteral("1.1 - more questions\n1.0 beta - first release\n") : QString());
        const QList<QByteArray> expectedPaths = isNew
            ? QList<QByteArray>{"/versions/orv.dat", "/versions/historyorv.dat"}
            : QList<QByteArray>{"/versions/orv.dat"};
        QCOMPARE(server.paths(), expectedPaths);
    }

    void versionFileFails_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("closeAfter");
        // 28 bytes of valid content followed by filler up to MaxReplyBytes + 1. Since the filler
        // makes a third line, this reply would count as up to date if the limit were not enforced.
        const QByteArray overLimit = QByteArray(UpToDate).append(QByteArray(MaxReplyBytes + 1 - UpToDate.size(), 'x'));
        QTest::newRow("one line") << HttpServer::ok("October 6th 2007\r\n") << false;
        QTest::newRow("one line, no break") << HttpServer::ok("October 6th 2007") << false;
        QTest::newRow("empty") << HttpServer::ok("") << false;
        // The count of 27 is 16 for the date, 2 for CR LF, 1 for the NUL and 8 for the version.
        // Splitting the literal keeps the digit 1 out of the octal escape. The version lies behind
        // the NUL and is not seen, so a line is missing.
        QTest::newRow("NUL before line 2") << HttpServer::ok(QByteArray("October 6th 2007\r\n\0" "1.0 beta", 27)) << false;
        QTest::newRow("404") << HttpServer::status(404, "Not Found") << false;
        QTest::newRow("500") << HttpServer::status(500, "Internal Server Error") << false;
        // A redirect to a good copy is not followed.
        QTest::newRow("302") << HttpServer::status(302, "Found", "Location: /versions/good.dat\r\n") << false;
        // A success status, but with no body there are not the two lines the check needs, so it
        // ends as an error as well.
        QTest::newRow("204 has no lines") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false;
        // No credentials are supplied, and the path list in the test confirms that the request is
        // not repeated.
        QTest::newRow("401 asks for a password") << HttpServer::status(401, "Unauthorized", "WWW-Authenticate: Basic realm=\"v\"\r\n") << false;
        QTest::newRow("over 8 MiB, announced") << HttpServer::ok(overLimit) << false;
        // With no Content-Length the closing of the connection marks the end of the body, so this
        // row needs the server to close. The limit has to be applied to the bytes as they come in.
        QTest::newRow("over 8 MiB, unannounced") << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + overLimit) << true;
    }

    void versionFileFails()
    {
        QFETCH(QByteArray, response);
        QFETCH(bool, closeAfter);
        HttpServer server;
        if (closeAfter)
            server.serveAndClose("/versions/orv.dat", response);
        else
            server.serve("/versions/orv.dat", response);
        // Available so that following the redirect would end in "no new version" instead of the
        // error texts and be noticed.
        server.serve("/versions/good.dat", HttpServer::ok(UpToDate));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        const auto dialog = CheckedDialog(LocalSite(server.port()));

        ExpectErrorOutcome(dialog.get(), QStringLiteral("127.0.0.1"), false);
        QCOMPARE(server.paths(), QList<QByteArray>{"/versions/orv.dat"});
    }

    void exactlyTheLimitIsRead()
    {
        HttpServer server;
        // The largest reply still accepted. The filler goes to the ignored third line, so the
        // first two lines match and the check succeeds; one byte more is the failing case in
        // versionFileFails_data.
        server.serve("/versions/orv.dat", HttpServer::ok(QByteArray(UpToDate).append(QByteArray(MaxReplyBytes - UpToDate.size(), 'x'))));
        const auto dialog = CheckedDialog(LocalSite(server.port()));
        QCOMPARE(Text(dialog.get(), "lWhat"), NoNewVersion);
    }

    void connectionRefused()
    {
        const auto dialog = CheckedDialog(LocalSite(FreePort()));
        ExpectErrorOutcome(dialog.get(), QStringLiteral("127.0.0.1"), false);
    }

    void unresolvableHost()
    {
        UpdateSite site = LocalSite(80);
        // The reserved .invalid domain makes the lookup itself fail. Both hosts are changed: the
        // main host for the request, the bare domain for the message.
        site.mainHost = site.bareDomain = QStringLiteral("nothing.invalid");
        const auto dialog = CheckedDialog(site);
        ExpectErrorOutcome(dialog.get(), QStringLiteral("nothing.invalid"), false);
    }

    // A server that accepts and never answers ends in the error texts once
    // the timeout has passed, not never.
    void silentServerTimesOut_data()
    {
        QTest::addColumn<bool>("historySilent");
        QTest::newRow("version file") << false;
        QTest::newRow("history") << true;
    }

    void silentServerTimesOut()
    {
        QFETCH(bool, historySilent);
        HttpServer server;
        if (historySilent) {
            server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
            server.ignore("/versions/historyorv.dat");
        } else {
            server.ignore("/versions/orv.dat");
        }
        QElapsedTimer clock;
        // Must start before CheckedDialog, because the waiting happens inside that call.
        clock.start();
        const auto dialog = CheckedDialog(LocalSite(server.port(), 300ms));
        // Bounds the wait on both sides. Less than 250 ms would mean that the check gave up for
        // another reason than the 300 ms timeout; 5 s or more would mean that the timeout was not
        // applied.
        QVERIFY2(clock.elapsed() >= 250 && clock.elapsed() < 5000, QByteArray::number(clock.elapsed()));
        // When the history is silent, the version file has already been answered with a newer
        // version, which is what enables the History button.
        ExpectErrorOutcome(dialog.get(), QStringLiteral("127.0.0.1"), historySilent);
    }

    void historyFails_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::newRow("404") << HttpServer::status(404, "Not Found");
        QTest::newRow("302") << HttpServer::status(302, "Found", "Location: /versions/orv.dat\r\n");
    }

    void historyFails()
    {
        QFETCH(QByteArray, response);
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        server.serve("/versions/historyorv.dat", response);
        const auto dialog = CheckedDialog(LocalSite(server.port()));

        // The date and version were received, but the failed history turns them into Error as
        // well. The buttons keep the state that the new version gave them.
        ExpectErrorOutcome(dialog.get(), QStringLiteral("127.0.0.1"), true);
        QVERIFY(Button(dialog.get(), "bDownload")->isEnabled());
        // The history still unfolds, empty.
        QTest::mouseClick(Button(dialog.get(), "bHistory"), Qt::LeftButton);
        QCOMPARE(dialog->height(), 455);
        // Two requests and no third: the redirect back to the version file was not followed, and
        // unfolding the box did not ask for the history again.
        QCOMPARE(server.paths(), (QList<QByteArray>{"/versions/orv.dat", "/versions/historyorv.dat"}));
    }

    // The history is shown as it comes: plain text, never markup.
    void historyIsPlainText()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok("<b>1.1</b>\r\n  indented\rcr\nlf\r\n\xB0"));
        const auto dialog = CheckedDialog(LocalSite(server.port()));
        // The tags appear as literal text, the three kinds of line break all become newlines, and
        // the indentation and the decoded degree sign are kept.
        QCOMPARE(HistoryText(dialog.get()), QStringLiteral("<b>1.1</b>\n  indented\ncr\nlf\n\u00B0"));
    }

    void requestsCarryTheirHeadersAndCookies()
    {
        HttpServer server;
        // The header text is placed in the reply as given, so it brings its own CR LF. The path
        // "/" makes the cookie valid for the history's address too.
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n", "Set-Cookie: visit=42; Path=/\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        const auto dialog = CheckedDialog(LocalSite(server.port()));

        // Guards the indexing below, since the test returns here if there are not exactly two
        // requests.
        QCOMPARE(server.requests.size(), 2);
        // The port belongs in the Host header because it is not the default one for HTTP.
        const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(server.port()) + "\r\n";
        for (const QByteArray &head : server.requests) {
            QVERIFY2(head.contains(host), head);
            QVERIFY2(head.contains("\r\nAccept: text/html, */*\r\n"), head);
            QVERIFY2(head.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"), head);
            QVERIFY2(!head.contains("Authorization"), head);
        }
        QVERIFY2(server.requests[0].startsWith("GET /versions/orv.dat HTTP/1.1\r\n"), server.requests[0]);
        QVERIFY2(!server.requests[0].contains("Cookie:"), server.requests[0]);
        QVERIFY2(server.requests[1].startsWith("GET /versions/historyorv.dat HTTP/1.1\r\n"), server.requests[1]);
        QVERIFY2(server.requests[1].contains("\r\nCookie: visit=42\r\n"), server.requests[1]);
    }

    // The version file comes from the main host, the history from the bare
    // domain, which the connection message names.
    void eachFileFromItsHost()
    {
        HttpServer main(QHostAddress(QStringLiteral("127.0.0.1")));
        // Listens on the same port as the first server, because UpdateSite has one port for both
        // hosts. Systems that do not provide the second loopback address skip the test.
        HttpServer bare(QHostAddress(QStringLiteral("127.0.0.2")), main.port());
        if (!bare.isListening())
            QSKIP("127.0.0.2 is not available for listening");
        UpdateSite site = LocalSite(main.port());
        site.bareDomain = QStringLiteral("127.0.0.2");

        main.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        bare.serve("/versions/historyorv.dat", HttpServer::ok(History));
        auto dialog = CheckedDialog(site);
        QCOMPARE(Text(dialog.get(), "lWhat"), NewVersion);
        QCOMPARE(main.paths(), QList<QByteArray>{"/versions/orv.dat"});
        QCOMPARE(bare.paths(), QList<QByteArray>{"/versions/historyorv.dat"});

        main.serve("/versions/orv.dat", HttpServer::status(404, "Not Found"));
        // The new dialog completes its check before the assignment destroys the old one. The
        // request to the main host fails, and the message still names the bare domain.
        dialog = CheckedDialog(site);
        ExpectErrorOutcome(dialog.get(), QStringLiteral("127.0.0.2"), false);
    }

    void productionAddresses()
    {
        // Neither shown nor given a site, so this dialog sends no request and builds its addresses
        // from the defaults. The version file and the installer share the www host, while the
        // history uses the bare domain.
        TfrmCheckVersion dialog;
        VersionFile = "orv.dat";
        QCOMPARE(dialog.VersionFileUrl().toString(), QStringLiteral("http://www.vantor.example.org/versions/orv.dat"));
        QCOMPARE(dialog.HistoryUrl().toString(), QStringLiteral("http://vantor.example.org/versions/historyorv.dat"));
        QCOMPARE(dialog.InstallerUrl().toString(), QStringLiteral("http://www.vantor.example.org/education/orv/orvinstaller_mini.exe"));
    }

    void downloadOpensTheInstallerAddress()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        const auto dialog = CheckedDialog(LocalSite(server.port()));
        std::vector<std::string> opened;
        // Stands in for the system's opener and records the address, so no browser starts. It
        // refers to a local vector and therefore has to be removed again before the test returns.
        const ShellOpener previous = SetShellOpener([&](const std::string &name) { opened.push_back(name); });
        Button(dialog.get(), "bDownload")->click();   // hidden from users, still wired
        SetShellOpener(previous);
        QCOMPARE(opened, std::vector<std::string>{"http://127.0.0.1:" + std::to_string(server.port())
                                                   + "/education/orv/orvinstaller_mini.exe"});
    }

    // The user never sees the dialog waiting: while the requests run it is
    // not on screen yet.
    void dialogUnseenWhileWaiting()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        QPointer<TfrmCheckVersion> watched;
        QList<bool> onScreen;
        // Called while a request is being handled, that is, from inside the dialog's show(). At
        // that moment the widget already counts as visible, but its native window must not; the
        // list records the native state once per request.
        server.onRequest = [&] {
            const auto dialogs = QApplication::topLevelWidgets();
            for (QWidget *widget : dialogs)
                if (auto *dialog = qobject_cast<TfrmCheckVersion *>(widget); dialog && dialog->isVisible())
                    onScreen << (dialog->windowHandle() && dialog->windowHandle()->isVisible());
        };
        const auto dialog = CheckedDialog(LocalSite(server.port()));
        // Two entries, one each for the version file and the history. An empty list would mean
        // that the dialog was not found while waiting, so the comparison also proves that the
        // callback did its work.
        QCOMPARE(onScreen, (QList<bool>{false, false}));
        QVERIFY(dialog->windowHandle()->isVisible());
    }

    void foldingKeepsTheTopEdge()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        const auto dialog = CheckedDialog(LocalSite(server.port()));
        QPushButton *history = Button(dialog.get(), "bHistory");
        QWidget *bevel = Child<QWidget>(dialog.get(), "Bevel1");
        QCOMPARE(dialog->size(), QSize(374, 226));
        QCOMPARE(history->text(), QStringLiteral("&History >>"));
        const int top = dialog->geometry().top();

        // The captions set by folding carry no ampersand, unlike the initial "&History >>".
        // Folding again ends at a height of 224, not at the initial 226. The third step shows that
        // the box can be opened a second time.
        struct Step { int height; const char *caption; int tag; };
        for (const Step step : {Step{455, "History <<", 1}, Step{224, "History >>", 0}, Step{455, "History <<", 1}}) {
            QTest::mouseClick(history, Qt::LeftButton);
            QCOMPARE(dialog->size(), QSize(374, step.height));
            // Equal minimum and maximum sizes keep the dialog from being resized by hand, so both
            // must move along with each change of height.
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            QCOMPARE(history->text(), QString::fromLatin1(step.caption));
            QCOMPARE(history->property("tag").toInt(), step.tag);
            QCOMPARE(dialog->geometry().top(), top);
            // The frame around the dialog has to grow and shrink with it.
            QCOMPARE(bevel->geometry(), dialog->rect());
        }
        // Unfolded, the whole history box lies inside the dialog.
        QVERIFY(dialog->rect().contains(Child<QWidget>(dialog.get(), "mHistory")->geometry()));
    }

    void layout_data()
    {
        // Geometry is relative to the widget's parent. lWhat at (16, 120) inside GroupBox1 at (72,
        // 16) is therefore at (88, 136) in the dialog.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Image1") << "Image1" << QRect(8, 16, 48, 48);
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(72, 16, 292, 161);
        QTest::newRow("Bevel2") << "Bevel2" << QRect(160, 16, 9, 81);
        QTest::newRow("Bevel3") << "Bevel3" << QRect(8, 104, 273, 9);
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(288, 192, 75, 25);
        QTest::newRow("bHistory") << "bHistory" << QRect(208, 192, 75, 25);
        // Begins at 232, below the initial height of 226, so the box is out of view until the
        // dialog unfolds. Its lower edge at 232 + 217 = 449 then fits into 455.
        QTest::newRow("mHistory") << "mHistory" << QRect(8, 232, 361, 217);
        QTest::newRow("bDownload") << "bDownload" << QRect(8, 192, 142, 25);
        // Labels size themselves to their text; their places are fixed.
        QTest::newRow("Label1") << "Label1" << QRect(56, 16, 0, 0);
        QTest::newRow("Label2") << "Label2" << QRect(176, 16, 0, 0);
        QTest::newRow("Label3") << "Label3" << QRect(8, 40, 0, 0);
        QTest::newRow("Label4") << "Label4" << QRect(8, 64, 0, 0);
        QTest::newRow("lIVDate") << "lIVDate" << QRect(56, 40, 0, 0);
        QTest::newRow("lIVVersion") << "lIVVersion" << QRect(56, 64, 0, 0);
        QTest::newRow("lLADate") << "lLADate" << QRect(176, 40, 0, 0);
        QTest::newRow("lLAVersion") << "lLAVersion" << QRect(176, 64, 0, 0);
        QTest::newRow("lWhat") << "lWhat" << QRect(16, 120, 0, 0);
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        TfrmCheckVersion dialog;
        dialog.SetInstalled(Installed, InstalledDate);
        auto *widget = dialog.findChild<QWidget *>(name);
        QVERIFY(widget);
        // A zero width and height mark the rows where only the position is fixed. QRect keeps its
        // top left corner even when it is empty.
        if (geometry.isEmpty()) {
            QCOMPARE(widget->pos(), geometry.topLeft());
            // Laid out side by side, the texts must not run into each other.
            QVERIFY2(widget->height() >= 12 && widget->height() <= 16, QByteArray::number(widget->height()));
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        const bool inGroup = QStringList{"Label1", "Label2", "Label3", "Label4", "lIVDate", "lIVVersion", "lLADate",
                                         "lLAVersion", "Bevel2", "Bevel3", "lWhat"}.contains(name);
        // The expected coordinates mean something only together with the right parent, so that is
        // checked too.
        QCOMPARE(widget->parentWidget()->objectName(), inGroup ? QStringLiteral("GroupBox1") : QStringLiteral("frmCheckVersion"));
    }

    void appearance()
    {
        TfrmCheckVersion dialog;
        // This dialog is not shown, so everything checked here is the state the constructor
        // leaves, before any request has run.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New version check"));
        QCOMPARE(dialog.size(), QSize(374, 226));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(Qt::white));

        // family() returns the name that was asked for, which need not be the face the system
        // finally uses.
        QCOMPARE(dialog.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dialog.font().pixelSize(), 11);
        QVERIFY(Child<QLabel>(&dialog, "Label1")->font().bold());
        QVERIFY(Child<QLabel>(&dialog, "Label2")->font().bold());
        QVERIFY(!Child<QLabel>(&dialog, "lWhat")->font().bold());
        QCOMPARE(Child<QLabel>(&dialog, "lWhat")->font().pixelSize(), 11);
        for (const char *name : {"Label3", "Label4"})
            QCOMPARE(Child<QLabel>(&dialog, name)->palette().color(QPalette::WindowText), QColor(128, 0, 255));
        // Some of these labels show text from the server, and plain text format keeps Qt from
        // interpreting tags in it. Image1 is left out because it carries a picture.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->objectName() != QStringLiteral("Image1"))
                QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(Child<QLabel>(&dialog, "Label1")->text(), QStringLiteral("Installed Version"));
        QCOMPARE(Child<QLabel>(&dialog, "Label2")->text(), QStringLiteral("Latest Available"));
        QCOMPARE(Child<QLabel>(&dialog, "Label3")->text(), QStringLiteral("Date"));
        QCOMPARE(Child<QLabel>(&dialog, "Label4")->text(), QStringLiteral("Version"));
        QCOMPARE(Child<QGroupBox>(&dialog, "GroupBox1")->title(), QString());

        const QPixmap package = Child<QLabel>(&dialog, "Image1")->pixmap();
        QCOMPARE(package.size(), QSize(48, 48));
        QPushButton *download = Button(&dialog, "bDownload");
        QVERIFY(!download->icon().isNull());
        QCOMPARE(download->iconSize(), QSize(16, 16));
        QCOMPARE(download->text(), QStringLiteral("Download latest version"));
        QVERIFY(download->isHidden());
        QVERIFY(!download->isEnabled());
        QCOMPARE(Button(&dialog, "BitBtn1")->text(), QStringLiteral("&Close"));
        // Nothing has been fetched yet, so there is no history to unfold; finding a new version
        // enables the button.
        QVERIFY(!Button(&dialog, "bHistory")->isEnabled());

        auto *history = Child<QPlainTextEdit>(&dialog, "mHistory");
        const QFontMetrics metrics(history->font());
        // The narrowest and the widest letter advance equally, which shows a fixed-width font
        // without naming a face.
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
        QCOMPARE(history->font().pixelSize(), 11);
        QCOMPARE(history->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(history->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!history->isReadOnly());

        // Tab order: Close, History, the history box, then the hidden button.
        const QStringList named{"BitBtn1", "bHistory", "mHistory", "bDownload"};
        QStringList order;
        QWidget *widget = Button(&dialog, "BitBtn1");
        // The focus chain is a ring that also contains widgets not named here, so those are passed
        // over. The body runs before the test, since the walk starts at the widget that ends it.
        do {
            if (named.contains(widget->objectName()))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != Button(&dialog, "BitBtn1"));
        QCOMPARE(order, named);
    }

    // Each check has a dialog of its own, shown modally and destroyed after;
    // the second starts afresh, without the first one's cookies.
    void showVersionCheckRunsAFreshDialogEachTime()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n", "Set-Cookie: visit=1; Path=/\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));

        // Values are copied out while the dialog is alive, because it is gone when
        // ShowVersionCheck returns.
        struct Seen { QString what; bool historyEnabled = false; QString caption; int height = 0; bool centred = false; bool modal = false; };
        QList<Seen> seen;
        // A QPointer becomes null when its widget is destroyed, which is how the end of both
        // dialogs is proved below.
        QList<QPointer<QWidget>> dialogs;
        // Arms a timer that inspects and closes the next modal dialog. It must be called before
        // ShowVersionCheck, which does not return until the dialog is closed.
        auto closeWhenShown = [&](bool unfold) {
            auto *poll = new QTimer(this);
            // poll and unfold are captured by value because they belong to the outer lambda, which
            // has returned by the time the timer fires. seen and dialogs outlive both showings and
            // can be captured by reference.
            connect(poll, &QTimer::timeout, this, [&, poll, unfold] {
                auto *dialog = qobject_cast<TfrmCheckVersion *>(QApplication::activeModalWidget());
                // Ticks during the requests are ignored: the dialog must be modal and its native
                // window visible, which comes after the check.
                if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isVisible())
                    return;
                poll->deleteLater();
                // Stopped at once so that events processed during the clicks below cannot bring
                // another tick. The deletion is deferred because the timer is still emitting its
                // signal.
                poll->stop();
                dialogs << dialog;
                const QPoint screenCentre = dialog->screen()->availableGeometry().center();
                // Recorded before the clicks, since unfolding changes the caption and the height.
                // The centre may be off by up to 4 pixels in all, which leaves room for rounding.
                seen << Seen{Text(dialog, "lWhat"), Button(dialog, "bHistory")->isEnabled(),
                             Button(dialog, "bHistory")->text(), dialog->height(),
                             (dialog->frameGeometry().center() - screenCentre).manhattanLength() <= 4,
                             dialog->isModal()};
                if (unfold)
                    QTest::mouseClick(Button(dialog, "bHistory"), Qt::LeftButton);
                QTest::mouseClick(Button(dialog, "BitBtn1"), Qt::LeftButton);
            });
            poll->start(10);
        };

        // The first dialog is closed while unfolded. If any of that state carried over, the second
        // would start with the other caption and a height of 455 instead of 226.
        closeWhenShown(true);
        ShowVersionCheck(Installed, InstalledDate, "orv.dat", LocalSite(server.port()));
        // The second check finds nothing new and so asks for no history, which makes three
        // requests in all. This reply sets no cookie.
        server.serve("/versions/orv.dat", HttpServer::ok(UpToDate));
        closeWhenShown(false);
        ShowVersionCheck(Installed, InstalledDate, "orv.dat", LocalSite(server.port()));

        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].what, NewVersion);
        QVERIFY(seen[0].historyEnabled);
        QCOMPARE(seen[1].what, NoNewVersion);
        QVERIFY(!seen[1].historyEnabled);
        QCOMPARE(seen[1].caption, QStringLiteral("&History >>"));
        QCOMPARE(seen[1].height, 226);
        QVERIFY(seen[0].centred && seen[1].centred);
        QVERIFY(seen[0].modal && seen[1].modal);
        QVERIFY(dialogs[0].isNull() && dialogs[1].isNull());
        QCOMPARE(VersionFile, std::string("orv.dat"));
        QCOMPARE(server.paths(), (QList<QByteArray>{"/versions/orv.dat", "/versions/historyorv.dat", "/versions/orv.dat"}));
        // The third request opens the second check. The first check had received a cookie, so its
        // absence here shows that the two do not share a store.
        QVERIFY2(!server.requests[2].contains("Cookie:"), server.requests[2]);
    }

    // A huge line is compared whole but only its start is laid out, which
    // took seconds for megabytes.
    void hugeLineShowsItsStart()
    {
        // 7 << 20 is 7,340,032 bytes, large enough to make laying out the whole line slow but
        // within the 8 MiB limit, so the reply is still read.
        const QByteArray hugeDate = "June 1st 2008 " + QByteArray(7 << 20, 'x');
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok(hugeDate + "\r\n" + "1.1\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        const auto dialog = CheckedDialog(LocalSite(server.port()));
        QCOMPARE(Text(dialog.get(), "lWhat"), NewVersion);
        const QString shown = Text(dialog.get(), "lLADate");
        QVERIFY(shown.startsWith(QStringLiteral("June 1st 2008 xxx")));
        // The label holds at most 4096 characters of more than seven million, while the version
        // line beside it is short and appears in full.
        QVERIFY2(shown.size() <= 4096, qPrintable(QString::number(shown.size())));
        QCOMPARE(Text(dialog.get(), "lLAVersion"), QStringLiteral("1.1"));

        // Trailing blanks past what is shown still make a different line.
        HttpServer same;
        // Date and version are the installed ones apart from 5000 added blanks, more than a label
        // shows. The comparison must use the whole received line to notice them.
        same.serve("/versions/orv.dat", HttpServer::ok(QByteArray(AppDate.data(), AppDate.size()) +
                                                       QByteArray(5000, ' ') + "\r\n1.0 beta\r\n"));
        same.serve("/versions/historyorv.dat", HttpServer::ok(History));
        QCOMPARE(Text(CheckedDialog(LocalSite(same.port())).get(), "lWhat"), NewVersion);
    }

    // Centred on the screen by its own size, whatever frame the platform
    // gives. Without a window manager no window has a frame, and Qt's own
    // placement then guesses one (ctest runs this case that way too).
    void dialogIsCentredOnTheScreen()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok(UpToDate));
        const auto dialog = CheckedDialog(LocalSite(server.port()));
        // The window's position is read after the system has really shown it, since the platform
        // may still move it until then.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QRect screen = dialog->screen()->availableGeometry();
        // Both sides leave the window frame out: geometry() is the inner area, and the expected
        // rectangle centres the dialog's own size in the available part of the screen.
        QCOMPARE(dialog->geometry(), QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialog->size(), screen));
    }

    // The close box ends the showing the same way.
    void closeBoxEndsTheCheck()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok(UpToDate));
        // Queued before ShowVersionCheck because that call blocks; the timer then fires from an
        // event loop running inside it.
        QTimer::singleShot(0, this, [] {
            // The first timer tick may fire while the requests run; wait for
            // the modal showing itself.
            auto *poll = new QTimer(qApp);
            // poll serves as the context object too, so the connection disappears together with
            // the timer.
            QObject::connect(poll, &QTimer::timeout, poll, [poll] {
                if (QWidget *dialog = QApplication::activeModalWidget()) {
                    // Does what the window's close box does, without going through the Close
                    // button that the previous showings used.
                    dialog->close();
                    poll->deleteLater();
                }
            });
            poll->start(10);
        });
        QElapsedTimer clock;
        clock.start();
        ShowVersionCheck(Installed, InstalledDate, "orv.dat", LocalSite(server.port()));
        // ShowVersionCheck has returned, so closing did end the modal loop, and it did so without
        // waiting for the 10 s request timeout.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

// Provides main() and the application object without which no widget can be created. The generated
// .moc file is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CheckVersionTest)
#include "checkversion_test.moc"
