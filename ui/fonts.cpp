#include "ui/fonts.h"

#include "ui/artwork.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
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

void RegisterProgramFonts()
{
    // Only faces that are right at every size the windows use: the bold
    // Tahoma of fonts-wine is bold at 11 pixels only and regular above, so
    // Qt is left to thicken the regular face instead.
    for (const char *file : {"tahoma.ttf", "ms_sans_serif.ttf"}) {
        // Where MS Sans Serif would not show right, the windows that ask for
        // it get Tahoma, its scalable relative, instead.
        if (std::string_view(file) == "ms_sans_serif.ttf" && !BitmapFaceShowsRight()) {
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"));
            continue;
        }
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

QFont ProgramFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPixelSize(pixelSize);
    return font;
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
    const int flags = int(QStyle::visualAlignment(widget.layoutDirection(), alignment)) |
                      (text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    widget.style()->drawItemText(&painter, QRect(box.topLeft() * ratio, box.size() * ratio), flags, widget.palette(),
                                 widget.isEnabled(), text, role);
    painter.restore();
}

namespace {

class TDenseScreenBold : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto &label = static_cast<QLabel &>(*watched);
        if (event->type() != QEvent::Paint || !DrawnAtScreenPixels(label))
            return false;
        QPainter painter(&label);
        DrawTextAtScreenPixels(painter, label, label.contentsRect(), label.alignment(), label.text(),
                               label.foregroundRole());
        return true;
    }
};

} // namespace

void KeepBoldOnDenseScreens(QLabel &label)
{
    label.installEventFilter(new TDenseScreenBold(&label));
}
