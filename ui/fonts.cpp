#include "ui/fonts.h"

#include "ui/artwork.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QtMath>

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
    // Tahoma of fonts-wine draws no heavier than the regular one, so Qt is
    // left to thicken the regular face instead.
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

namespace {

// The widget's font at the screen's pixel size, drawn scaled down by the
// ratio. At 150 % that size lies between two whole pixel sizes: a point size
// gives it exactly.
QFont AtScreenPixels(const QWidget &widget)
{
    QFont font = widget.font();
    font.setPointSizeF(widget.font().pixelSize() * widget.devicePixelRatio() * 72 / widget.logicalDpiY());
    return font;
}

// How much wider than its font measures it the widget draws a text at the
// screen's own pixel size: at 150 % the version check's bold headings by
// most of a letter.
int WidthBeyondMetrics(const QWidget &widget, const QString &text)
{
    if (!DrawnAtScreenPixels(widget))
        return 0;
    const int drawn = qCeil(QFontMetricsF(AtScreenPixels(widget)).horizontalAdvance(text) / widget.devicePixelRatio());
    return std::max(0, drawn - widget.fontMetrics().horizontalAdvance(text));
}

} // namespace

void DrawTextAtScreenPixels(QPainter &painter, const QWidget &widget, const QRect &box, Qt::Alignment alignment,
                            const QString &text, QPalette::ColorRole role)
{
    const qreal ratio = widget.devicePixelRatio();
    const QFont font = AtScreenPixels(widget);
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

QSize TBoldCaption::sizeHint() const
{
    return TCaption::sizeHint() + QSize(WidthBeyondMetrics(*this, text()), 0);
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

// How far the marks of letters reach from the baseline in the faces the
// windows draw with (Tahoma, MS Sans Serif, DejaVu Sans), in ems: stacked
// Vietnamese marks and a ring and an acute over a capital reach 1.1 em up,
// hamza and kasra under an alef 0.46 em down. Thai and Devanagari marks
// keep within that in the faces that draw those scripts (Loma's reach 1.06
// em up and 0.45 em down, Lohit Devanagari's 0.93 and 0.30), and a label
// drawing with such a face makes its line as tall as that face's.
constexpr qreal MarksReachUp = 1.1;
constexpr qreal MarksReachDown = 0.46;

QMargins MarksRoom(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal em = QFontInfo(font).pixelSize();
    const auto beyond = [](qreal reach, qreal edge) { return std::max(0, int(std::ceil(reach - edge))); };
    return QMargins(0, beyond(MarksReachUp * em, metrics.ascent()), 0, beyond(MarksReachDown * em, metrics.descent()));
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
