// Letters the title picture in one language as the program is built: the
// start shows it at once, and its outlined letters take longer to draw
// than the whole start may take (README, Performance).
//   vantor_letter_title <folder of the unlettered title> <output folder> [translation.qm]
// reads title.png and title@2x.png and writes them lettered; without a
// translation, in English.

#include "lettering/artworkfile.h"
#include "lettering/lettering.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <folder of the unlettered title> <output folder> [translation.qm]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QDir base(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    QTranslator translation;
    if (argc == 4) {
        if (!translation.load(QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "cannot read %s\n", argv[3]);
            return 1;
        }
        QCoreApplication::installTranslator(&translation);
    }
    if (!QDir().mkpath(output.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(output.path()));
        return 1;
    }
    for (const auto &[name, density] : {std::pair("title.png", 1), std::pair("title@2x.png", 2)}) {
        QImage title(base.filePath(QLatin1String(name)));
        if (title.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(base.filePath(QLatin1String(name))));
            return 1;
        }
        title.setDevicePixelRatio(density);
        QPainter painter(&title);
        Draw(painter, TitleLettering());
        painter.end();
        if (!SaveArtworkPng(title, output.filePath(QLatin1String(name)))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(output.filePath(QLatin1String(name))));
            return 1;
        }
    }
    return 0;
}
