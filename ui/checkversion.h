#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include "base/lines.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class HttpClient;
class TDesktop;

namespace Ui { class TfrmCheckVersion; }

// Where the version file and the history live. Users have no setting; tests
// point the dialog at a server of their own.
struct UpdateSite
{
    QString mainHost = QStringLiteral("www.vantor.example.org");   // version file, installer
    QString bareDomain = QStringLiteral("vantor.example.org");     // history, connection message
    quint16 port = 80;
    // The longest one request may take, however the server behaves: one
    // that says nothing, or one that sends a byte now and then, must not
    // hold the program for ever.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

// A reply body larger than this is a failure, so a broken server cannot
// exhaust memory.
inline constexpr qint64 MaxReplyBytes = 8 * 1024 * 1024;

// The name of the version file on the update site; ShowVersionCheck sets it,
// the dialog builds both addresses from it. Keeps its last value.
extern std::string VersionFile;


class TfrmCheckVersion : public QDialog
{
    Q_OBJECT
public:
    // The desktop outlives the dialog.
    explicit TfrmCheckVersion(const TDesktop &desktop, QWidget *parent = nullptr);
    ~TfrmCheckVersion() override;

    void SetUpdateSite(const UpdateSite &site);
    void SetInstalled(const std::string &installedVersion, const std::string &installedDate);

    QUrl VersionFileUrl() const;
    QUrl HistoryUrl() const;
    QUrl InstallerUrl() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormShow();
    void bHistoryClick();
    void bDownloadClick();

    void DescribeControls();
    void NameFigures();
    void RunCheck();
    void ShowConnectionError();
    QByteArray Fetch(const QUrl &url);
    QUrl SiteUrl(const QString &host, const QString &path) const;
    void SetClientHeight(int height);

    const TDesktop &desktop;
    std::unique_ptr<Ui::TfrmCheckVersion> ui;
    // Made on the first request and kept with its cookies while the dialog
    // lives; a dialog that never checks never loads the client.
    std::unique_ptr<HttpClient> IdHTTP1;
    UpdateSite site;
    std::string installedVersion;
    std::string installedDate;
    bool checked = false;
};

extern TfrmCheckVersion *frmCheckVersion;

// Runs one check in a dialog of its own, shown modally and destroyed after.
void ShowVersionCheck(const TDesktop &desktop, const std::string &installedVersion, const std::string &installedDate,
                      const std::string &versionFileName, const UpdateSite &site = {});
