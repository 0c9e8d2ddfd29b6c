/*
 * Answers each HTTP request with bytes registered beforehand for its path. A new connection goes
 * to accept(), which collects incoming data until a blank line ends a request head, then hands
 * that head to answer(). There it is recorded, the hook runs, and the route table decides between
 * a reply, a reply followed by closing, or silence. Routes can be replaced at any time, as the
 * lookup happens per request.
 */
#include "httpserver.h"

#include <QTcpSocket>

HttpServer::HttpServer(const QHostAddress &address, quint16 port)
{
    connect(&server, &QTcpServer::newConnection, this, &HttpServer::accept);
    server.listen(address, port);
}

void HttpServer::serve(const QByteArray &path, const QByteArray &rawResponse)
{
    routes.insert(path, Route{rawResponse});
}

void HttpServer::serveAndClose(const QByteArray &path, const QByteArray &rawResponse)
{
    routes.insert(path, Route{rawResponse, true});
}

void HttpServer::ignore(const QByteArray &path)
{
    routes.insert(path, Route{{}, false, true});
}

QList<QByteArray> HttpServer::paths() const
{
    QList<QByteArray> result;
    for (const QByteArray &head : requests) {
        // "GET /a?x=1 HTTP/1.1" yields "/a?x=1", so a route must be registered with its query
        // string.
        const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
        result.append(words.size() > 1 ? words[1] : QByteArray());
    }
    return result;
}

QByteArray HttpServer::ok(const QByteArray &body, const QByteArray &extraHeaders)
{
    // Each extra header must bring its own CRLF, since the one after them ends the head.
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

QByteArray HttpServer::status(int code, const QByteArray &reason, const QByteArray &extraHeaders)
{
    const QByteArray body = reason;
    return "HTTP/1.1 " + QByteArray::number(code) + " " + reason
        + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\n" + extraHeaders + "\r\n" + body;
}

void HttpServer::accept()
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
            // Requests may come one after another on a kept-alive connection.
            for (qsizetype end; (end = buffer.indexOf("\r\n\r\n")) >= 0;) {
                const QByteArray head = buffer.left(end + 4);
                buffer.remove(0, end + 4);
                answer(socket, head);
            }
            // Keeps an incomplete head on the socket until the next readyRead.
            socket->setProperty("buffer", buffer);
        });
    }
}

void HttpServer::answer(QTcpSocket *socket, const QByteArray &head)
{
    requests.append(head);
    if (onRequest)
        onRequest();
    // Reads back the entry appended above, so onRequest must not clear requests.
    const QByteArray path = paths().constLast();
    const Route route = routes.value(path, Route{status(404, "Not Found")});
    if (route.silent)
        return;
    socket->write(route.response);
    // Pending bytes are still written before the socket closes.
    if (route.closeAfter)
        socket->disconnectFromHost();
}

quint16 UnusedLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}
