#pragma once

// The About window: version, release date, bank statistics, the maker's
// links and the turning cube of ball sprites.

#include "cube/spritecube.h"

#include <QDialog>
#include <QImage>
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
    const QImage &FrameBitmap() const;
    const TSpriteCube &SpriteCube() const;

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
    void Label13Click();
    void Timer1Timer();

    void DescribeControls();
    void ShowStatistics();
    void ShowArtwork();
    void SizeLabelsToText();

    const TDesktop &desktop;
    std::unique_ptr<Ui::TfrmAbout> ui;
    QTimer Timer1;
};

// The one About window, created at start-up after the main window.
extern TfrmAbout *frmAbout;
