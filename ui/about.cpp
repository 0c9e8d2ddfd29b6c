#include "ui/about.h"
#include "ui_about.h"

#include "utility/utility.h"
#include "lettering/lettering.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/mnemonics.h"
#include "ui/windowsetup.h"

#include <QFont>
#include <QKeyEvent>
#include <QPainter>

#include <string>

TfrmAbout *frmAbout = nullptr;

namespace {

const std::string MakerEmail = "support@vantor.example.org";

constexpr int TimerInterval = 20; // ms between two steps of the cube

// The link icon sits this far right of its link, wherever the link's text
// ends in the face the system has.
constexpr int LinkIconGap = 4;
// Room between the longest statistics and the window's frame.
constexpr int StatisticsMargin = 4;

void PlaceLinkIcon(QLabel &icon, const QWidget &link)
{
    icon.move(link.x() + link.width() + LinkIconGap, icon.y());
}

} // namespace

TfrmAbout::TfrmAbout(const TDesktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), desktop(desktop), ui(std::make_unique<Ui::TfrmAbout>())
{
    ui->setupUi(this);
    // 11 pixels, which .ui files cannot express (they hold point sizes only).
    setFont(DialogFont(11));
    ShowFocusAlways(*this);
    // Widgets compose off-screen before reaching the screen already, so the
    // window needs no switch for double-buffered painting.
    FormCreate();
    MirrorForReadingDirection(*this);
    DescribeControls();
}

TfrmAbout::~TfrmAbout() = default;

const QImage &TfrmAbout::FrameBitmap() const
{
    return ui->pbAbout->FrameBitmap();
}

const TSpriteCube &TfrmAbout::SpriteCube() const
{
    return ui->pbAbout->SpriteCube();
}

// The two addresses are links, read with their captions.
void TfrmAbout::DescribeControls()
{
    ui->Label12->setAccessibleName(NameAfter(ui->Label2->text(), ui->Label12->text()));
    ui->Label13->setAccessibleName(NameAfter(ui->Label1->text(), ui->Label13->text()));
    ui->Label2->Captions(*ui->Label12);
    ui->Label1->Captions(*ui->Label13);
}

void TfrmAbout::FormCreate()
{
    desktop.Run([&] {
        Timer1.setObjectName(QStringLiteral("Timer1"));
        Timer1.setParent(this);
        Timer1.setInterval(TimerInterval);
        Timer1.setTimerType(Qt::PreciseTimer);
        ConnectHandler(desktop, &Timer1, &QTimer::timeout, this, &TfrmAbout::Timer1Timer);
        ConnectHandler(desktop, ui->SpeedButton1, &QAbstractButton::clicked, this, &TfrmAbout::SpeedButton1Click);
        ConnectHandler(desktop, ui->Label12, &QAbstractButton::clicked, this, &TfrmAbout::Label12Click);
        ConnectHandler(desktop, ui->Label13, &QAbstractButton::clicked, this, &TfrmAbout::Label13Click);

        // The address shown is the one the handler opens.
        ui->Label12->SetPlainText(QString::fromStdString(MakerEmail));
        ui->lDate->setText(ShownDate(QString::fromLatin1(AppDate.data(), qsizetype(AppDate.size()))));
        ui->lVersion->setText(QString::fromLatin1(AppVersion.data(), qsizetype(AppVersion.size())));
        ShowStatistics();
        SizeLabelsToText();
        PlaceLinkIcon(*ui->Image3, *ui->Label12);
        PlaceLinkIcon(*ui->Image4, *ui->Label13);
        // Every text shows the marks of its letters, above and below its line.
        for (QWidget *text :
             std::initializer_list<QWidget *>{ui->Label1, ui->Label2, ui->Label3, ui->lDate, ui->lVersion, ui->Label11,
                                              ui->Label12, ui->Label13, ui->lNumQuestions, ui->lQuestions})
            GiveMarksRoom(*text);
    });
}

void TfrmAbout::ShowStatistics()
{
    int easy = 0;
    int hard = 0;
    for (const TQuestionObject &question : QuestionList) {
        // Other levels count in the total only.
        if (question.Level == 1)
            ++easy;
        else if (question.Level == 2)
            ++hard;
    }
    ui->lNumQuestions->setText(tr("Total Questions: %1").arg(QuestionList.size()));
    ui->lQuestions->setText(tr("Easy: %1, Hard: %2").arg(easy).arg(hard));
}

// Labels fit their text, as the designed sizes were those of the designed
// texts; the counts and the font face may differ at run time.
void TfrmAbout::SizeLabelsToText()
{
    for (QWidget *label :
         std::initializer_list<QWidget *>{ui->Label3, ui->lDate, ui->lVersion, ui->Label11, ui->Label12, ui->Label13})
        label->adjustSize();
    // The statistics end inside the frame, whatever the counts.
    for (QWidget *label : {ui->lNumQuestions, ui->lQuestions})
        FitToTextBefore(*label, width() - StatisticsMargin);
    // The links' captions stand where the layout puts them, and end before
    // their links.
    for (QLabel *caption : {ui->Label1, ui->Label2})
        FitCaptionToText(*caption);
}

void TfrmAbout::ShowArtwork()
{
    QImage banner = ArtworkImage(QStringLiteral("about_banner.png"));
    QPainter painter(&banner);
    Draw(painter, BannerLettering());
    painter.end();
    ui->Image1->setPixmap(QPixmap::fromImage(std::move(banner)));
    const QPixmap linkIcon = ArtworkPixmap(QStringLiteral("link_icon.png"));
    ui->Image3->setPixmap(linkIcon);
    ui->Image4->setPixmap(linkIcon);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        CentreOnScreen(*this);
        // Each showing opens with the focus on the window itself, so that
        // no link shows it before the user tabs to one.
        setFocus(Qt::OtherFocusReason);
    }
    desktop.Run([this] { FormShow(); });
}

// Every way a showing ends (ok, Esc, close(), done(), hide()) hides the
// window, so the timer is stopped here rather than in one of them.
void TfrmAbout::hideEvent(QHideEvent *event)
{
    desktop.Run([this] { FormClose(); });
    QDialog::hideEvent(event);
}

void TfrmAbout::FormShow()
{
    // The pictures are decoded when the window is first shown: most runs
    // never show it.
    if (ui->Image1->pixmap().isNull())
        ShowArtwork();
    ui->pbAbout->BeginShowing();
    Timer1.start();
}

void TfrmAbout::FormClose()
{
    Timer1.stop();
}

// The ok button's accelerator (O in English) works as a bare key too, as
// in a classic dialog with no text field; Qt's shortcut takes Alt with it.
// Enter opens the link the user tabbed to.
void TfrmAbout::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && PressMnemonic(*event, {ui->SpeedButton1}))
        return;
    if (QAbstractButton *link = FocusedButton(*this); link && IsEnter(*event)) {
        link->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAbout::SpeedButton1Click()
{
    close();
}

void TfrmAbout::Label12Click()
{
    desktop.ShellOpen("mailto:" + MakerEmail);
}

// The address is the link's own text, so what is shown is what opens.
void TfrmAbout::Label13Click()
{
    desktop.ShellOpen(ui->Label13->text().toStdString());
}

void TfrmAbout::Timer1Timer()
{
    ui->pbAbout->Step();
}

// Its own meta-object code, so that a program that never makes this window
// does not link it.
#include "moc_about.cpp"
