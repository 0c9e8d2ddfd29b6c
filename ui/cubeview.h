#pragma once

// The turning cube as a paint box shows it: each step turns the cube,
// composes the balls into an off-screen picture as large as the box and
// copies the part that changed to the screen.

#include "cube/spritecube.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TXWindowCopy;

// A plain drawing surface that keeps no picture of its own: whoever owns it
// paints it on request, as often as the window system asks.
class TPaintBox : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    using PaintHandler = std::function<void(QPainter &painter)>;
    // Draws the given part of the box (logical pixels) by other means than
    // a painter.
    using ScreenPaintHandler = std::function<void(const QRect &area)>;
    void SetOnPaint(PaintHandler handler);
    // From now on the box draws itself past Qt's painting: Qt gives it no
    // painter, and the handler draws every part the window system asks for.
    void PaintOnScreen(ScreenPaintHandler handler);

    QPaintEngine *paintEngine() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintHandler onPaint;
    ScreenPaintHandler onScreenPaint;
};

// A sprite drawn through a one-bit mask, kept as the runs of drawn pixels
// in each row, with their colours in the pixel formats of the frames.
struct TSpriteRuns
{
    struct Run
    {
        int row;
        int start;
        int length;
    };
    QImage pixels;      // RGB888, as the frame
    QImage shownPixels; // RGB32, as the shown frame
    std::vector<Run> runs;
};

// The cube in a paint box. The box shows a copy of the frame in the pixel
// format of windows; on an X server the steps put the changed parts of it
// straight into the box's own window (ui/xwindowcopy.h), elsewhere they
// repaint the box.
class TCubeView
{
public:
    TCubeView();
    ~TCubeView();
    TCubeView(const TCubeView &) = delete;
    TCubeView &operator=(const TCubeView &) = delete;

    // Draws into the box from now on: makes the frame as large as the box,
    // at the artwork's density (see ui/artwork.h), and takes the ball's
    // drawn pixels.
    void SetUp(TPaintBox &box);

    // A new showing: until its first step the box shows its window's
    // background.
    void BeginShowing();

    // One step: turn the cube, compose the frame and show what changed.
    void Step();

    // The last composed picture, and the cube.
    const QImage &FrameBitmap() const { return frameBitmap; }
    const TSpriteCube &SpriteCube() const { return cube; }

private:
    using Areas = std::vector<QRect>; // parts of the box, in logical pixels

    void ComposeFrame(const Areas &cleared);
    Areas SpriteSquares() const;
    void UseWindowCopy();
    void Show(const Areas &areas);
    void Paint(QPainter &painter) const;
    void PutOnScreen(const Areas &areas);

    TPaintBox *box = nullptr;
    TSpriteCube cube;
    QImage frameBitmap; // RGB888, 24 bits a pixel
    // What the box shows, in the pixel format of windows (RGB32), so that
    // showing it is a plain copy: the composed frame, or before the first
    // step of a showing the background. Null until the first showing.
    QImage shownFrame;
    // The shown frame scaled for a screen between the two densities, kept
    // from step to step.
    QImage scaledFrame;
    TSpriteRuns sprite; // the ball's drawn pixels, row by row
    // False from a showing until its first step.
    bool frameComposed = false;
    // On an X server the steps put the frame straight into the box's window
    // (ui/xwindowcopy.h), decided at the first showing.
    std::unique_ptr<TXWindowCopy> windowCopy;
};
