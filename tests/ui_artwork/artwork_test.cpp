// The artwork the windows take: every picture is the one drawn in assets/,
// at the screen's density, shown from the program's own stored bytes.
// ctest runs this at factor 1 and at factor 2.

#include "ui/artwork.h"
#include "ui/packedimage.h"
#include "tests/support/drawn_artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <cstring>
#include <vector>

namespace {

// "header.png" as drawn at the given density.
QString DrawnName(const QString &fileName, int density)
{
    if (density == 1)
        return fileName;
    return fileName.chopped(4) + QStringLiteral("@2x.png");
}

// As the main window used to compose its strips at start-up: on white of
// the picture's logical size, at the picture's density.
QImage OnWhite(const QImage &picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.setDevicePixelRatio(picture.devicePixelRatio());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

// The stored form of an image: header and rows.
std::vector<uchar> Packed(const QImage &image)
{
    const PackedImageHeader header = PackedHeaderFor(image);
    std::vector<uchar> bytes(sizeof header);
    std::memcpy(bytes.data(), &header, sizeof header);
    for (int y = 0; y < image.height(); ++y)
        bytes.insert(bytes.end(), image.constScanLine(y), image.constScanLine(y) + header.bytesPerLine);
    return bytes;
}

QImage Sample()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgba(40 * x, 90 * y, 200, 60 + 50 * x));
    return image;
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsTheDrawnOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onWhite");
        // The main window shows its tiles, stars and cups on white only.
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(QStringLiteral("selection_%1").arg(i)))
                << QStringLiteral("selection_%1.png").arg(i) << true;
        for (const char *name : {"star_0", "star_1", "award_0", "award_1"})
            QTest::newRow(name) << QLatin1String(name) + QStringLiteral(".png") << true;
        for (const char *name : {"header", "footer", "title", "version_glyph", "icon", "about_banner",
                                 "link_icon", "ball", "package", "floppy"})
            QTest::newRow(name) << QLatin1String(name) + QStringLiteral(".png") << false;
    }

    void pictureIsTheDrawnOne()
    {
        QFETCH(QString, name);
        QFETCH(bool, onWhite);
        const int density = qApp->devicePixelRatio() > 1 ? 2 : 1;
        QImage drawn = DrawnArtwork(DrawnName(name, density));
        QVERIFY(!drawn.isNull());
        drawn.setDevicePixelRatio(density);
        const QImage expected = onWhite ? OnWhite(drawn) : drawn;

        const QImage shown = ArtworkImage(name);
        QCOMPARE(ArtworkDensity(), density);
        QCOMPARE(shown.devicePixelRatio(), qreal(density));
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(DrawnArtwork(name).size()));
        // Alpha stays where the picture has it: the About ball is masked by it.
        QCOMPARE(shown.format(), expected.format());
        QVERIFY(shown == expected);
        QVERIFY(ArtworkPixmap(name).toImage().convertToFormat(QImage::Format_ARGB32)
                == expected.convertToFormat(QImage::Format_ARGB32));
    }

    // The pictures are shown from the stored bytes: asked twice, a picture
    // is the same memory, not a second decoding.
    void pictureIsShownFromStoredBytes()
    {
        const QImage first = ArtworkImage(QStringLiteral("title.png"));
        const QImage second = ArtworkImage(QStringLiteral("title.png"));
        QVERIFY(!first.isNull());
        QCOMPARE(first.constBits(), second.constBits());
        QCOMPARE(ArtworkPixmap(QStringLiteral("title.png")).toImage().constBits(), first.constBits());
    }

    void unknownNameGivesNullImage()
    {
        QVERIFY(ArtworkImage(QStringLiteral("no_such_picture.png")).isNull());
        QVERIFY(ArtworkPixmap(QStringLiteral("no_such_picture.png")).isNull());
    }

    void damagedStoredFormGivesNullImage_data()
    {
        QTest::addColumn<int>("field");  // byte offset of a 32-bit field to change, -1 none
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("cut");    // bytes cut off the end
        QTest::addColumn<bool>("valid");
        QTest::newRow("whole") << -1 << 0u << 0 << true;
        QTest::newRow("one byte short") << -1 << 0u << 1 << false;
        QTest::newRow("header only") << -1 << 0u << 24 << false;
        QTest::newRow("half a header") << -1 << 0u << 24 + 10 << false;
        QTest::newRow("wrong magic") << 0 << 0x31585058u << 0 << false;
        QTest::newRow("wider than stored") << 4 << 4u << 0 << false;
        QTest::newRow("taller than stored") << 8 << 3u << 0 << false;
        QTest::newRow("zero width") << 4 << 0u << 0 << false;
        QTest::newRow("rows too short") << 12 << 8u << 0 << false;
        QTest::newRow("unknown format") << 16 << quint32(QImage::Format_RGB16) << 0 << false;
        QTest::newRow("huge height") << 8 << 0x80000000u << 0 << false;
    }

    void damagedStoredFormGivesNullImage()
    {
        QFETCH(int, field);
        QFETCH(quint32, value);
        QFETCH(int, cut);
        QFETCH(bool, valid);
        std::vector<uchar> bytes = Packed(Sample());
        QCOMPARE(bytes.size(), sizeof(PackedImageHeader) + 24);
        if (field >= 0)
            std::memcpy(bytes.data() + field, &value, sizeof value);
        const QImage image = PackedImageView(bytes.data(), qint64(bytes.size()) - cut);
        QCOMPARE(!image.isNull(), valid);
        if (valid)
            QVERIFY(image == Sample());
    }

    // 32-bit rows need a 4-byte boundary: stored bytes off it are copied
    // rather than shown in place; on it they are shared.
    void misalignedBytesAreCopied()
    {
        const std::vector<uchar> packed = Packed(Sample());
        alignas(16) uchar buffer[256];
        for (int offset = 0; offset < 4; ++offset) {
            uchar *start = buffer + offset;
            std::memcpy(start, packed.data(), packed.size());
            const QImage image = PackedImageView(start, qint64(packed.size()));
            QVERIFY(image == Sample());
            const uchar *pixels = start + sizeof(PackedImageHeader);
            QCOMPARE(image.constBits() == pixels, offset == 0);
        }
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
