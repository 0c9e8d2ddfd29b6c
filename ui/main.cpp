// The main window's making: its controls, artwork and fonts, the wiring of
// its handlers, what a screen reader is told, and FormCreate. What the
// panels do is in mainquiz.cpp, the mouse and keys in maininput.cpp.

#include "ui/main.h"
#include "ui_main.h"

#include "utility/utility.h"
#include "bank/bank.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/clickguard.h"
#include "ui/common.h"
#include "ui/language.h"

#include <QImage>
#include <QRegularExpression>
#include <QScreen>

TfrmMain *frmMain = nullptr;

namespace {

constexpr QPoint PanelPlace{0, 58};

// "88%" as a screen reader should say it.
QString ScoreName(const QString &shown)
{
    QString number = shown;
    number.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    //: What a screen reader says for the score; %1 is the percentage.
    return TfrmMain::tr("Score: %1 %").arg(number);
}

} // namespace

int TfrmMain::Tag(const QObject *control)
{
    return control->property("tag").toInt();
}

TfrmMain::TfrmMain(QWidget *parent) : TfrmMain(ExecutableFolder(), ClockSeed, parent) {}

TfrmMain::TfrmMain(std::string exePath, SeedSource seeds, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TfrmMain>())
{
    InstallAccessibility();
    ui->setupUi(this);
    setFixedSize(784, 374);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setWindowIcon(ArtworkIcon(QStringLiteral("icon.png")));
    // Keys reach the window itself when no control holds the focus.
    setFocusPolicy(Qt::NoFocus);
    ShowFocusAlways(*this);
    ApplyFonts();
    ShowFixedArtwork();
    ConnectHandlers();
    GuardPanelsAgainstDoubleClicks();
    FormCreate(std::move(exePath), std::move(seeds));
    DescribeControls();
}

TfrmMain::~TfrmMain() = default;

// The pictures seen from the start. The image strips' pictures are decoded
// when a panel first shows them (ShowPanelArtwork).
void TfrmMain::ShowFixedArtwork()
{
    ui->Image1->setPixmap(ArtworkOnWhite(QStringLiteral("header.png"), {790, 52}));
    ui->Image2->setPixmap(ArtworkOnWhite(QStringLiteral("footer.png"), {790, 80}));
    ui->Image3->setPixmap(ArtworkOnWhite(QStringLiteral("title.png"), {667, 227}));
    ui->SpeedButton3->setIcon(ArtworkIcon(QStringLiteral("version_glyph.png")));
    for (QWidget *panel : {ui->pNewQuiz, ui->pQuiz})
        panel->installEventFilter(this);
}

// As its panel is first shown, a tile or star without a picture gets its
// normal look.
void TfrmMain::ShowPanelArtwork(const QWidget &panel)
{
    if (&panel == ui->pNewQuiz)
        for (QLabel *tile : ModeTiles)
            if (tile && tile->pixmap().isNull())
                tile->setPixmap(ilSelection[Tag(tile) + 4]);
    if (&panel == ui->pQuiz)
        for (QLabel *star : AnswerStars)
            if (star && star->pixmap().isNull())
                star->setPixmap(ilStars[0]);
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
    for (QLabel *answer : {ui->lAnswer1, ui->lAnswer2, ui->lAnswer3, ui->lAnswer4, ui->lAnswer5})
        answer->setFont(ProgramFont(16));

    QPalette onFooter = ui->lStatus->palette();
    onFooter.setColor(QPalette::WindowText, Qt::white);
    ui->lStatus->setPalette(onFooter);

    // Labels size themselves to their text: the captions and the custom
    // count to the form's, the others as each text is set (SetLabelText);
    // lQuestion keeps its fixed box.
    for (QLabel *label : {ui->Label1, ui->lCustomCount, ui->Label2, ui->Label3})
        label->adjustSize();
}

void TfrmMain::ConnectHandlers()
{
    connect(ui->sbNewQuiz, &QPushButton::clicked, this, &TfrmMain::sbNewQuizClick);
    connect(ui->SpeedButton2, &QPushButton::clicked, this, &TfrmMain::SpeedButton2Click);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &TfrmMain::SpeedButton3Click);
    connect(ui->bCustomStart, &QPushButton::clicked, this, &TfrmMain::bCustomStartClick);
    connect(ui->bCustomBack, &QPushButton::clicked, this, &TfrmMain::bCustomBackClick);
    connect(ui->bNext, &QPushButton::clicked, this, &TfrmMain::bNextClick);
    connect(ui->bShowResults, &QPushButton::clicked, this, &TfrmMain::bShowResultsClick);
    connect(ui->bClose, &QPushButton::clicked, this, &TfrmMain::bCloseClick);
    connect(ui->tbCustom, &QSlider::valueChanged, this, &TfrmMain::tbCustomChange);
    // toggled also follows the arrow keys, which select a radio button too.
    for (QRadioButton *choice : {ui->rbEasy, ui->rbHard}) {
        connect(choice, &QRadioButton::toggled, this, [this, choice](bool checked) {
            if (checked)
                rbEasyClick(Tag(choice));
        });
    }
    // Pictures and labels have no click signal: the window watches them.
    for (QLabel *clickable :
         {ui->iQuick, ui->iMedium, ui->iHard, ui->iCustom, ui->iA1, ui->iA2, ui->iA3, ui->iA4,
          ui->iA5, ui->lAnswer1, ui->lAnswer2, ui->lAnswer3, ui->lAnswer4, ui->lAnswer5})
        clickable->installEventFilter(this);
    for (QLabel *tile : {ui->iQuick, ui->iMedium, ui->iHard, ui->iCustom})
        tile->setMouseTracking(true);
}

// What a screen reader says about the controls drawn as pictures and labels,
// and what its press does: always the handler a click runs.
void TfrmMain::DescribeControls()
{
    struct Tile
    {
        QLabel *tile;
        QString name;
        void (TfrmMain::*click)();
    };
    // The names the tiles' pictures show.
    const Tile tiles[] = {
        {ui->iQuick, tr("Quick Quiz, %n questions", nullptr, QuizTileLengths[0]), &TfrmMain::iQuickClick},
        {ui->iMedium, tr("Medium Quiz, %n questions", nullptr, QuizTileLengths[1]), &TfrmMain::iMediumClick},
        {ui->iHard, tr("Long Quiz, %n questions", nullptr, QuizTileLengths[2]), &TfrmMain::iHardClick},
        {ui->iCustom, tr("Custom Quiz"), &TfrmMain::iCustomClick},
    };
    for (const Tile &tile : tiles)
        Describe(*tile.tile, {.kind = AccessibleKind::Button,
                              .name = [name = tile.name] { return name; },
                              .press = [this, click = tile.click] { (this->*click)(); }});

    // A row is its star and its label, named by the answer's text; the
    // digit key of the slot chooses it too.
    for (int slot = 0; slot < 5; ++slot)
        Describe(*AnswerLabels[slot], {.kind = AccessibleKind::RadioButton,
                                       .press = [this, slot] { lAnswer1Click(slot); },
                                       .shortcut = QString::number(slot + 1),
                                       .parts = {AnswerStars[slot]}});

    // The figures are read together with their captions.
    Describe(*ui->lScore, {.name = [score = ui->lScore] { return ScoreName(score->text()); }});
    Describe(*ui->lCorrect, {.name = NameAfter(*ui->Label2, *ui->lCorrect)});
    Describe(*ui->lIncorrect, {.name = NameAfter(*ui->Label3, *ui->lIncorrect)});
    Describe(*ui->iAward, {.kind = AccessibleKind::Picture});
    // The slider is named by its caption and tells its own position.
    ui->tbCustom->setAccessibleName(ui->Label1->text());
    for (QLabel *folded : {ui->Label1, ui->lCustomCount, ui->Label2, ui->Label3})
        Describe(*folded, {.kind = AccessibleKind::Folded});

    ui->SpeedButton3->setAccessibleName(tr("Check for new version"));
    ui->bNext->setAccessibleName(tr("Next question"));
    ui->bCustomBack->setAccessibleName(tr("Back"));
    DescribeHints(*this);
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
    Guarded([&] {
        setWindowTitle(QStringLiteral("Vantor %1 / %2")
                           .arg(QLatin1String(AppVersion.data(), qsizetype(AppVersion.size())),
                                ShownDate(QString::fromLatin1(AppDate.data(), qsizetype(AppDate.size())))));
        ExePath = std::move(exePath);
        QuestionList = TQuestionList{};
        engine = std::make_unique<TQuizEngine>(QuestionList, ExePath, BankFilePath(ExePath),
                                               std::move(seeds));
        HoverTile = 0;
        engine->Difficulty = EasyDifficulty;

        AnswerLabels = {ui->lAnswer1, ui->lAnswer2, ui->lAnswer3, ui->lAnswer4, ui->lAnswer5};
        for (QLabel *label : AnswerLabels)
            KeepBoldOnDenseScreens(*label); // the chosen answer
        AnswerStars = {ui->iA1, ui->iA2, ui->iA3, ui->iA4, ui->iA5};
        rowStarLeft = ui->iA1->x();
        rowLabelLeft = ui->lAnswer1->x();
        ModeTiles = {ui->iQuick, ui->iMedium, ui->iHard, ui->iCustom};

        // Placed before the bank is read, so that a bad bank, which ends
        // this handler, cannot leave the window's layout unfinished.
        for (QWidget *panel : {ui->pQuiz, ui->pFinished, ui->pNewQuiz, ui->pCustom})
            panel->move(PanelPlace);

        LoadQuestions(BankFilePath(ExePath), QuestionList);
    });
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
