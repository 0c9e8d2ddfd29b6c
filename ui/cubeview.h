#pragma once

// The turning cube as a paint box shows it: each step turns the cube,
// composes the balls into an off-screen picture as large as the box, and
// says which part of the box changed; the box's painting copies that
// picture.

#include "ui/spritecube.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

// A plain drawing surface that keeps no picture of its own: whoever owns it
// paints it on request, as often as the window system asks.
class TPaintBox : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    using PaintHandler = std::function<void(QPainter &painter)>;
    void SetOnPaint(PaintHandler handler);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintHandler onPaint;
};

// A sprite drawn through a one-bit mask, kept as the runs of drawn pixels
// in each row, with their colours in the frame's pixel format.
struct TSpriteRuns
{
    struct Run
    {
        int row;
        int start;
        int length;
    };
    QSize size;
    QImage pixels; // RGB888, the sprite's colours
    std::vector<Run> runs;
};

class TCubeView
{
public:
    // Makes the frame for a box of the given logical size, at the artwork's
    // density (see ui/artwork.h), and takes the ball's drawn pixels.
    void SetUp(QSize boxSize);

    // A new showing: until its first step the box shows the background.
    void BeginShowing();

    // One step: turn the cube and compose the frame. Returns the part of the
    // box that changed, in logical pixels.
    QRect Step();

    // Paints the box: the last composed frame, or the background before the
    // first step of a showing.
    void Paint(QPainter &painter, const QRect &box, const QColor &background) const;

    // The last composed picture (at the artwork's density), and the cube.
    const QImage &FrameBitmap() const { return frameBitmap; }
    const TSpriteCube &SpriteCube() const { return cube; }

private:
    void ComposeFrame();
    QRect SpriteBounds() const;

    TSpriteCube cube;
    QImage frameBitmap;
    TSpriteRuns sprite; // the ball's drawn pixels, row by row
    // False from a showing until its first step: the box then shows the
    // window's white background, not the picture of the previous showing.
    bool frameComposed = false;
};
