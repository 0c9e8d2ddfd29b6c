#pragma once

// What the program and its HTTP client module share. Qt Network and what
// it pulls in (Kerberos, proxy discovery) were a tenth of the program's
// start when linked with it, while most runs never check for a new
// version: the client is a module of its own (httpmodule.cpp), a file
// beside the program that the first request loads (ui/httpclient.h).

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <chrono>
#include <memory>

struct HttpReply
{
    bool ok = false; // a whole 2xx reply, within the size limit
    QByteArray body;
    QString failure; // otherwise, what went wrong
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

// What the module offers the program.
class HttpClientModule
{
public:
    virtual ~HttpClientModule() = default;
    virtual std::unique_ptr<HttpClient> NewClient() = 0;
};

#define VantorHttpClientModule_iid "org.example.vantor.HttpClientModule/1"
Q_DECLARE_INTERFACE(HttpClientModule, VantorHttpClientModule_iid)

// The module's file name; it lies beside the program's own file.
inline constexpr char HttpClientModuleName[] = "vantor-httpclient.so";
