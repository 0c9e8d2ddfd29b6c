#pragma once

#include <QWidget>

#include <memory>

namespace Ui { class TfrmMain; }

class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

private:
    std::unique_ptr<Ui::TfrmMain> ui;
};

extern TfrmMain *frmMain;
