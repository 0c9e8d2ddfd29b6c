#pragma once

// The About window's paint box with the turning cube: each step turns the
// cube, composes the balls into an off-screen picture as large as the box
// and has Qt repaint the parts that changed, which paintEvent copies from
// the picture.

#include "cube/spritecube.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

class TCubeView : public QWidget
{
    Q_OBJECT
public:
    explicit TCubeView(QWidget *parent = nullptr);

    // A new showing: until its first step the box shows its window's
    // background.
    void BeginShowing();

    // One step: turn the cube, compose the frame and repaint what changed.
    void Step();

    // The last composed picture, at the artwork's density (ui/artwork.h),
    // and the cube.
    const QImage &FrameBitmap() const { return frameBitmap; }
    const TSpriteCube &SpriteCube() const { return cube; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ComposeFrame(const QRegion &cleared);
    QRegion SpriteSquares() const;

    TSpriteCube cube;
    QImage frameBitmap; // the cube's 130 x 130, in RGB32
    QImage sprite;      // the ball, each pixel drawn in full or left out
    // False from a showing until its first step.
    bool frameComposed = false;
};
