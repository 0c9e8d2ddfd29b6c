#pragma once

#include <QButtonGroup>
#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>

#include "lettering/lettering.h"
#include "quiz/quiz.h"
#include "ui/artwork.h"

class QLabel;
class QKeyEvent;
class QWidget;
class TDesktop;
class TPictureButton;

namespace Ui { class TfrmMain; }

class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    // exePath is the folder that holds data/ (ending with "/"); seeds feeds
    // the quiz engine's draws, so tests can make them repeatable. The
    // desktop outlives the window.
    TfrmMain(const TDesktop &desktop, std::string exePath, SeedSource seeds = ClockSeed, QWidget *parent = nullptr);
    ~TfrmMain() override;

    const TQuizEngine &Engine() const { return *engine; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // main.cpp: the window's making.
    void ShowFixedArtwork();
    void ShowPanelArtwork(const QWidget &panel);
    void ApplyFonts();
    void FitDifficultyButtons();
    void ConnectHandlers();
    void GuardPanelsAgainstDoubleClicks();
    void DescribeControls();
    void FormCreate(std::string exePath, SeedSource seeds);

    // maininput.cpp: the keys the window takes itself.
    void FormKeyPress(QKeyEvent &event);
    bool AnswersTakeKeys() const;
    bool IsAnswerRow(const QWidget *widget) const;

    // mainquiz.cpp: the handlers, the panels and the quiz on them.
    void sbNewQuizClick();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void iQuickClick();
    void iMediumClick();
    void iHardClick();
    void iCustomClick();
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
    void ShowScore(const QString &score);
    void SetRowLook(int slot, bool chosen);
    void FitAnswerRow(int slot);
    void SizeAnswerRow(int slot);
    int AnswerRoom() const;
    void PlaceAnswerRow(int slot);
    void ClearChosenRow();
    void FocusDifficulty();
    void FocusAnswers();
    TPictureButton &AnswerLabel(int slot) const;
    TPictureButton &AnswerStar(int slot) const;

    const TDesktop &desktop;
    std::unique_ptr<Ui::TfrmMain> ui;
    std::unique_ptr<TQuizEngine> engine;
    bool centred = false;

    // Where the form puts an answer row's star and text.
    int rowStarLeft = 0;
    int rowLabelLeft = 0;
    // The answers' own font, which a text too wide for its row is drawn
    // smaller than.
    QFont AnswerFont;
    // Where the form puts the score's baseline.
    int scoreBaseline = 0;

    // The repeated controls by their tags. The chosen answer row is the
    // checked button of AnswerLabels; the tile crossed last has the hover
    // of ModeTiles (ui/picturebutton.h).
    QButtonGroup AnswerLabels;
    QButtonGroup AnswerStars;
    QButtonGroup ModeTiles;
    QButtonGroup Difficulties;

    // Tile t highlighted is ilSelection[t], its normal look ilSelection[t + 4].
    ArtworkStrip ilSelection{QStringLiteral("selection_%1.png"), 8, {180, 156}, LetterTile};
    ArtworkStrip ilStars{QStringLiteral("star_%1.png"), 2, {19, 18}};
    ArtworkStrip ilAwards{QStringLiteral("award_%1.png"), 2, {203, 230}};
};

extern TfrmMain *frmMain;
