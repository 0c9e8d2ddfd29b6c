#include "ui/cubeview.h"

#include "ui/artwork.h"

#include <QPainter>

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
    return sprite.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The frame is composed at the artwork's density with the ball drawn at
// that density, at the same logical places: on a screen of twice the
// density each ball is the sharp 32-pixel drawing, placed at twice the
// cube's coordinates. Its 24 bits of colour lie in 32-bit words, the
// windows' own format, so painting it is a plain copy: a three-byte frame
// went through Qt's conversion, which shares the rows out among the
// threads of its pool on every step.
TCubeView::TCubeView(QWidget *parent)
    : QWidget(parent),
      frameBitmap(QSize(TSpriteCube::PictureSize, TSpriteCube::PictureSize) * ArtworkDensity(), QImage::Format_RGB32),
      sprite(MaskedSprite(ArtworkImage(QStringLiteral("ball.png"))))
{
    frameBitmap.setDevicePixelRatio(ArtworkDensity());
    frameBitmap.fill(Qt::white);
    // The box paints every pixel of itself, so nothing beneath it is
    // painted again on each step.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCubeView::BeginShowing()
{
    frameComposed = false;
    update();
}

void TCubeView::Step()
{
    // Only where a ball was or now is does the picture change; the first
    // step of a showing replaces the background.
    const QRegion before = frameComposed ? SpriteSquares() : QRegion(rect());
    cube.Step();
    ComposeFrame(before);
    frameComposed = true;
    // One rectangle around them: within a rectangle Qt copies the frame as
    // it lies, within a region of many it blends row by row and wakes
    // threads of its pool to share the rows, on every step.
    update((before + SpriteSquares()).boundingRect());
}

// Where the balls of the last step lie, in logical pixels.
QRegion TCubeView::SpriteSquares() const
{
    QRegion squares;
    const QSize size = sprite.deviceIndependentSize().toSize();
    for (int k = 1; k <= TSpriteCube::SpriteCount; ++k) {
        const TSpritePoint at = cube.SpritePoints()[k];
        squares += QRect(QPoint(at.X, at.Y), size);
    }
    return squares;
}

// Outside the balls the frame is white, so whitening where they were
// clears it whole; then the balls, farthest first.
void TCubeView::ComposeFrame(const QRegion &cleared)
{
    QPainter painter(&frameBitmap);
    for (const QRect &area : cleared)
        painter.fillRect(area, Qt::white);
    const auto &order = cube.DrawOrder();
    const auto &points = cube.SpritePoints();
    for (int k = 1; k <= TSpriteCube::SpriteCount; ++k) {
        const TSpritePoint at = points[order[k]];
        painter.drawImage(QPoint(at.X, at.Y), sprite);
    }
}

void TCubeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!frameComposed) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // Only screens between the two densities scale the frame.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, frameBitmap);
}

// Its own meta-object code, linked only where the box is made.
#include "moc_cubeview.cpp"
