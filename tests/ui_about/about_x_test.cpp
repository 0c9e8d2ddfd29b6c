// The About window as an X server shows it. ctest runs this on a virtual
// server of its own (xvfb-run): at 24 bits a pixel at scale factors 1, 1.5
// and 2, and at 16 bits. What the server holds is read back from it and
// held against what Qt composes: the box shows, pixel for pixel, the frame
// last composed (or before the first step of a showing the white
// background), and the whole window what Qt draws, at the server's depth.

#include "ui/about.h"
#include "ui/fonts.h"
#include "tests/support/captures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

QWidget *Box(const QWidget &window)
{
    return window.findChild<QWidget *>(QStringLiteral("pbAbout"));
}

QImage DevicePixels(const QPixmap &pixmap)
{
    QImage pixels = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// The widget's pixels as the server holds them, in device pixels.
QImage ServerPixels(const QWidget &widget)
{
    const QWidget *window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return DevicePixels(window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height()));
}

// The picture as a server of the screen's depth holds it: at 16 bits, five
// bits of red and blue and six of green.
QImage AtScreenDepth(const QImage &picture, const QWidget &on)
{
    QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    if (on.screen()->depth() == 16)
        pixels = pixels.convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
    return pixels;
}

// What the box shows for the window's last frame at the box's factor:
// where that lies between the artwork's densities, the frame scaled.
QImage ExpectedBox(const TfrmAbout &window)
{
    const QWidget *box = Box(window);
    const QImage &frame = window.FrameBitmap();
    const qreal ratio = box->devicePixelRatio();
    if (ratio == frame.devicePixelRatio())
        return AtScreenDepth(frame, window);
    QImage scaled((QSizeF(box->size()) * ratio).toSize(), QImage::Format_RGB32);
    scaled.setDevicePixelRatio(ratio);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, frame);
    painter.end();
    return AtScreenDepth(scaled, window);
}

QImage WhiteBox(const QWidget &window)
{
    const QWidget *box = Box(window);
    QImage white((QSizeF(box->size()) * box->devicePixelRatio()).toSize(), QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// Empty when the two are alike, else where they first differ; both
// pictures are then kept in the temporary folder for a look.
QString Difference(const QImage &shown, const QImage &expected, const QString &name)
{
    QString where;
    if (shown.size() != expected.size())
        where = QStringLiteral("size %1x%2, expected %3x%4")
                    .arg(shown.width())
                    .arg(shown.height())
                    .arg(expected.width())
                    .arg(expected.height());
    for (int y = 0; where.isEmpty() && y < shown.height(); ++y)
        for (int x = 0; where.isEmpty() && x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                where = QStringLiteral("%1,%2: %3, expected %4")
                            .arg(x)
                            .arg(y)
                            .arg(shown.pixel(x, y), 8, 16)
                            .arg(expected.pixel(x, y), 8, 16);
    if (where.isEmpty())
        return {};
    const QString stem = QDir::temp().filePath(QStringLiteral("about_x_test_") + name);
    shown.save(stem + QStringLiteral("_shown.png"));
    expected.save(stem + QStringLiteral("_expected.png"));
    return where + QStringLiteral(" (pictures: %1_*.png)").arg(stem);
}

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

    // Shown, three steps on, and stopped.
    static bool ShowStepped(TfrmAbout &window)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window) || !StepsRun(window, 3))
            return false;
        Timer(window)->stop();
        return true;
    }

    // Empty once the widget shows the expected pixels, else after a while
    // how it differs.
    static QString Shows(const QWidget &widget, const QImage &expected, const QString &name)
    {
        QString difference;
        const bool alike = QTest::qWaitFor(
            [&] {
                difference = Difference(ServerPixels(widget), expected, name);
                return difference.isEmpty();
            },
            2000);
        return alike ? QString() : difference;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "run on an X server");
        // The program's own faces, as it starts: MS Sans Serif is made of
        // bitmaps, drawn by other paths than outline faces.
        RegisterProgramFonts();
        qInfo("screen depth %d, factor %g", QGuiApplication::primaryScreen()->depth(), qApp->devicePixelRatio());
    }

    void eachStepShowsItsFrame()
    {
        TestDesktop desktop;
        TfrmAbout window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int round = 0; round < 3; ++round) {
            Timer(window)->start();
            QVERIFY(StepsRun(window, 3 + round));
            Timer(window)->stop();
            difference = Shows(*Box(window), ExpectedBox(window), QStringLiteral("step"));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    void backgroundBeforeTheFirstStepOfEachShowing()
    {
        TestDesktop desktop;
        TfrmAbout window(desktop);
        window.show();
        Timer(window)->stop();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        difference = Shows(*Box(window), WhiteBox(window), QStringLiteral("first"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        Timer(window)->start();
        QVERIFY(StepsRun(window, 3));
        window.hide();
        window.show();
        Timer(window)->stop();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        difference = Shows(*Box(window), WhiteBox(window), QStringLiteral("again"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // What covered the box is drawn over from the last frame once the
    // cover goes.
    void uncoveredBoxIsDrawnAgain()
    {
        TestDesktop desktop;
        TfrmAbout window(desktop);
        QVERIFY(ShowStepped(window));

        QWidget cover(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        cover.setAutoFillBackground(true);
        QPalette black = cover.palette();
        black.setColor(QPalette::Window, Qt::black);
        cover.setPalette(black);
        cover.setGeometry(QRect(Box(window)->mapToGlobal(QPoint(0, 0)), Box(window)->size()));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        QVERIFY(QTest::qWaitFor([&] { return ServerPixels(*Box(window)).pixel(65, 65) == qRgb(0, 0, 0); }, 2000));
        cover.hide();
        difference = Shows(*Box(window), ExpectedBox(window), QStringLiteral("uncovered"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Every label where Qt puts it, once, as Qt draws the window itself.
    void wholeWindowAsQtDrawsIt()
    {
        TestDesktop desktop;
        TfrmAbout window(desktop);
        QVERIFY(ShowStepped(window));
        difference = Shows(window, AtScreenDepth(window.grab().toImage(), window), QStringLiteral("window"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(AboutOnXServerTest)
#include "about_x_test.moc"
