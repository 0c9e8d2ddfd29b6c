#pragma once

// The program's artwork at the density of the screens. Every picture is
// drawn twice, at one and at two device pixels per logical pixel
// ("name.png" and "name@2x.png"); where a screen has more than one device
// pixel per logical pixel the sharper one is used, and Qt scales it to
// factors in between. Every window takes its pictures from here.
//
// The pictures are stored in the program as pixels ready to draw
// (packedimage.h): the images handed out show the stored bytes in place, and
// so do the pixmaps of opaque pictures, which all the large ones are; a
// picture costs next to nothing until it is drawn.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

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
