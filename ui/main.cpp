#include "ui/main.h"
#include "ui_main.h"

#include "utility/utility.h"
#include "bank/bank.h"
#include "quiz/report.h"
#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/checkversion.h"
#include "ui/clickguard.h"
#include "ui/common.h"
#include "picture/jpegpicture.h"

#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <string_view>

TfrmMain *frmMain = nullptr;

namespace {

constexpr QPoint PanelPlace{0, 58};
constexpr QSize PictureBox{281, 176};
constexpr int PictureRight = 289;
constexpr int PictureTop = 59;
// The window's width where the platform reports no frame around it.
constexpr int ClientWidth = 784;
int Tag(const QObject *control)
{
    return control->property("tag").toInt();
}

// "88%" as a screen reader should say it.
QString ScoreName(const QString &shown)
{
    const QString number = shown.endsWith(QLatin1Char('%')) ? shown.chopped(1) : shown;
    return QStringLiteral("Score: %1 %").arg(number);
}

QString AwardName(Award award)
{
    switch (award) {
    case Award::First: return QStringLiteral("Silver cup");
    case Award::Second: return QStringLiteral("Gold cup");
    case Award::None: break;
    }
    return {};
}

// Runs an action once, when the widget is first shown. Sizing a label to its
// text loads its face at its size; the main window starts with every panel
// hidden, so its labels are sized when first seen instead of at start-up.
class OnFirstShow : public QObject
{
public:
    OnFirstShow(QWidget &widget, std::function<void()> action)
        : QObject(&widget), action(std::move(action))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            const auto run = std::move(action);
            deleteLater();
            run();
        }
        return false;
    }

private:
    std::function<void()> action;
};

void WhenFirstShown(QWidget &widget, std::function<void()> action)
{
    if (widget.isVisible())
        action();
    else
        new OnFirstShow(widget, std::move(action));
}

QPixmap RegionPixmap(const JpegRegion &region)
{
    const QImage rows(region.Rgb.data(), region.RegionWidth, region.RegionHeight,
                      qsizetype(region.RegionWidth) * 3, QImage::Format_RGB888);
    // fromImage copies, so the decoded buffer may go.
    return QPixmap::fromImage(rows);
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : TfrmMain(ExecutableFolder(), ClockSeed, parent) {}

TfrmMain::TfrmMain(std::string exePath, SeedSource seeds, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TfrmMain>())
{
    Q_INIT_RESOURCE(artwork_main_packed);
    Q_INIT_RESOURCE(artwork_main);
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
    WhenFirstShown(*ui->lQuestion, [question = ui->lQuestion] {
        question->setFixedHeight(question->HeightFor(3));
    });
    ui->lCustomCount->setFont(ProgramFont(16));
    ui->lScore->setFont(ProgramFont(133));
    for (QLabel *answer : {ui->lAnswer1, ui->lAnswer2, ui->lAnswer3, ui->lAnswer4, ui->lAnswer5})
        answer->setFont(ProgramFont(16));

    QPalette onFooter = ui->lStatus->palette();
    onFooter.setColor(QPalette::WindowText, Qt::white);
    ui->lStatus->setPalette(onFooter);

    // Labels size themselves to their text; lQuestion keeps its fixed box.
    for (QLabel *label : {ui->lStatus, ui->Label1, ui->lCustomCount, ui->lScore, ui->Label2,
                          ui->Label3, ui->lCorrect, ui->lIncorrect})
        WhenFirstShown(*label, [label] { label->adjustSize(); });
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
        const char *name;
        void (TfrmMain::*click)();
    };
    const Tile tiles[] = {
        {ui->iQuick, "Quick Quiz, 25 questions", &TfrmMain::iQuickClick},
        {ui->iMedium, "Medium Quiz, 50 questions", &TfrmMain::iMediumClick},
        {ui->iHard, "Long Quiz, 75 questions", &TfrmMain::iHardClick},
        {ui->iCustom, "Custom Quiz", &TfrmMain::iCustomClick},
    };
    for (const Tile &tile : tiles)
        Describe(*tile.tile, {.kind = AccessibleKind::Button,
                              .name = [name = QString::fromLatin1(tile.name)] { return name; },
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

    ui->SpeedButton3->setAccessibleName(QStringLiteral("Check for new version"));
    ui->bNext->setAccessibleName(QStringLiteral("Next question"));
    ui->bCustomBack->setAccessibleName(QStringLiteral("Back"));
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
                                QLatin1String(AppDate.data(), qsizetype(AppDate.size()))));
        ExePath = std::move(exePath);
        QuestionList = TQuestionList{};
        engine = std::make_unique<TQuizEngine>(QuestionList, ExePath, BankFilePath(ExePath),
                                               std::move(seeds));
        HoverTile = 0;
        engine->Difficulty = EasyDifficulty;

        AnswerLabels = {ui->lAnswer1, ui->lAnswer2, ui->lAnswer3, ui->lAnswer4, ui->lAnswer5};
        AnswerStars = {ui->iA1, ui->iA2, ui->iA3, ui->iA4, ui->iA5};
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

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && (watched == ui->pNewQuiz || watched == ui->pQuiz)) {
        ShowPanelArtwork(*static_cast<QWidget *>(watched));
        return false;
    }
    auto *control = qobject_cast<QLabel *>(watched);
    if (!control)
        return QWidget::eventFilter(watched, event);
    const int tag = Tag(control);
    const bool isTile = std::find(ModeTiles.begin(), ModeTiles.end(), control) != ModeTiles.end();

    if (event->type() == QEvent::MouseMove && isTile) {
        iQuickMouseMove(tag);
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A click ends on the control it began on, like a button's.
    if (mouse->button() != Qt::LeftButton || !control->rect().contains(mouse->position().toPoint()))
        return false;

    if (isTile) {
        switch (tag) {
        case 0: iQuickClick(); break;
        case 1: iMediumClick(); break;
        case 2: iHardClick(); break;
        default: iCustomClick(); break;
        }
    } else if (std::find(AnswerStars.begin(), AnswerStars.end(), control) != AnswerStars.end()) {
        iA1Click(tag);
    } else {
        lAnswer1Click(tag);
    }
    return true;
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    Guarded([&] { FormKeyPress(*event); });
}

bool TfrmMain::WindowHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus == nullptr || focus == this;
}

void TfrmMain::FormKeyPress(QKeyEvent &event)
{
    const Qt::KeyboardModifiers chord =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();

    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter presses the button the user tabbed to ("Start Quiz",
        // "Close", ...); Qt's buttons outside dialogs only take Space.
        if (auto *focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            focused && isAncestorOf(focused) && focused->isEnabled())
            focused->click();
        else if (!ui->pQuiz->isHidden() && ui->bNext->isEnabled())
            bNextClick();
        return;
    }
    if (chord == Qt::NoModifier && PressMnemonic(key))
        return;
    // Digits are for the window alone: a control holding the focus keeps
    // them. The row's own shown flag decides, as rows of a question with
    // fewer answers are hidden.
    if (key >= Qt::Key_1 && key <= Qt::Key_5 && chord == Qt::NoModifier && WindowHasFocus()) {
        const int slot = key - Qt::Key_1;
        if (!AnswerLabels[slot]->isHidden())
            lAnswer1Click(slot);
        return;
    }
    event.ignore();
}

// The bare letter of a caption's mnemonic acts like Alt with it (Qt handles
// the Alt form), while the control is shown and enabled.
bool TfrmMain::PressMnemonic(int key)
{
    QAbstractButton *target = nullptr;
    switch (key) {
    case Qt::Key_N: target = ui->sbNewQuiz; break;
    case Qt::Key_A: target = ui->SpeedButton2; break;
    case Qt::Key_E: target = ui->rbEasy; break;
    case Qt::Key_H: target = ui->rbHard; break;
    default: return false;
    }
    if (!target->isVisible() || !target->isEnabled())
        return false;
    if (target->focusPolicy() != Qt::NoFocus)
        target->setFocus(Qt::ShortcutFocusReason);
    target->click();
    return true;
}

void TfrmMain::sbNewQuizClick()
{
    Guarded([&] {
        ui->pFinished->hide();
        // The custom panel would lie unseen beneath the mode choice, yet its
        // controls could still take the focus and keys; it is never seen
        // again without being shown anew, so it goes.
        ui->pCustom->hide();
        ui->pNewQuiz->show();
    });
}

void TfrmMain::SpeedButton2Click()
{
    Guarded([&] {
        if (frmAbout)
            frmAbout->exec();
    });
}

void TfrmMain::SpeedButton3Click()
{
    Guarded([&] {
        ShowVersionCheck(std::string(AppVersion), std::string(AppDate), "orv.dat");
    });
}

void TfrmMain::iQuickClick()
{
    Guarded([&] { StartQuiz(QuizTileLengths[0]); });
}

void TfrmMain::iMediumClick()
{
    Guarded([&] { StartQuiz(QuizTileLengths[1]); });
}

void TfrmMain::iHardClick()
{
    Guarded([&] { StartQuiz(QuizTileLengths[2]); });
}

void TfrmMain::iCustomClick()
{
    Guarded([&] {
        ui->pNewQuiz->hide();
        ui->pCustom->show();
    });
}

void TfrmMain::iQuickMouseMove(int tile)
{
    Guarded([&] {
        if (tileHighlighted && tile == HoverTile)
            return;
        ModeTiles[HoverTile]->setPixmap(ilSelection[HoverTile + 4]);
        HoverTile = tile;
        ModeTiles[tile]->setPixmap(ilSelection[tile]);
        tileHighlighted = true;
    });
}

void TfrmMain::rbEasyClick(int difficulty)
{
    Guarded([&] { engine->Difficulty = difficulty; });
}

void TfrmMain::tbCustomChange(int position)
{
    Guarded([&] { SetLabelText(ui->lCustomCount, QString::number(position)); });
}

void TfrmMain::bCustomStartClick()
{
    Guarded([&] { StartQuiz(ui->tbCustom->value()); });
}

void TfrmMain::bCustomBackClick()
{
    Guarded([&] {
        ui->pCustom->hide();
        ui->pNewQuiz->show();
    });
}

void TfrmMain::lAnswer1Click(int slot)
{
    Guarded([&] { ChooseAnswer(slot); });
}

void TfrmMain::iA1Click(int slot)
{
    Guarded([&] { ChooseAnswer(slot); });
}

void TfrmMain::bNextClick()
{
    Guarded([&] {
        if (engine->AdvanceQuiz()) {
            ShowQuizResult();
        } else {
            ShowQuestionView();
            setFocus(Qt::OtherFocusReason);
        }
    });
}

void TfrmMain::bShowResultsClick()
{
    Guarded([&] { ProduceUserQuestionKey(ExePath, engine->UserAnswers(), QuestionList); });
}

void TfrmMain::bCloseClick()
{
    Guarded([&] {
        ui->pFinished->hide();
        ui->iAward->hide();
    });
}

void TfrmMain::StartQuiz(int count)
{
    // Asked first: a refused quiz leaves the user on the panel they were on.
    try {
        engine->InitialiseQuiz(count);
    } catch (const QuizRefused &refusal) {
        ShowInformation(QString::fromStdString(refusal.what()));
        return;
    }
    ui->pNewQuiz->hide();
    ui->sbNewQuiz->setEnabled(false);
    ui->pCustom->hide();
    ui->pQuiz->show();
    ui->lStatus->show();
    for (int slot = 0; slot < 5; ++slot)
        SetRowLook(slot, false);
    highlightedRow = -1;
    ShowQuestionView();
    // The window takes the digits and Enter; no control on pQuiz can.
    setFocus(Qt::OtherFocusReason);
}

void TfrmMain::ChooseAnswer(int slot)
{
    ClearHighlightedRow();
    engine->SelectAnswer(slot);
    SetRowLook(slot, true);
    highlightedRow = slot;
    ui->bNext->setEnabled(true);
}

void TfrmMain::ShowQuestionView()
{
    Guarded([&] {
        const QuestionView &view = engine->View();
        ui->bNext->setEnabled(false);
        ui->lQuestion->setText(FromBank(ShownPart(view.QuestionText)));
        for (std::size_t slot = 0; slot < 5; ++slot) {
            SetLabelText(AnswerLabels[slot], FromBank(ShownPart(view.SlotTexts[slot])));
            AnswerLabels[slot]->setVisible(view.SlotVisible[slot]);
            AnswerStars[slot]->setVisible(view.SlotVisible[slot]);
        }
        SetLabelText(ui->lStatus, FromBank(view.StatusText));
        // A picture that fails to load ends the display here: the previous
        // picture and highlighted row stay as they were.
        ShowQuestionPicture(view);
        ClearHighlightedRow();
    });
}

void TfrmMain::ShowQuestionPicture(const QuestionView &view)
{
    if (!view.PicturePath) {
        ui->iQuestion->hide();
        return;
    }
    const JpegRegion region =
        LoadJpegRegion(*view.PicturePath, PictureBox.width(), PictureBox.height());
    ui->iQuestion->setPixmap(RegionPixmap(region));
    // Pictures narrower than the box end at its right edge, wider ones are
    // cut on the right after being shifted left.
    ui->iQuestion->setGeometry(QRect(QPoint(PictureRight - region.Width, PictureTop), PictureBox));
    ui->iQuestion->show();
}

void TfrmMain::ShowQuizResult()
{
    Guarded([&] {
        const QuizResult result = engine->Result();
        ui->pQuiz->hide();
        ui->pFinished->show();
        ui->lStatus->hide();
        ui->sbNewQuiz->setEnabled(true);

        SetLabelText(ui->lCorrect, QString::number(result.Correct));
        SetLabelText(ui->lIncorrect, QString::number(result.Incorrect));

        const QString score = QString::number(result.Percent) + QLatin1Char('%');
        // The score ends 5 pixels short of the window's outer right edge.
        const int outerWidth = std::max(frameGeometry().width(), ClientWidth);
        const int textWidth = QFontMetrics(ui->lScore->font()).horizontalAdvance(score);
        ui->lScore->move(outerWidth - textWidth - 5, ui->lScore->y());
        SetLabelText(ui->lScore, score);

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
        SetPictureName(*ui->iAward, AwardName(result.award));
    });
}

void TfrmMain::SetRowLook(int slot, bool highlighted)
{
    QLabel *label = AnswerLabels[slot];
    QFont font = label->font();
    font.setBold(false);
    label->setFont(highlighted ? VisiblyBold(font) : font);
    label->adjustSize();
    AnswerStars[slot]->setPixmap(ilStars[highlighted ? 1 : 0]);
    SetAccessibleChecked(*label, highlighted);
}

void TfrmMain::ClearHighlightedRow()
{
    if (highlightedRow >= 0)
        SetRowLook(highlightedRow, false);
    highlightedRow = -1;
}

void TfrmMain::SetLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

// Its own meta-object code, so that a program that never makes this window
// does not link it, nor its pictures.
#include "moc_main.cpp"
