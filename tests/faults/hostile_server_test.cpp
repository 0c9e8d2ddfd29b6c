// The version check against update servers that misbehave on purpose. Each
// check must end, within its timeout, in the error texts or in the outcome
// the texts it received call for, and must not keep what a server floods it
// with.

#include "utility/utility.h"
#include "ui/checkversion.h"
#include "tests/support/captures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QString Site = QStringLiteral("127.0.0.1");

// A loopback server that reads each request's head and then runs the
// behaviour under test on the connection. It lives in the test's thread:
// the check's own wait loop services its sockets.
class HostileServer : public QObject
{
public:
    using Behaviour = std::function<void(QTcpSocket *socket)>;

    explicit HostileServer(Behaviour behaviour) : behaviour(std::move(behaviour))
    {
        connect(&server, &QTcpServer::newConnection, this, &HostileServer::Accept);
        if (!server.listen(QHostAddress::LocalHost))
            qFatal("cannot listen on loopback");
    }

    quint16 Port() const { return server.serverPort(); }

    int requests = 0;
    // Bytes a flooding behaviour got rid of before the client hung up.
    qint64 flooded = 0;

private:
    void Accept()
    {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            socket->setParent(this);
            auto head = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, head] {
                *head += socket->readAll();
                // Only the first request on a connection is answered.
                if (head->contains("\r\n\r\n") && !socket->property("answered").toBool()) {
                    socket->setProperty("answered", true);
                    ++requests;
                    behaviour(socket);
                }
            });
        }
    }

    Behaviour behaviour;
    QTcpServer server;
};

// Sends `total` bytes made by `piece` in blocks as the client takes them,
// so the server itself never holds more than one block.
void Flood(HostileServer &server, QTcpSocket *socket, QByteArray start, qint64 total,
           std::function<QByteArray(qint64 offset)> piece)
{
    auto sent = std::make_shared<qint64>(0);
    auto more = [&server, socket, sent, total, piece] {
        if (socket->state() != QAbstractSocket::ConnectedState || *sent >= total ||
            socket->bytesToWrite() > 0)
            return;
        const QByteArray block = piece(*sent);
        *sent += block.size();
        server.flooded = *sent;
        socket->write(block);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    socket->write(start);
}

// The high-water mark of this process's resident memory, in KiB, after
// resetting it to the current size (Linux: clear_refs value 5).
long PeakResidentKiB(bool reset)
{
    if (reset) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct Check
{
    std::unique_ptr<TfrmCheckVersion> dialog;
    qint64 elapsedMs = 0;

    QString Text(const char *name) const
    {
        return dialog->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    bool HistoryEnabled() const
    {
        return dialog->findChild<QPushButton *>(QStringLiteral("bHistory"))->isEnabled();
    }
    bool IsErrorOutcome() const
    {
        return Text("lLADate") == QLatin1String("Error") && Text("lLAVersion") == QLatin1String("Error") &&
               Text("lWhat") == QStringLiteral("Unable to connect to %1!").arg(Site);
    }
};

// Runs one check the way the modal showing does (the check runs while the
// dialog is being shown), timed.
Check RunCheck(const TDesktop &desktop, const HostileServer &server, std::chrono::milliseconds timeout)
{
    UpdateSite site;
    site.mainHost = site.bareDomain = Site;
    site.port = server.Port();
    site.timeout = timeout;
    Check check{std::make_unique<TfrmCheckVersion>(desktop)};
    check.dialog->SetUpdateSite(site);
    VersionFile = "orv.dat";
    check.dialog->SetInstalled(std::string(AppVersion), std::string(AppDate));
    QElapsedTimer clock;
    clock.start();
    check.dialog->show();
    check.elapsedMs = clock.elapsed();
    return check;
}

constexpr auto Timeout = 1500ms;
// Generous: the check must end near its timeout, not after the server has
// had its way.
constexpr qint64 EndsWithinMs = 3 * Timeout.count() + 2000;

// Closing a dialog waits for no server: far below the 5 s that Qt's
// connection thread may take to notice a request was given up.
constexpr qint64 ClosesWithinMs = 1000;

constexpr qint64 TenMegabytes = 10 * 1000 * 1000;

// AddressSanitizer holds freed blocks in quarantine and adds shadow memory,
// so resident memory says nothing about what the check keeps.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryIsMeasurable = false;
#else
constexpr bool MemoryIsMeasurable = true;
#endif

} // namespace

class HostileServerTest : public QObject
{
    Q_OBJECT

    TestDesktop desktop;

private slots:
    void initTestCase()
    {
        // The first check loads the HTTP client and Qt Network: done here, so
        // what a case measures is what the server did, whichever case runs
        // first or alone.
        HostileServer polite([](QTcpSocket *socket) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 28\r\n\r\nOctober 6th 2007\r\n1.0 beta\r\n");
        });
        const Check check = RunCheck(desktop, polite, Timeout);
        QCOMPARE(check.Text("lWhat"), QStringLiteral("No new version is available!"));
    }
    // The check reports in its own texts, never in a message box.
    void cleanup()
    {
        QCOMPARE(desktop.Errors(), QStringList());
        QVERIFY(desktop.messages.empty());
    }

    // The body ends early: what did arrive holds two good lines, but a
    // reply cut short is a failed request.
    void closesMidBody()
    {
        HostileServer server([](QTcpSocket *socket) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n"
                          "October 6th 2007\r\n1.0 beta\r\n");
            socket->flush();
            socket->disconnectFromHost();
        });
        const Check check = RunCheck(desktop, server, Timeout);
        QVERIFY(check.IsErrorOutcome());
        QVERIFY(!check.HistoryEnabled());
        QVERIFY(check.elapsedMs < EndsWithinMs);
        QCOMPARE(server.requests, 1);
    }

    // Header lines without end. Qt keeps a reply's head until it is
    // complete and has no cap on it, so it is the timeout that ends the flood
    // long before 10 MB have been taken in.
    void tenMegabytesOfGarbageHeaders()
    {
        HostileServer server([&server](QTcpSocket *socket) {
            Flood(server, socket, "HTTP/1.1 200 OK\r\n", TenMegabytes, [](qint64 offset) {
                QByteArray block;
                for (int line = 0; block.size() < 64 * 1024; ++line)
                    block += "X-Garbage-" + QByteArray::number(offset + line) + ": " +
                             QByteArray(100, char('a' + line % 26)) + "\r\n";
                return block;
            });
        });
        const long before = PeakResidentKiB(true);
        QVERIFY(before > 0);
        Check check = RunCheck(desktop, server, Timeout);
        const long grown = PeakResidentKiB(false) - before;
        QVERIFY(check.IsErrorOutcome());
        QVERIFY2(check.elapsedMs < EndsWithinMs, QByteArray::number(check.elapsedMs));
        // The flood did run: megabytes went out before the client hung up.
        QVERIFY(server.flooded > 1'000'000);
        if (MemoryIsMeasurable)
            QVERIFY2(grown < 8 * 1024, QByteArray::number(qlonglong(grown)) + " KiB");
        QCOMPARE(server.requests, 1);

        // Qt's connection thread is still reading what the server sent;
        // closing the dialog does not wait for it.
        QElapsedTimer closing;
        closing.start();
        check.dialog.reset();
        QVERIFY2(closing.elapsed() < ClosesWithinMs, QByteArray::number(closing.elapsed()));
    }

    // Every 302 is a failure: the check follows none of them.
    void redirectLoop()
    {
        HostileServer server([](QTcpSocket *socket) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: /versions/orv.dat\r\nContent-Length: 0\r\n\r\n");
        });
        const Check check = RunCheck(desktop, server, Timeout);
        QVERIFY(check.IsErrorOutcome());
        // A client that follows would come back at once; give it the chance.
        QTest::qWait(300);
        QCOMPARE(server.requests, 1);
    }

    // One byte a second keeps a per-read timer alive for ever; the check
    // still ends by its timeout.
    void oneBytePerSecond_data()
    {
        QTest::addColumn<bool>("inTheHead");
        QTest::newRow("status line and headers") << true;
        QTest::newRow("body") << false;
    }

    void oneBytePerSecond()
    {
        QFETCH(bool, inTheHead);
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 28\r\n\r\n";
        const QByteArray body = "October 6th 2007\r\n1.0 beta\r\n";
        const QByteArray start = inTheHead ? QByteArray() : head;
        const QByteArray dripped = inTheHead ? head + body : body;
        HostileServer server([start, dripped](QTcpSocket *socket) {
            socket->write(start);
            auto *drip = new QTimer(socket);
            auto at = std::make_shared<int>(0);
            QObject::connect(drip, &QTimer::timeout, socket, [socket, drip, dripped, at] {
                if (*at >= dripped.size() || socket->state() != QAbstractSocket::ConnectedState) {
                    drip->stop();
                    return;
                }
                socket->write(dripped.mid((*at)++, 1));
            });
            drip->start(1000);
        });
        const Check check = RunCheck(desktop, server, Timeout);
        QVERIFY2(check.elapsedMs < EndsWithinMs, QByteArray::number(check.elapsedMs));
        QVERIFY2(check.elapsedMs >= Timeout.count() - 100, QByteArray::number(check.elapsedMs));
        QVERIFY(check.IsErrorOutcome());
        QCOMPARE(server.requests, 1);
    }

    // A NUL ends the version text, so line 1 is cut there and there is no
    // line 2: the file counts as shorter than two lines.
    void nulInLineOne()
    {
        HostileServer server([](QTcpSocket *socket) {
            const QByteArray body("October\0 6th 2007\r\n1.0 beta\r\n", 29);
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                          "\r\n\r\n" + body);
        });
        const Check check = RunCheck(desktop, server, Timeout);
        QVERIFY(check.IsErrorOutcome());
        QVERIFY(!check.HistoryEnabled());
        QVERIFY(check.elapsedMs < EndsWithinMs);
        // No history was asked for.
        QCOMPARE(server.requests, 1);
    }
};

QTEST_MAIN(HostileServerTest)
#include "hostile_server_test.moc"
