// Build step: turns one PNG of the program's artwork into the form the
// program keeps among its resources for the pictures it shows as it starts:
// the pixels as the program's machine holds them in memory, behind a small
// header (packedimage/packedimage.h). The program then shows them straight from its
// own file, without decoding.
//
// Usage: pack_artwork little|big input.png output
//   little, big  the byte order of the machine the program is built for

#include "packedimage/packedimage.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool little = argc == 4 && std::strcmp(argv[1], "little") == 0;
    const bool big = argc == 4 && std::strcmp(argv[1], "big") == 0;
    if (!little && !big) {
        std::fprintf(stderr, "usage: pack_artwork little|big input.png output\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    const QImage picture(input);
    if (picture.isNull()) {
        std::fprintf(stderr, "pack_artwork: cannot read %s\n", argv[2]);
        return 1;
    }
    // Stored in device pixels; the program sets the density.
    const QByteArray bytes = PackedImageBytes(picture, little ? PackedByteOrder::Little : PackedByteOrder::Big);
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        std::fprintf(stderr, "pack_artwork: cannot write %s\n", argv[3]);
        file.remove();
        return 1;
    }
    return 0;
}
