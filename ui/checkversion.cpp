#include "ui/checkversion.h"
#include "ui_checkversion.h"

#include "app/utility.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/common.h"

#include <QEventLoop>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QShowEvent>
#include <QTimer>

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

void SetLabel(QLabel *label, std::string_view text)
{
    label->setText(Text(ShownPart(text)));
    label->adjustSize();   // labels size themselves to their text
}

QFont WithPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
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

bool IsSuccess(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A wait cut short (the program quitting) leaves an unfinished reply.
    return reply.isFinished() && reply.error() == QNetworkReply::NoError && status.isValid()
        && status.toInt() >= 200 && status.toInt() <= 299;
}

} // namespace

TfrmCheckVersion::TfrmCheckVersion(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCheckVersion>()),
      IdHTTP1(new QNetworkAccessManager(this))
{
    InstallAccessibility();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint
                   | Qt::WindowStaysOnTopHint);
    setFont(WithPixelSize(font(), FontPixels));
    for (QLabel *heading : {ui->Label1, ui->Label2})
        heading->setFont(VisiblyBold(heading->font()));
    ShowFocusAlways(*this);
    ui->mHistory->setFont(HistoryFont());
    ui->Image1->setPixmap(ArtworkPixmap(QStringLiteral("package.png")));
    ui->bDownload->setIcon(ArtworkIcon(QStringLiteral("floppy.png")));
    for (QLabel *label : ui->GroupBox1->findChildren<QLabel *>())
        label->adjustSize();
    // Kept for a later release; a new version enables it but never shows it.
    ui->bDownload->hide();
    // The history box lies below the folded dialog: hidden there, so neither
    // a screen reader nor the Tab key finds a box nobody can see.
    ui->mHistory->hide();

    IdHTTP1->setObjectName(QStringLiteral("IdHTTP1"));
    // Qt would otherwise honour the proxy variables of the environment.
    IdHTTP1->setProxy(QNetworkProxy::NoProxy);
    // The cookies live and die with this dialog.
    IdHTTP1->setCookieJar(new QNetworkCookieJar(IdHTTP1));
    // authenticationRequired is left unconnected: Qt then fails the request.

    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->bHistory, &QPushButton::clicked, this, [this] { Guarded([&] { bHistoryClick(); }); });
    connect(ui->bDownload, &QPushButton::clicked, this, [this] { Guarded([&] { bDownloadClick(); }); });
    DescribeControls();
}

// The four figures of the table are read with their row and column, so the
// outcome makes sense without seeing the table; the headings are folded in.
void TfrmCheckVersion::DescribeControls()
{
    Describe(*ui->lIVDate, {.name = NameAfter(QStringLiteral("Installed date: "), *ui->lIVDate)});
    Describe(*ui->lIVVersion, {.name = NameAfter(QStringLiteral("Installed version: "), *ui->lIVVersion)});
    Describe(*ui->lLADate, {.name = NameAfter(QStringLiteral("Latest date: "), *ui->lLADate)});
    Describe(*ui->lLAVersion, {.name = NameAfter(QStringLiteral("Latest version: "), *ui->lLAVersion)});
    for (QLabel *heading : {ui->Label1, ui->Label2, ui->Label3, ui->Label4})
        Describe(*heading, {.kind = AccessibleKind::Folded});
    ui->mHistory->setAccessibleName(QStringLiteral("Version history"));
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
    SetLabel(ui->lIVDate, installedDate);
    SetLabel(ui->lIVVersion, installedVersion);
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
        Guarded([&] { FormShow(); });
    }
}

void TfrmCheckVersion::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    ui->Bevel1->setGeometry(rect());   // the frame follows every change of height
}

void TfrmCheckVersion::FormShow()
{
    try {
        RunCheck();
    } catch (const std::exception &) {
        ShowConnectionError();
    }
}

void TfrmCheckVersion::RunCheck()
{
    const std::vector<std::string> lines = SplitLines(Fetch(VersionFileUrl()));
    if (lines.size() < 2)
        throw FetchFailed("The version file has fewer than two lines");
    SetLabel(ui->lLADate, lines[0]);
    SetLabel(ui->lLAVersion, lines[1]);

    if (lines[0] == installedDate && lines[1] == installedVersion) {
        SetLabel(ui->lWhat, "No new version is available!");
        return;
    }
    SetLabel(ui->lWhat, "A new version is available!");
    ui->bHistory->setEnabled(true);
    ui->bDownload->setEnabled(true);
    const std::string history = Fetch(HistoryUrl());
    ui->mHistory->setPlainText(Text(UpToNul(history)));
}

void TfrmCheckVersion::ShowConnectionError()
{
    SetLabel(ui->lLADate, "Error");
    SetLabel(ui->lLAVersion, "Error");
    ui->lWhat->setText(QStringLiteral("Unable to connect to ") + site.bareDomain + QStringLiteral("!"));
    ui->lWhat->adjustSize();
}

// One blocking GET. The wait runs a local event loop that leaves user input
// queued: every window still repaints, but nothing can be clicked or typed
// until the reply is in.
std::string TfrmCheckVersion::Fetch(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(int(site.timeout.count()));

    QByteArray body;
    bool tooLarge = false;
    const std::unique_ptr<QNetworkReply> reply(IdHTTP1->get(request));
    const auto refuse = [&] {
        tooLarge = true;
        reply->abort();
    };
    connect(reply.get(), &QNetworkReply::metaDataChanged, this, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxReplyBytes)
            refuse();
    });
    connect(reply.get(), &QNetworkReply::readyRead, this, [&] {
        body += reply->readAll();
        if (body.size() > MaxReplyBytes)
            refuse();
    });

    // The transfer timeout starts again with every byte that arrives, so a
    // server sending one byte a second would hold the program for as long as
    // it liked. The whole request gets the timeout too.
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    deadline.start(site.timeout);

    QEventLoop loop;
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A reply cut short may still signal while it is destroyed; the handlers
    // above refer to this frame and must not run then.
    disconnect(reply.get(), nullptr, this, nullptr);

    if (!tooLarge && reply->isOpen())
        body += reply->readAll();
    if (tooLarge || body.size() > MaxReplyBytes)
        throw FetchFailed("The reply from " + url.toString().toStdString() + " is too large");
    if (!IsSuccess(*reply))
        throw FetchFailed("The request for " + url.toString().toStdString() + " failed: "
                          + reply->errorString().toStdString());
    return body.toStdString();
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
    ui->bHistory->setText(unfolded ? QStringLiteral("History >>") : QStringLiteral("History <<"));
    SetClientHeight(unfolded ? FoldedHeight : UnfoldedHeight);
    ui->mHistory->setVisible(!unfolded);
}

void TfrmCheckVersion::bDownloadClick()
{
    ShellOpen(InstallerUrl().toString().toStdString());
}

void ShowVersionCheck(const std::string &installedVersion, const std::string &installedDate,
                      const std::string &versionFileName)
{
    ShowVersionCheck(installedVersion, installedDate, versionFileName, UpdateSite{});
}

void ShowVersionCheck(const std::string &installedVersion, const std::string &installedDate,
                      const std::string &versionFileName, const UpdateSite &site)
{
    // A dialog of its own each time, destroyed on every way out.
    TfrmCheckVersion dialog;
    dialog.SetUpdateSite(site);
    VersionFile = versionFileName;
    dialog.SetInstalled(installedVersion, installedDate);
    dialog.exec();
}
