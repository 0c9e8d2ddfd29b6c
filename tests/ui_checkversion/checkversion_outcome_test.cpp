// The version check against a real HTTP server on a loopback address: what
// the dialog shows for each reply of the update site, failed requests and
// timeouts, and the requests it sends.

#include "checkversion_support.h"
#include "httpserver.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Checks the dialog by what it shows and by what the server was asked for. On the usual path an
// HttpServer gets its replies, CheckedDialog runs one whole check against LocalSite and hands back
// the dialog, then labels, buttons and recorded paths are compared. A new version leads to a
// second request, for the history; a failure of either request ends in the texts that
// ExpectErrorOutcome expects. The replies have to be served before the dialog is made. SplitLines
// is also tested on its own.
QString HistoryText(QWidget *dialog) { return Child<QPlainTextEdit>(dialog, "mHistory")->toPlainText(); }

// A failing QCOMPARE returns from this helper only: the test counts as failed, but the caller
// carries on. historyEnabled tells the two kinds of failure apart, false when the version file
// could not be read and true when just the history is missing.
void ExpectErrorOutcome(QWidget *dialog, const QString &bareDomain, bool historyEnabled)
{
    QCOMPARE(Text(dialog, "lLADate"), QStringLiteral("Error"));
    QCOMPARE(Text(dialog, "lLAVersion"), QStringLiteral("Error"));
    QCOMPARE(Text(dialog, "lWhat"), QStringLiteral("Unable to connect to ") + bareDomain + QStringLiteral("!"));
    QCOMPARE(Button(dialog, "bHistory")->isEnabled(), historyEnabled);
    QCOMPARE(HistoryText(dialog), QString());
}

} // namespace

class CheckVersionOutcomeTest : public CheckVersionTestBase
{
    Q_OBJECT

private slots:
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        // A line break is CR LF, LF or CR and ends a line, so a break at the end of the text does
        // not open another, empty one.
        QTest::newRow("CR LF") << QByteArray("A\r\nB") << L{"A", "B"};
        QTest::newRow("LF") << QByteArray("A\nB\n") << L{"A", "B"};
        QTest::newRow("CR") << QByteArray("A\rB\r") << L{"A", "B"};
        QTest::newRow("empty line kept") << QByteArray("A\r\n\r\nB") << L{"A", "", "B"};
        // LF ends "A", then the CR, not being part of a CR LF pair, ends an empty line.
        QTest::newRow("LF CR is two breaks") << QByteArray("A\n\rB") << L{"A", "", "B"};
        QTest::newRow("only the last break adds nothing") << QByteArray("A\r\n\r\n") << L{"A", ""};
        QTest::newRow("nothing") << QByteArray() << L{};
        QTest::newRow("a lone break") << QByteArray("\r\n") << L{""};
        QTest::newRow("nothing trimmed") << QByteArray(" A \t\r\n B") << L{" A \t", " B"};
        // The explicit length carries the bytes behind the NUL into the text; without it
        // QByteArray would stop there and the row would prove nothing.
        QTest::newRow("NUL ends the text") << QByteArray("A\r\nB\0C\r\nD", 10) << L{"A", "B"};
        QTest::newRow("high bytes kept") << QByteArray("\xB0\x80\r\n\xFF") << L{"\xB0\x80", "\xFF"};
    }

    void splitLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, lines);
        QList<QByteArray> got;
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
        QTest::newRow("further lines ignored") << QByteArray("October 6th 2007\r\n1.0 beta\r\nnotes\r\n") << NoNewVersion << date << version;
        // The installed and latest strings must match exactly: case and trailing blanks make a
        // difference, and no order is worked out, so even 0.9 counts as new.
        QTest::newRow("date differs in case only") << QByteArray("october 6th 2007\r\n1.0 beta") << NewVersion << QStringLiteral("october 6th 2007") << version;
        QTest::newRow("version differs in case only") << QByteArray("October 6th 2007\r\n1.0 Beta") << NewVersion << date << QStringLiteral("1.0 Beta");
        QTest::newRow("trailing space on the version") << QByteArray("October 6th 2007\r\n1.0 beta \r\n") << NewVersion << date << QStringLiteral("1.0 beta ");
        QTest::newRow("trailing space on the date") << QByteArray("October 6th 2007 \r\n1.0 beta\r\n") << NewVersion << QStringLiteral("October 6th 2007 ") << version;
        QTest::newRow("an older version counts too") << QByteArray("May 1st 2007\r\n0.9\r\n") << NewVersion << QStringLiteral("May 1st 2007") << QStringLiteral("0.9");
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
        // The history is served in every row, so an unwanted request for it would be answered and
        // show in the recorded paths.
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));

        const bool isNew = what == NewVersion;
        QCOMPARE(Text(dialog.get(), "lIVDate"), QStringLiteral("October 6th 2007"));
        QCOMPARE(Text(dialog.get(), "lIVVersion"), QStringLiteral("1.0 beta"));
        QCOMPARE(Text(dialog.get(), "lLADate"), latestDate);
        QCOMPARE(Text(dialog.get(), "lLAVersion"), latestVersion);
        QCOMPARE(Text(dialog.get(), "lWhat"), what);
        QCOMPARE(Button(dialog.get(), "bHistory")->isEnabled(), isNew);
        QCOMPARE(Button(dialog.get(), "bDownload")->isEnabled(), isNew);
        QVERIFY(Button(dialog.get(), "bDownload")->isHidden());
        // QPlainTextEdit gives its line breaks back as LF, whatever the reply used, and the break
        // at the end is kept.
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
        // An up-to-date file padded to one byte over MaxReplyBytes. Its first two lines would give
        // NoNewVersion, so a reply cut off at the limit instead of refused would not show the
        // error.
        const QByteArray overLimit = QByteArray(UpToDate).append(QByteArray(MaxReplyBytes + 1 - UpToDate.size(), 'x'));
        QTest::newRow("one line") << HttpServer::ok("October 6th 2007\r\n") << false;
        QTest::newRow("one line, no break") << HttpServer::ok("October 6th 2007") << false;
        QTest::newRow("empty") << HttpServer::ok("") << false;
        // The text ends at the NUL, which leaves one line: 16 characters, CR LF, the NUL and 8
        // more make the 27. The literal is in two parts because "\01" would be read as a single
        // octal escape.
        QTest::newRow("NUL before line 2") << HttpServer::ok(QByteArray("October 6th 2007\r\n\0" "1.0 beta", 27)) << false;
        QTest::newRow("404") << HttpServer::status(404, "Not Found") << false;
        QTest::newRow("500") << HttpServer::status(500, "Internal Server Error") << false;
        // A redirect to a good copy is not followed.
        QTest::newRow("302") << HttpServer::status(302, "Found", "Location: /versions/good.dat\r\n") << false;
        QTest::newRow("204 has no lines") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false;
        QTest::newRow("401 asks for a password") << HttpServer::status(401, "Unauthorized", "WWW-Authenticate: Basic realm=\"v\"\r\n") << false;
        QTest::newRow("over 8 MiB, announced") << HttpServer::ok(overLimit) << false;
        // With no Content-Length the body ends when the connection closes, so the size shows only
        // as the bytes come in; the row therefore needs serveAndClose.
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
        // Target of the redirect row: were it followed, the file would read as up to date and a
        // second path would be recorded.
        server.serve("/versions/good.dat", HttpServer::ok(UpToDate));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));

        ExpectErrorOutcome(dialog.get(), QStringLiteral("127.0.0.1"), false);
        QCOMPARE(server.paths(), QList<QByteArray>{"/versions/orv.dat"});
    }

    void exactlyTheLimitIsRead()
    {
        HttpServer server;
        // Counterpart of the rows over the limit: the padding fills the reply to exactly
        // MaxReplyBytes and is ignored as a further line.
        server.serve("/versions/orv.dat", HttpServer::ok(QByteArray(UpToDate).append(QByteArray(MaxReplyBytes - UpToDate.size(), 'x'))));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));
        QCOMPARE(Text(dialog.get(), "lWhat"), NoNewVersion);
    }

    void connectionRefused()
    {
        const auto dialog = CheckedDialog(desktop, LocalSite(UnusedLoopbackPort()));
        ExpectErrorOutcome(dialog.get(), QStringLiteral("127.0.0.1"), false);
    }

    void unresolvableHost()
    {
        // The port does not matter, as the .invalid domain is reserved and its names do not
        // resolve. Both hosts are replaced because the request uses one and the message names the
        // other.
        UpdateSite site = LocalSite(80);
        site.mainHost = site.bareDomain = QStringLiteral("nothing.invalid");
        const auto dialog = CheckedDialog(desktop, site);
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
            // The version file is answered and names a new version, so the history is requested
            // and then hangs.
            server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
            server.ignore("/versions/historyorv.dat");
        } else {
            server.ignore("/versions/orv.dat");
        }
        QElapsedTimer clock;
        clock.start();
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port(), 300ms));
        // Only one request hangs, so the wait is about 300 ms. The lower bound of 250 allows for
        // coarse timers while still showing that the dialog waited; an immediate failure would end
        // sooner.
        QVERIFY2(clock.elapsed() >= 250 && clock.elapsed() < 5000, QByteArray::number(clock.elapsed()));
        ExpectErrorOutcome(dialog.get(), QStringLiteral("127.0.0.1"), historySilent);
    }

    void historyFails_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::newRow("404") << HttpServer::status(404, "Not Found");
        // Following this redirect would fill the history box with the version file.
        QTest::newRow("302") << HttpServer::status(302, "Found", "Location: /versions/orv.dat\r\n");
    }

    void historyFails()
    {
        QFETCH(QByteArray, response);
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        server.serve("/versions/historyorv.dat", response);
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));

        // A failed history also replaces the date and version already read with the error texts,
        // though History and Download stay enabled.
        ExpectErrorOutcome(dialog.get(), QStringLiteral("127.0.0.1"), true);
        QVERIFY(Button(dialog.get(), "bDownload")->isEnabled());
        // The history still unfolds, empty.
        QTest::mouseClick(Button(dialog.get(), "bHistory"), Qt::LeftButton);
        QCOMPARE(dialog->height(), 455);
        QCOMPARE(server.paths(), (QList<QByteArray>{"/versions/orv.dat", "/versions/historyorv.dat"}));
    }

    // The history is shown as it comes: plain text, never markup.
    void historyIsPlainText()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        // CR LF, CR and LF each make one break, leading blanks and tags stay as they are, and byte
        // 0xB0 becomes the degree sign U+00B0.
        server.serve("/versions/historyorv.dat", HttpServer::ok("<b>1.1</b>\r\n  indented\rcr\nlf\r\n\xB0"));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));
        QCOMPARE(HistoryText(dialog.get()), QStringLiteral("<b>1.1</b>\n  indented\ncr\nlf\n\u00B0"));
    }

    // The box has a vertical scroll bar only: a short history, and a word
    // wider than the box, wrap rather than scroll sideways.
    void historyNeverScrollsSideways()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        // 300 letters without a space do not fit on one line of the box, 361 pixels wide, so the
        // wrapping has to break inside the word.
        server.serve("/versions/historyorv.dat", HttpServer::ok("1.1\r\n" + QByteArray(300, 'x')));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));
        QTest::mouseClick(Button(dialog.get(), "bHistory"), Qt::LeftButton);
        auto *box = Child<QPlainTextEdit>(dialog.get(), "mHistory");
        QVERIFY(box->isVisible());
        QVERIFY(box->verticalScrollBar()->isVisible());
        QVERIFY(!box->horizontalScrollBar()->isVisible());
    }

    void requestsCarryTheirHeadersAndCookies()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n", "Set-Cookie: visit=42; Path=/\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));

        QCOMPARE(server.requests.size(), 2);
        const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(server.port()) + "\r\n";
        for (const QByteArray &head : server.requests) {
            QVERIFY2(head.contains(host), head);
            // The CR LF on either side pins the whole header line, so a longer value would not
            // match.
            QVERIFY2(head.contains("\r\nAccept: text/html, */*\r\n"), head);
            QVERIFY2(head.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"), head);
            QVERIFY2(!head.contains("Authorization"), head);
        }
        QVERIFY2(server.requests[0].startsWith("GET /versions/orv.dat HTTP/1.1\r\n"), server.requests[0]);
        // The dialog has no cookie at its first request; the one set by that reply has to come
        // back with the second.
        QVERIFY2(!server.requests[0].contains("Cookie:"), server.requests[0]);
        QVERIFY2(server.requests[1].startsWith("GET /versions/historyorv.dat HTTP/1.1\r\n"), server.requests[1]);
        QVERIFY2(server.requests[1].contains("\r\nCookie: visit=42\r\n"), server.requests[1]);
    }

    // The version file comes from the main host, the history from the bare
    // domain, which the connection message names.
    void eachFileFromItsHost()
    {
        HttpServer main(QHostAddress(QStringLiteral("127.0.0.1")));
        // Both servers share one port number, since the site below is given a single port for its
        // two hosts; that works because they listen on different addresses.
        HttpServer bare(QHostAddress(QStringLiteral("127.0.0.2")), main.port());
        if (!bare.isListening())
            QSKIP("127.0.0.2 is not available for listening");
        UpdateSite site = LocalSite(main.port());
        site.bareDomain = QStringLiteral("127.0.0.2");

        main.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        bare.serve("/versions/historyorv.dat", HttpServer::ok(History));
        auto dialog = CheckedDialog(desktop, site);
        QCOMPARE(Text(dialog.get(), "lWhat"), NewVersion);
        QCOMPARE(main.paths(), QList<QByteArray>{"/versions/orv.dat"});
        QCOMPARE(bare.paths(), QList<QByteArray>{"/versions/historyorv.dat"});

        // The failing request goes to the main host, yet the message must name the bare domain.
        main.serve("/versions/orv.dat", HttpServer::status(404, "Not Found"));
        dialog = CheckedDialog(desktop, site);
        ExpectErrorOutcome(dialog.get(), QStringLiteral("127.0.0.2"), false);
    }

    void productionAddresses()
    {
        TfrmCheckVersion dialog(desktop);
        // Both file addresses are built from this global: the history's name is "history" put
        // before it. The installer's address does not contain it.
        VersionFile = "orv.dat";
        QCOMPARE(dialog.VersionFileUrl().toString(), QStringLiteral("http://www.vantor.example.org/versions/orv.dat"));
        QCOMPARE(dialog.HistoryUrl().toString(), QStringLiteral("http://vantor.example.org/versions/historyorv.dat"));
        QCOMPARE(dialog.InstallerUrl().toString(), QStringLiteral("http://www.vantor.example.org/education/orv/orvinstaller_mini.exe"));
    }

    void downloadOpensTheInstallerAddress()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));
        // click() works on a hidden button but does nothing on a disabled one, so the check has to
        // find a new version first.
        Button(dialog.get(), "bDownload")->click();   // hidden from users, still wired
        QCOMPARE(desktop.opened, std::vector<std::string>{"http://127.0.0.1:" + std::to_string(server.port()) +
                                                          "/education/orv/orvinstaller_mini.exe"});
    }

    // A huge line is compared whole but only its start is laid out, which
    // took seconds for megabytes.
    void hugeLineShowsItsStart()
    {
        // 7 << 20 is 7340032 letters, which keeps the reply below the limit of 8 MiB, 8388608
        // bytes, so the file is read and not refused.
        const QByteArray hugeDate = "June 1st 2008 " + QByteArray(7 << 20, 'x');
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok(hugeDate + "\r\n" + "1.1\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));
        QCOMPARE(Text(dialog.get(), "lWhat"), NewVersion);
        const QString shown = Text(dialog.get(), "lLADate");
        QVERIFY(shown.startsWith(QStringLiteral("June 1st 2008 xxx")));
        QVERIFY2(shown.size() <= 4096, qPrintable(QString::number(shown.size())));
        QCOMPARE(Text(dialog.get(), "lLAVersion"), QStringLiteral("1.1"));

        // Trailing blanks past what is shown still make a different line.
        HttpServer same;
        // The installed date followed by 5000 blanks, 16 + 5000 = 5016 characters, runs past the
        // 4096 that may be shown. The version equals the installed one, so the date alone has to
        // make the difference.
        same.serve("/versions/orv.dat", HttpServer::ok(QByteArray(AppDate.data(), AppDate.size()) +
                                                       QByteArray(5000, ' ') + "\r\n1.0 beta\r\n"));
        same.serve("/versions/historyorv.dat", HttpServer::ok(History));
        QCOMPARE(Text(CheckedDialog(desktop, LocalSite(same.port())).get(), "lWhat"), NewVersion);
    }

    // A history of one line of 8 MB, just under the reply limit: laid out
    // whole, it held the window for more than ten minutes (the cost grows
    // with the square of a line's length where it cannot wrap at a space).
    // It shows, unfolded to the usual height and scrolled to its end, with
    // breaks after at most 4096 characters, at a space where there is one,
    // and not a character of it lost.
    void oneLineHistoryOfEightMegabytes_data()
    {
        QTest::addColumn<QByteArray>("history");
        // Without a space the breaks can only go by count: 8000000 / 4096 is a little over 1953,
        // so there are at least 1954 lines.
        QTest::newRow("no space") << QByteArray(8'000'000, 'x');
        // The same 8000000 bytes, but with a space at the end of each group of eight, so a fitting
        // break is always near.
        QTest::newRow("words") << QByteArray("history ").repeated(1'000'000);
    }

    void oneLineHistoryOfEightMegabytes()
    {
        QFETCH(QByteArray, history);
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(history));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));
        QCOMPARE(Text(dialog.get(), "lWhat"), NewVersion);

        QTest::mouseClick(Button(dialog.get(), "bHistory"), Qt::LeftButton);
        auto *box = Child<QPlainTextEdit>(dialog.get(), "mHistory");
        // grab() paints the dialog, which makes the box lay out what is in view; the second grab
        // does it for the end of the text, the part a lazy layout could put off.
        QVERIFY(!dialog->grab().isNull());
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        QVERIFY(!dialog->grab().isNull());
        QCOMPARE(dialog->height(), 455);
        QVERIFY(box->isVisible());

        const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
        const bool words = history.contains(' ');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].size() <= 4096, qPrintable(QString::number(lines[i].size())));
            // The last line is whatever remains and is not held to the rule about ending in a
            // space.
            if (words && i + 1 < lines.size())
                QVERIFY(lines[i].endsWith(QLatin1Char(' ')));
        }
        // Empty text would split into one empty line and get through the loop above.
        QVERIFY(lines.size() > 1);
        // Joined without a separator, the lines must give back the history, so breaks are added
        // after a space and never put in its place.
        QCOMPARE(lines.join(QString()).toLatin1(), history);
    }
};

QTEST_MAIN(CheckVersionOutcomeTest)
#include "checkversion_outcome_test.moc"
