// The baseline: a bare QWidget program started the same way.

#include <QApplication>
#include <QWidget>

#include "probe.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(784, 374);
    FirstPaintProbe probe(window);
    window.show();
    return app.exec();
}
