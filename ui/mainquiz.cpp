// The main window's behaviour: the panels, the quiz on them and its
// results, as the handlers of its buttons, tiles and answer rows run them.

#include "ui/main.h"
#include "ui_main.h"

#include "utility/utility.h"
#include "quiz/report.h"
#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/banktext.h"
#include "ui/checkversion.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/picturebutton.h"
#include "ui/windowsetup.h"
#include "picture/jpegpicture.h"
#include "textroom/textroom.h"

#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A question's picture ends at x = 289; its box is QuestionPictureBox, 59
// rows below the panels' top (pQuiz reaches 6 rows higher than the others).
constexpr int PictureRight = 289;
constexpr int PictureTop = 65;
// The window's width where the platform reports no frame around it.
constexpr int ClientWidth = 784;
// The score's figures, and the room they leave beside the cup.
constexpr int ScorePixels = 133;
constexpr int CupGap = 4;

// "88%" as a screen reader should say it.
QString ScoreName(const QString &shown)
{
    QString number = shown;
    number.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    //: What a screen reader says for the score; %1 is the percentage.
    return TfrmMain::tr("Score: %1 %").arg(number);
}

// What a screen reader says for the award picture.
QString AwardName(Award award)
{
    switch (award) {
    case Award::First: return TfrmMain::tr("Silver cup");
    case Award::Second: return TfrmMain::tr("Gold cup");
    case Award::None: break;
    }
    return {};
}

// The report's labels in the windows' language, each written as the
// language writes it up to the answer, colon and spaces included ("Votre
// réponse : ", "你的答案："), right-aligned so that they end in one column,
// two places right of the longer one: "     Your Answer: " and
// "  Correct Answer: " in English.
ReportLabels TranslatedReportLabels()
{
    //: A line of the answer review report: this label, then the answer given. Keep the space before the answer where the language writes one.
    const QString yourAnswer = TfrmMain::tr("Your Answer: ");
    //: The next line of the report: this label, then the right answer.
    const QString correctAnswer = TfrmMain::tr("Correct Answer: ");
    const qsizetype width = std::max(yourAnswer.size(), correctAnswer.size()) + 2;
    const auto label = [width](const QString &text) { return text.rightJustified(width).toStdString(); };
    return {label(yourAnswer), label(correctAnswer)};
}

// The largest pixel size, from the font's own down to LeastTextPixels, at
// which the text fits the room in one line, bold as a chosen answer is
// drawn, so that choosing it never pushes it out of its row.
int FittedPixelSize(QFont font, const QString &text, int room)
{
    font.setBold(false);
    for (int size = font.pixelSize(); size > LeastTextPixels; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(VisiblyBold(font)).horizontalAdvance(text) <= room)
            return size;
    }
    return std::min(font.pixelSize(), LeastTextPixels);
}

// A picture that fits its box is shown as it is. A larger one is scaled
// down into the box, smoothly from the pixels decoded for it, to as many
// device pixels as the screen has for it.
QPixmap QuestionPixmap(const JpegPicture &picture, PictureSize shown, qreal pixelRatio)
{
    const QImage decoded(picture.Rgb.data(), picture.Decoded.Width, picture.Decoded.Height,
                         qsizetype(picture.Decoded.Width) * 3, QImage::Format_RGB888);
    // fromImage copies, so the decoded buffer may go.
    if (shown == picture.Size)
        return QPixmap::fromImage(decoded);
    const QSize device = (QSizeF(shown.Width, shown.Height) * pixelRatio).toSize();
    QPixmap pixmap = QPixmap::fromImage(decoded.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

} // namespace

void TfrmMain::sbNewQuizClick()
{
    ui->pFinished->hide();
    // The custom panel would lie unseen beneath the mode choice, yet its
    // controls could still take the focus and keys; it is never seen again
    // without being shown anew, so it goes.
    ui->pCustom->hide();
    ui->pNewQuiz->show();
    FocusDifficulty();
}

void TfrmMain::SpeedButton2Click()
{
    if (frmAbout)
        frmAbout->exec();
}

void TfrmMain::SpeedButton3Click()
{
    ShowVersionCheck(desktop, std::string(AppVersion), std::string(AppDate), "orv.dat");
}

void TfrmMain::iQuickClick()
{
    StartQuiz(QuizTileLengths[0]);
}

void TfrmMain::iMediumClick()
{
    StartQuiz(QuizTileLengths[1]);
}

void TfrmMain::iHardClick()
{
    StartQuiz(QuizTileLengths[2]);
}

void TfrmMain::iCustomClick()
{
    ui->pNewQuiz->hide();
    ui->pCustom->show();
    ui->tbCustom->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::rbEasyClick(int difficulty)
{
    engine->Difficulty = difficulty;
}

void TfrmMain::tbCustomChange(int position)
{
    SetFittedText(*ui->lCustomCount, QString::number(position));
}

void TfrmMain::bCustomStartClick()
{
    StartQuiz(ui->tbCustom->value());
}

void TfrmMain::bCustomBackClick()
{
    ui->pCustom->hide();
    ui->pNewQuiz->show();
    FocusDifficulty();
}

// The row's text is checked by its click already, which shows it chosen.
void TfrmMain::lAnswer1Click(int slot)
{
    ChooseAnswer(slot);
}

// A click on a star is a click on its row's text.
void TfrmMain::iA1Click(int slot)
{
    AnswerLabel(slot).click();
}

void TfrmMain::bNextClick()
{
    if (engine->AdvanceQuiz())
        ShowQuizResult();
    else
        ShowQuestionView();
}

void TfrmMain::bShowResultsClick()
{
    ProduceUserQuestionKey(ExePath, engine->UserAnswers(), QuestionList, TranslatedReportLabels(), desktop.Opener());
}

void TfrmMain::bCloseClick()
{
    ui->pFinished->hide();
    ui->iAward->hide();
    setFocus(Qt::OtherFocusReason);
}

void TfrmMain::StartQuiz(int count)
{
    // Asked first: a refused quiz leaves the user on the panel they were on.
    try {
        engine->InitialiseQuiz(count);
    } catch (const QuizRefused &refusal) {
        desktop.ShowInformation(ShownMessage(refusal));
        return;
    }
    ui->pNewQuiz->hide();
    ui->sbNewQuiz->setEnabled(false);
    ui->pCustom->hide();
    ui->pQuiz->show();
    ui->lStatus->show();
    ClearChosenRow();
    ShowQuestionView();
}

void TfrmMain::ChooseAnswer(int slot)
{
    engine->SelectAnswer(slot);
    ui->bNext->setEnabled(true);
}

void TfrmMain::ShowQuestionView()
{
    const QuestionView &view = engine->View();
    const QString question = FromBank(ShownPart(view.QuestionText, view.Encoding), view.Encoding);
    // A question without letters of its own reads the window's way.
    const Qt::LayoutDirection questionDirection = BoxDirection(layoutDirection(), question, layoutDirection());
    ui->lQuestion->setLayoutDirection(questionDirection);
    ui->lQuestion->setText(question);
    const int shownAnswers = static_cast<int>(std::count(view.SlotVisible.begin(), view.SlotVisible.end(), true));
    for (int slot = 0; slot < 5; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        const QString answer = FromBank(ShownPart(view.SlotTexts[at], view.Encoding), view.Encoding);
        // An answer without letters of its own (a number) reads the way its
        // question does.
        AnswerLabel(slot).setLayoutDirection(BoxDirection(layoutDirection(), answer, questionDirection));
        AnswerLabel(slot).SetPlainText(answer);
        FitAnswerRow(slot);
        AnswerLabel(slot).setVisible(view.SlotVisible[at]);
        AnswerStar(slot).setVisible(view.SlotVisible[at]);
        //: Where an answer stands among the question's answers, as a screen reader says it: "2 of 4".
        AnswerLabel(slot).setAccessibleDescription(tr("%1 of %2").arg(slot + 1).arg(shownAnswers));
    }
    SetFittedText(*ui->lStatus, tr("Question %1 of %2").arg(view.QuestionNumber).arg(view.QuizLength));
    // A screen reader says the question, with the status line as its
    // caption, as the focus comes to it with its new text; then "next
    // question >>" is disabled, when it no longer holds the focus.
    ui->lQuestion->setFocus(Qt::OtherFocusReason);
    ui->bNext->setEnabled(false);
    // A picture that fails to load ends the display here: the box is empty
    // and the chosen row stays as it was.
    ShowQuestionPicture(view);
    ClearChosenRow();
}

void TfrmMain::ShowQuestionPicture(const QuestionView &view)
{
    // A picture that fails to load leaves the box empty, never showing the
    // last question's picture under this question.
    ui->iQuestion->clear();
    ui->iQuestion->hide();
    if (!view.PicturePath)
        return;
    const qreal pixelRatio = devicePixelRatioF();
    const PictureSize deviceBox{qRound(QuestionPictureBox.Width * pixelRatio),
                                qRound(QuestionPictureBox.Height * pixelRatio)};
    const JpegPicture picture = LoadJpegPicture(*view.PicturePath, deviceBox);
    const PictureSize shown = FitInto(picture.Size, QuestionPictureBox);
    ui->iQuestion->setPixmap(QuestionPixmap(picture, shown, pixelRatio));
    // Drawn from the control's top-left corner, the picture ends at x = 289.
    SetLogicalPlace(*ui->iQuestion, QRect(QPoint(PictureRight - shown.Width, PictureTop),
                                          QSize(QuestionPictureBox.Width, QuestionPictureBox.Height)));
    ui->iQuestion->show();
}

void TfrmMain::ShowQuizResult()
{
    const QuizResult result = engine->Result();
    ui->pQuiz->hide();
    ui->pFinished->show();
    ui->lStatus->hide();
    ui->sbNewQuiz->setEnabled(true);

    SetFittedText(*ui->lCorrect, QString::number(result.Correct));
    SetFittedText(*ui->lIncorrect, QString::number(result.Incorrect));
    // The figures are read together with their captions.
    ui->lCorrect->setAccessibleName(NameAfter(ui->Label2->text(), ui->lCorrect->text()));
    ui->lIncorrect->setAccessibleName(NameAfter(ui->Label3->text(), ui->lIncorrect->text()));

    //: The score on the results panel; %1 is the percentage. Write the space before % where the language has one.
    const QString score = tr("%1%").arg(result.Percent);
    ShowScore(score);
    ui->lScore->setAccessibleName(ScoreName(score));

    switch (result.award) {
    case Award::First:
        ui->iAward->setPixmap(ilAwards[0]);
        ui->iAward->show();
        break;
    case Award::Second:
        ui->iAward->setPixmap(ilAwards[1]);
        ui->iAward->show();
        break;
    case Award::None:
        ui->iAward->hide();
        break;
    }
    ui->iAward->setAccessibleName(AwardName(result.award));
    // Into the panel, so that a screen reader reads its texts, the score
    // and the counts, and then the award or the first button.
    if (result.award != Award::None)
        ui->iAward->setFocus(Qt::OtherFocusReason);
    else
        ui->bClose->setFocus(Qt::OtherFocusReason);
}

// The score ends 5 pixels short of the window's outer right edge, in its
// 133-pixel figures where they clear the cup, as "100%" does in Tahoma; a
// wider one ("100 %" in French, any score in a wider face) in the largest
// size that does, on the same baseline.
void TfrmMain::ShowScore(const QString &score)
{
    const int right = std::max(frameGeometry().width(), ClientWidth) - 5;
    const int room = right - (LogicalPlace(*ui->iAward).right() + 1 + CupGap);
    QFont font = ProgramFont(ScorePixels);
    int width = QFontMetrics(font).horizontalAdvance(score);
    while (width > room && font.pixelSize() > 1) {
        font.setPixelSize(std::min(font.pixelSize() - 1, font.pixelSize() * room / width));
        width = QFontMetrics(font).horizontalAdvance(score);
    }
    ui->lScore->setFont(font);
    ui->lScore->setText(score);
    // As wide as the figures' advance, so that they end at its edge, or in
    // a window read right to left start at it.
    const int top = scoreBaseline - QFontMetrics(font).ascent();
    SetLogicalPlace(*ui->lScore, QRect(QPoint(right - width, top), QSize(width, ui->lScore->sizeHint().height())));
}

// The chosen row's text is bold; its star follows the row by itself.
void TfrmMain::SetRowLook(int slot, bool chosen)
{
    TPictureButton &label = AnswerLabel(slot);
    QFont font = label.font();
    font.setBold(false);
    label.setFont(chosen ? VisiblyBold(font) : font);
    SizeAnswerRow(slot);
}

// An answer wider than its row is drawn smaller; one too wide even then is
// cut at the row's end.
void TfrmMain::FitAnswerRow(int slot)
{
    TPictureButton &label = AnswerLabel(slot);
    QFont font = label.font();
    font.setPixelSize(FittedPixelSize(AnswerFont, label.text(), AnswerRoom()));
    label.setFont(font);
    SizeAnswerRow(slot);
}

void TfrmMain::SizeAnswerRow(int slot)
{
    TPictureButton &label = AnswerLabel(slot);
    label.adjustSize();
    label.resize(std::min(label.width(), AnswerRoom()), label.height());
    PlaceAnswerRow(slot);
}

// From where a row's text starts to the far edge of the question above.
int TfrmMain::AnswerRoom() const
{
    return LogicalPlace(*ui->lQuestion).right() + 1 - rowLabelLeft;
}

// A row that reads the window's way has its star first and its text after
// it, where the form has them, as every row of a window read right to left
// has; one that reads the other way (a Hebrew answer in a window read left
// to right) is the mirror image of that row, at the far end of the question
// above.
void TfrmMain::PlaceAnswerRow(int slot)
{
    TPictureButton &star = AnswerStar(slot);
    TPictureButton &label = AnswerLabel(slot);
    int starLeft = rowStarLeft;
    int labelLeft = rowLabelLeft;
    if (label.layoutDirection() != layoutDirection()) {
        const int mirror = rowStarLeft + LogicalPlace(*ui->lQuestion).right() + 1;
        starLeft = mirror - rowStarLeft - star.width();
        labelLeft = mirror - rowLabelLeft - label.width();
    }
    SetLogicalPlace(star, QRect(QPoint(starLeft, LogicalPlace(star).y()), star.size()));
    SetLogicalPlace(label, QRect(QPoint(labelLeft, LogicalPlace(label).y()), label.size()));
}

// An exclusive group keeps its checked button checked, so it lets go of it
// for a moment.
void TfrmMain::ClearChosenRow()
{
    QAbstractButton *chosen = AnswerLabels.checkedButton();
    if (!chosen)
        return;
    AnswerLabels.setExclusive(false);
    chosen->setChecked(false);
    AnswerLabels.setExclusive(true);
}

// The chosen difficulty, the first stop of the mode choice.
void TfrmMain::FocusDifficulty()
{
    Difficulties.checkedButton()->setFocus(Qt::OtherFocusReason);
}
