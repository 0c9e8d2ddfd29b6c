#pragma once

// The words of the artwork, in the windows' language: the mode tiles'
// names and lengths, the title picture's second line under the program's
// name, the About banner's line under it. The pictures in assets/ carry no
// words; these are drawn over them in the artwork's faces, colours and
// places, from the installed translation (English without one).

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// One line of lettering: what it says, its face, and the box its ink keeps
// to, in the picture's logical pixels.
struct Lettering
{
    enum class Look
    {
        TileHeading, // the tile's name, filled in the tile's colour
        TileLength,  // the number of questions under it
        Title,       // large outlined pale-blue letters with a soft shadow
        BannerLine,  // light text on the banner's blue
    };
    Look look;
    int tile = 0; // the tile's picture in its strip (0-3 highlighted, 4-7 normal)
    QString text;
    QFont font;
    QRectF room;
    double top = 0; // where a tile's length line starts
};

// The lines of each lettered picture: the mode tile with the strip index
// given, the title picture, the About banner.
std::vector<Lettering> TileLettering(int index);
Lettering TitleLettering();
Lettering BannerLettering();

// Draws the line in its place; the painter draws in the picture's logical
// pixels, at any density.
void Draw(QPainter &painter, const Lettering &line);

// Draws every line of the tile with that strip index.
void LetterTile(QPainter &painter, int index);
