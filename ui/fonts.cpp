#include "ui/fonts.h"

#include "ui/artwork.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>

#include <string_view>

void RegisterProgramFonts()
{
    // Only faces that are right at every size the windows use: the bold
    // Tahoma of fonts-wine is bold at 11 pixels only and regular above, so
    // Qt is left to thicken the regular face instead.
    for (const char *file : {"tahoma.ttf", "ms_sans_serif.ttf"}) {
        // MS Sans Serif holds bitmaps for three pixel sizes only: on denser
        // screens its glyphs stay small between widened gaps, so the windows
        // that ask for it get Tahoma, its scalable relative, instead.
        if (ArtworkDensity() > 1 && std::string_view(file) == "ms_sans_serif.ttf") {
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
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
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
