#pragma once

// A small HTTP server for the version check tests: serves canned raw
// responses by path on a loopback address and records every request as it
// arrived. It runs in the test's own thread; the check's local event loop
// services its sockets while the dialog waits for a reply.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>

// A loopback port on which nothing listens: bound once, then released.
quint16 UnusedLoopbackPort();

class HttpServer : public QObject
{
public:
    explicit HttpServer(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);

    bool isListening() const { return server.isListening(); }
    quint16 port() const { return server.serverPort(); }

    // Answers GET path with the raw bytes given. Unknown paths get a 404.
    void serve(const QByteArray &path, const QByteArray &rawResponse);
    // Answers with the raw bytes and then closes, for bodies whose end is
    // the end of the connection.
    void serveAndClose(const QByteArray &path, const QByteArray &rawResponse);
    // Accepts the request and never answers.
    void ignore(const QByteArray &path);

    // Every request's head (request line and headers) in order of arrival.
    QList<QByteArray> requests;
    QList<QByteArray> paths() const;
    // Called for each request before it is answered.
    std::function<void()> onRequest;

    static QByteArray ok(const QByteArray &body, const QByteArray &extraHeaders = {});
    static QByteArray status(int code, const QByteArray &reason, const QByteArray &extraHeaders = {});

private:
    struct Route
    {
        QByteArray response;
        bool closeAfter = false;
        bool silent = false;
    };

    void accept();
    void answer(QTcpSocket *socket, const QByteArray &head);

    QTcpServer server;
    QHash<QByteArray, Route> routes;
};
