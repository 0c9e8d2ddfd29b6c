// The program's start-up sequence as the program runs it: its three windows
// over a bank, and the HTTP client left unloaded until a request needs it,
// then loaded from the module file beside the program.

#include "app/startup.h"

#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/httpclient.h"
#include "ui/main.h"
#include "tests/support/captures.h"
#include "tests/support/mainwindow_driver.h"

#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <link.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

bool IsLoaded(const char *library)
{
    bool found = false;
    struct Search
    {
        const char *library;
        bool *found;
    } search{library, &found};
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            const auto *search = static_cast<Search *>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, search->library))
                *search->found = true;
            return 0;
        },
        &search);
    return found;
}

// A port on 127.0.0.1 that is bound but not listening: a connection to it
// is refused at once.
class RefusingPort
{
public:
    RefusingPort() : fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            qFatal("no local port");
        port = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(fd); }
    RefusingPort(const RefusingPort &) = delete;
    RefusingPort &operator=(const RefusingPort &) = delete;

    int port = 0;

private:
    int fd;
};

// What is written to standard error while it lives.
class StderrCapture
{
public:
    StderrCapture() : saved(::dup(STDERR_FILENO))
    {
        char name[] = "/tmp/vantor-stderr-XXXXXX";
        file = ::mkstemp(name);
        ::unlink(name);
        if (saved < 0 || file < 0 || ::dup2(file, STDERR_FILENO) < 0)
            qFatal("cannot capture standard error");
    }
    ~StderrCapture() { Restore(); }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    QByteArray Text()
    {
        Restore();
        QByteArray text;
        char buffer[4096];
        ::lseek(file, 0, SEEK_SET);
        for (ssize_t got; (got = ::read(file, buffer, sizeof buffer)) > 0;)
            text.append(buffer, got);
        return text;
    }

private:
    void Restore()
    {
        if (saved >= 0) {
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
            saved = -1;
        }
    }

    int saved;
    int file;
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void createsTheThreeWindowsOverTheBank()
    {
        DataFolder data;
        data.WriteBank({"1~One$A*B*", "2~Two$A*B*", "1~Three$A*B*", "3~Four$A*B*"});
        TestDesktop messages;
        {
            ProgramWindows windows(messages, data.Root());
            QCOMPARE(frmMain, &windows.Main());
            QVERIFY(frmAbout);
            QVERIFY(frmCheckVersion);
            for (QWidget *window : {static_cast<QWidget *>(frmMain), static_cast<QWidget *>(frmAbout),
                                    static_cast<QWidget *>(frmCheckVersion)})
                QVERIFY(!window->isVisible());
            // The version-check window, never shown, is the whole dialog.
            QCOMPARE(frmCheckVersion->size(), QSize(374, 226));
            QVERIFY(frmCheckVersion->findChild<QWidget *>(QStringLiteral("BitBtn1")));
            // The About window counted the bank the main window had loaded.
            QCOMPARE(frmAbout->findChild<QLabel *>(QStringLiteral("lNumQuestions"))->text(),
                     QStringLiteral("Total Questions: 4"));
            QCOMPARE(frmAbout->findChild<QLabel *>(QStringLiteral("lQuestions"))->text(),
                     QStringLiteral("Easy: 2, Hard: 1"));
        }
        QCOMPARE(frmMain, nullptr);
        QCOMPARE(frmAbout, nullptr);
        QCOMPARE(frmCheckVersion, nullptr);
        QVERIFY(messages.messages.empty());
    }

    // Nothing of Qt Network is loaded by the start, nor by the version-check
    // window that never checks; the first request loads it and works.
    void httpClientIsLoadedByTheFirstRequest()
    {
        {
            DataFolder data;
            TestDesktop messages;
            ProgramWindows windows(messages, data.Root());
            QVERIFY(!IsLoaded("libQt6Network"));
        }
        const std::unique_ptr<HttpClient> client = NewHttpClient();
        QVERIFY(IsLoaded("libQt6Network"));

        const RefusingPort refusing;
        const QString url = QStringLiteral("http://127.0.0.1:%1/versions/orv.dat").arg(refusing.port);
        const HttpReply reply = client->Get(QUrl(url), std::chrono::seconds(10), 1024);
        QVERIFY(!reply.ok);
        QVERIFY(reply.body.isEmpty());
        QVERIFY2(reply.failure.startsWith(QStringLiteral("The request for %1 failed: ").arg(url)),
                 qPrintable(reply.failure));
        // Loaded once: a second client comes from the same module.
        QVERIFY(NewHttpClient());
        QCOMPARE(HttpClientModulePath(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/vantor-httpclient.so"));
    }

    // A module file that is missing or broken gives no client; the check
    // then shows its failure outcome, and standard error says why.
    void moduleThatCannotBeLoadedIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("not a library") << QStringLiteral("text");
        QTest::newRow("broken off early") << QStringLiteral("half");
        QTest::newRow("another Qt module") << QStringLiteral("other");
    }

    void moduleThatCannotBeLoadedIsReported()
    {
        QFETCH(QString, kind);
        const QTemporaryDir folder;
        QString path = folder.filePath(QStringLiteral("vantor-httpclient.so"));
        if (kind == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a library\n");
        } else if (kind == QLatin1String("half")) {
            QFile module(HttpClientModulePath());
            QVERIFY(module.open(QIODevice::ReadOnly));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(module.read(4096));
        } else if (kind == QLatin1String("other")) {
            // A real Qt module of another kind: the offscreen platform.
            path = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen.so");
            QVERIFY(QFile::exists(path));
        }

        StderrCapture stderrCapture;
        QString error;
        try {
            NewHttpClient(path);
        } catch (const VantorError &failure) {
            error = QString::fromStdString(failure.what());
        }
        const QString said = QString::fromLocal8Bit(stderrCapture.Text());
        const QString prefix = QStringLiteral("Cannot load the HTTP client %1: ").arg(path);
        // The reason follows the file's name.
        QVERIFY2(error.startsWith(prefix) && error.size() > prefix.size(), qPrintable(error));
        QCOMPARE(said, QStringLiteral("vantor: ") + error + QLatin1Char('\n'));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
