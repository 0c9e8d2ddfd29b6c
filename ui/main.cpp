#include "ui/main.h"
#include "ui_main.h"

TfrmMain *frmMain = nullptr;

TfrmMain::TfrmMain(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmMain>())
{
    ui->setupUi(this);
}

TfrmMain::~TfrmMain() = default;
