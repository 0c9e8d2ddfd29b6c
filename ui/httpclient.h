#pragma once

// The version check's HTTP client. Qt Network and what it pulls in
// (Kerberos, proxy discovery) were a tenth of the program's start when
// linked with it, while most runs never check for a new version: the client
// lives in a module of its own (httpmodule.cpp), carried inside the program
// and loaded on the first request.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

struct HttpReply
{
    bool ok = false;   // a whole 2xx reply, within the size limit
    QByteArray body;
    QString failure;   // otherwise, what went wrong
};

class HttpClient
{
public:
    virtual ~HttpClient() = default;

    // One blocking GET. The wait runs a local event loop that leaves user
    // input queued: every window still repaints, but nothing can be clicked
    // or typed until the reply is in. Cookies a server sets are sent back on
    // this client's later requests.
    virtual HttpReply Get(const QUrl &url, std::chrono::milliseconds timeout, qint64 maxBytes) = 0;
};

// A client of its own, with an empty cookie jar. Throws VantorError when
// the module cannot be loaded.
std::unique_ptr<HttpClient> NewHttpClient();

// What the module exports; the program finds it by this name.
using HttpClientFactory = HttpClient *(*)();
inline constexpr char HttpClientFactoryName[] = "VantorNewHttpClient";
