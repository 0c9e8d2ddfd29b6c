#include "ui/artwork.h"

#include <QGuiApplication>

namespace {

const QString ArtworkFolder = QStringLiteral(":/art/");

// "header.png" at density 2 is "header@2x.png".
QString AtDensity(const QString &fileName, int density)
{
    if (density == 1)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral("@%1x").arg(density);
    return dot < 0 ? fileName + suffix : fileName.left(dot) + suffix + fileName.mid(dot);
}

} // namespace

int ArtworkDensity()
{
    // The application's ratio is the highest of all its screens, so a window
    // moved onto the sharper screen of two stays sharp there.
    return qApp && qApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

QImage ArtworkImage(const QString &fileName)
{
    const int density = ArtworkDensity();
    QImage image(ArtworkFolder + AtDensity(fileName, density));
    image.setDevicePixelRatio(density);
    return image;
}

QPixmap ArtworkPixmap(const QString &fileName)
{
    return QPixmap::fromImage(ArtworkImage(fileName));
}

QIcon ArtworkIcon(const QString &fileName)
{
    // Given both files, QIcon would take the 1x picture and enlarge it for
    // factors below 1.75; given the 2x one alone, it scales that down.
    if (ArtworkDensity() == 1)
        return QIcon(ArtworkFolder + fileName);
    return QIcon(ArtworkPixmap(fileName));
}
