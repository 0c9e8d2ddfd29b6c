// Draws every picture the program ships with and writes them as PNG files:
// the tiles, the title and the About banner without their words, which the
// program letters over them in the user's language (lettering/).
// Everything is vector drawing or small hand-made pixel maps; no random
// source is used, so two runs give byte-identical files.

#include "lettering/artworkfile.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- helpers

// The program's name and the decorative question marks are drawn in DejaVu
// Sans Bold. The words in the user's language (the tiles' names and
// lengths, the title's second line, the banner's line) are not drawn here:
// the program letters them over these pictures (lettering/).
QString BoldFamily()
{
    // The font is loaded on the first call and its family name kept in a static, so later calls
    // cost nothing. The first call needs the application object to exist already. A missing font
    // ends the program, because a substitute face would change the outlines and so the pictures.
    static const QString family = [] {
        const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
        if (id < 0) {
            std::fprintf(stderr, "cannot load font %s\n", path);
            std::exit(1);
        }
        // value(0) yields an empty name rather than reading out of range when the loaded font
        // reports no family.
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

// The size is in pixels, not points, so the result does not depend on the screen's dots per inch.
// On an image of density 2 the painter still treats it as logical pixels and doubles the glyph.
QFont Bold(int pixels)
{
    QFont font(BoldFamily());
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A picture of w x h logical pixels at the given density (1 or 2): painters
// on it draw in logical pixels, so one drawing serves every density.
QImage NewImage(int w, int h, bool alpha, int density = 1)
{
    // The buffer is sized in device pixels and the ratio set below maps logical coordinates onto
    // it. A tile of 180 x 156 at density 2 gets 360 x 312 pixels, yet drawing code still runs from
    // 0 to 180.
    QImage image(w * density, h * density, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    // A new QImage holds uninitialised memory, so the fill is needed before painting translucent
    // shapes or leaving parts of the picture untouched.
    image.fill(alpha ? QColor(Qt::transparent) : QColor(Qt::white));
    return image;
}

// Converts from the premultiplied painting format to a plain one; with alpha false the picture is
// stored without transparency. A failed write ends the program. The size printed is in device
// pixels, so an @2x picture reports twice the width and height of its partner.
void Save(const QImage& image, const QString& folder, const char* name, bool alpha)
{
    const QImage out = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QString path = QDir(folder).filePath(QString::fromUtf8(name));
    if (!SaveArtworkPng(out, path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%-20s %dx%d\n", name, out.width(), out.height());
}

// Moves each channel, alpha included, the fraction t of the way from a to b: 0 gives a, 1 gives b.
// Mixing a green of 120 towards white at 0.75 gives 120 + 135 * 0.75 = 221.25. Callers keep t
// within 0 to 1; a larger value would push channels past their limit.
QColor Mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Places ten corners 36 degrees apart, alternating between the two radii. Since y grows downwards,
// the start angle of -90 puts the first tip straight above the centre, at centre.y() - outer; a
// positive rotationDeg turns the star clockwise.
QPainterPath StarPath(QPointF centre, double outer, double inner, double rotationDeg = 0)
{
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const double r = (k % 2 == 0) ? outer : inner;
        const double a = (-90.0 + rotationDeg + k * 36.0) * kPi / 180.0;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (k == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Text as an outline path, positioned by its baseline start.
QPainterPath TextPath(const QString& text, const QFont& font, QPointF baseline)
{
    // An outline, unlike drawn text, can be measured by its bounding box, transformed, stroked and
    // filled with a gradient, which the icon, the tiles and the banner rely on.
    QPainterPath path;
    path.addText(baseline, font, text);
    return path;
}

// Small hand-drawn glyphs: one character per pixel, '.' transparent. They
// are the single-density form of a glyph; its double-density form is drawn
// from shapes that follow the same pixel grid, so edges along the grid land
// where they did and slopes and curves come out smooth.
QImage FromPixelMap(const std::vector<std::string>& rows,
                    const std::function<QColor(char)>& palette)
{
    // The first row sets the width, so there must be at least one row and no row may be shorter
    // than the first; characters beyond that width are ignored.
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows.front().size());
    QImage image(w, h, QImage::Format_ARGB32);
    // Needed because the loop skips '.' and leaves those pixels as they are.
    image.fill(Qt::transparent);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[y][x] != '.')
                image.setPixelColor(x, y, palette(rows[y][x]));
    return image;
}

// Soft round cloud made of overlapping discs.
void DrawCloud(QPainter& p, QPointF at, double scale, QColor colour)
{
    QPainterPath cloud;
    cloud.addEllipse(QPointF(at.x(), at.y()), 11 * scale, 7 * scale);
    cloud.addEllipse(QPointF(at.x() + 10 * scale, at.y() - 4 * scale), 9 * scale, 8 * scale);
    cloud.addEllipse(QPointF(at.x() + 20 * scale, at.y()), 10 * scale, 6.5 * scale);
    cloud.addRect(QRectF(at.x() - 4 * scale, at.y(), 26 * scale, 6.5 * scale));
    // The discs and the bar overlap. Under the default odd-even rule their overlaps would become
    // holes; winding fill makes simplified() merge them into one outline. Filling that outline
    // once also keeps a translucent colour even, where separate discs would look denser wherever
    // two of them meet.
    cloud.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(cloud.simplified());
}

// ---------------------------------------------------------------- the program icon

// The icon is laid out on the device's own pixel grid at every size: tile
// edges, outlines and the highlight line fall on whole pixels, so each size
// is sharp rather than a scaled copy of one picture. Only the rounded
// corners and the question mark are smoothed.
void DrawIcon(QPainter& p, QRectF box)
{
    // The painter's own transform is set aside from here to the matching restore, which also gives
    // back the pen and brush. Callers can therefore go on drawing in logical coordinates after the
    // icon.
    p.save();
    const double density = p.device()->devicePixelRatioF();
    // This rectangle is still in logical pixels, with any transform of the caller applied; the
    // multiplications by density below turn it into device pixels.
    const QRectF onDevice = p.transform().mapRect(box);
    p.resetTransform();
    // Cancels the device's pixel ratio, so one painter unit is one device pixel. In the header at
    // density 2, the box (11, 8, 32, 32) becomes n = 64 with its corner at (22, 16), and the
    // layout below is worked out for 64 pixels rather than enlarged from 32.
    p.scale(1 / density, 1 / density);
    const int n = static_cast<int>(std::lround(onDevice.width() * density));
    p.translate(std::lround(onDevice.left() * density), std::lround(onDevice.top() * density));
    p.setRenderHint(QPainter::Antialiasing);

    // Four answer tiles in the quiz's colours, like a 2 x 2 answer board.
    const int unit = std::max(1, static_cast<int>(std::lround(n / 32.0)));
    const int margin = unit;
    const int gap = unit + unit % 2;  // even, so both tiles get the same width
    // With an even n the division leaves no remainder, since both margins together and the gap are
    // even. For n = 48, unit is 2 and tile is (48 - 4 - 2) / 2 = 21, and 4 + 42 + 2 fills the 48
    // pixels exactly. An odd n would leave one pixel spare on the right and bottom.
    const int tile = (n - 2 * margin - gap) / 2;
    const int outline = unit;
    const int shine = std::max(1, static_cast<int>(std::lround(n / 64.0)));
    const double radius = n * 3.5 / 32;
    struct Tile {
        int column, row;
        QColor light, dark;
    };
    const std::array<Tile, 4> tiles{{
        {0, 0, QColor(255, 120, 100), QColor(215, 45, 40)},
        {1, 0, QColor(255, 225, 90), QColor(240, 165, 10)},
        {0, 1, QColor(130, 215, 100), QColor(45, 150, 50)},
        {1, 1, QColor(110, 175, 255), QColor(35, 95, 210)},
    }};
    p.setPen(Qt::NoPen);
    for (const Tile& t : tiles) {
        const QRectF outer(margin + t.column * (tile + gap), margin + t.row * (tile + gap), tile, tile);
        const QRectF inner = outer.adjusted(outline, outline, -outline, -outline);
        // The inner corner is rounded by the outer radius less the outline's thickness, which
        // keeps the outline equally thick around the bend. The lower bound of zero guards against
        // a negative radius.
        const double innerRadius = std::max(0.0, radius - outline);
        // The outline is a full dark tile with the smaller gradient tile painted over it. A pen
        // would be centred on the edge and spread over half pixels on both sides; two filled
        // shapes keep the straight edges on the grid.
        p.setBrush(t.dark.darker(130));
        p.drawRoundedRect(outer, radius, radius);
        QLinearGradient g(inner.topLeft(), inner.bottomRight());
        g.setColorAt(0, t.light);
        g.setColorAt(1, t.dark);
        p.setBrush(g);
        p.drawRoundedRect(inner, innerRadius, innerRadius);
        // A highlight line along the top, one device pixel thin on screen sizes.
        p.setBrush(Mix(t.light, Qt::white, 0.75));
        // Rounding the corner inset up starts the line past the curve and on a whole pixel. At n =
        // 32 the inner tile is 12 wide with a radius of 2.5, so the line is inset by 3 at each end
        // and 6 pixels long.
        p.drawRect(QRectF(inner.left() + std::ceil(innerRadius), inner.top(),
                          inner.width() - 2 * std::ceil(innerRadius), shine));
    }

    // A white question mark across the board, outlined so it reads on every tile.
    QPainterPath mark = TextPath(QStringLiteral("?"), Bold(270), {0, 0});
    const QRectF mb = mark.boundingRect();
    // The calls apply to a point in reverse order: the glyph's centre moves to the origin, is
    // scaled, then lands in the middle of the icon. Centring by bounding box makes the baseline
    // irrelevant. The 270-pixel glyph is scaled by n / 320, so at n = 32 it has the size of a
    // 27-pixel letter.
    mark = QTransform()
               .translate(n / 2.0, n / 2.0)
               .scale(n / 320.0, n / 320.0)
               .translate(-mb.center().x(), -mb.center().y())
               .map(mark);
    // The stroke comes first and the white fill covers its inner half, so the letter keeps its
    // full shape and only the outer half shows. At n = 32 the pen is 2.6 wide and 1.3 of that
    // remains visible. The minimum of one pixel keeps the outline present at small sizes.
    p.setPen(QPen(QColor(25, 35, 70), std::max(1.0, n * 2.6 / 32), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(mark);
    p.restore();
}

// The size is in device pixels and the image has density 1. A sharper icon is therefore asked for
// by a larger size, not by a density, and gets a layout of its own.
QImage MakeIcon(int size)
{
    QImage image = NewImage(size, size, true);
    QPainter p(&image);
    DrawIcon(p, QRectF(0, 0, size, size));
    return image;
}

// ---------------------------------------------------------------- mode tiles

constexpr int kTileW = 180;
// The tile's logical size. The scenes below use absolute coordinates made for this size, so
// changing either constant means redrawing them and moving the caption band in MakeTile.
constexpr int kTileH = 156;

using Stops = std::initializer_list<std::pair<double, QColor>>;

// The stops are fractions of the way from y0 to y1, not coordinates: with a range of 0 to 110, the
// stop at 0.7 lies at y = 77. Beyond the range the end colours continue, so a shape may reach past
// y0 or y1. Being vertical, the gradient ignores x.
QLinearGradient Vertical(double y0, double y1, Stops stops)
{
    QLinearGradient gradient(0, y0, 0, y1);
    for (const auto& [at, colour] : stops)
        gradient.setColorAt(at, colour);
    return gradient;
}

// A bright disc inside a soft glow that fades to nothing.
void DrawSun(QPainter& p, QPointF centre, double glowRadius, Stops glowStops, double coreRadius,
             QColor core)
{
    // Glow stops are fractions of glowRadius, so 0.3 of 45 is 13.5 pixels from the centre. The
    // last stop should have alpha 0, or the disc's edge would show against the sky.
    QRadialGradient glow(centre, glowRadius);
    for (const auto& [at, colour] : glowStops)
        glow.setColorAt(at, colour);
    // The pen stays off after this call, and the scenes rely on that for the clouds, hills and
    // streaks they draw next.
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, glowRadius, glowRadius);
    p.setBrush(core);
    p.drawEllipse(centre, coreRadius, coreRadius);
}

// A band of land: its skyline (begun below the tile's left edge) closed
// along the bottom, shaded from top to bottom between y0 and y1.
void FillGround(QPainter& p, QPainterPath skyline, QColor top, QColor bottom, double y0, double y1)
{
    // The two corners lie five pixels outside the tile, so the smoothed side and bottom edges fall
    // out of sight instead of leaving a faint seam at the border. The path is taken by value, so
    // closing it does not touch the caller's copy. The pen must already be off.
    skyline.lineTo(kTileW + 5, kTileH + 5);
    skyline.closeSubpath();
    p.setBrush(Vertical(y0, y1, {{0, top}, {1, bottom}}));
    p.drawPath(skyline);
}

void SceneMeadow(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kTileW, kTileH),
               Vertical(0, 110, {{0, QColor(70, 155, 230)}, {0.7, QColor(170, 215, 245)},
                                 {1, QColor(225, 242, 250)}}));
    DrawSun(p, {138, 30}, 45,
            {{0, QColor(255, 255, 220, 230)}, {0.3, QColor(255, 245, 180, 120)},
             {1, QColor(255, 245, 180, 0)}},
            11, QColor(255, 240, 150));

    DrawCloud(p, {22, 30}, 1.1, QColor(255, 255, 255, 225));
    DrawCloud(p, {70, 50}, 0.7, QColor(255, 255, 255, 190));

    // Three ranges of hills, the nearer ones greener and brighter.
    auto hill = [&](std::initializer_list<QPointF> pts, QColor top, QColor bottom, double y0, double y1) {
        // The first point starts the skyline; the rest are read in threes, two control points and
        // an end point. The list must therefore hold 1 + 3k points: seven give two curves, four
        // give one. Another count would read past its end.
        auto it = pts.begin();
        QPainterPath path(QPointF(-5, kTileH + 5));
        path.lineTo(*it);
        for (++it; it != pts.end(); it += 3)
            path.cubicTo(*it, *(it + 1), *(it + 2));
        FillGround(p, path, top, bottom, y0, y1);
    };
    // The ranges are painted from far to near. Each one reaches the bottom of the tile, so the
    // next simply covers its lower part and no shared edge has to be matched.
    hill({{-5, 78}, {30, 58}, {60, 62}, {95, 74}, {125, 84}, {150, 60}, {185, 66}},
         QColor(150, 200, 160), QColor(120, 175, 140), 60, 110);
    hill({{-5, 92}, {40, 74}, {80, 80}, {110, 92}, {140, 100}, {160, 82}, {185, 80}},
         QColor(130, 205, 90), QColor(70, 160, 60), 74, 130);
    hill({{-5, 118}, {50, 96}, {100, 100}, {185, 124}},
         QColor(110, 200, 70), QColor(50, 140, 40), 96, 156);

    // A winding path into the distance.
    QPainterPath track(QPointF(70, kTileH));
    // The first two curves climb the left side of the path to a point at (118, 86), and the other
    // two come back down the right side. The narrowing gives the distance: 30 pixels wide at the
    // bottom, 8 at y = 100, nothing at the top.
    track.cubicTo(QPointF(80, 126), QPointF(122, 118), QPointF(104, 100));
    track.cubicTo(QPointF(96, 92), QPointF(114, 88), QPointF(118, 86));
    track.cubicTo(QPointF(112, 90), QPointF(104, 94), QPointF(112, 100));
    track.cubicTo(QPointF(134, 120), QPointF(102, 130), QPointF(100, kTileH));
    track.closeSubpath();
    p.setBrush(QColor(235, 220, 170));
    p.drawPath(track);

    // Two round trees.
    auto tree = [&](double x, double y, double r) {
        // The trunk goes first so the crown hides its upper part. For tree(36, 90, 10) the trunk
        // runs from y = 90 to 103 and the crown from 76 to 98, leaving five pixels of trunk in
        // view. Everything scales with r.
        p.setBrush(QColor(110, 75, 45));
        p.drawRect(QRectF(x - r * 0.15, y, r * 0.3, r * 1.3));
        QRadialGradient crown(QPointF(x - r * 0.35, y - r * 0.5), r * 1.4);
        crown.setColorAt(0, QColor(120, 200, 80));
        crown.setColorAt(1, QColor(30, 110, 40));
        p.setBrush(crown);
        p.drawEllipse(QPointF(x, y - r * 0.3), r, r * 1.1);
    };
    tree(36, 90, 10);
    tree(52, 96, 7);
    tree(158, 88, 8);
}

void SceneCanyon(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kTileW, kTileH),
               Vertical(0, 105, {{0, QColor(240, 110, 60)}, {0.55, QColor(255, 170, 80)},
                                 {1, QColor(255, 225, 150)}}));
    // Low sun sinking behind the mesas.
    DrawSun(p, {96, 78}, 70,
            {{0, QColor(255, 250, 200, 220)}, {0.35, QColor(255, 220, 140, 110)},
             {1, QColor(255, 200, 120, 0)}},
            21, QColor(255, 242, 190));

    // Thin streaks of cloud across the sun.
    p.setBrush(QColor(250, 140, 90, 170));
    // The streaks are painted after the sun so that they cross its disc, and translucent so that
    // it shines through them.
    p.drawEllipse(QRectF(14, 38, 96, 5));
    p.drawEllipse(QRectF(84, 53, 84, 4.5));
    p.drawEllipse(QRectF(38, 65, 64, 3.5));

    // Far mesas, then near ones, flat-topped with steep sides.
    auto ridge = [&](std::initializer_list<QPointF> pts, QColor top, QColor bottom, double y0) {
        // Unlike the meadow's hills, each point here is a corner joined by straight lines, so the
        // list may have any length. Two points close together in x but far apart in y make a steep
        // side.
        QPainterPath path(QPointF(-5, kTileH + 5));
        for (const QPointF& pt : pts)
            path.lineTo(pt);
        FillGround(p, path, top, bottom, y0, kTileH);
    };
    ridge({{-5, 84}, {10, 84}, {14, 74}, {44, 72}, {50, 86}, {120, 88}, {126, 70}, {150, 68},
           {154, 78}, {185, 80}},
          QColor(200, 110, 110), QColor(170, 90, 110), 68);
    ridge({{-5, 98}, {22, 96}, {30, 82}, {62, 80}, {70, 98}, {128, 102}, {185, 100}},
          QColor(175, 80, 50), QColor(130, 55, 45), 80);
    ridge({{-5, 118}, {60, 112}, {120, 116}, {185, 110}},
          QColor(215, 135, 70), QColor(150, 80, 40), 110);

    // A saguaro on the near ground.
    QPainterPath cactus;
    cactus.addRoundedRect(QRectF(146, 82, 8, 40), 4, 4);
    cactus.addRoundedRect(QRectF(136, 92, 6, 16), 3, 3);
    cactus.addRoundedRect(QRectF(136, 104, 14, 5), 2.5, 2.5);
    cactus.addRoundedRect(QRectF(158, 88, 6, 14), 3, 3);
    cactus.addRoundedRect(QRectF(150, 98, 14, 5), 2.5, 2.5);
    // As with the clouds, the trunk and arms overlap, and winding fill joins them into one
    // silhouette without holes where they cross.
    cactus.setFillRule(Qt::WindingFill);
    p.setBrush(QColor(70, 60, 50));
    p.drawPath(cactus.simplified());

    // A bird or two high up.
    p.setPen(QPen(QColor(120, 50, 40), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    auto bird = [&](double x, double y, double s) {
        // Two arcs meet at the body (x, y), each wing s wide. A quadratic curve rises only half as
        // high as its control point, so with s = 5 the wings arch 1.25 pixels above the ends.
        QPainterPath b(QPointF(x - s, y));
        b.quadTo(QPointF(x - s / 2, y - s / 2), QPointF(x, y));
        b.quadTo(QPointF(x + s / 2, y - s / 2), QPointF(x + s, y));
        p.drawPath(b);
    };
    bird(40, 22, 5);
    bird(54, 28, 3.5);
    // Turns the birds' pen off again, so that shapes added after them get no outline.
    p.setPen(Qt::NoPen);
}

void SceneSeaAtDusk(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 88);
    sky.setColorAt(0, QColor(95, 60, 130));
    sky.setColorAt(0.5, QColor(210, 110, 150));
    sky.setColorAt(1, QColor(255, 190, 170));
    p.fillRect(QRectF(0, 0, kTileW, 88), sky);

    // First stars and a crescent moon.
    p.setPen(Qt::NoPen);
    const std::array<QPointF, 9> stars{{{14, 10}, {34, 24}, {58, 8}, {82, 18}, {104, 6},
                                        {120, 28}, {150, 12}, {170, 30}, {8, 34}}};
    // Brightness and size vary by index, not by chance, which keeps repeated runs identical. Alpha
    // cycles through 150, 190 and 230 while the radius alternates between 0.9 and 1.3, so the
    // pairing repeats only after six stars.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        p.setBrush(QColor(255, 250, 235, 150 + static_cast<int>(i % 3) * 40));
        p.drawEllipse(stars[i], 0.9 + (i % 2) * 0.4, 0.9 + (i % 2) * 0.4);
    }
    QPainterPath moon;
    // The crescent is one disc with another cut out of it. Subtracting the path, rather than
    // painting a sky-coloured disc on top, lets the gradient sky show through the gap. The cut is
    // shifted right and up, so the crescent's body lies at the lower left.
    moon.addEllipse(QPointF(142, 26), 11, 11);
    QPainterPath bite;
    bite.addEllipse(QPointF(148, 22), 10, 10);
    p.setBrush(QColor(255, 245, 220));
    p.drawPath(moon.subtracted(bite));

    // Sea with a gradient and the glow of the set sun on the water.
    QLinearGradient sea(0, 88, 0, kTileH);
    sea.setColorAt(0, QColor(200, 110, 150));
    sea.setColorAt(0.35, QColor(130, 70, 130));
    sea.setColorAt(1, QColor(60, 40, 100));
    p.fillRect(QRectF(0, 88, kTileW, kTileH - 88), sea);
    // The gradient is circular but is painted through a flat ellipse, 60 wide by 22 high from its
    // centre, so the light spreads along the horizon at y = 88.
    QRadialGradient sunGlow(QPointF(70, 88), 60);
    sunGlow.setColorAt(0, QColor(255, 220, 180, 200));
    sunGlow.setColorAt(1, QColor(255, 200, 180, 0));
    p.setBrush(sunGlow);
    p.drawEllipse(QPointF(70, 88), 60, 22);
    for (int i = 0; i < 9; ++i) {
        // Nine glints step down by 6.5 pixels while narrowing and fading. The odd ones are 8
        // wider, so the widths go 36, 41.5, 31 and on down to 16. The offset shifts them by -4, 0
        // or 4 pixels in turn, which breaks up the column, and alpha falls from 130 to 50.
        const double y = 92 + i * 6.5;
        const double w = 36 - i * 2.5 + (i % 2) * 8;
        p.setBrush(QColor(255, 215, 200, 130 - i * 10));
        p.drawRoundedRect(QRectF(70 - w / 2 + (i % 3 - 1) * 4, y, w, 1.6), 0.8, 0.8);
    }

    // A rocky point with a lighthouse sending out its beam.
    QPainterPath rock(QPointF(120, 90));
    rock.cubicTo(QPointF(130, 76), QPointF(150, 72), QPointF(160, 74));
    rock.cubicTo(QPointF(172, 76), QPointF(178, 80), QPointF(185, 82));
    rock.lineTo(185, 92);
    rock.closeSubpath();
    p.setBrush(QColor(70, 40, 80));
    p.drawPath(rock);

    // The beam's tip lies inside the lamp room, so it has to be drawn before the tower and the
    // lamp, which cover it. The gradient runs the same way as the beam and reaches alpha 0 at its
    // far end, hiding the edge where the shape stops.
    QPainterPath beam(QPointF(153, 46));
    beam.lineTo(60, 30);
    beam.lineTo(62, 52);
    beam.closeSubpath();
    QLinearGradient beamFade(153, 46, 60, 40);
    beamFade.setColorAt(0, QColor(255, 250, 210, 150));
    beamFade.setColorAt(1, QColor(255, 250, 210, 0));
    p.setBrush(beamFade);
    p.drawPath(beam);

    QPainterPath tower(QPointF(148, 76));
    tower.lineTo(150, 50);
    tower.lineTo(157, 50);
    tower.lineTo(159, 76);
    tower.closeSubpath();
    QLinearGradient towerShade(148, 0, 159, 0);
    towerShade.setColorAt(0, QColor(250, 240, 240));
    towerShade.setColorAt(1, QColor(200, 170, 190));
    p.setBrush(towerShade);
    p.drawPath(tower);
    p.setBrush(QColor(200, 40, 60));
    // The stripes are plain rectangles on a tower that widens downwards, so the lower one starts
    // further left and is a pixel wider. Moving a stripe up or down means adjusting its width as
    // well.
    p.drawRect(QRectF(149, 57, 9.2, 4));
    p.drawRect(QRectF(148.4, 67, 10.2, 4));
    p.setBrush(QColor(60, 30, 60));
    p.drawRect(QRectF(149, 48, 9, 2));
    p.setBrush(QColor(255, 245, 190));
    p.drawRect(QRectF(150.5, 43, 6, 5));
    QPainterPath roof(QPointF(149, 43));
    roof.lineTo(153.5, 38);
    roof.lineTo(158, 43);
    roof.closeSubpath();
    p.setBrush(QColor(150, 30, 50));
    p.drawPath(roof);

    // A small sailing boat.
    p.setBrush(QColor(60, 35, 70));
    QPainterPath hull(QPointF(22, 100));
    hull.lineTo(48, 100);
    hull.lineTo(44, 105);
    hull.lineTo(26, 105);
    hull.closeSubpath();
    p.drawPath(hull);
    // The mast shares the hull's brush. It fills the narrow gap between the jib, which ends at x =
    // 34, and the sail, which begins at 36.
    p.drawRect(QRectF(34.4, 78, 1.2, 22));
    QPainterPath sail(QPointF(36, 79));
    sail.lineTo(47, 98);
    sail.lineTo(36, 98);
    sail.closeSubpath();
    p.setBrush(QColor(255, 235, 230));
    p.drawPath(sail);
    QPainterPath jib(QPointF(34, 82));
    jib.lineTo(34, 98);
    jib.lineTo(25, 98);
    jib.closeSubpath();
    p.setBrush(QColor(250, 210, 215));
    p.drawPath(jib);
}

void SceneQuestionMarks(QPainter& p)
{
    QRadialGradient bg(QPointF(90, 60), 120);
    bg.setColorAt(0, QColor(235, 245, 255));
    bg.setColorAt(1, QColor(170, 205, 240));
    p.fillRect(QRectF(0, 0, kTileW, kTileH), bg);

    // Small marks scattered around, tilted, in lighter blues.
    struct Small {
        double x, y, size, angle;
        // An index into shades, so it must stay within 0 to 2.
        int shade;
    };
    const std::array<Small, 14> smalls{{
        {16, 24, 22, -18, 0}, {40, 62, 15, 12, 1}, {18, 92, 18, 20, 2}, {52, 16, 13, 8, 1},
        {140, 20, 20, 16, 0}, {160, 52, 14, -12, 2}, {130, 80, 16, 24, 1}, {166, 88, 20, -8, 0},
        {44, 100, 12, -20, 2}, {114, 14, 11, -10, 2}, {8, 56, 12, 6, 1}, {150, 112, 13, 10, 2},
        {30, 130, 14, 0, 1}, {168, 140, 12, 0, 1},
    }};
    const std::array<QColor, 3> shades{{QColor(90, 150, 225, 150), QColor(120, 170, 235, 130),
                                        QColor(150, 190, 240, 140)}};
    for (const Small& s : smalls) {
        QPainterPath mark = TextPath(QStringLiteral("?"), Bold(static_cast<int>(s.size)), {0, 0});
        const QRectF b = mark.boundingRect();
        // The glyph is first centred on the origin, then turned, then moved, so it tilts about its
        // own middle and (x, y) is where that middle lands. Rotating before centring would swing
        // it around the start of its baseline instead.
        QTransform t;
        t.translate(s.x, s.y);
        t.rotate(s.angle);
        t.translate(-b.center().x(), -b.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(shades[s.shade]);
        p.drawPath(t.map(mark));
    }

    // The large mark: glossy blue with a white rim and a soft shadow.
    QPainterPath big = TextPath(QStringLiteral("?"), Bold(104), {0, 0});
    const QRectF bb = big.boundingRect();
    QTransform t;
    t.translate(90, 60);
    t.rotate(-6);
    t.translate(-bb.center().x(), -bb.center().y());
    big = t.map(big);

    // The order builds the layers: an offset translucent shadow, the rim, then the body on top.
    p.setBrush(QColor(20, 50, 120, 60));
    p.drawPath(big.translated(3, 4));
    // The white stroke reaches 2 pixels outside the outline. The body's dark edge, drawn later
    // with a 1.2 pen, covers 0.6 of that, so a rim of 1.4 pixels stays visible.
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(big);
    // Measured after the rotation, so the shading runs straight down the tile from the tilted
    // mark's top to its bottom rather than leaning with it.
    QLinearGradient fill(0, big.boundingRect().top(), 0, big.boundingRect().bottom());
    fill.setColorAt(0, QColor(90, 160, 250));
    fill.setColorAt(0.5, QColor(30, 100, 215));
    fill.setColorAt(1, QColor(15, 60, 160));
    p.setPen(QPen(QColor(15, 55, 140), 1.2));
    p.setBrush(fill);
    p.drawPath(big);
}

// What sets one mode tile apart from another. The scene function gets a painter with smoothing on
// and the default pen, so it has to turn the pen off itself, and it should cover the whole tile
// because the picture below it starts out white.
struct TileStyle {
    QColor band;
    QColor headingColour;  // the lettering's, which the band's edge and the frame take up
    void (*scene)(QPainter&);
};

// The half-pixel inset puts a frame one pixel wide exactly on the outermost row and column, from 0
// to 1, instead of half outside the image. MakeTile uses the same shape to clip the scene and to
// draw the frame, so the two always agree.
QPainterPath TileShape()
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, kTileW - 1, kTileH - 1), 9, 9);
    return shape;
}

// Scene pictures in grey: luminance, lifted a little so the tile looks at rest.
QImage Greyed(const QImage& colour)
{
    // The conversion gives 32-bit pixels with plain, not premultiplied, channels, which is the
    // layout QRgb describes, so the lines can be read and written directly. It also leaves the
    // caller's picture unchanged.
    QImage grey = colour.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb px = line[x];
            const double lum = 0.299 * qRed(px) + 0.587 * qGreen(px) + 0.114 * qBlue(px);
            // The weights add up to 1, so lum runs from 0 to 255 and v from 50 for black to 249
            // for white. The result fits a channel without clamping, and contrast drops as the
            // picture gets lighter.
            const int v = static_cast<int>(std::lround(50 + lum * 0.78));
            line[x] = qRgba(v, v, v, qAlpha(px));
        }
    }
    return grey;
}

// Highlighted look in the tile's colours, or the normal look in greys. The grey
// tile gets its own band grey rather than a converted one, so all four
// headings the program letters on it read with the same weight.
QImage MakeTile(const TileStyle& style, bool grey, int density)
{
    // The scene gets an opaque image of its own, so it can be greyed in one pass before the
    // rounded corners, band and frame are added in colours chosen separately.
    QImage scene = NewImage(kTileW, kTileH, false, density);
    {
        // The inner block ends this painter before the picture is read or replaced; an image
        // should not be swapped while a painter is still working on it.
        QPainter sp(&scene);
        sp.setRenderHint(QPainter::Antialiasing);
        style.scene(sp);
    }
    if (grey)
        scene = Greyed(scene);
    const QColor bandColour = grey ? QColor(238, 238, 238) : style.band;
    const QColor headingColour = grey ? QColor(100, 100, 100) : style.headingColour;

    QImage image = NewImage(kTileW, kTileH, true, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QPainterPath shape = TileShape();
    p.save();
    // Clipping to the rounded shape leaves the corners transparent. The scene has the same density
    // as this image, so it is copied pixel for pixel.
    p.setClipPath(shape);
    p.drawImage(0, 0, scene);

    // The caption band lies over the lower part of the picture.
    constexpr double bandTop = 104;
    QColor band = bandColour;
    // Slightly less than opaque, so a faint trace of the scene remains under the caption. Scene
    // details below y = 104 are otherwise hidden.
    band.setAlpha(250);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(0, bandTop, kTileW, kTileH - bandTop));
    p.setBrush(Mix(headingColour, Qt::white, 0.35));
    p.drawRect(QRectF(0, bandTop, kTileW, 1));
    // Lifts the clip before the frame is drawn. The frame's pen is centred on the clip's own
    // outline, so with the clip still set its outer half would be cut away.
    p.restore();

    // A thin frame keeps the rounded card crisp against the white panel.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey ? QColor(175, 175, 175) : Mix(headingColour, Qt::white, 0.25), 1));
    p.drawPath(shape);
    return image;
}

// The order decides the file names: main writes entry t as selection_t in colour and as
// selection_(t + 4) in grey. Reordering the entries would give each number a different picture.
std::array<TileStyle, 4> TileStyles()
{
    return {{
        {QColor(225, 248, 215), QColor(40, 135, 35), SceneMeadow},
        {QColor(255, 236, 210), QColor(225, 115, 10), SceneCanyon},
        {QColor(255, 222, 228), QColor(160, 25, 40), SceneSeaAtDusk},
        {QColor(220, 236, 255), QColor(30, 90, 200), SceneQuestionMarks},
    }};
}

// ---------------------------------------------------------------- stars

QImage MakeStar(bool chosen, int density)
{
    QImage image = NewImage(19, 18, true, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre sits below the image's middle because a five-pointed star reaches further up than
    // down. The top tip is at 9.85 - 9.2 = 0.65 and the lower tips at 9.85 + 7.44 = 17.29, which
    // leaves about 0.7 pixels free at both ends of the 18.
    const QPainterPath star = StarPath(QPointF(9.5, 9.85), 9.2, 3.9);

    QRadialGradient fill(QPointF(8.5, 7.5), 10);
    if (chosen) {
        fill.setColorAt(0, QColor(255, 225, 110));
        fill.setColorAt(0.45, QColor(255, 140, 30));
        fill.setColorAt(1, QColor(220, 50, 15));
        // Mitred joins keep the corners pointed; round ones would blunt a star this small. The two
        // states share their geometry and differ only in colours, so one can replace the other
        // without shifting.
        p.setPen(QPen(QColor(160, 35, 10), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    } else {
        fill.setColorAt(0, QColor(245, 245, 245));
        fill.setColorAt(0.5, QColor(215, 215, 215));
        fill.setColorAt(1, QColor(175, 175, 175));
        p.setPen(QPen(QColor(135, 135, 135), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }
    p.setBrush(fill);
    p.drawPath(star);
    return image;
}

// ---------------------------------------------------------------- awards

struct Metal {
    // One metal as five shades from darkest to brightest. MakeAward takes its outlines from deep
    // and its highlights from shine, so a new metal needs only another set of colours.
    QColor deep, dark, mid, light, shine;
};

// Imitates a round, polished surface: the highlight sits at 32 percent of the width and the right
// edge falls into shadow. Passing a part's own edges puts the highlight at the same relative place
// on wide and narrow parts alike; on the bowl, 128 wide from x = 37.5, it lies near x = 78.5. left
// must be the smaller value, or the light would come from the other side.
QLinearGradient MetalAcross(double left, double right, const Metal& m)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, m.dark);
    g.setColorAt(0.18, m.mid);
    g.setColorAt(0.32, m.shine);
    g.setColorAt(0.45, m.light);
    g.setColorAt(0.7, m.mid);
    g.setColorAt(0.9, m.dark);
    g.setColorAt(1.0, m.deep);
    return g;
}

QImage MakeAward(const Metal& m, int density)
{
    QImage image = NewImage(203, 230, true, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Half the image's width, and the axis that the cup's parts are measured from, so equal
    // offsets to both sides stay symmetric. Being a half value, it also puts the edges at whole
    // offsets on pixel centres: cx - 68 is 33.5, where a pen one pixel wide looks sharp.
    constexpr double cx = 101.5;

    // Black two-step base with a metal name plate.
    QLinearGradient blackTop(0, 178, 0, 198);
    blackTop.setColorAt(0, QColor(70, 70, 75));
    blackTop.setColorAt(1, QColor(20, 20, 22));
    QLinearGradient blackLow(0, 196, 0, 228);
    blackLow.setColorAt(0, QColor(55, 55, 60));
    blackLow.setColorAt(1, QColor(8, 8, 10));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(blackLow);
    p.drawRoundedRect(QRectF(cx - 68, 197.5, 136, 30), 3, 3);
    // The upper step is painted second and reaches one pixel into the lower one, so no gap can
    // show between them.
    p.setBrush(blackTop);
    p.drawRoundedRect(QRectF(cx - 54, 178.5, 108, 20), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(QRectF(cx - 53, 179.5, 106, 1));
    p.drawRect(QRectF(cx - 67, 198.5, 134, 1));

    QRectF plate(cx - 34, 204, 68, 17);
    QLinearGradient plateFill(0, plate.top(), 0, plate.bottom());
    plateFill.setColorAt(0, m.light);
    plateFill.setColorAt(0.5, m.mid);
    plateFill.setColorAt(1, m.dark);
    p.setPen(QPen(m.deep, 1));
    p.setBrush(plateFill);
    p.drawRoundedRect(plate, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(m.deep);
    // The stars are spaced 14 pixels apart around the axis, the middle one exactly on it. They are
    // filled only, since the pen was turned off after the plate.
    for (int i = 0; i < 3; ++i)
        p.drawPath(StarPath(QPointF(cx - 14 + i * 14, 212.7), 4.6, 1.9));

    // Foot and stem.
    QPainterPath foot(QPointF(cx - 36, 179));
    foot.cubicTo(QPointF(cx - 34, 168), QPointF(cx - 12, 164), QPointF(cx - 8, 150));
    foot.lineTo(cx + 8, 150);
    foot.cubicTo(QPointF(cx + 12, 164), QPointF(cx + 34, 168), QPointF(cx + 36, 179));
    foot.closeSubpath();
    p.setPen(QPen(m.deep, 1));
    p.setBrush(MetalAcross(cx - 36, cx + 36, m));
    p.drawPath(foot);

    // Neighbouring parts overlap so that no background shows between them. The stem runs down to
    // 152, over the foot's top at 150, and up to 118, where the collar spanning 110 to 120 covers
    // its end. The bowl, drawn later, reaches down to 112 and covers the collar's upper edge.
    QPainterPath stem(QPointF(cx - 7, 118));
    stem.lineTo(cx + 7, 118);
    stem.lineTo(cx + 6, 152);
    stem.lineTo(cx - 6, 152);
    stem.closeSubpath();
    p.setBrush(MetalAcross(cx - 7, cx + 7, m));
    p.drawPath(stem);
    p.setBrush(MetalAcross(cx - 16, cx + 16, m));
    p.drawEllipse(QPointF(cx, 136), 16, 7);
    p.drawRoundedRect(QRectF(cx - 20, 110, 40, 10), 4, 4);

    // Handles: thick metal loops behind the bowl.
    auto handle = [&](double side) {
        // side is -1 for the left handle and +1 for the right and mirrors each x offset. Both ends
        // of the loop lie inside the bowl's outline, so the handles must be drawn before the bowl,
        // which hides their round caps.
        QPainterPath loop(QPointF(cx + side * 52, 32));
        loop.cubicTo(QPointF(cx + side * 96, 22), QPointF(cx + side * 100, 58),
                     QPointF(cx + side * 78, 78));
        loop.cubicTo(QPointF(cx + side * 66, 90), QPointF(cx + side * 50, 92),
                     QPointF(cx + side * 38, 92));
        const double outer = cx + side * 99;
        p.setBrush(Qt::NoBrush);
        // The tube is built from strokes of the same curve: 11 wide in the dark shade, then 8.5 in
        // metal, which leaves an edge of 1.25 on each side, and last a thin highlight shifted up
        // and towards the cup. The brush is off because filling the open curve would close it into
        // a solid patch.
        p.setPen(QPen(m.deep, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(loop);
        // For the left handle, outer lies to the left of cx, for the right one to its right.
        // Sorting the two keeps the gradient running from left to right, so both handles are lit
        // from the same side as the bowl.
        p.setPen(QPen(QBrush(MetalAcross(std::min(outer, cx), std::max(outer, cx), m)), 8.5,
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(loop);
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(loop.translated(-side * 1.2, -1.8));
    };
    handle(-1);
    handle(+1);

    // The bowl.
    QPainterPath bowl(QPointF(cx - 64, 20));
    bowl.lineTo(cx + 64, 20);
    bowl.cubicTo(QPointF(cx + 64, 70), QPointF(cx + 50, 104), QPointF(cx + 16, 112));
    bowl.lineTo(cx - 16, 112);
    // This is the right-hand curve mirrored, with its control points in reverse order because it
    // is drawn upwards. A change to one side has to be repeated on the other.
    bowl.cubicTo(QPointF(cx - 50, 104), QPointF(cx - 64, 70), QPointF(cx - 64, 20));
    bowl.closeSubpath();
    p.setPen(QPen(m.deep, 1.2));
    p.setBrush(MetalAcross(cx - 64, cx + 64, m));
    p.drawPath(bowl);

    // Sheen along the left of the bowl.
    QPainterPath sheen(QPointF(cx - 44, 28));
    sheen.cubicTo(QPointF(cx - 46, 64), QPointF(cx - 36, 88), QPointF(cx - 18, 100));
    sheen.cubicTo(QPointF(cx - 30, 84), QPointF(cx - 37, 60), QPointF(cx - 36, 28));
    sheen.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawPath(sheen);

    // Rim: the opening seen slightly from above.
    QRectF rim(cx - 66, 12, 132, 18);
    // The rim is two pixels wider than the bowl on each side and covers its straight top edge at y
    // = 20, turning the flat shape into a round opening.
    p.setPen(QPen(m.deep, 1.2));
    p.setBrush(MetalAcross(rim.left(), rim.right(), m));
    p.drawEllipse(rim);
    QLinearGradient inside(0, 15, 0, 27);
    inside.setColorAt(0, m.deep);
    inside.setColorAt(1, m.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    // The inset leaves the metal rim as a ring around the dark inside. It runs from y = 15 to 27,
    // the span the inside gradient was set up for.
    p.drawEllipse(rim.adjusted(5, 3, -5, -3));

    // Embossed star on the front.
    const QPainterPath emblem = StarPath(QPointF(cx, 62), 20, 8.4);
    // The raised look comes from two offset copies under the star, a pale one up and to the left
    // and a dark one down and to the right. The star itself covers all but their thin edges, so it
    // has to be drawn last.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPath(emblem.translated(-1, -1));
    p.setBrush(m.dark);
    p.drawPath(emblem.translated(1, 1.2));
    QRadialGradient emblemFill(QPointF(cx - 5, 55), 24);
    emblemFill.setColorAt(0, m.shine);
    emblemFill.setColorAt(1, m.mid);
    p.setBrush(emblemFill);
    p.drawPath(emblem);

    // Glints.
    auto glint = [&](double x, double y, double r) {
        // Four curves join the tips with the centre as their control point, which pulls the sides
        // deeply inwards and gives a sparkle with narrow rays rather than a diamond.
        QPainterPath g(QPointF(x, y - r));
        g.quadTo(QPointF(x, y), QPointF(x + r, y));
        g.quadTo(QPointF(x, y), QPointF(x, y + r));
        g.quadTo(QPointF(x, y), QPointF(x - r, y));
        g.quadTo(QPointF(x, y), QPointF(x, y - r));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawPath(g);
    };
    glint(cx - 40, 34, 9);
    glint(cx - 24, 174, 5);
    return image;
}

// ---------------------------------------------------------------- header, footer, title

QImage MakeHeader(int density)
{
    QImage image = NewImage(790, 52, false, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, 51);
    band.setColorAt(0, QColor(150, 195, 240));
    band.setColorAt(0.45, QColor(195, 223, 250));
    band.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(QRectF(0, 0, 790, 52), band);

    // Soft highlight behind the icon.
    QRadialGradient halo(QPointF(27, 24), 30);
    halo.setColorAt(0, QColor(255, 255, 255, 160));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(27, 24), 30, 30);

    DrawIcon(p, QRectF(11, 8, 32, 32));

    const QFont name = Bold(24);
    // The name is drawn twice, a pale copy one pixel right and down, then the dark one over it,
    // which gives a light lower edge. The pen is still off from the halo; DrawIcon restores it.
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPath(TextPath(QStringLiteral("Vantor"), name, {53, 33}));
    p.setBrush(QColor(25, 65, 135));
    p.drawPath(TextPath(QStringLiteral("Vantor"), name, {52, 32}));
    return image;
}

// 4 x 4 ordered dither thresholds, 0..15.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Rounds value to a multiple of step, down or up depending on the pixel's threshold, so a 4 x 4
// block averages close to the true value. For 100 with step 12, the level is 8 and a third, and a
// third of 16 is 5.33. The five pixels with thresholds 0 to 4 become 108 and the other eleven 96,
// averaging 99.75.
int Dithered(double value, int x, int y, int step)
{
    const double level = value / step;
    const double base = std::floor(level);
    const double frac = level - base;
    const int chosen = static_cast<int>(base) + (frac * 16 > kBayer[y % 4][x % 4] + 0.5 ? 1 : 0);
    // The clamp matters at the bright end: 255 lies between 252 and 264, and the upper choice
    // would not fit a channel.
    return std::clamp(chosen * step, 0, 255);
}

// Computed pixel by pixel at the device's density: the rows the panels
// overlap and the band's two edge rows are whole logical rows, the shading
// follows logical position and the dither works on device pixels.
QImage MakeFooter(int density)
{
    constexpr int w = 790, h = 80;
    constexpr int bandTop = 38;
    // Filled directly instead of through NewImage and a painter, since each pixel is computed and
    // written once. The pixels are opaque RGB, so no initial fill is needed.
    QImage image(w * density, h * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    const QColor paleBlue(200, 222, 248);
    const QColor bandLeft(120, 170, 232), bandRight(34, 82, 165);
    for (int y = 0; y < h * density; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Whole rows and fractional positions are kept apart on purpose. At density 2, device rows
        // 76 and 77 both have row = 38 and so form one full edge line, while ly is 38 and 38.5 and
        // lets the shading change between them.
        const int row = y / density;
        const double ly = double(y) / density;
        for (int x = 0; x < w * density; ++x) {
            const double lx = double(x) / density;
            QColor c;
            if (row < 5) {
                // The panels overlap these rows: they must stay pure white.
                c = Qt::white;
            } else if (row < bandTop) {
                // t grows from 0 at y = 5 and stays below 1, because this branch ends before
                // bandTop. The exponent above 1 makes the blue set in slowly, so the change from
                // the white rows has no visible edge.
                const double t = std::pow((ly - 5.0) / (bandTop - 5.0), 1.3);
                c = Mix(Qt::white, paleBlue, t);
            } else {
                // Lighter at the left end, a little darker towards the bottom.
                const double tx = std::pow(lx / double(w - 1), 0.6);
                // The limit is needed at density 2: the last device row has ly = 79.5, and (79.5 -
                // 38) / 41 is slightly more than 1. The last column overshoots in the same way,
                // which is why tx is limited on the next line.
                const double ty = std::min(1.0, (ly - bandTop) / double(h - 1 - bandTop));
                QColor base = Mix(bandLeft, bandRight, std::min(1.0, tx));
                base = Mix(base, base.darker(125), ty);
                if (row == bandTop)
                    base = Mix(base, Qt::white, 0.55);
                else if (row == bandTop + 1)
                    base = base.darker(115);
                // Only the band is dithered; the paler fade above it stays smooth. The three
                // channels share the thresholds of a pixel but may round differently, since each
                // has its own remainder.
                c = QColor(Dithered(base.red(), x, y, 12), Dithered(base.green(), x, y, 12),
                           Dithered(base.blue(), x, y, 12));
            }
            line[x] = c.rgb();
        }
    }
    return image;
}

// 5 x 7 block letters for the first title line.
const std::vector<std::string>& BlockLetter(char c)
{
    // Seven strings of five characters per letter, which MakeTitle's loops assume. The letters are
    // statics, so the returned reference stays valid. Any character without a case of its own
    // comes out as R, so a new letter in the word needs both a bitmap and a case.
    static const std::vector<std::string> V{"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."};
    static const std::vector<std::string> A{".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
    static const std::vector<std::string> N{"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"};
    static const std::vector<std::string> T{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
    static const std::vector<std::string> O{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    static const std::vector<std::string> R{"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
    switch (c) {
    case 'V': return V;
    case 'A': return A;
    case 'N': return N;
    case 'T': return T;
    case 'O': return O;
    default: return R;
    }
}

QImage MakeTitle(int density)
{
    constexpr int w = 667, h = 227;
    QImage image = NewImage(w, h, false, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // First line: VANTOR laid out in small pastel squares.
    const std::string word = "VANTOR";
    constexpr int cell = 14, square = 12;
    // Each letter takes five columns and one blank, without a blank after the last: 6 * 6 - 1 = 35
    // columns, or 490 pixels.
    const int cols = static_cast<int>(word.size()) * 6 - 1;
    // (667 - 490) / 2 is 88 in whole pixels. The extra one makes up for the two-pixel gap after
    // the last square, which belongs to the 490 but shows nothing, so the visible squares sit in
    // the middle.
    const int left = (w - cols * cell) / 2 + 1;
    constexpr int top = 9;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto& glyph = BlockLetter(word[i]);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (glyph[row][col] != '#')
                    continue;
                const int gx = static_cast<int>(i) * 6 + col;
                // Hue sweeps across the word and drifts a little down each letter.
                const double hue = std::fmod(0.97 + gx / double(cols) * 0.78 + row * 0.012, 1.0);
                const QColor pastel = QColor::fromHsvF(hue, 0.5, 1.0);
                // The half pixel centres the one-pixel outline on the pixel grid. Each square is
                // 12 wide in a cell of 14, which leaves two pixels between neighbours.
                const QRectF sq(left + gx * cell + 0.5, top + row * cell + 0.5, square, square);
                QLinearGradient g(sq.topLeft(), sq.bottomLeft());
                g.setColorAt(0, Mix(pastel, Qt::white, 0.4));
                g.setColorAt(1, pastel);
                p.setPen(QPen(QColor::fromHsvF(hue, 0.6, 0.82), 1));
                p.setBrush(g);
                p.drawRoundedRect(sq, 2.5, 2.5);
            }
        }
    }

    // The second line, the title in the user's language, is lettered by the
    // program below these squares.
    return image;
}

// ---------------------------------------------------------------- small glyphs

QImage MakeVersionGlyph(int density)
{
    // Magician's hat upside down, a rabbit peeping out, confetti around.
    const std::vector<std::string> rows{
        "....................",
        ".r.....gg...gg...b..",
        "......gWWg.gWWg.....",
        "..y...gWpg.gpWg..G..",
        "......gWpg.gpWg.....",
        "......gWWWWWWWg..r..",
        ".....gWWWWWWWWWg....",
        ".G...gWWKWWWKWWg..y.",
        ".....gWWWWpWWWWg....",
        "..b...gWWWWWWWg.....",
        "..KKKKgWWWWWWWgKKK..",
        ".KiiiiiiiiiiiiiiiiK.",
        "..KKKKKKKKKKKKKKKK..",
        "...KKKKKKKKKKKKKK...",
        "...KhKKKKKKKKKKKK...",
        "...RRRRRRRRRRRRRR...",
        "...KhKKKKKKKKKKKK...",
        "...KhKKKKKKKKKKKK...",
        "....KKKKKKKKKKKK....",
        "....................",
    };
    // Shared by the pixel map and the shapes, so both forms of the glyph have the same colours.
    // 'b' has no case and gets the default blue, as would a mistyped letter.
    const auto colour = [](char c) {
        switch (c) {
        case 'K': return QColor(20, 20, 24);
        case 'i': return QColor(60, 60, 70);
        case 'h': return QColor(95, 95, 105);
        case 'R': return QColor(200, 30, 40);
        case 'g': return QColor(120, 120, 130);
        case 'W': return QColor(255, 255, 255);
        case 'p': return QColor(250, 160, 180);
        case 'r': return QColor(235, 40, 50);
        case 'y': return QColor(245, 190, 0);
        case 'G': return QColor(30, 170, 60);
        default: return QColor(30, 100, 230);
        }
    };
    // At density 1 the map is used pixel for pixel, because smoothed shapes would blur at this
    // size. The drawing below is a separate version on the same 20 x 20 grid, so a change to rows
    // has to be made there too.
    if (density == 1)
        return FromPixelMap(rows, colour);

    QImage image = NewImage(20, 20, true, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Confetti: small tilted squares where the pixels are.
    const std::array<std::pair<QPointF, char>, 8> confetti{{{{1.5, 1.5}, 'r'}, {{17.5, 1.5}, 'b'},
                                                             {{2.5, 3.5}, 'y'}, {{17.5, 3.5}, 'G'},
                                                             {{17.5, 5.5}, 'r'}, {{1.5, 7.5}, 'G'},
                                                             {{18.5, 7.5}, 'y'}, {{2.5, 9.5}, 'b'}}};
    for (const auto& [at, c] : confetti) {
        p.save();
        p.translate(at);
        // The tilt is worked out from the position, so the pieces look scattered yet come out the
        // same in each run. The piece at (1.5, 1.5) turns by 55.5 + 34.5 = 90 degrees. The saved
        // state keeps one piece's shift and turn from affecting the next.
        p.rotate(at.x() * 37 + at.y() * 23);
        p.setBrush(colour(c));
        p.drawRect(QRectF(-0.6, -0.45, 1.2, 0.9));
        p.restore();
    }
    // The hat's crown, opening upwards, with its band and a sheen.
    QPainterPath crown(QPointF(2.6, 12));
    crown.lineTo(17.4, 12);
    crown.lineTo(16.2, 18.6);
    crown.quadTo(16, 19, 15.5, 19);
    crown.lineTo(4.5, 19);
    crown.quadTo(4, 19, 3.8, 18.6);
    crown.closeSubpath();
    p.setBrush(colour('K'));
    p.drawPath(crown);
    p.setBrush(colour('h'));
    p.drawRect(QRectF(4.1, 13.8, 0.8, 4.2));
    p.setBrush(colour('R'));
    p.drawRect(QRectF(3.1, 15, 13.8, 1));
    // The far edge of the brim shows beside the rabbit.
    p.setBrush(colour('K'));
    p.drawRoundedRect(QRectF(2, 10, 16, 1.5), 0.7, 0.7);
    // The rabbit: ears with pink insides, head, eyes and nose.
    for (double x : {6.0, 11.0}) {
        p.setBrush(colour('g'));
        p.drawRoundedRect(QRectF(x, 1, 4, 6), 2, 2);
        p.setBrush(colour('W'));
        p.drawRoundedRect(QRectF(x + 0.6, 1.6, 2.8, 5), 1.4, 1.4);
        p.setBrush(colour('p'));
        // The pink strip leans towards the middle of the head in both ears: it starts at 7.8 in
        // the left and 12.2 in the right, each 1.7 pixels from the centre line at 10.5. Comparing
        // a double for equality works here because x holds the literal 6.0 unchanged.
        p.drawRoundedRect(QRectF(x == 6.0 ? x + 1.8 : x + 1.2, 3, 1, 2.6), 0.5, 0.5);
    }
    p.setBrush(colour('g'));
    // The grey shape is 0.6 larger on each side than the white one painted over it, which leaves a
    // thin outline. The head comes after the ears so that it covers their lower ends.
    p.drawEllipse(QRectF(5, 4.8, 11, 6.4));
    p.setBrush(colour('W'));
    p.drawEllipse(QRectF(5.6, 5.4, 9.8, 5.2));
    p.setBrush(colour('K'));
    p.drawEllipse(QPointF(8.5, 7.5), 0.6, 0.6);
    p.drawEllipse(QPointF(12.5, 7.5), 0.6, 0.6);
    p.setBrush(colour('p'));
    p.drawEllipse(QPointF(10.5, 8.6), 0.6, 0.45);
    // The near edge of the brim, in front of the rabbit.
    p.setBrush(colour('K'));
    p.drawRoundedRect(QRectF(1, 10.8, 18, 1.6), 0.8, 0.8);
    p.setBrush(colour('i'));
    p.drawRoundedRect(QRectF(1.5, 11.1, 17, 0.9), 0.45, 0.45);
    return image;
}

QImage MakeFloppy(int density)
{
    const std::vector<std::string> rows{
        "BBBBBBBBBBBBBBB.",
        "BDDSSSSSSSSSDDBB",
        "BDDSSSSDDSSSDDDB",
        "BDDSSSSDDSSSDDDB",
        "BDDSSSSDDSSSDDDB",
        "BDDSSSSSSSSSDDDB",
        "BDDDDDDDDDDDDDDB",
        "BDDDDDDDDDDDDDDB",
        "BDDWWWWWWWWWWDDB",
        "BDDWWWWWWWWWWDDB",
        "BDDWllllllllWDDB",
        "BDDWWWWWWWWWWDDB",
        "BDDWllllllllWDDB",
        "BDDWWWWWWWWWWDDB",
        "BDDWWWWWWWWWWDDB",
        "BBBBBBBBBBBBBBBB",
    };
    // 'l' has no case of its own and gets the default, the colour of the label's lines; the shapes
    // below ask for it by the same letter.
    const auto colour = [](char c) {
        switch (c) {
        case 'B': return QColor(20, 40, 90);
        case 'D': return QColor(45, 85, 170);
        case 'S': return QColor(200, 205, 215);
        case 'W': return QColor(250, 250, 250);
        default: return QColor(150, 170, 210);
        }
    };
    if (density == 1)
        return FromPixelMap(rows, colour);

    QImage image = NewImage(16, 16, true, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The case with its corner cut off, then the shutter and the label.
    QPainterPath outer(QPointF(0, 0));
    // The cut corner matches the single '.' at the end of the map's first row. The inner shape
    // follows one pixel further in, so the case's dark colour shows as a border all round.
    outer.lineTo(15, 0);
    outer.lineTo(16, 1);
    outer.lineTo(16, 16);
    outer.lineTo(0, 16);
    outer.closeSubpath();
    QPainterPath inner(QPointF(1, 1));
    inner.lineTo(14.6, 1);
    inner.lineTo(15, 1.4);
    inner.lineTo(15, 15);
    inner.lineTo(1, 15);
    inner.closeSubpath();
    p.setBrush(colour('B'));
    p.drawPath(outer);
    p.setBrush(colour('D'));
    p.drawPath(inner);
    p.setBrush(colour('S'));
    p.drawRect(QRectF(3, 1, 9, 5));
    p.setBrush(colour('D'));
    // Painted in the case's colour, so it looks like an opening in the shutter. It covers the same
    // columns 7 and 8 and rows 2 to 4 as in the map.
    p.drawRoundedRect(QRectF(7, 2, 2, 3), 0.4, 0.4);
    p.setBrush(colour('W'));
    p.drawRoundedRect(QRectF(3, 8, 10, 7), 0.5, 0.5);
    p.setBrush(colour('l'));
    p.drawRect(QRectF(4, 10, 8, 1));
    p.drawRect(QRectF(4, 12, 8, 1));
    return image;
}

QImage MakeLinkIcon(int density)
{
    // Back square, front square over it, and an arrow leaving towards the top right.
    const std::vector<std::string> rows{
        "....FFFFFFFF",
        "....FwwwwwwF",
        "....FwwAAAwF",
        "....FwwwAAwF",
        "BBBBFwwAwAwF",
        "BpppFwAwwwwF",
        "BpppFAwwwwwF",
        "BpppFFFFFFFF",
        "BppppppB....",
        "BppppppB....",
        "BppppppB....",
        "BBBBBBBB....",
    };
    // 'w' is left to the default white. The letters match those of the map, so the fills below can
    // ask for colours by the same names.
    const auto colour = [](char c) {
        switch (c) {
        case 'F': return QColor(35, 95, 205);
        case 'A': return QColor(15, 50, 150);
        case 'B': return QColor(120, 165, 230);
        case 'p': return QColor(225, 236, 252);
        default: return QColor(255, 255, 255);
        }
    };
    if (density == 1)
        return FromPixelMap(rows, colour);

    QImage image = NewImage(12, 12, true, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each square is a full one with a smaller one on top, giving a border one pixel wide without
    // a pen. The edges fall on whole pixels and stay sharp; the back square comes first so that
    // the front one overlaps it.
    p.fillRect(QRectF(0, 4, 8, 8), colour('B'));
    p.fillRect(QRectF(1, 5, 6, 6), colour('p'));
    p.fillRect(QRectF(4, 0, 8, 8), colour('F'));
    p.fillRect(QRectF(5, 1, 6, 6), colour('w'));
    // The arrow from the lower left of the front square to its top right.
    p.setPen(QPen(colour('A'), 1.1, Qt::SolidLine, Qt::RoundCap));
    // The shaft ends just inside the arrowhead, past the middle of its long side at (8.4, 3.6), so
    // no gap shows between the two.
    p.drawLine(QPointF(5.7, 6.3), QPointF(8.6, 3.4));
    p.setPen(Qt::NoPen);
    p.setBrush(colour('A'));
    QPainterPath head(QPointF(10, 2));
    head.lineTo(10, 5.2);
    head.lineTo(6.8, 2);
    head.closeSubpath();
    p.drawPath(head);
    return image;
}

QImage MakeBall(int density)
{
    QImage image = NewImage(16, 16, true, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The circle is centred on the ball, but the colours spread from a focal point up and to the
    // left, which puts the highlight there while the dark stops still follow the rim. The focal
    // point must stay inside the circle.
    QRadialGradient g(QPointF(8, 8), 8, QPointF(6, 5.5));
    g.setColorAt(0.0, QColor(255, 255, 215));
    g.setColorAt(0.18, QColor(255, 235, 60));
    g.setColorAt(0.5, QColor(255, 150, 10));
    g.setColorAt(0.82, QColor(225, 45, 15));
    g.setColorAt(1.0, QColor(150, 15, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Inset by 0.3 so that the smoothed rim is not cut off flat at the image's edges.
    p.drawEllipse(QRectF(0.3, 0.3, 15.4, 15.4));
    return image;
}

QImage MakePackage(int density)
{
    QImage image = NewImage(48, 48, true, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Document page behind the box, with a folded corner and text lines.
    QPainterPath page(QPointF(14.5, 2.5));
    page.lineTo(30.5, 2.5);
    page.lineTo(36.5, 8.5);
    page.lineTo(36.5, 30.5);
    page.lineTo(14.5, 30.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(120, 130, 150), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    QPainterPath fold(QPointF(30.5, 2.5));
    fold.lineTo(30.5, 8.5);
    fold.lineTo(36.5, 8.5);
    fold.closeSubpath();
    p.setBrush(QColor(215, 222, 235));
    p.drawPath(fold);
    p.setPen(QPen(QColor(140, 165, 210), 1));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(18, 11.5 + i * 3), QPointF(i == 0 ? 28 : 33, 11.5 + i * 3));

    // The closed box: front, side and top of a cardboard carton.
    const QColor edge(110, 70, 30);
    // The lid leans back by (10, -6) from the front's upper edge, and the side and the tape use
    // the same offset: 30 goes to 40, 17 to 27, 21 to 31. Changing the box's depth means changing
    // all three.
    QPainterPath top(QPointF(8, 26));
    top.lineTo(30, 26);
    top.lineTo(40, 20);
    top.lineTo(18, 20);
    top.closeSubpath();
    QPainterPath front;
    front.addRect(QRectF(8, 26, 22, 18));
    QPainterPath side(QPointF(30, 26));
    side.lineTo(40, 20);
    side.lineTo(40, 38);
    side.lineTo(30, 44);
    side.closeSubpath();
    p.setPen(QPen(edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    QLinearGradient frontFill(8, 26, 8, 44);
    frontFill.setColorAt(0, QColor(235, 190, 120));
    frontFill.setColorAt(1, QColor(205, 150, 80));
    p.setBrush(frontFill);
    p.drawPath(front);
    p.setBrush(QColor(185, 130, 65));
    p.drawPath(side);
    p.setBrush(QColor(245, 210, 150));
    p.drawPath(top);
    // Packing tape over the lid and down the front.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 235, 200));
    QPainterPath tape(QPointF(17, 26));
    tape.lineTo(21, 26);
    tape.lineTo(31, 20);
    tape.lineTo(27, 20);
    tape.closeSubpath();
    p.drawPath(tape);
    p.drawRect(QRectF(17, 26.5, 4, 9));

    // Two green arrows: one carrying the page into the box, one out of it.
    auto arrow = [&](QPointF from, QPointF via, QPointF to) {
        // A quadratic curve arrives at its end in the direction from its control point, so to -
        // via gives the heading of the arrowhead without further calculation. via must differ from
        // to, or len would be zero and the division meaningless.
        QPainterPath shaft(from);
        shaft.quadTo(via, to);
        p.setBrush(Qt::NoBrush);
        // The wide dark stroke under the narrower green one leaves an edge of 0.9 on each side.
        // The brush is off because the open curve would otherwise be filled across its bend.
        p.setPen(QPen(QColor(20, 90, 20), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(shaft);
        p.setPen(QPen(QColor(70, 185, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(shaft);
        const QPointF dir = to - via;
        const double len = std::hypot(dir.x(), dir.y());
        // u points along the arrow and n across it, both of length 1, so the head has the same
        // size whatever the curve. Its tip lies 4.5 beyond to, and its base 1.5 behind, which
        // hides the shaft's round end. For the first arrow, dir is (3, 13) and the tip lands near
        // (6.0, 24.4).
        const QPointF u(dir.x() / len, dir.y() / len), n(-u.y(), u.x());
        QPainterPath head(to + u * 4.5);
        head.lineTo(to - u * 1.5 + n * 4.2);
        head.lineTo(to - u * 1.5 - n * 4.2);
        head.closeSubpath();
        p.setPen(QPen(QColor(20, 90, 20), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        p.setBrush(QColor(70, 185, 60));
        p.drawPath(head);
    };
    arrow(QPointF(12, 5), QPointF(2, 7), QPointF(5, 20));
    arrow(QPointF(43, 38), QPointF(46, 28), QPointF(41, 16));
    return image;
}

// ---------------------------------------------------------------- about banner

QImage MakeAboutBanner(int density)
{
    constexpr int w = 600, h = 152;
    QImage image = NewImage(w, h, false, density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor(18, 45, 110));
    bg.setColorAt(0.55, QColor(30, 85, 175));
    bg.setColorAt(1, QColor(60, 135, 215));
    p.fillRect(QRectF(0, 0, w, h), bg);
    // A second, translucent fill over the whole banner brightens the area around the name. It ends
    // at alpha 0, so the blue beyond its radius stays as it was.
    QRadialGradient light(QPointF(150, 40), 260);
    light.setColorAt(0, QColor(255, 255, 255, 60));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, w, h), light);

    // Faint question marks in the background.
    struct Mark {
        double x, y, size, angle;
        // Out of 255, so the values of 16 to 22 leave the marks barely visible behind the name and
        // the card.
        int alpha;
    };
    const std::array<Mark, 9> marks{{{40, 30, 60, -14, 22}, {250, 120, 80, 12, 18}, {330, 40, 46, -8, 20},
                                     {580, 28, 50, 16, 22}, {470, 140, 40, -20, 18},
                                     {14, 130, 36, 10, 16}, {200, 20, 30, 20, 18},
                                     {395, 118, 30, -6, 16}, {560, 128, 28, 8, 18}}};
    p.setPen(Qt::NoPen);
    for (const Mark& m : marks) {
        QPainterPath mark = TextPath(QStringLiteral("?"), Bold(static_cast<int>(m.size)), {0, 0});
        const QRectF b = mark.boundingRect();
        QTransform t;
        t.translate(m.x, m.y);
        t.rotate(m.angle);
        t.translate(-b.center().x(), -b.center().y());
        p.setBrush(QColor(255, 255, 255, m.alpha));
        p.drawPath(t.map(mark));
    }

    // Swooping light band.
    QPainterPath swoosh(QPointF(0, 118));
    // The first curve is the upper edge, drawn to the right, the second the lower edge, drawn
    // back. The ends are 14 pixels apart on the left and 16 on the right, and since both run along
    // the banner's sides, the band seems to continue past them.
    swoosh.cubicTo(QPointF(180, 92), QPointF(380, 150), QPointF(600, 96));
    swoosh.lineTo(600, 112);
    swoosh.cubicTo(QPointF(380, 162), QPointF(180, 108), QPointF(0, 132));
    swoosh.closeSubpath();
    QLinearGradient sw(0, 0, w, 0);
    sw.setColorAt(0, QColor(255, 255, 255, 0));
    sw.setColorAt(0.4, QColor(255, 255, 255, 45));
    sw.setColorAt(1, QColor(255, 255, 255, 10));
    p.setBrush(sw);
    p.drawPath(swoosh);

    // The name, with the icon beside it.
    DrawIcon(p, QRectF(28, 30, 64, 64));
    const QFont nameFont = Bold(62);
    const QPainterPath name = TextPath(QStringLiteral("Vantor"), nameFont, {104, 88});
    p.setBrush(QColor(0, 15, 50, 90));
    // The shadow goes under the name, offset by (2, 3). The pen is still off from the background
    // marks, so the letters are not thickened by an outline.
    p.drawPath(name.translated(2, 3));
    QLinearGradient nameFill(0, 40, 0, 90);
    nameFill.setColorAt(0, QColor(255, 255, 255));
    nameFill.setColorAt(1, QColor(200, 225, 255));
    p.setBrush(nameFill);
    p.drawPath(name);

    // The line under the name, in the user's language, is lettered by the
    // program.

    // A little answer card: three answers, the chosen one starred and ticked.
    const QRectF card(380, 24, 190, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 60, 70));
    p.drawRoundedRect(card.translated(3, 4), 10, 10);
    QLinearGradient cardFill(0, card.top(), 0, card.bottom());
    cardFill.setColorAt(0, QColor(255, 255, 255, 245));
    cardFill.setColorAt(1, QColor(228, 238, 252, 245));
    p.setBrush(cardFill);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawRoundedRect(card, 10, 10);
    for (int i = 0; i < 3; ++i) {
        // The rows lie at y = 46, 74 and 102 on a card reaching from 24 to 124. The middle one is
        // the chosen answer, and the tick's disc below is centred at card.top() + 50, also 74, so
        // moving the rows means moving the tick.
        const double y = card.top() + 22 + i * 28;
        const bool chosen = i == 1;
        QRadialGradient star(QPointF(card.left() + 22, y - 2), 10);
        if (chosen) {
            star.setColorAt(0, QColor(255, 225, 110));
            star.setColorAt(0.45, QColor(255, 140, 30));
            star.setColorAt(1, QColor(220, 50, 15));
            p.setPen(QPen(QColor(160, 35, 10), 1));
        } else {
            star.setColorAt(0, QColor(245, 245, 245));
            star.setColorAt(1, QColor(180, 180, 180));
            p.setPen(QPen(QColor(140, 140, 140), 1));
        }
        p.setBrush(star);
        p.drawPath(StarPath(QPointF(card.left() + 22, y), 9, 3.8));
        // The star's outline pen has to be turned off before the bar; the next round sets it again
        // in either branch.
        p.setPen(Qt::NoPen);
        p.setBrush(chosen ? QColor(70, 110, 180) : QColor(175, 190, 215));
        p.drawRoundedRect(QRectF(card.left() + 40, y - 4, chosen ? 86 : (i == 0 ? 100 : 72), 8), 4, 4);
    }
    // Green tick in a disc at the card's corner.
    const QPointF tickCentre(card.right() - 8, card.top() + 50);
    // The gradient's centre is shifted up and to the left of the disc's, which makes the disc look
    // domed. Its radius of 26 still leaves the far edge in the dark green.
    QRadialGradient disc(tickCentre + QPointF(-6, -6), 26);
    disc.setColorAt(0, QColor(140, 225, 110));
    disc.setColorAt(1, QColor(35, 140, 45));
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(disc);
    p.drawEllipse(tickCentre, 20, 20);
    QPainterPath tick(tickCentre + QPointF(-10, 0));
    tick.lineTo(tickCentre + QPointF(-3, 8));
    tick.lineTo(tickCentre + QPointF(11, -8));
    // The tick is an open line of two strokes; without this the disc's green brush would fill the
    // triangle between them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);

    // Closing edge so the banner sits cleanly on the framed panel below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 40));
    // These two strips take up the last four rows, three orange and one dark. They are drawn last
    // so that nothing above shows through them.
    p.drawRect(QRectF(0, h - 4, w, 3));
    p.setBrush(QColor(10, 30, 80));
    p.drawRect(QRectF(0, h - 1, w, 1));
    return image;
}

// Writes one picture at each density: name.png at 1 and name@2x.png at 2,
// where Qt finds the sharper one for screens of twice the density.
void SaveBoth(const std::function<QImage(int)>& make, const QString& folder, const std::string& name,
              bool alpha)
{
    // make runs once per density, so the larger picture is drawn afresh with its own detail and is
    // not a scaled copy. make must honour its argument, as the @2x name promises twice the pixels.
    Save(make(1), folder, (name + ".png").c_str(), alpha);
    Save(make(2), folder, (name + "@2x.png").c_str(), alpha);
}

// The desktop's icon sizes, each laid out on its own pixel grid, and the
// same drawing as a scalable picture.
void SaveDesktopIcons(const QString& folder)
{
    // mkpath also succeeds when the folder is already there, so the program can be run again over
    // its earlier output.
    const QString icons = QDir(folder).filePath(QStringLiteral("icons"));
    if (!QDir().mkpath(icons)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(icons));
        std::exit(1);
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        Save(MakeIcon(size), icons, ("icon_" + std::to_string(size) + ".png").c_str(), true);

    const QString path = QDir(icons).filePath(QStringLiteral("icon.svg"));
    // The file name has to be set before painting begins. Size and view box are equal, so one
    // drawing unit is one unit of the picture. DrawIcon then lays out for n = 256: margins and gap
    // of 8 and tiles of 116, and 16 + 232 + 8 = 256.
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Vantor"));
    svg.setDescription(QStringLiteral("The Vantor program icon"));
    QPainter p;
    // begin is called on its own because its result shows whether the file could be opened for
    // writing.
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    DrawIcon(p, QRectF(0, 0, 256, 256));
    // Ends the painting, which completes the file, before success is reported.
    p.end();
    std::printf("%-20s scalable\n", "icon.svg");
}

}  // namespace

int main(int argc, char** argv)
{
    // Loading fonts and turning text into outlines need this object, so it must come before any
    // drawing.
    QGuiApplication app(argc, argv);
    // Without an argument the pictures go to the current folder. The output folder must already
    // exist; only its icons subfolder is created.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    if (!QDir(out).exists()) {
        std::fprintf(stderr, "no such folder: %s\n", qPrintable(out));
        return 1;
    }

    const auto styles = TileStyles();
    for (int t = 0; t < 4; ++t) {
        const TileStyle& style = styles[t];
        // The lambdas capture by reference, which holds because SaveBoth calls them before it
        // returns and keeps no copy.
        SaveBoth([&](int d) { return MakeTile(style, false, d); }, out, "selection_" + std::to_string(t), true);
        SaveBoth([&](int d) { return MakeTile(style, true, d); }, out, "selection_" + std::to_string(t + 4), true);
    }
    SaveBoth([](int d) { return MakeStar(false, d); }, out, "star_0", true);
    SaveBoth([](int d) { return MakeStar(true, d); }, out, "star_1", true);
    // The colours follow the order of the struct's fields, from deep to shine; swapping two would
    // compile and spoil the shading.
    const Metal silver{QColor(70, 75, 85), QColor(125, 130, 142), QColor(190, 195, 205), QColor(232, 235, 242),
                       QColor(255, 255, 255)};
    const Metal gold{QColor(110, 65, 5), QColor(175, 115, 15), QColor(230, 175, 40), QColor(255, 220, 100),
                     QColor(255, 248, 200)};
    SaveBoth([&](int d) { return MakeAward(silver, d); }, out, "award_0", true);
    SaveBoth([&](int d) { return MakeAward(gold, d); }, out, "award_1", true);
    SaveBoth(MakeHeader, out, "header", false);
    SaveBoth(MakeFooter, out, "footer", false);
    SaveBoth(MakeTitle, out, "title", false);
    SaveBoth(MakeVersionGlyph, out, "version_glyph", true);
    // MakeIcon takes a size, not a density, so the factor is applied here: 32 and 64 pixels, each
    // laid out on its own grid.
    SaveBoth([](int d) { return MakeIcon(32 * d); }, out, "icon", true);
    SaveBoth(MakeAboutBanner, out, "about_banner", false);
    SaveBoth(MakeLinkIcon, out, "link_icon", true);
    SaveBoth(MakeBall, out, "ball", true);
    SaveBoth(MakePackage, out, "package", true);
    SaveBoth(MakeFloppy, out, "floppy", true);
    SaveDesktopIcons(out);
    return 0;
}
