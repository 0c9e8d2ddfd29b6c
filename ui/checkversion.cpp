#include "ui/checkversion.h"
#include "ui_checkversion.h"

TfrmCheckVersion *frmCheckVersion = nullptr;

TfrmCheckVersion::TfrmCheckVersion(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCheckVersion>())
{
    ui->setupUi(this);
}

TfrmCheckVersion::~TfrmCheckVersion() = default;

void ShowVersionCheck(const std::string &, const std::string &, const std::string &) {}
