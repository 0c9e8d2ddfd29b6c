// The turning cube as an X server shows it. ctest runs this on a virtual
// server of its own (xvfb-run) at scale factors 1, 1.5 and 2: the box's
// window holds, pixel for pixel, the frame last composed, or before the
// first step of a showing the white background; where the screen's factor
// lies between the artwork's densities, the frame scaled as painting it
// would. The window's pixels are read back from the server.

#include "ui/about.h"
#include "tests/support/captures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t *Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

QWidget *Box(const QWidget &window)
{
    return window.findChild<QWidget *>(QStringLiteral("pbAbout"));
}

// The box's pixels as the server holds them (24-bit true colour, 32 bits a
// pixel in this machine's order, as on Xvfb).
QImage ShownPixels(const QWidget &window)
{
    const QWidget *box = Box(window);
    const QSize size = (QSizeF(box->size()) * box->devicePixelRatio()).toSize();
    xcb_connection_t *connection = Connection();
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(box->winId()), 0, 0,
                                          std::uint16_t(size.width()), std::uint16_t(size.height()), ~0u),
                            nullptr),
        &std::free);
    if (!reply || reply->depth != 24)
        return {};
    QImage pixels = QImage(xcb_get_image_data(reply.get()), size.width(), size.height(), size.width() * 4,
                           QImage::Format_RGB32)
                        .copy();
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            line[x] |= 0xFF000000u; // the unused byte
    }
    return pixels;
}

// What the box shows for the window's last frame at the box's factor.
QImage ExpectedPixels(const TfrmAbout &window)
{
    const QWidget *box = Box(window);
    const QImage &frame = window.FrameBitmap();
    const qreal ratio = box->devicePixelRatio();
    if (ratio == frame.devicePixelRatio())
        return frame.convertToFormat(QImage::Format_RGB32);
    QImage scaled((QSizeF(box->size()) * ratio).toSize(), QImage::Format_RGB32);
    scaled.setDevicePixelRatio(ratio);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, frame);
    painter.end();
    scaled.setDevicePixelRatio(1);
    return scaled;
}

QImage WhitePixels(const QWidget &window)
{
    const QWidget *box = Box(window);
    QImage white((QSizeF(box->size()) * box->devicePixelRatio()).toSize(), QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// Empty when both are alike, else where they first differ.
QString Difference(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("%1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class AboutOnXServerTest : public QObject
{
    Q_OBJECT

private:
    QString difference; // of the last comparison

    static QTimer *Timer(const TfrmAbout &window) { return window.findChild<QTimer *>(QStringLiteral("Timer1")); }

    static bool StepsRun(const TfrmAbout &window, std::uint64_t count)
    {
        const std::uint64_t target = window.SpriteCube().StepCount() + count;
        return QTest::qWaitFor([&] { return window.SpriteCube().StepCount() >= target; }, 5000);
    }

    // Empty once the box shows the expected pixels, else after a while how
    // it differs.
    static QString Shows(const TfrmAbout &window, const QImage &expected)
    {
        QString difference;
        const bool alike = QTest::qWaitFor(
            [&] { return (difference = Difference(ShownPixels(window), expected)).isEmpty(); }, 2000);
        return alike ? QString() : difference;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "run on an X server");
    }

    void eachStepShowsItsFrameWithoutRepainting()
    {
        TestDesktop desktop;
        TfrmAbout window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(StepsRun(window, 3));
        // The steps reach the screen without going through Qt's painting.
        PaintCounter counter;
        Box(window)->installEventFilter(&counter);
        QVERIFY(StepsRun(window, 5));
        QCOMPARE(counter.paints, 0);
        Timer(window)->stop();
        difference = Shows(window, ExpectedPixels(window));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void backgroundBeforeTheFirstStepOfEachShowing()
    {
        TestDesktop desktop;
        TfrmAbout window(desktop);
        window.show();
        Timer(window)->stop();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        difference = Shows(window, WhitePixels(window));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        Timer(window)->start();
        QVERIFY(StepsRun(window, 3));
        window.hide();
        window.show();
        Timer(window)->stop();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        difference = Shows(window, WhitePixels(window));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // What covered the box is drawn over from the last frame when the
    // server asks for it.
    void exposedBoxIsDrawnAgain()
    {
        TestDesktop desktop;
        TfrmAbout window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(StepsRun(window, 3));
        Timer(window)->stop();
        difference = Shows(window, ExpectedPixels(window));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        xcb_connection_t *connection = Connection();
        const auto box = xcb_window_t(Box(window)->winId());
        const xcb_gcontext_t black = xcb_generate_id(connection);
        const std::uint32_t blackPixel = 0;
        xcb_create_gc(connection, black, box, XCB_GC_FOREGROUND, &blackPixel);
        const xcb_rectangle_t all{0, 0, 1000, 1000};
        xcb_poly_fill_rectangle(connection, box, black, 1, &all);
        xcb_free_gc(connection, black);
        xcb_clear_area(connection, 1, box, 0, 0, 0, 0); // asks for an expose
        xcb_flush(connection);
        difference = Shows(window, ExpectedPixels(window));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(AboutOnXServerTest)
#include "about_x_test.moc"
