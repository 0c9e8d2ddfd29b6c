/*
 * Checks whether a widget's X window takes 32-bit RGB pixels unchanged and, if so, sends it
 * picture rectangles as put requests. For asks the server for the window's visual, looks that up
 * in the connection's setup data and makes an object only if it fits, so Put converts no pixels.
 * Put clips, gathers rows where needed and splits them into bands that fit a request; Send must
 * follow to push out what is still buffered. The connection is borrowed from Qt, while the
 * graphics context is the object's own.
 */
#include "ui/xwindowcopy.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The visual a window was made with, or 0 when the server does not say.
xcb_visualid_t WindowVisual(xcb_connection_t *connection, xcb_window_t window)
{
    // Fetching the reply waits for a round trip; xcb allocates it with malloc, so free must
    // release it.
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    // No visual has the id 0, so a failed query ends in a refusal by TakesRgb32.
    return attributes ? attributes->visual : 0;
}

// True colour in the byte places of Format_RGB32 (0xffRRGGBB), at a depth
// whose pixels take 32 bits with rows padded to 32 bits.
bool TakesRgb32(const xcb_setup_t &setup, xcb_visualid_t visual)
{
    const auto hostOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                         : XCB_IMAGE_ORDER_MSB_FIRST;
    // Put hands over pixels as host-order words; a server with the other order would read their
    // colour bytes reversed.
    if (setup.image_byte_order != hostOrder)
        return false;
    for (auto screen = xcb_setup_roots_iterator(&setup); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth))
            for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem; xcb_visualtype_next(&type)) {
                if (type.data->visual_id != visual)
                    continue;
                if (depth.data->depth != 24 || type.data->_class != XCB_VISUAL_CLASS_TRUE_COLOR
                    || type.data->red_mask != 0xFF0000 || type.data->green_mask != 0xFF00
                    || type.data->blue_mask != 0xFF)
                    return false;
                // Depth 24 tells how many bits count, not how many are stored: a packed format
                // takes 24 bits a pixel, and Put's rows of width * 4 bytes would not fit it.
                for (auto format = xcb_setup_pixmap_formats_iterator(&setup); format.rem; xcb_format_next(&format))
                    if (format.data->depth == 24)
                        return format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
                return false;
            }
    return false;
}

// A put request's fixed part, with the length field of big requests.
constexpr std::uint32_t PutHeaderBytes = sizeof(xcb_put_image_request_t) + 4;

} // namespace

std::unique_ptr<TXWindowCopy> TXWindowCopy::For(QWidget &widget)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return nullptr;
    xcb_connection_t *connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(widget.winId());
    if (!TakesRgb32(*xcb_get_setup(connection), WindowVisual(connection, window)))
        return nullptr;
    return std::make_unique<TXWindowCopy>(Checked{}, connection, window);
}

TXWindowCopy::TXWindowCopy(Checked, xcb_connection_t *connection, std::uint32_t window)
    : connection(connection), window(window), context(xcb_generate_id(connection)),
      maxRequestBytes(xcb_get_maximum_request_length(connection) * 4)
{
    // Put requests cause no exposure events; none are asked for either.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, context, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

TXWindowCopy::~TXWindowCopy()
{
    xcb_free_gc(connection, context);
}

void TXWindowCopy::Put(const QImage &picture, const QRect &source, QPoint target)
{
    const QRect area = source & picture.rect();
    if (area.isEmpty())
        return;
    // Clipping at the left or top moves the target along: source x -10 clipped to 0 turns target x
    // 100 into 110.
    target += area.topLeft() - source.topLeft();
    const int width = area.width();
    // The request takes the rows one after another, padded to 32 bits: an
    // RGB32 picture's whole rows lie so already, a narrower rectangle's are
    // gathered first.
    const uchar *pixels = picture.constScanLine(area.top());
    // A full-width area starts at column 0, so pixels may then stay at the row's beginning.
    if (width != picture.width() || picture.bytesPerLine() != width * 4) {
        rows.resize(std::size_t(width) * std::size_t(area.height()));
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(&rows[std::size_t(y) * std::size_t(width)],
                        picture.constScanLine(area.top() + y) + area.left() * 4, std::size_t(width) * 4);
        pixels = reinterpret_cast<const uchar *>(rows.data());
    }
    const auto rowBytes = std::uint32_t(width) * 4;
    // With 262140 request bytes and a width of 400, (262140 - 28) / 1600 gives 163 rows, so a
    // height of 400 goes out as 163, 163 and 74. The minimum of one row keeps the loop moving.
    const int rowsPerRequest = std::max(1, int((maxRequestBytes - PutHeaderBytes) / rowBytes));
    for (int y = 0; y < area.height(); y += rowsPerRequest) {
        const int count = std::min(rowsPerRequest, area.height() - y);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, context, std::uint16_t(width),
                      std::uint16_t(count), std::int16_t(target.x()), std::int16_t(target.y() + y), 0, 24,
                      rowBytes * std::uint32_t(count), pixels + std::size_t(y) * rowBytes);
    }
}

void TXWindowCopy::Send()
{
    xcb_flush(connection);
}
