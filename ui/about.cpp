#include "ui/about.h"
#include "ui_about.h"

TfrmAbout *frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmAbout>())
{
    ui->setupUi(this);
}

TfrmAbout::~TfrmAbout() = default;
