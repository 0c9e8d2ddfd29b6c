#include "ui/cubeview.h"

#include "ui/artwork.h"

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

// The drawn pixels of each row of a masked sprite as runs of the frame's
// own pixel format, so that a step copies bytes instead of blending.
TSpriteRuns SpriteRuns(const QImage &masked)
{
    TSpriteRuns runs;
    runs.size = masked.size();
    runs.pixels = masked.convertToFormat(QImage::Format_RGB888);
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

// Copies the sprite's runs into an RGB888 frame with its top-left corner at
// (left, top) in device pixels, leaving out what falls outside the frame.
void DrawRuns(QImage &frame, const TSpriteRuns &sprite, int left, int top)
{
    constexpr int BytesPerPixel = 3;
    for (const TSpriteRuns::Run &run : sprite.runs) {
        const int y = top + run.row;
        const int from = std::max(left + run.start, 0);
        const int to = std::min(left + run.start + run.length, frame.width());
        if (y < 0 || y >= frame.height() || from >= to)
            continue;
        const uchar *source = sprite.pixels.constScanLine(run.row) + (from - left) * BytesPerPixel;
        std::memcpy(frame.scanLine(y) + from * BytesPerPixel, source, std::size_t(to - from) * BytesPerPixel);
    }
}

} // namespace

void TPaintBox::SetOnPaint(PaintHandler handler)
{
    onPaint = std::move(handler);
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    if (!onPaint)
        return;
    QPainter painter(this);
    onPaint(painter);
}

// The frame is composed at the artwork's density with the sprite drawn at
// that density, at the same logical places: on a screen of twice the
// density each ball is the sharp 32-pixel drawing, placed at twice the
// cube's coordinates.
void TCubeView::SetUp(QSize boxSize)
{
    const int density = ArtworkDensity();
    frameBitmap = QImage(boxSize * density, QImage::Format_RGB888);
    frameBitmap.setDevicePixelRatio(density);
    frameBitmap.fill(Qt::white);
    sprite = SpriteRuns(MaskedSprite(ArtworkImage(QStringLiteral("ball.png"))));
}

void TCubeView::BeginShowing()
{
    frameComposed = false;
}

QRect TCubeView::Step()
{
    // Only where a ball was or now is does the picture change.
    const QRect before = frameComposed ? SpriteBounds() : QRect();
    cube.Step();
    ComposeFrame();
    frameComposed = true;
    return before | SpriteBounds();
}

// Where the balls of the last step lie in the box, in logical pixels.
QRect TCubeView::SpriteBounds() const
{
    QRect bounds;
    const QSize size = sprite.size / int(frameBitmap.devicePixelRatio());
    for (int k = 1; k <= TSpriteCube::SpriteCount; ++k) {
        const TSpritePoint at = cube.SpritePoints()[k];
        bounds |= QRect(QPoint(at.X, at.Y), size);
    }
    return bounds;
}

void TCubeView::ComposeFrame()
{
    frameBitmap.fill(Qt::white);
    const int density = int(frameBitmap.devicePixelRatio());
    const auto &order = cube.DrawOrder();
    const auto &points = cube.SpritePoints();
    for (int k = 1; k <= TSpriteCube::SpriteCount; ++k) {
        const TSpritePoint at = points[order[k]];
        DrawRuns(frameBitmap, sprite, at.X * density, at.Y * density);
    }
}

void TCubeView::Paint(QPainter &painter, const QRect &box, const QColor &background) const
{
    // Before the first step of a showing the box shows the window's
    // background.
    if (!frameComposed) {
        painter.fillRect(box, background);
        return;
    }
    // Only screens between the two densities scale the frame.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, frameBitmap);
}
