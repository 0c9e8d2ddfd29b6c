#pragma once

#include <QDialog>

#include <memory>

namespace Ui { class TfrmAbout; }

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);
    ~TfrmAbout() override;

private:
    std::unique_ptr<Ui::TfrmAbout> ui;
};

extern TfrmAbout *frmAbout;
