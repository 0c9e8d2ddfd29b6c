#include "ui/artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>

namespace {

// "header.png" at density 2 is ":/art/header@2x.png".
QString StoredPath(const QString &fileName)
{
    if (ArtworkDensity() == 1)
        return QStringLiteral(":/art/") + fileName;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return QStringLiteral(":/art/") + fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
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
    QImage image(StoredPath(fileName));
    image.setDevicePixelRatio(ArtworkDensity());
    return image;
}

QPixmap ArtworkPixmap(const QString &fileName)
{
    // Decoded once: the version check's dialog, made afresh for every
    // check, shows the same pictures each time.
    const QString key = StoredPath(fileName);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(ArtworkImage(fileName));
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon ArtworkIcon(const QString &fileName)
{
    // Given both pictures, QIcon would take the 1x one and enlarge it for
    // factors below 1.75; given the 2x one alone, it scales that down.
    return QIcon(ArtworkPixmap(fileName));
}

namespace {

QImage ImageOnWhite(const QString &fileName, QSize size)
{
    QImage artwork = ArtworkImage(fileName);
    // An opaque picture of that size needs no white beneath it.
    if (!artwork.hasAlphaChannel() && artwork.deviceIndependentSize() == QSizeF(size))
        return artwork;
    const qreal density = artwork.devicePixelRatio();
    QImage picture(size * density, QImage::Format_RGB32);
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, artwork);
    painter.end();
    return picture;
}

} // namespace

QPixmap ArtworkOnWhite(const QString &fileName, QSize size)
{
    return QPixmap::fromImage(ImageOnWhite(fileName, size));
}

ArtworkStrip::ArtworkStrip(QString pattern, int count, QSize pictureSize, Letters letters)
    : namePattern(std::move(pattern)), size(pictureSize), letter(letters), pictures(std::size_t(count))
{
}

const QPixmap &ArtworkStrip::operator[](int index)
{
    QPixmap &picture = pictures.at(std::size_t(index));
    if (picture.isNull()) {
        QImage image = ImageOnWhite(namePattern.arg(index), size);
        if (letter) {
            QPainter painter(&image);
            letter(painter, index);
        }
        picture = QPixmap::fromImage(std::move(image));
    }
    return picture;
}
