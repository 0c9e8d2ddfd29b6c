// The main window's making: its controls, artwork and fonts, the wiring of
// its handlers, what a screen reader is told, and FormCreate. What the
// panels do is in mainquiz.cpp, the keys in maininput.cpp.

#include "ui/main.h"
#include "ui_main.h"

#include "utility/utility.h"
#include "bank/bank.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/clickguard.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/picturebutton.h"
#include "ui/windowsetup.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

TfrmMain *frmMain = nullptr;

namespace {

// The panels stand at the window's left edge, 58 rows down; the quiz panel
// reaches 6 rows higher, over the white gap under the header, so that the
// marks above the question's first line have room (its controls lie 6 rows
// lower within it, where the others' lie in theirs).
constexpr int PanelLeft = 0;

constexpr QSize HeaderSize{790, 52};
// The header's logo, the icon and the program's name, fills its first 150
// columns; every column after it is the same band.
constexpr int HeaderLogoWidth = 150;

// The header with its logo at the end the window starts reading from: a
// window read right to left has the logo at its right end, as it has the
// buttons at its left. The logo itself is not mirrored.
QPixmap Header(Qt::LayoutDirection direction)
{
    if (direction == Qt::LeftToRight)
        return ArtworkOnWhite(QStringLiteral("header.png"), HeaderSize);
    QImage header = ArtworkImage(QStringLiteral("header.png"));
    const qreal density = header.devicePixelRatio();
    header.setDevicePixelRatio(1);
    const int logo = qRound(HeaderLogoWidth * density);
    QImage moved(header.size(), QImage::Format_RGB32);
    QPainter painter(&moved);
    painter.drawImage(QRect(0, 0, header.width() - logo, header.height()), header, QRect(logo, 0, 1, header.height()));
    painter.drawImage(QPoint(header.width() - logo, 0), header, QRect(0, 0, logo, header.height()));
    painter.end();
    moved.setDevicePixelRatio(density);
    return QPixmap::fromImage(std::move(moved));
}

} // namespace

TfrmMain::TfrmMain(const TDesktop &desktop, std::string exePath, SeedSource seeds, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      desktop(desktop), ui(std::make_unique<Ui::TfrmMain>())
{
    ui->setupUi(this);
    setFixedSize(784, 374);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setWindowIcon(ArtworkIcon(QStringLiteral("icon.png")));
    // Keys reach the window itself when no control holds the focus. It
    // holds the focus itself as it opens, so that no control shows it:
    // Qt would give it to the first one Tab reaches, the version button.
    setFocusPolicy(Qt::NoFocus);
    setFocus(Qt::OtherFocusReason);
    ShowFocusAlways(*this);
    ApplyFonts();
    ShowFixedArtwork();
    FormCreate(std::move(exePath), std::move(seeds));
    // Once every control stands where the form and FormCreate put it.
    MirrorForReadingDirection(*this);
    // After FormCreate, which fills the button groups some handlers hang on.
    ConnectHandlers();
    GuardPanelsAgainstDoubleClicks();
    DescribeControls();
}

TfrmMain::~TfrmMain() = default;

// The pictures seen from the start. The image strips' pictures are decoded
// when a panel first shows them (ShowPanelArtwork).
void TfrmMain::ShowFixedArtwork()
{
    ui->Image1->setPixmap(Header(layoutDirection()));
    ui->Image2->setPixmap(ArtworkOnWhite(QStringLiteral("footer.png"), {790, 80}));
    ui->Image3->setPixmap(ArtworkOnWhite(QStringLiteral("title.png"), {667, 227}));
    ui->SpeedButton3->setIcon(ArtworkIcon(QStringLiteral("version_glyph.png")));
    for (QWidget *panel : {ui->pNewQuiz, ui->pQuiz})
        panel->installEventFilter(this);
}

// As its panel is first shown, the tiles and stars get their looks.
void TfrmMain::ShowPanelArtwork(const QWidget &panel)
{
    using Look = TPictureButton::Look;
    if (&panel == ui->pNewQuiz) {
        for (int tile = 0; tile < 4; ++tile) {
            auto &button = static_cast<TPictureButton &>(*ModeTiles.button(tile));
            if (!button.pixmap().isNull())
                continue;
            button.SetLook(Look::Normal, ilSelection[tile + 4]);
            button.SetLook(Look::Hover, ilSelection[tile]);
        }
    }
    if (&panel == ui->pQuiz) {
        for (int slot = 0; slot < 5; ++slot) {
            if (!AnswerStar(slot).pixmap().isNull())
                continue;
            AnswerStar(slot).SetLook(Look::Normal, ilStars[0]);
            AnswerStar(slot).SetLook(Look::Chosen, ilStars[1]);
        }
    }
}

void TfrmMain::ApplyFonts()
{
    setFont(ProgramFont(11));
    ui->lStatus->setFont(ProgramFont(19));
    ui->lQuestion->setFont(ProgramFont(19));
    // Three lines at the question's own pitch; the third may reach over the
    // top of the picture, which lies beneath the text.
    ui->lQuestion->setFixedHeight(ui->lQuestion->HeightFor(3));
    ui->lCustomCount->setFont(ProgramFont(16));
    ui->lScore->setFont(ProgramFont(133));
    AnswerFont = ProgramFont(16);
    for (QWidget *answer : {ui->lAnswer1, ui->lAnswer2, ui->lAnswer3, ui->lAnswer4, ui->lAnswer5})
        answer->setFont(AnswerFont);

    QPalette onFooter = ui->lStatus->palette();
    onFooter.setColor(QPalette::WindowText, Qt::white);
    ui->lStatus->setPalette(onFooter);

    // Labels size themselves to their text: the captions and the custom
    // count to the form's, the others as each text is set (SetFittedText);
    // lQuestion keeps its fixed box.
    for (QLabel *label : {ui->Label1, ui->lCustomCount})
        label->adjustSize();
    // The results' captions end before their figures.
    for (QLabel *caption : {ui->Label2, ui->Label3})
        FitCaptionToText(*caption);
    FitDifficultyButtons();
    // Every text shows the marks of its letters, above and below its line;
    // the score shows digits and a percent sign only.
    for (QWidget *text : std::initializer_list<QWidget *>{
             ui->lQuestion, ui->lStatus, ui->Label1, ui->lCustomCount, ui->Label2, ui->Label3, ui->lCorrect,
             ui->lIncorrect, ui->lAnswer1, ui->lAnswer2, ui->lAnswer3, ui->lAnswer4, ui->lAnswer5})
        GiveMarksRoom(*text);
}

// The difficulty buttons are as wide as their captions need in the face in
// use, never narrower than the form has them, and stay a pair as far apart
// as there, centred where the form centres it.
void TfrmMain::FitDifficultyButtons()
{
    QRadioButton &easy = *ui->rbEasy;
    QRadioButton &hard = *ui->rbHard;
    const int gap = hard.x() - (easy.x() + easy.width());
    const int centre = (easy.x() + hard.x() + hard.width()) / 2;
    for (QRadioButton *button : {&easy, &hard}) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect caption = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        const int needed = button->width() - caption.width() +
                           button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        button->resize(std::max(button->width(), needed), button->height());
    }
    easy.move(centre - (easy.width() + gap + hard.width()) / 2, easy.y());
    hard.move(easy.x() + easy.width() + gap, hard.y());
}

void TfrmMain::ConnectHandlers()
{
    const auto connectClick = [this](QAbstractButton *button, void (TfrmMain::*handler)()) {
        ConnectHandler(desktop, button, &QAbstractButton::clicked, this, handler);
    };
    connectClick(ui->sbNewQuiz, &TfrmMain::sbNewQuizClick);
    connectClick(ui->SpeedButton2, &TfrmMain::SpeedButton2Click);
    connectClick(ui->SpeedButton3, &TfrmMain::SpeedButton3Click);
    connectClick(ui->iQuick, &TfrmMain::iQuickClick);
    connectClick(ui->iMedium, &TfrmMain::iMediumClick);
    connectClick(ui->iHard, &TfrmMain::iHardClick);
    connectClick(ui->iCustom, &TfrmMain::iCustomClick);
    connectClick(ui->bCustomStart, &TfrmMain::bCustomStartClick);
    connectClick(ui->bCustomBack, &TfrmMain::bCustomBackClick);
    connectClick(ui->bNext, &TfrmMain::bNextClick);
    connectClick(ui->bShowResults, &TfrmMain::bShowResultsClick);
    connectClick(ui->bClose, &TfrmMain::bCloseClick);
    ConnectHandler(desktop, ui->tbCustom, &QSlider::valueChanged, this, &TfrmMain::tbCustomChange);
    // Toggled also follows the arrow keys, which select a radio button too.
    ConnectHandler(desktop, &Difficulties, &QButtonGroup::idToggled, this, [this](int difficulty, bool checked) {
        if (checked)
            rbEasyClick(difficulty);
    });
    ConnectHandler(desktop, &AnswerLabels, &QButtonGroup::idClicked, this, &TfrmMain::lAnswer1Click);
    ConnectHandler(desktop, &AnswerStars, &QButtonGroup::idClicked, this, &TfrmMain::iA1Click);
    // The look follows the chosen row, however it came to be chosen or not.
    ConnectHandler(desktop, &AnswerLabels, &QButtonGroup::idToggled, this, &TfrmMain::SetRowLook);
}

// What a screen reader is told of the controls that show no text of their
// own, and of the figures that their captions name.
void TfrmMain::DescribeControls()
{
    // The names the tiles' pictures show.
    ui->iQuick->setAccessibleName(tr("Quick Quiz, %n questions", nullptr, QuizTileLengths[0]));
    ui->iMedium->setAccessibleName(tr("Medium Quiz, %n questions", nullptr, QuizTileLengths[1]));
    ui->iHard->setAccessibleName(tr("Long Quiz, %n questions", nullptr, QuizTileLengths[2]));
    ui->iCustom->setAccessibleName(tr("Custom Quiz"));
    // A row is its text with its star; the digit key of the slot chooses it.
    for (int slot = 0; slot < 5; ++slot)
        AnswerLabel(slot).SetKeyName(QString::number(slot + 1));
    // The status line captions the question: "Question 3 of 25", then the
    // question.
    ui->lQuestion->SetCaption(*ui->lStatus);
    // The slider is named by its caption and tells its own position.
    ui->tbCustom->setAccessibleName(ui->Label1->text());
    ui->Label1->Captions(*ui->tbCustom);
    ui->lCustomCount->Captions(*ui->tbCustom);
    // The counts are read with their captions (ShowQuizResult).
    ui->Label2->Captions(*ui->lCorrect);
    ui->Label3->Captions(*ui->lIncorrect);
    ui->SpeedButton3->setAccessibleName(tr("Check for new version"));
    ui->bNext->setAccessibleName(tr("Next question"));
    ui->bCustomBack->setAccessibleName(tr("Back"));
    //: A screen reader's name for the panel with the four quiz tiles and the difficulty.
    ui->pNewQuiz->setAccessibleName(tr("Choose a quiz"));
    //: A screen reader's name for the panel where the number of questions is set.
    ui->pCustom->setAccessibleName(tr("Custom quiz"));
    //: A screen reader's name for the panel with the question and its answers.
    ui->pQuiz->setAccessibleName(tr("Quiz"));
    //: A screen reader's name for the panel with the score.
    ui->pFinished->setAccessibleName(tr("Results"));
}

void TfrmMain::GuardPanelsAgainstDoubleClicks()
{
    // Installed after the window's own filters, so it sees the mouse first.
    auto *guard = new TRevealGuard(this);
    for (QWidget *panel : {ui->pNewQuiz, ui->pQuiz, ui->pCustom, ui->pFinished})
        guard->Watch(*panel);
}

void TfrmMain::FormCreate(std::string exePath, SeedSource seeds)
{
    desktop.Run([&] {
        setWindowTitle(QStringLiteral("Vantor %1 / %2")
                           .arg(QLatin1String(AppVersion.data(), qsizetype(AppVersion.size())),
                                ShownDate(QString::fromLatin1(AppDate.data(), qsizetype(AppDate.size())))));
        ExePath = std::move(exePath);
        QuestionList = TQuestionList{};
        engine = std::make_unique<TQuizEngine>(QuestionList, ExePath, BankFilePath(ExePath), std::move(seeds));
        engine->Difficulty = EasyDifficulty;

        int slot = 0;
        for (TPictureButton *answer : {ui->lAnswer1, ui->lAnswer2, ui->lAnswer3, ui->lAnswer4, ui->lAnswer5})
            AnswerLabels.addButton(answer, slot++);
        slot = 0;
        for (TPictureButton *star : {ui->iA1, ui->iA2, ui->iA3, ui->iA4, ui->iA5}) {
            AnswerStars.addButton(star, slot);
            star->DrawAsPartOf(AnswerLabel(slot++));
        }
        // Radio buttons: the arrow keys move the focus from row to row, and
        // from a chosen row choose the next.
        for (QAbstractButton *answer : AnswerLabels.buttons()) {
            answer->setCheckable(true);
            answer->setAutoExclusive(true);
        }
        rowStarLeft = ui->iA1->x();
        rowLabelLeft = ui->lAnswer1->x();
        scoreBaseline = ui->lScore->y() + QFontMetrics(ui->lScore->font()).ascent();
        int tile = 0;
        for (TPictureButton *button : {ui->iQuick, ui->iMedium, ui->iHard, ui->iCustom})
            ModeTiles.addButton(button, tile++);
        Difficulties.addButton(ui->rbEasy, EasyDifficulty);
        Difficulties.addButton(ui->rbHard, HardDifficulty);

        // Placed before the bank is read, so that a bad bank, which ends
        // this handler, cannot leave the window's layout unfinished.
        for (QWidget *panel : {ui->pQuiz, ui->pFinished, ui->pNewQuiz, ui->pCustom})
            panel->move(PanelLeft, panel->y());

        LoadQuestions(BankFilePath(ExePath), QuestionList);
    });
}

TPictureButton &TfrmMain::AnswerLabel(int slot) const
{
    return static_cast<TPictureButton &>(*AnswerLabels.button(slot));
}

TPictureButton &TfrmMain::AnswerStar(int slot) const
{
    return static_cast<TPictureButton &>(*AnswerStars.button(slot));
}

void TfrmMain::showEvent(QShowEvent *event)
{
    // Centred once, on the first showing; later the user's place stays.
    if (!centred) {
        centred = true;
        if (const QScreen *where = screen())
            move(where->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

// Its own meta-object code, so that a program that never makes this window
// does not link it.
#include "moc_main.cpp"
