// The HTTP client on Qt Network, built as a module of its own that the
// program loads on its first request (ui/httpclient.h).

#include "httpmodule/httpmodule.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

namespace {

// What Qt may hold of a reply before the check takes it.
constexpr qint64 ReadBufferBytes = 64 * 1024;

bool IsSuccess(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A wait cut short (the program quitting) leaves an unfinished reply.
    return reply.isFinished() && reply.error() == QNetworkReply::NoError && status.isValid()
        && status.toInt() >= 200 && status.toInt() <= 299;
}

// Destroys a manager on the thread that runs it, which the manager, left
// without a thread, joins first.
class ManagerTeardown final : public QRunnable
{
public:
    explicit ManagerTeardown(std::unique_ptr<QNetworkAccessManager> manager) : manager(std::move(manager)) {}

    void run() override
    {
        manager->moveToThread(QThread::currentThread());
        manager.reset();
    }

private:
    std::unique_ptr<QNetworkAccessManager> manager;
};

class QtHttpClient final : public HttpClient
{
public:
    QtHttpClient() : IdHTTP1(std::make_unique<QNetworkAccessManager>())
    {
        IdHTTP1->setObjectName(QStringLiteral("IdHTTP1"));
        // Qt would otherwise honour the proxy variables of the environment.
        IdHTTP1->setProxy(QNetworkProxy::NoProxy);
        // The cookies live and die with this client.
        IdHTTP1->setCookieJar(new QNetworkCookieJar(IdHTTP1.get()));
        // authenticationRequired is left unconnected: Qt then fails the request.
    }

    // A manager waits up to 5 s for its connection thread as it is
    // destroyed, and a server that floods the reply headers keeps that thread
    // reading long after the request was given up. Destroyed on a pooled
    // thread instead, it holds up no window; the application waits for the
    // pool as it ends.
    ~QtHttpClient() override
    {
        IdHTTP1->moveToThread(nullptr);
        // The pool owns the task and deletes it once run.
        QThreadPool::globalInstance()->start(std::make_unique<ManagerTeardown>(std::move(IdHTTP1)).release());
    }

    HttpReply Get(const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes) override
    {
        QNetworkRequest request(url);
        request.setRawHeader("Accept", "text/html, */*");
        request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setTransferTimeout(int(timeout.count()));

        HttpReply result;
        QByteArray &body = result.body;
        bool tooLarge = false;
        const std::unique_ptr<QNetworkReply> reply(IdHTTP1->get(request));
        // Without a bound, Qt's connection thread reads all a server sends
        // into the reply before the body is looked at: a server that floods
        // a chunked body filled gigabytes in seconds. With it, Qt reads no
        // more from the connection until the body taken here makes room, so
        // the check holds its limit and this much more.
        reply->setReadBufferSize(ReadBufferBytes);
        const auto refuse = [&] {
            tooLarge = true;
            reply->abort();
        };
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, IdHTTP1.get(), [&] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxBytes)
                refuse();
            else
                // Room for the body as announced, or for the limit, given at
                // once: a body grown by appending is copied as it grows, and
                // held twice meanwhile. Room not written to costs no memory.
                body.reserve(length.isValid() ? length.toLongLong() : maxBytes);
        });
        // The limit is looked at before the bytes are taken, so the body
        // never holds more than it.
        QObject::connect(reply.get(), &QNetworkReply::readyRead, IdHTTP1.get(), [&] {
            if (body.size() + reply->bytesAvailable() > maxBytes)
                refuse();
            else
                body += reply->readAll();
        });

        // The transfer timeout starts again with every byte that arrives, so
        // a server sending one byte a second would hold the program for as
        // long as it liked. The whole request gets the timeout too.
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
        deadline.start(timeout);

        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        // A reply cut short may still signal while it is destroyed; the
        // handlers above refer to this frame and must not run then.
        QObject::disconnect(reply.get(), nullptr, IdHTTP1.get(), nullptr);

        if (!tooLarge && reply->isOpen()) {
            if (body.size() + reply->bytesAvailable() > maxBytes)
                tooLarge = true;
            else
                body += reply->readAll();
        }
        if (tooLarge) {
            result.failure = QStringLiteral("The reply from %1 is too large").arg(url.toString());
        } else if (!IsSuccess(*reply)) {
            result.failure = QStringLiteral("The request for %1 failed: %2")
                                 .arg(url.toString(), reply->errorString());
        } else {
            result.ok = true;
        }
        if (!result.ok)
            body.clear();
        return result;
    }

private:
    std::unique_ptr<QNetworkAccessManager> IdHTTP1;
};

class QtHttpClientModule final : public QObject, public HttpClientModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VantorHttpClientModule_iid)
    Q_INTERFACES(HttpClientModule)

public:
    std::unique_ptr<HttpClient> NewClient() override { return std::make_unique<QtHttpClient>(); }
};

} // namespace

#include "httpmodule.moc"
