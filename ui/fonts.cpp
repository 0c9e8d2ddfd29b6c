#include "ui/fonts.h"

#include "ui/artwork.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QStyle>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// MS Sans Serif holds bitmaps for three pixel sizes only: on denser screens
// its glyphs stay small between widened gaps. And Qt 6.4 draws glyphs made
// of bitmaps at the wrong places into 16-bit pictures, the windows of a
// 16-bit X server: each label doubled, half of it over its neighbours.
bool BitmapFaceShowsRight()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return ArtworkDensity() == 1 &&
           std::none_of(screens.begin(), screens.end(), [](const QScreen *screen) { return screen->depth() == 16; });
}

} // namespace

void RegisterProgramFonts(const QString &folder)
{
    // Only faces that are right at every size the windows use: the bold
    // Tahoma of fonts-wine is bold at 11 pixels only and regular above, so
    // Qt is left to thicken the regular face instead.
    for (const char *file : {"tahoma.ttf", "ms_sans_serif.ttf"}) {
        // Where MS Sans Serif would not show right, the windows that ask for
        // it get Tahoma, its scalable relative and next in DialogFont.
        if (std::string_view(file) == "ms_sans_serif.ttf" && !BitmapFaceShowsRight())
            continue;
        const QString path = folder + QLatin1Char('/') + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

namespace {

// The faces in the order they are looked for, each glyph in the first that
// has it: Qt tries a face's substitutes only after the whole list.
QFont FontOf(QStringList families, int pixelSize)
{
    QFont font;
    font.setFamilies(families << QStringLiteral("DejaVu Sans") << QStringLiteral("WenQuanYi Micro Hei")
                              << QStringLiteral("Sans Serif"));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont ProgramFont(int pixelSize)
{
    return FontOf({QStringLiteral("Tahoma")}, pixelSize);
}

QFont DialogFont(int pixelSize)
{
    return FontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma")}, pixelSize);
}

QFont VisiblyBold(QFont font)
{
    font.setBold(true);
    const QFontInfo shown(font);
    if (QFontDatabase::isSmoothlyScalable(shown.family(), shown.styleName()))
        return font;
    QFont outline = ProgramFont(shown.pixelSize());
    outline.setBold(true);
    return outline;
}

bool DrawnAtScreenPixels(const QWidget &widget)
{
    return widget.devicePixelRatio() > 1 && widget.font().bold() && widget.font().pixelSize() > 0;
}

void DrawTextAtScreenPixels(QPainter &painter, const QWidget &widget, const QRect &box, Qt::Alignment alignment,
                            const QString &text, QPalette::ColorRole role)
{
    const qreal ratio = widget.devicePixelRatio();
    // The size in device pixels, which at 150 % lies between two whole
    // pixel sizes: a point size gives it exactly.
    QFont font = widget.font();
    font.setPointSizeF(widget.font().pixelSize() * ratio * 72 / widget.logicalDpiY());
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setFont(font);
    // Not cut at the box, which at 150 % is a fraction of a pixel lower
    // than the line: the marks of letters reach beyond it into the widget's
    // room for them.
    const int flags = int(QStyle::visualAlignment(widget.layoutDirection(), alignment)) | Qt::TextDontClip |
                      (text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    widget.style()->drawItemText(&painter, QRect(box.topLeft() * ratio, box.size() * ratio), flags, widget.palette(),
                                 widget.isEnabled(), text, role);
    painter.restore();
}

void TBoldCaption::paintEvent(QPaintEvent *event)
{
    if (!DrawnAtScreenPixels(*this)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    DrawTextAtScreenPixels(painter, *this, contentsRect(), alignment(), text(), foregroundRole());
}

namespace {

// The letters whose marks reach furthest in the faces the windows draw
// with (Tahoma, MS Sans Serif, DejaVu Sans): stacked Vietnamese marks, a
// ring and an acute over a capital, hamza and kasra under an alef. Thai and
// Devanagari marks stay within their reach in the faces that draw those
// scripts (Noto's keep within 1.07 em above the baseline and 0.29 em below;
// these reach 1.1 em and 0.4 em).
const QStringList MarkedLetters{QStringLiteral(u"\u00C5"), QStringLiteral(u"\u00C9"), QStringLiteral(u"\u00D1"),
                                QStringLiteral(u"\u00D6"), QStringLiteral(u"\u00DC"), QStringLiteral(u"\u0401"),
                                QStringLiteral(u"\u0419"), QStringLiteral(u"\u1EA4"), QStringLiteral(u"\u1ED6"),
                                QStringLiteral(u"\u01FA"), QStringLiteral(u"\u0623"), QStringLiteral(u"\u0625\u0650"),
                                QStringLiteral(u"\u1EAC"), QStringLiteral(u"\u1EF4")};

// The first and last rows of the picture that hold any ink, or -1 and -1.
std::pair<int, int> InkedRows(const QImage &picture)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar *row = picture.constScanLine(y);
        if (std::any_of(row, row + picture.width(), [](uchar grey) { return grey < 255; })) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

// Each letter drawn as the controls draw a line of text, in a box of the
// face's height and in one of the line's own height (where Qt draws a
// letter from a face with a greater ascent, the line is taller and stands
// lower), at its top and in its middle; how far the ink reaches beyond the
// box at most.
QMargins MeasuredMarksRoom(const QFont &font, qreal density)
{
    const QFontMetrics metrics(font);
    const int em = QFontInfo(font).pixelSize();
    QMargins room;
    for (const QString &text : MarkedLetters) {
        const int lineHeight = metrics.boundingRect(text).height();
        for (const int boxHeight : {metrics.height(), lineHeight}) {
            for (const Qt::Alignment alignment : {Qt::AlignTop, Qt::AlignVCenter}) {
                const QRect box(em, 2 * em, 2 * em, boxHeight);
                QImage picture((QSizeF(4 * em, boxHeight + 4 * em) * density).toSize(), QImage::Format_Grayscale8);
                picture.setDevicePixelRatio(density);
                picture.fill(Qt::white);
                QPainter painter(&picture);
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(box, int(Qt::AlignLeft | alignment) | Qt::TextDontClip, text);
                painter.end();
                const auto [first, last] = InkedRows(picture);
                if (first < 0)
                    continue;
                room.setTop(std::max(room.top(), static_cast<int>(std::ceil(box.top() - first / density))));
                room.setBottom(
                    std::max(room.bottom(), static_cast<int>(std::ceil((last + 1) / density - box.top() - boxHeight))));
            }
        }
    }
    return room;
}

} // namespace

QMargins MarksRoom(const QFont &font)
{
    static QHash<QString, QMargins> measured;
    const qreal density = qGuiApp->devicePixelRatio();
    const QString key = font.key() + QLatin1Char('@') + QString::number(density);
    auto known = measured.constFind(key);
    if (known == measured.cend())
        known = measured.insert(key, MeasuredMarksRoom(font, density));
    return *known;
}

void GiveMarksRoom(QWidget &control)
{
    const QMargins room = MarksRoom(control.font());
    const QRect box = control.geometry();
    control.setContentsMargins(room);
    // A box of fixed height keeps its height for the text and grows by the room.
    if (control.minimumHeight() == control.maximumHeight())
        control.setFixedHeight(box.height() + room.top() + room.bottom());
    control.setGeometry(box.marginsAdded(room));
    // A label's room lets the mouse through to what lies beneath; a picture
    // button takes clicks on its box only (TPictureButton::hitButton).
    if (qobject_cast<QLabel *>(&control))
        control.setAttribute(Qt::WA_TransparentForMouseEvents);
}
