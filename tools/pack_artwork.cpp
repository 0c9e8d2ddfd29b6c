// Build step: turns one PNG of the program's artwork into the form the
// program keeps among its resources, the pixels as an image holds them in
// memory behind a small header (ui/packedimage.h). The program then shows
// them straight from its own file: nothing to inflate, decode or copy.
//
// Usage: pack_artwork [--on-white] input.png output
//   --on-white  the picture drawn onto white of its own size, for artwork
//               that is only ever shown on white

#include "ui/packedimage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

QImage OnWhite(const QImage &picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
}

// The format Qt's own PNG reader gives is kept, so the pixels are the ones
// the program used to decode at start-up; a paletted or grey file is
// widened to the nearest of the two formats the program stores.
QImage InStoredFormat(const QImage &picture)
{
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
        return picture;
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                              : QImage::Format_RGB32);
}

bool Write(const QImage &image, const QString &path)
{
    const PackedImageHeader header = PackedHeaderFor(image);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool written = file.write(reinterpret_cast<const char *>(&header), sizeof header) == sizeof header;
    for (int y = 0; written && y < image.height(); ++y) {
        const auto length = qint64(header.bytesPerLine);
        written = file.write(reinterpret_cast<const char *>(image.constScanLine(y)), length) == length;
    }
    return written && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool onWhite = argc == 4 && std::strcmp(argv[1], "--on-white") == 0;
    if (argc != 3 && !onWhite) {
        std::fprintf(stderr, "usage: pack_artwork [--on-white] input.png output\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[argc - 2]);
    const QString output = QString::fromLocal8Bit(argv[argc - 1]);
    QImage picture(input);
    if (picture.isNull()) {
        std::fprintf(stderr, "pack_artwork: cannot read %s\n", argv[argc - 2]);
        return 1;
    }
    // Qt reads "name@2x.png" as a picture of two device pixels per logical
    // pixel; the stored form is in device pixels, the program sets the ratio.
    picture.setDevicePixelRatio(1);
    if (!Write(onWhite ? OnWhite(picture) : InStoredFormat(picture), output)) {
        std::fprintf(stderr, "pack_artwork: cannot write %s\n", argv[argc - 1]);
        QFile::remove(output);
        return 1;
    }
    return 0;
}
