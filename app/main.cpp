#include "app/utility.h"
#include "ui/common.h"
#include "ui/main.h"

int main(int argc, char *argv[])
{
    VantorApplication app(argc, argv);
    TfrmMain window;
    window.show();
    return app.exec();
}
