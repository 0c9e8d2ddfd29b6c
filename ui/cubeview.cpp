#include "ui/cubeview.h"

#include "ui/artwork.h"
#include "ui/xwindowcopy.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The ball drawn "through its mask": each pixel is either drawn in full or
// left out, as an image list with a one-bit mask does. Soft edges in the
// artwork are cut at half coverage.
QImage MaskedSprite(const QImage &artwork)
{
    QImage sprite = artwork.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sprite.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(sprite.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x)
            line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xFF000000u) : 0u;
    }
    return sprite;
}

// The drawn pixels of each row of a masked sprite as runs, with their
// colours in the pixel formats of the two frames, so that a step copies
// bytes instead of blending or converting.
TSpriteRuns SpriteRuns(const QImage &masked)
{
    TSpriteRuns runs;
    runs.pixels = masked.convertToFormat(QImage::Format_RGB888);
    runs.shownPixels = masked.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < masked.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(masked.constScanLine(y));
        for (int x = 0; x < masked.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < masked.width() && qAlpha(line[x]) != 0)
                ++x;
            runs.runs.push_back({y, start, x - start});
        }
    }
    return runs;
}

// Copies the sprite's runs into a frame with its top-left corner at (left,
// top) in device pixels, leaving out what falls outside the frame. The
// sprite's pixels are in the frame's format.
void DrawRuns(QImage &frame, const QImage &pixels, const std::vector<TSpriteRuns::Run> &runs, int left, int top)
{
    const int bytesPerPixel = frame.depth() / 8;
    // The rows are found from the first, not through scanLine(), which
    // checks for a shared copy on every call.
    uchar *const target = frame.bits();
    const uchar *const source = pixels.constBits();
    const int width = frame.width();
    const int height = frame.height();
    for (const TSpriteRuns::Run &run : runs) {
        const int y = top + run.row;
        const int from = std::max(left + run.start, 0);
        const int to = std::min(left + run.start + run.length, width);
        if (y < 0 || y >= height || from >= to)
            continue;
        std::memcpy(target + y * frame.bytesPerLine() + from * bytesPerPixel,
                    source + run.row * pixels.bytesPerLine() + (from - left) * bytesPerPixel,
                    std::size_t(to - from) * std::size_t(bytesPerPixel));
    }
}

// White is every byte at its highest in RGB888 and in RGB32 (whose unused
// byte Qt keeps at its highest too); QImage::fill goes pixel by pixel for
// three-byte formats.
void FillWhite(QImage &frame)
{
    std::memset(frame.bits(), 0xFF, std::size_t(frame.sizeInBytes()));
}

void FillWhite(QImage &frame, const QRect &pixels)
{
    const QRect area = pixels & frame.rect();
    const int bytesPerPixel = frame.depth() / 8;
    uchar *const bits = frame.bits();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memset(bits + y * frame.bytesPerLine() + area.left() * bytesPerPixel, 0xFF,
                    std::size_t(area.width()) * std::size_t(bytesPerPixel));
}

} // namespace

void TPaintBox::SetOnPaint(PaintHandler handler)
{
    onPaint = std::move(handler);
}

void TPaintBox::PaintOnScreen(ScreenPaintHandler handler)
{
    onScreenPaint = std::move(handler);
    setAttribute(Qt::WA_PaintOnScreen);
}

// Qt's way to say that a widget paints outside its painting system.
QPaintEngine *TPaintBox::paintEngine() const
{
    return onScreenPaint ? nullptr : QWidget::paintEngine();
}

void TPaintBox::paintEvent(QPaintEvent *event)
{
    if (onScreenPaint) {
        onScreenPaint(event->rect());
        return;
    }
    if (!onPaint)
        return;
    QPainter painter(this);
    onPaint(painter);
}

TCubeView::TCubeView() = default;
TCubeView::~TCubeView() = default;

// The frame is composed at the artwork's density with the sprite drawn at
// that density, at the same logical places: on a screen of twice the
// density each ball is the sharp 32-pixel drawing, placed at twice the
// cube's coordinates.
void TCubeView::SetUp(TPaintBox &paintBox)
{
    box = &paintBox;
    const int density = ArtworkDensity();
    frameBitmap = QImage(box->size() * density, QImage::Format_RGB888);
    frameBitmap.setDevicePixelRatio(density);
    FillWhite(frameBitmap);
    sprite = SpriteRuns(MaskedSprite(ArtworkImage(QStringLiteral("ball.png"))));
    // The box paints every pixel of itself, so nothing beneath it is
    // painted again on each step.
    box->setAttribute(Qt::WA_OpaquePaintEvent);
    box->SetOnPaint([this](QPainter &painter) { Paint(painter); });
    // On an X server the box gets a window of its own, made along with the
    // About window's, for the steps to put their frames into.
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        box->setAttribute(Qt::WA_NativeWindow);
}

// The shown frame is made on the first showing: most runs never show the
// window, and start-up pays for every page it touches.
void TCubeView::BeginShowing()
{
    if (shownFrame.isNull()) {
        shownFrame = QImage(frameBitmap.size(), QImage::Format_RGB32);
        shownFrame.setDevicePixelRatio(frameBitmap.devicePixelRatio());
        UseWindowCopy();
    }
    frameComposed = false;
    shownFrame.fill(box->palette().color(QPalette::Window));
}

void TCubeView::UseWindowCopy()
{
    if (!box->testAttribute(Qt::WA_NativeWindow))
        return;
    windowCopy = TXWindowCopy::For(*box);
    if (windowCopy)
        box->PaintOnScreen([this](const QRect &area) { PutOnScreen({area}); });
}

void TCubeView::Step()
{
    // Only where a ball was or now is does the picture change; the first
    // step of a showing replaces the background.
    Areas changed = frameComposed ? SpriteSquares() : Areas{box->rect()};
    cube.Step();
    ComposeFrame(changed);
    frameComposed = true;
    const Areas now = SpriteSquares();
    changed.insert(changed.end(), now.begin(), now.end());
    Show(changed);
}

// Where the balls of the last step lie in the box, in logical pixels.
TCubeView::Areas TCubeView::SpriteSquares() const
{
    Areas squares;
    const QSize size = sprite.pixels.size() / int(frameBitmap.devicePixelRatio());
    for (int k = 1; k <= TSpriteCube::SpriteCount; ++k) {
        const TSpritePoint at = cube.SpritePoints()[k];
        squares.emplace_back(QPoint(at.X, at.Y), size);
    }
    return squares;
}

// Outside the balls both frames are white, so whitening the given parts,
// where the balls were, clears them whole. The shown frame is composed
// alike, in its own format, rather than converted from the frame.
void TCubeView::ComposeFrame(const Areas &cleared)
{
    const int density = int(frameBitmap.devicePixelRatio());
    for (const QRect &area : cleared) {
        const QRect pixels(area.topLeft() * density, area.size() * density);
        FillWhite(frameBitmap, pixels);
        FillWhite(shownFrame, pixels);
    }
    const auto &order = cube.DrawOrder();
    const auto &points = cube.SpritePoints();
    for (int k = 1; k <= TSpriteCube::SpriteCount; ++k) {
        const TSpritePoint at = points[order[k]];
        DrawRuns(frameBitmap, sprite.pixels, sprite.runs, at.X * density, at.Y * density);
        DrawRuns(shownFrame, sprite.shownPixels, sprite.runs, at.X * density, at.Y * density);
    }
}

// Now, not when the event loop comes round again: the step is the only
// work of its turn of the loop, and a repaint sent later costs a turn more.
void TCubeView::Show(const Areas &areas)
{
    if (windowCopy) {
        PutOnScreen(areas);
        return;
    }
    // One rectangle around them: only within a rectangular clip does
    // painting copy the frame as it lies.
    QRect bounds;
    for (const QRect &area : areas)
        bounds |= area;
    box->repaint(bounds);
}

void TCubeView::Paint(QPainter &painter) const
{
    if (shownFrame.isNull()) {
        painter.fillRect(box->rect(), box->palette().color(QPalette::Window));
        return;
    }
    // Only screens between the two densities scale the frame.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, shownFrame);
}

void TCubeView::PutOnScreen(const Areas &areas)
{
    const qreal ratio = box->devicePixelRatio();
    if (ratio == shownFrame.devicePixelRatio()) {
        const int density = int(ratio);
        for (const QRect &area : areas) {
            const QRect pixels(area.topLeft() * density, area.size() * density);
            windowCopy->Put(shownFrame, pixels, pixels.topLeft());
        }
    } else {
        // On a screen of another density the box shows the frame scaled,
        // as painting it would, whole, so that no seams show.
        const QSize size = box->size() * ratio;
        if (scaledFrame.size() != size || scaledFrame.devicePixelRatio() != ratio) {
            scaledFrame = QImage(size, QImage::Format_RGB32);
            scaledFrame.setDevicePixelRatio(ratio);
        }
        QPainter painter(&scaledFrame);
        Paint(painter);
        painter.end();
        windowCopy->Put(scaledFrame, scaledFrame.rect(), QPoint(0, 0));
    }
    windowCopy->Send();
}

// Its own meta-object code, linked only where the box is made.
#include "moc_cubeview.cpp"
