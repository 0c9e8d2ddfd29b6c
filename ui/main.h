#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

#include "quiz/quiz.h"
#include "ui/artwork.h"
#include "ui/common.h"

class QLabel;
class QKeyEvent;
class QWidget;

namespace Ui { class TfrmMain; }

class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    // exePath is the folder that holds data/ (ending with "/"); seeds feeds
    // the quiz engine's draws, so tests can make them repeatable.
    explicit TfrmMain(std::string exePath, SeedSource seeds = ClockSeed,
                      QWidget *parent = nullptr);
    ~TfrmMain() override;

    const TQuizEngine &Engine() const { return *engine; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowFixedArtwork();
    void ShowPanelArtwork(const QWidget &panel);
    void ApplyFonts();
    void ConnectHandlers();
    void GuardPanelsAgainstDoubleClicks();
    void DescribeControls();
    void FormCreate(std::string exePath, SeedSource seeds);

    void FormKeyPress(QKeyEvent &event);
    bool PressMnemonic(int key);
    bool WindowHasFocus() const;

    void sbNewQuizClick();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void iQuickClick();
    void iMediumClick();
    void iHardClick();
    void iCustomClick();
    void iQuickMouseMove(int tile);
    void rbEasyClick(int difficulty);
    void tbCustomChange(int position);
    void bCustomStartClick();
    void bCustomBackClick();
    void lAnswer1Click(int slot);
    void iA1Click(int slot);
    void bNextClick();
    void bShowResultsClick();
    void bCloseClick();

    void StartQuiz(int count);
    void ChooseAnswer(int slot);
    void ShowQuestionView();
    void ShowQuestionPicture(const QuestionView &view);
    void ShowQuizResult();
    void SetRowLook(int slot, bool highlighted);
    void ClearHighlightedRow();
    void SetLabelText(QLabel *label, const QString &text);

    std::unique_ptr<Ui::TfrmMain> ui;
    std::unique_ptr<TQuizEngine> engine;

    // The tag of the tile highlighted last; tileHighlighted is false until
    // the mouse first crosses a tile, so the first visit to Quick shows too.
    int HoverTile = 0;
    bool tileHighlighted = false;
    // The answer row shown in the chosen look, or -1.
    int highlightedRow = -1;
    bool centred = false;

    std::array<QLabel *, 5> AnswerLabels{};
    std::array<QLabel *, 5> AnswerStars{};
    std::array<QLabel *, 4> ModeTiles{};

    // Tile t highlighted is ilSelection[t], its normal look ilSelection[t + 4].
    ArtworkStrip ilSelection{QStringLiteral("selection_%1.png"), 8, {180, 156}};
    ArtworkStrip ilStars{QStringLiteral("star_%1.png"), 2, {19, 18}};
    ArtworkStrip ilAwards{QStringLiteral("award_%1.png"), 2, {203, 230}};
};

extern TfrmMain *frmMain;
