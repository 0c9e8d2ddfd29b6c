#pragma once

// Copies pictures straight into a widget's own window on an X server, past
// Qt's painting. For a widget that changes 50 times a second Qt's way costs
// more than the change: each repaint runs the widget painting machinery,
// and with the server's shared memory it first waits for the server to
// have read the previous picture (a round trip per frame). Put requests of
// the changed parts go out in one write and ask for no answer.

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
struct xcb_connection_t;

class TXWindowCopy
{
    struct Checked {}; // only For() makes one: it checks the window first

public:
    // For a widget shown by an X server whose windows take the bytes of a
    // Format_RGB32 picture as they are (true colour, 24 bits deep, 32 bits a
    // pixel, in this machine's byte order); null on any other platform or
    // pixel layout. Gives the widget a window of its own.
    static std::unique_ptr<TXWindowCopy> For(QWidget &widget);

    TXWindowCopy(Checked, xcb_connection_t *connection, std::uint32_t window);
    ~TXWindowCopy();
    TXWindowCopy(const TXWindowCopy &) = delete;
    TXWindowCopy &operator=(const TXWindowCopy &) = delete;

    // Copies a rectangle of an RGB32 picture to target in the window
    // (device pixels). The requests wait in the connection until Send().
    void Put(const QImage &picture, const QRect &source, QPoint target);
    // Hands the requests to the server, without waiting for it.
    void Send();

private:
    xcb_connection_t *connection;
    std::uint32_t window;
    std::uint32_t context; // the graphics context the requests draw with
    std::uint32_t maxRequestBytes;
    std::vector<std::uint32_t> rows; // a rectangle's rows, one after another
};
