// Starts as the program does and prints the language it chose from the
// environment, with the caption it gives "&New Quiz" (language_test).

#include "ui/language.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const auto language = TLanguage::ForDesktop();
    std::printf("%s\n%s\n", qPrintable(language->Name()),
                QCoreApplication::translate("TfrmMain", "&New Quiz").toUtf8().constData());
    return 0;
}
