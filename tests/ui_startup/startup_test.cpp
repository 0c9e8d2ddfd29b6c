// The program's start-up sequence as the program runs it: its three windows
// over a bank, and the HTTP client left unloaded until a request needs it.

#include "app/startup.h"

#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/httpclient.h"
#include "ui/main.h"
#include "tests/support/captures.h"
#include "tests/support/mainwindow_driver.h"

#include <QLabel>
#include <QTest>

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

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void createsTheThreeWindowsOverTheBank()
    {
        DataFolder data;
        data.WriteBank({"1~One$A*B*", "2~Two$A*B*", "1~Three$A*B*", "3~Four$A*B*"});
        MessageCapture messages;
        {
            ProgramWindows windows(data.Root(), [](const std::string &) {});
            QCOMPARE(frmMain, &windows.Main());
            QVERIFY(frmAbout);
            QVERIFY(frmCheckVersion);
            for (QWidget *window : {static_cast<QWidget *>(frmMain), static_cast<QWidget *>(frmAbout),
                                    static_cast<QWidget *>(frmCheckVersion)})
                QVERIFY(!window->isVisible());
            // The version-check window, never shown, makes its controls only
            // when it is about to be used, and is then the whole dialog.
            QVERIFY(frmCheckVersion->findChildren<QWidget *>().isEmpty());
            frmCheckVersion->SetInstalled("1.0 beta", "October 6th 2007");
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
            MessageCapture messages;
            ProgramWindows windows(data.Root(), [](const std::string &) {});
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
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
