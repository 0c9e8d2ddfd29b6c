#pragma once

// The program's artwork at the density of the screens. Every picture is
// drawn twice, at one and at two device pixels per logical pixel
// ("name.png" and "name@2x.png"); where a screen has more than one device
// pixel per logical pixel the sharper one is used, and Qt scales it to
// factors in between. Every window takes its pictures from here, out of
// the PNG files the program carries among its resources (":/art/").

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

// 2 where any screen has a device pixel ratio above 1, else 1.
int ArtworkDensity();

// The picture with the given file name (e.g. "header.png") at
// ArtworkDensity(), its device pixel ratio set to match: it covers the same
// logical size at either density. A missing name gives a null image.
QImage ArtworkImage(const QString &fileName);
QPixmap ArtworkPixmap(const QString &fileName);

// For buttons and windows: the picture at ArtworkDensity(), scaled by the
// icon to the size and factor it is drawn at.
QIcon ArtworkIcon(const QString &fileName);

// The picture drawn onto white of the given logical size, so that its
// transparent parts merge with the white panels it is shown on.
QPixmap ArtworkOnWhite(const QString &fileName, QSize size);

// An image strip: pictures of one size, shown on white, named by a pattern
// ("selection_%1.png") and an index from 0. Each is decoded the first time
// it is asked for, and the words of the strip's pictures, if any, are
// lettered over it then (letter draws those of the picture with the index).
class ArtworkStrip
{
public:
    using Letters = void (*)(QPainter &painter, int index);

    ArtworkStrip(QString namePattern, int count, QSize size, Letters letter = nullptr);

    // Throws std::out_of_range for an index outside the strip.
    const QPixmap &operator[](int index);

private:
    QString namePattern;
    QSize size;
    Letters letter;
    std::vector<QPixmap> pictures;
};
