#include "ui/checkversion.h"
#include "ui_checkversion.h"

#include "base/error.h"
#include "utility/utility.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/banktext.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/httpclient.h"
#include "ui/language.h"
#include "ui/windowsetup.h"

#include <QLabel>
#include <QShowEvent>

#include <malloc.h>
#include <tuple>

TfrmCheckVersion *frmCheckVersion = nullptr;
std::string VersionFile;

namespace {

constexpr int FoldedHeight = 224;
constexpr int UnfoldedHeight = 455;
constexpr int FontPixels = 11;

// Any failed request; the check turns it into the dialog's error texts.
class FetchFailed : public VantorError
{
public:
    using VantorError::VantorError;
};

QString Text(std::string_view bytes)
{
    // Like every text of the program, the update site's files are
    // single-byte Windows-1252.
    return FromBank(bytes);
}

// A reply's bytes, read where they are.
std::string_view View(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// The history as the box shows it. Laying out one line costs the square of
// its length where it has no space to wrap at: a history of one 8 MB line
// held the window for more than ten minutes, 256 KB for seconds. So a line
// longer than the box could ever show on one screen goes on in a new line
// after ShownLineLength characters, at its last space where it has one
// near there. The box wraps long lines anyway; such a break only ends one
// of its rows early.
QString ShownHistory(const QString &history)
{
    constexpr qsizetype ShownLineLength = 4096;
    constexpr qsizetype LookBackForSpace = 256;
    QString shown;
    shown.reserve(history.size() + history.size() / ShownLineLength + 1);
    qsizetype lineStart = 0;
    for (qsizetype at = 0; at < history.size(); ++at) {
        const QChar c = history.at(at);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lineStart = at + 1;
        } else if (at - lineStart == ShownLineLength) {
            qsizetype cut = at;
            while (cut > at - LookBackForSpace && history.at(cut - 1) != QLatin1Char(' '))
                --cut;
            if (cut == at - LookBackForSpace)
                cut = at;
            // The part after the space is already in shown: the break goes in before it.
            shown.insert(shown.size() - (at - cut), QLatin1Char('\n'));
            lineStart = cut;
        }
        shown += c;
    }
    return shown;
}

// Labels size themselves to their text.
void SetLabel(QLabel *label, std::string_view text)
{
    SetFittedText(*label, Text(ShownPart(text)));
}

// A release date, in the windows' language; compared as it came.
void SetDateLabel(QLabel *label, std::string_view date)
{
    SetFittedText(*label, ShownDate(Text(ShownPart(date))));
}

QFont HistoryFont()
{
    // Where Courier New is missing, its metric clones or any fixed-pitch
    // face keep the history's columns lined up.
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Nimbus Mono PS"),
                      QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(FontPixels);
    return font;
}

} // namespace

TfrmCheckVersion::TfrmCheckVersion(const TDesktop &desktop, QWidget *parent)
    : QDialog(parent), desktop(desktop), ui(std::make_unique<Ui::TfrmCheckVersion>())
{
    // 11 pixels, which .ui files cannot express (they hold point sizes only).
    setFont(DialogFont(FontPixels));
    ui->setupUi(this);
    ui->mHistory->setFont(HistoryFont());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint
                   | Qt::WindowStaysOnTopHint);
    for (QLabel *heading : {ui->Label1, ui->Label2})
        heading->setFont(VisiblyBold(heading->font()));
    ShowFocusAlways(*this);
    ui->Image1->setPixmap(ArtworkPixmap(QStringLiteral("package.png")));
    ui->bDownload->setIcon(ArtworkIcon(QStringLiteral("floppy.png")));
    // The headings and the rows' captions end before their columns.
    for (QLabel *caption : std::initializer_list<QLabel *>{ui->Label1, ui->Label2, ui->Label3, ui->Label4})
        FitCaptionToText(*caption);
    // Each text sized to itself, with room for the marks of its letters.
    for (QLabel *label : ui->GroupBox1->findChildren<QLabel *>()) {
        label->adjustSize();
        GiveMarksRoom(*label);
    }
    // Kept for a later release; a new version enables it but never shows it.
    ui->bDownload->hide();
    // The history box lies below the folded dialog: hidden there, so neither
    // a screen reader nor the Tab key finds a box nobody can see.
    ui->mHistory->hide();

    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    ConnectHandler(desktop, ui->bHistory, &QPushButton::clicked, this, &TfrmCheckVersion::bHistoryClick);
    ConnectHandler(desktop, ui->bDownload, &QPushButton::clicked, this, &TfrmCheckVersion::bDownloadClick);
    MirrorForReadingDirection(*this);
    DescribeControls();
}

void TfrmCheckVersion::DescribeControls()
{
    NameFigures();
    // The headings caption their column, the row captions their row.
    using Captioned = std::tuple<TCaption *, QLabel *, QLabel *>;
    for (auto [caption, first, second] :
         {Captioned{ui->Label1, ui->lIVDate, ui->lIVVersion}, Captioned{ui->Label2, ui->lLADate, ui->lLAVersion},
          Captioned{ui->Label3, ui->lIVDate, ui->lLADate}, Captioned{ui->Label4, ui->lIVVersion, ui->lLAVersion}}) {
        caption->Captions(*first);
        caption->Captions(*second);
    }
    ui->mHistory->setAccessibleName(tr("Version history"));
}

// The four figures of the table are read with their row and column, so the
// outcome makes sense without seeing the table; the headings, captions, are
// read only there. Named again whenever the figures change.
void TfrmCheckVersion::NameFigures()
{
    const std::pair<QLabel *, QString> figures[] = {{ui->lIVDate, tr("Installed date:")},
                                                    {ui->lIVVersion, tr("Installed version:")},
                                                    {ui->lLADate, tr("Latest date:")},
                                                    {ui->lLAVersion, tr("Latest version:")}};
    for (const auto &[figure, leadIn] : figures)
        figure->setAccessibleName(NameAfter(leadIn, figure->text()));
}

TfrmCheckVersion::~TfrmCheckVersion() = default;

void TfrmCheckVersion::SetUpdateSite(const UpdateSite &newSite)
{
    site = newSite;
}

void TfrmCheckVersion::SetInstalled(const std::string &version, const std::string &date)
{
    installedVersion = version;
    installedDate = date;
    SetDateLabel(ui->lIVDate, installedDate);
    SetLabel(ui->lIVVersion, installedVersion);
    NameFigures();
}

QUrl TfrmCheckVersion::SiteUrl(const QString &host, const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    if (site.port != 80)
        url.setPort(site.port);
    url.setPath(path);
    return url;
}

QUrl TfrmCheckVersion::VersionFileUrl() const
{
    return SiteUrl(site.mainHost, QStringLiteral("/versions/") + Text(VersionFile));
}

QUrl TfrmCheckVersion::HistoryUrl() const
{
    return SiteUrl(site.bareDomain, QStringLiteral("/versions/history") + Text(VersionFile));
}

QUrl TfrmCheckVersion::InstallerUrl() const
{
    return SiteUrl(site.mainHost, QStringLiteral("/education/orv/orvinstaller_mini.exe"));
}

void TfrmCheckVersion::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        CentreOnScreen(*this);
    // Qt sends the show event before the window is mapped, so the check runs
    // while the dialog is still unseen and the user sees only its outcome.
    if (!event->spontaneous() && !checked) {
        checked = true;
        desktop.Run([this] { FormShow(); });
    }
}

void TfrmCheckVersion::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    ui->Bevel1->setGeometry(rect()); // the frame follows every change of height
}

void TfrmCheckVersion::FormShow()
{
    try {
        RunCheck();
    } catch (const std::exception &) {
        ShowConnectionError();
    }
    NameFigures();
}

void TfrmCheckVersion::RunCheck()
{
    const std::vector<std::string> lines = SplitLines(View(Fetch(VersionFileUrl())));
    if (lines.size() < 2)
        throw FetchFailed("The version file has fewer than two lines");
    SetDateLabel(ui->lLADate, lines[0]);
    SetLabel(ui->lLAVersion, lines[1]);

    if (lines[0] == installedDate && lines[1] == installedVersion) {
        SetFittedText(*ui->lWhat, tr("No new version is available!"));
        return;
    }
    SetFittedText(*ui->lWhat, tr("A new version is available!"));
    ui->bHistory->setEnabled(true);
    ui->bDownload->setEnabled(true);
    ui->mHistory->setPlainText(ShownHistory(Text(UpToNul(View(Fetch(HistoryUrl()))))));
}

void TfrmCheckVersion::ShowConnectionError()
{
    SetFittedText(*ui->lLADate, tr("Error"));
    SetFittedText(*ui->lLAVersion, tr("Error"));
    //: %1 is the update site's name.
    SetFittedText(*ui->lWhat, tr("Unable to connect to %1!").arg(site.bareDomain));
}

QByteArray TfrmCheckVersion::Fetch(const QUrl &url)
{
    if (!IdHTTP1)
        IdHTTP1 = NewHttpClient();
    HttpReply reply = IdHTTP1->Get(url, site.timeout, MaxReplyBytes);
    if (!reply.ok)
        throw FetchFailed(reply.failure.toStdString());
    return std::move(reply.body);
}

void TfrmCheckVersion::SetClientHeight(int height)
{
    // A top-level widget keeps its position when resized, so the top edge
    // stays where it is and the dialog grows or shrinks at the bottom.
    setFixedSize(width(), height);
}

void TfrmCheckVersion::bHistoryClick()
{
    const bool unfolded = ui->bHistory->property("tag").toInt() == 1;
    ui->bHistory->setProperty("tag", unfolded ? 0 : 1);
    ui->bHistory->setText(unfolded ? tr("History >>") : tr("History <<"));
    SetClientHeight(unfolded ? FoldedHeight : UnfoldedHeight);
    ui->mHistory->setVisible(!unfolded);
}

void TfrmCheckVersion::bDownloadClick()
{
    desktop.ShellOpen(InstallerUrl().toString().toStdString());
}

void ShowVersionCheck(const TDesktop &desktop, const std::string &installedVersion, const std::string &installedDate,
                      const std::string &versionFileName, const UpdateSite &site)
{
    {
        // A dialog of its own each time, destroyed on every way out.
        TfrmCheckVersion dialog(desktop);
        dialog.SetUpdateSite(site);
        VersionFile = versionFileName;
        dialog.SetInstalled(installedVersion, installedDate);
        dialog.exec();
    }
    // The replies and the history, megabytes each at most, went with the
    // dialog; the allocator would keep their pages for the program's next
    // use of memory, which may never come.
    ::malloc_trim(0);
}

// Its own meta-object code, so that a program that never makes this window
// does not link it.
#include "moc_checkversion.cpp"
