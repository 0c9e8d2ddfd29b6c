#pragma once

// The About window: version, release date, bank statistics, the maker's
// links and the turning cube of ball sprites.

#include "cube/spritecube.h"

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPainter;

namespace Ui { class TfrmAbout; }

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

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);
    ~TfrmAbout() override;

    // The last composed picture of the cube (at the artwork's density, see
    // ui/artwork.h), and the cube itself.
    const QImage &FrameBitmap() const { return frameBitmap; }
    const TSpriteCube &SpriteCube() const { return cube; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void SpeedButton1Click();
    void Label12Click();
    void Label13Click(const QLabel &sender);
    void Timer1Timer();
    void pbAboutPaint(QPainter &painter);

    void DescribeControls();
    void ShowStatistics();
    void ShowArtwork();
    void SizeLabelsToText();
    void SetUpCube();
    void ComposeFrame();
    QRect SpriteBounds() const;

    std::unique_ptr<Ui::TfrmAbout> ui;
    QTimer Timer1;
    TSpriteCube cube;
    QImage frameBitmap;
    TSpriteRuns sprite; // the ball's drawn pixels, row by row
    // False from a showing until its first step: the box then shows the
    // window's white background, not the picture of the previous showing.
    bool frameComposed = false;
};

// The one About window, created at start-up after the main window.
extern TfrmAbout *frmAbout;
