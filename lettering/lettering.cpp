#include "lettering/lettering.h"

#include "quiz/quiz.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

QString Translate(const char *source)
{
    return QCoreApplication::translate("Lettering", source);
}

// The artwork's faces: headings in DejaVu Sans Bold, the lines under them
// in Tahoma (or DejaVu Sans where Tahoma is missing); Chinese in the CJK
// face the program installs, thickened for the headings.
QFont Face(int pixels, bool bold)
{
    QFont font;
    if (bold)
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    else
        font.setFamilies(
            {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The tiles: 180 x 156, their band from row 104 down; the words keep 6
// pixels from the rounded frame.
constexpr double TileWidth = 180;
constexpr double TileHeight = 156;
constexpr double BandTop = 104;
constexpr double TileMargin = 6;
// The length's line, under the heading: its tallest marks may rise to the
// heading's baseline, between the heading's letters.
constexpr double HeadingBaseline = BandTop + 24;
constexpr double LengthTop = BandTop + 29;

struct TileColours
{
    QColor heading;
    QColor length;
};

// In the tile's own colours when highlighted, in greys at rest.
TileColours ColoursOf(int index)
{
    static const std::array<TileColours, 4> highlighted{{
        {QColor(40, 135, 35), QColor(55, 90, 50)},
        {QColor(225, 115, 10), QColor(110, 75, 40)},
        {QColor(160, 25, 40), QColor(110, 55, 65)},
        {QColor(30, 90, 200), QColor(40, 70, 120)},
    }};
    if (index >= 4)
        return {QColor(100, 100, 100), QColor(120, 120, 120)};
    return highlighted.at(std::size_t(index));
}

QString TileHeading(int tile)
{
    switch (tile) {
    //: The heading lettered on a mode tile, 18-pixel bold, about 13 letters at most.
    case 0:
        return Translate(QT_TRANSLATE_NOOP("Lettering", "Quick Quiz"));
    //: A mode tile's heading, as "Quick Quiz".
    case 1:
        return Translate(QT_TRANSLATE_NOOP("Lettering", "Medium Quiz"));
    //: A mode tile's heading, as "Quick Quiz".
    case 2:
        return Translate(QT_TRANSLATE_NOOP("Lettering", "Long Quiz"));
    //: The heading of the tile that lets the user choose the number of questions.
    default:
        return Translate(QT_TRANSLATE_NOOP("Lettering", "Custom Quiz"));
    }
}

QPainterPath TextPath(const QString &text, const QFont &font, QPointF baseline)
{
    QPainterPath path;
    path.addText(baseline, font, text);
    return path;
}

// The heading is centred on the tile by its ink, on whole pixels.
void DrawTileHeading(QPainter &painter, const Lettering &line)
{
    const bool withLength = line.tile % 4 < 3;
    const double baseline = withLength ? HeadingBaseline : BandTop + 33;
    const QRectF ink = TextPath(line.text, line.font, {0, 0}).boundingRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColoursOf(line.tile).heading);
    painter.drawPath(TextPath(line.text, line.font, {std::round(TileWidth / 2 - ink.center().x()), baseline}));
}

void DrawTileLength(QPainter &painter, const Lettering &line)
{
    painter.setFont(line.font);
    painter.setPen(ColoursOf(line.tile).length);
    painter.drawText(QRectF(0, line.top, TileWidth, 18), Qt::AlignHCenter | Qt::AlignTop, line.text);
}

// The length's line stands where the tile has it, or lower where its
// marks (an accent, Arabic's tanwin) would come within a pixel of the
// heading's descenders.
double LengthTopUnder(const Lettering &heading, const QString &length, const QFont &font)
{
    const double headingBottom = TextPath(heading.text, heading.font, {0, HeadingBaseline}).boundingRect().bottom();
    const double lengthInkTop =
        LengthTop + QFontMetricsF(font).ascent() + TextPath(length, font, {0, 0}).boundingRect().top();
    return LengthTop + std::max(0.0, std::ceil(headingBottom + 1 - lengthInkTop));
}

// The title picture: 667 x 227; its second line stands on row 212, centred.
constexpr double TitleWidth = 667;
constexpr double TitleBottom = 212;

void DrawTitle(QPainter &painter, const Lettering &line)
{
    QPainterPath letters = TextPath(line.text, line.font, {0, 0});
    const QRectF bounds = letters.boundingRect();
    letters.translate(std::round(TitleWidth / 2.0 - bounds.center().x()), std::round(TitleBottom - bounds.bottom()));

    painter.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        painter.setBrush(QColor(70, 110, 170, 22));
        painter.drawPath(letters.translated(i * 1.2, i * 1.5));
    }
    painter.setPen(QPen(QColor(60, 120, 200), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(letters);
    const QRectF box = letters.boundingRect();
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, QColor(240, 248, 255));
    fill.setColorAt(0.5, QColor(200, 226, 252));
    fill.setColorAt(1, QColor(165, 205, 248));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(fill);
    painter.drawPath(letters);
}

// The banner's line starts under the program's name, left of the answer
// card; the picture is the same in every reading direction, and so is
// where its line starts.
constexpr QPointF BannerLineStart{108, 118};

void DrawBannerLine(QPainter &painter, const Lettering &line)
{
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(line.font);
    painter.setPen(QColor(205, 225, 250));
    painter.drawText(BannerLineStart, line.text);
}

} // namespace

std::vector<Lettering> TileLettering(int index)
{
    const int tile = index % 4;
    std::vector<Lettering> lines;
    const bool withLength = tile < 3;
    lines.push_back({Lettering::Look::TileHeading, index, TileHeading(tile), Face(18, true),
                     QRectF(QPointF(TileMargin, BandTop + 2),
                            QPointF(TileWidth - TileMargin, withLength ? LengthTop : TileHeight - 3))});
    if (withLength) {
        const int questions = QuizTileLengths[tile];
        //: The line under a tile's heading; %n is the number of questions of its quiz (25, 50 or 75).
        const QString length = QCoreApplication::translate("Lettering", "%n Questions", nullptr, questions);
        const QFont font = Face(13, false);
        lines.push_back({Lettering::Look::TileLength, index, length, font,
                         QRectF(QPointF(TileMargin, HeadingBaseline), QPointF(TileWidth - TileMargin, TileHeight - 3)),
                         LengthTopUnder(lines.front(), length, font)});
    }
    return lines;
}

Lettering TitleLettering()
{
    //: The title picture's second line, in large letters under the program's name: the program's title in a word or
    //: two, about 11 letters at most.
    return {Lettering::Look::Title, 0, Translate(QT_TRANSLATE_NOOP("Lettering", "Quiz Master")), Face(86, true),
            QRectF(QPointF(4, 108), QPointF(TitleWidth - 4, 227))};
}

Lettering BannerLettering()
{
    //: The About banner's line under the program's name, about 30 letters at most.
    return {Lettering::Look::BannerLine, 0, Translate(QT_TRANSLATE_NOOP("Lettering", "the multiple-choice quiz")),
            Face(17, false), QRectF(QPointF(BannerLineStart.x() - 4, 96), QPointF(376, 147))};
}

void Draw(QPainter &painter, const Lettering &line)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (line.look) {
    case Lettering::Look::TileHeading:
        DrawTileHeading(painter, line);
        break;
    case Lettering::Look::TileLength:
        DrawTileLength(painter, line);
        break;
    case Lettering::Look::Title:
        DrawTitle(painter, line);
        break;
    case Lettering::Look::BannerLine:
        DrawBannerLine(painter, line);
        break;
    }
    painter.restore();
}

void LetterTile(QPainter &painter, int index)
{
    for (const Lettering &line : TileLettering(index))
        Draw(painter, line);
}
