// The version check against update servers that misbehave on purpose. Each
// check must end, within its timeout, in the error texts or in the outcome
// the texts it received call for, and must not keep what a server floods it
// with.

#include "utility/utility.h"
#include "ui/checkversion.h"
#include "tests/support/addresslimit.h"
#include "tests/support/captures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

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

// A server on a thread of its own that answers each request with the head
// given and then writes body blocks as fast as the connection takes them,
// until the client hangs up: a flood the check's own wait cannot slow
// down, as from a server on another machine.
class FloodingServer
{
public:
    using Block = std::function<QByteArray(qint64 offset)>;

    FloodingServer(QByteArray head, qint64 total, Block block)
        : head(std::move(head)), total(total), block(std::move(block))
    {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            qFatal("cannot listen on loopback");
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    ~FloodingServer()
    {
        stopping = true;
        ::shutdown(listener, SHUT_RDWR);
        // A client that stopped reading but keeps its connection open would
        // hold the sending thread for ever.
        if (const int client = current.load(); client >= 0)
            ::shutdown(client, SHUT_RDWR);
        thread.join();
        ::close(listener);
    }

    quint16 Port() const { return port; }
    // Body bytes the client took before it hung up.
    qint64 Flooded() const { return flooded; }

private:
    void Serve()
    {
        while (!stopping) {
            const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            current = client;
            QByteArray request;
            char buffer[4096];
            while (!request.contains("\r\n\r\n")) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0)
                    break;
                request.append(buffer, qsizetype(got));
            }
            bool open = ::send(client, head.constData(), std::size_t(head.size()), MSG_NOSIGNAL) == head.size();
            for (qint64 sent = 0; open && sent < total && !stopping;) {
                const QByteArray piece = block(sent);
                open = ::send(client, piece.constData(), std::size_t(piece.size()), MSG_NOSIGNAL) == piece.size();
                if (open)
                    flooded = sent += piece.size();
            }
            current = -1;
            ::close(client);
        }
    }

    QByteArray head;
    qint64 total;
    Block block;
    int listener = -1;
    quint16 port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> current{-1};
    std::atomic<qint64> flooded{0};
    std::thread thread;
};

// This process's resident memory now, in KiB.
long ResidentKiB()
{
    return long(ProcessStatusKiB("VmRSS"));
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
    return long(ProcessStatusKiB("VmHWM"));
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

    // A body without end, as fast as loopback carries it (up to a gigabyte),
    // with no length given, one within the limit, in chunks, or packed small
    // and unpacked by Qt: the check fails as soon as the body passes the
    // limit, holds little more than the limit meanwhile, and gives the
    // memory back when its dialog goes.
    void endlessBody_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("block"); // sent again and again
        QTest::addColumn<qint64>("total");
        const QByteArray data(256 * 1024, 'x');
        const qint64 gigabyte = qint64(1) << 30;
        QTest::newRow("no length") << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") << data << gigabyte;
        QTest::newRow("length within the limit")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 8000000\r\n\r\n") << data << gigabyte;
        QTest::newRow("chunked") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
                                 << QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n"
                                 << gigabyte;
        // qCompress gives a zlib stream behind a length of four bytes.
        const QByteArray packed = qCompress(QByteArray(64 << 20, 'x'), 9).mid(4);
        QTest::newRow("64 MB packed small")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: " +
                          QByteArray::number(packed.size()) + "\r\n\r\n")
            << packed << qint64(packed.size());
    }

    void endlessBody()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, block);
        QFETCH(qint64, total);
        FloodingServer server(head, total, [block](qint64) { return block; });
        UpdateSite site;
        site.mainHost = site.bareDomain = Site;
        site.port = server.Port();
        site.timeout = 20s;

        const long resident = ResidentKiB();
        const long before = PeakResidentKiB(true);
        QElapsedTimer clock;
        clock.start();
        bool errorShown = false;
        // The user reads the outcome and closes the dialog.
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&errorShown, poll] {
            auto *dialog = qobject_cast<TfrmCheckVersion *>(QApplication::activeModalWidget());
            if (!dialog || dialog->findChild<QLabel *>(QStringLiteral("lWhat"))->text().isEmpty())
                return;
            poll->deleteLater();
            poll->stop();
            errorShown = dialog->findChild<QLabel *>(QStringLiteral("lLADate"))->text() == QLatin1String("Error");
            dialog->accept();
        });
        poll->start(10);
        ShowVersionCheck(desktop, std::string(AppVersion), std::string(AppDate), "orv.dat", site);
        const qint64 elapsed = clock.elapsed();
        const long peak = PeakResidentKiB(false) - before;
        const long kept = ResidentKiB() - resident;
        const long limit = long(MaxReplyBytes / 1024);
        qInfo("peak %ld KiB over the start, against a limit of %ld KiB; %ld KiB kept after closing; "
              "%lld MB sent before the check hung up, in %lld ms",
              peak, limit, kept, qlonglong(server.Flooded() >> 20), qlonglong(elapsed));
        QVERIFY(errorShown);
        QVERIFY2(elapsed < EndsWithinMs, QByteArray::number(elapsed));
        if (MemoryIsMeasurable) {
            QVERIFY2(peak < 2 * limit + 4096, QByteArray::number(qlonglong(peak)));
            QVERIFY2(kept < limit / 2, QByteArray::number(qlonglong(kept)));
        }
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
