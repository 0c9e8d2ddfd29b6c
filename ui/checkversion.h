#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui { class TfrmCheckVersion; }

class TfrmCheckVersion : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCheckVersion(QWidget *parent = nullptr);
    ~TfrmCheckVersion() override;

private:
    std::unique_ptr<Ui::TfrmCheckVersion> ui;
};

extern TfrmCheckVersion *frmCheckVersion;

// Runs one check in a dialog of its own, shown modally and destroyed after.
void ShowVersionCheck(const std::string &installedVersion, const std::string &installedDate,
                      const std::string &versionFileName);
