#include "ui/artwork.h"
#include "ui/packedimage.h"

#include <QGuiApplication>
#include <QResource>

// The pictures live in an object file of a static library: only a call
// brings them into the program.
static void RegisterArtwork()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    (void)registered;
}

namespace {

// Each picture is stored packed, uncompressed (ui/packedimage.h), as
// ":/art/header.pixels" for "header.png".
const QString ArtworkFolder = QStringLiteral(":/art/");

// "header.png" at density 2 is "header@2x.pixels".
QString StoredName(const QString &fileName, int density)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString suffix = density == 1 ? QString() : QStringLiteral("@%1x").arg(density);
    return base + suffix + QStringLiteral(".pixels");
}

QImage StoredImage(const QString &path)
{
    RegisterArtwork();
    const QResource stored(path);
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return PackedImageView(stored.data(), stored.size());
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
    QImage image = StoredImage(ArtworkFolder + StoredName(fileName, density));
    image.setDevicePixelRatio(density);
    return image;
}

QPixmap ArtworkPixmap(const QString &fileName)
{
    return QPixmap::fromImage(ArtworkImage(fileName));
}

QIcon ArtworkIcon(const QString &fileName)
{
    // Given both pictures, QIcon would take the 1x one and enlarge it for
    // factors below 1.75; given the 2x one alone, it scales that down.
    return QIcon(ArtworkPixmap(fileName));
}
