#pragma once

// The About window: version, release date, bank statistics, the maker's
// links and the turning cube of ball sprites.

#include "ui/cubeview.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QAbstractButton;
class TDesktop;

namespace Ui { class TfrmAbout; }

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    // The desktop outlives the window.
    explicit TfrmAbout(const TDesktop &desktop, QWidget *parent = nullptr);
    ~TfrmAbout() override;

    // The last composed picture of the cube (at the artwork's density, see
    // ui/artwork.h), and the cube itself.
    const QImage &FrameBitmap() const { return cubeView.FrameBitmap(); }
    const TSpriteCube &SpriteCube() const { return cubeView.SpriteCube(); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void SpeedButton1Click();
    void Label12Click();
    void Label13Click(const QAbstractButton &sender);
    void Timer1Timer();

    void DescribeControls();
    void ShowStatistics();
    void ShowArtwork();
    void SizeLabelsToText();
    void SetUpCube();

    const TDesktop &desktop;
    std::unique_ptr<Ui::TfrmAbout> ui;
    QTimer Timer1;
    TCubeView cubeView;
};

// The one About window, created at start-up after the main window.
extern TfrmAbout *frmAbout;
