// The artwork the windows take: every picture is the one drawn in assets/,
// at the screen's density, whether the program carries it as PNG or packed
// into pixels ready to draw. ctest runs this at factor 1 and at factor 2.

#include "ui/artwork.h"
#include "packedimage/packedimage.h"
#include "tests/support/drawn_artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QTest>

#include <cstring>
#include <stdexcept>

namespace {

// "header.png" as drawn at the given density.
QString DrawnName(const QString &fileName, int density)
{
    if (density == 1)
        return fileName;
    return fileName.chopped(4) + QStringLiteral("@2x.png");
}

int Density()
{
    return qApp->devicePixelRatio() > 1 ? 2 : 1;
}

QImage Drawn(const QString &name)
{
    QImage drawn = DrawnArtwork(DrawnName(name, Density()));
    drawn.setDevicePixelRatio(Density());
    return drawn;
}

QImage Sample()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgba(40 * x, 90 * y, 200, 60 + 50 * x));
    return image;
}

PackedByteOrder OtherByteOrder()
{
    return NativePackedByteOrder == PackedByteOrder::Little ? PackedByteOrder::Big : PackedByteOrder::Little;
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    // Every window's group of pictures, as the windows register them.
    void initTestCase()
    {
        Q_INIT_RESOURCE(artwork_main_packed);
        Q_INIT_RESOURCE(artwork_main);
        Q_INIT_RESOURCE(artwork_about_packed);
        Q_INIT_RESOURCE(artwork_about);
        Q_INIT_RESOURCE(artwork_checkversion);
    }

    void pictureIsTheDrawnOne_data()
    {
        QTest::addColumn<QString>("name");
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(QStringLiteral("selection_%1").arg(i)))
                << QStringLiteral("selection_%1.png").arg(i);
        for (const char *name : {"star_0", "star_1", "award_0", "award_1", "header", "footer", "title",
                                 "version_glyph", "icon", "about_banner", "link_icon", "ball", "package",
                                 "floppy"})
            QTest::newRow(name) << QLatin1String(name) + QStringLiteral(".png");
    }

    void pictureIsTheDrawnOne()
    {
        QFETCH(QString, name);
        const QImage drawn = Drawn(name);
        QVERIFY(!drawn.isNull());

        const QImage shown = ArtworkImage(name);
        QCOMPARE(ArtworkDensity(), Density());
        QCOMPARE(shown.devicePixelRatio(), qreal(Density()));
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(DrawnArtwork(name).size()));
        // Alpha stays where the picture has it: the About ball is masked by it.
        QCOMPARE(shown.format(), drawn.format());
        QVERIFY(shown == drawn);
        const QPixmap pixmap = ArtworkPixmap(name);
        QCOMPARE(pixmap.devicePixelRatio(), qreal(Density()));
        QVERIFY(pixmap.toImage().convertToFormat(QImage::Format_ARGB32)
                == drawn.convertToFormat(QImage::Format_ARGB32));
        QVERIFY(ArtworkIcon(name).availableSizes().contains(drawn.size()));
    }

    // The pictures of the first window are shown from the program's own
    // stored bytes: asked twice, a picture is the same memory, not a copy.
    void startPicturesAreShownFromStoredBytes_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"header", "footer", "title", "version_glyph", "icon", "ball"})
            QTest::newRow(name) << QLatin1String(name) + QStringLiteral(".png");
    }

    void startPicturesAreShownFromStoredBytes()
    {
        QFETCH(QString, name);
        const QImage first = ArtworkImage(name);
        const QImage second = ArtworkImage(name);
        QVERIFY(!first.isNull());
        QCOMPARE(first.constBits(), second.constBits());
        if (!first.hasAlphaChannel())
            QCOMPARE(ArtworkOnWhite(name, first.deviceIndependentSize().toSize()).toImage().constBits(),
                     first.constBits());
    }

    // A picture shown again, as each version check's new dialog shows its
    // own, is not decoded again.
    void pixmapIsDecodedOnce()
    {
        const QPixmap first = ArtworkPixmap(QStringLiteral("package.png"));
        QVERIFY(!first.isNull());
        QCOMPARE(ArtworkPixmap(QStringLiteral("package.png")).cacheKey(), first.cacheKey());
        // Once the cache has let it go, it is decoded afresh, the same.
        QPixmapCache::clear();
        const QPixmap again = ArtworkPixmap(QStringLiteral("package.png"));
        QVERIFY(again.cacheKey() != first.cacheKey());
        QVERIFY(again.toImage() == first.toImage());
    }

    void unknownNameGivesNullImage()
    {
        QVERIFY(ArtworkImage(QStringLiteral("no_such_picture.png")).isNull());
        QVERIFY(ArtworkPixmap(QStringLiteral("no_such_picture.png")).isNull());
    }

    // A strip's pictures lie on white of the strip's size, each decoded
    // when first asked for and kept.
    void stripPicturesAreOnWhite()
    {
        ArtworkStrip stars(QStringLiteral("star_%1.png"), 2, {19, 18});
        for (int i = 0; i < 2; ++i) {
            const QImage star = Drawn(QStringLiteral("star_%1.png").arg(i));
            QImage expected(star.size(), QImage::Format_RGB32);
            expected.setDevicePixelRatio(star.devicePixelRatio());
            expected.fill(Qt::white);
            QPainter(&expected).drawImage(0, 0, star);
            const QPixmap &shown = stars[i];
            QCOMPARE(shown.deviceIndependentSize(), QSizeF(19, 18));
            QVERIFY(shown.toImage().convertToFormat(QImage::Format_RGB32) == expected);
            QCOMPARE(stars[i].cacheKey(), shown.cacheKey());
        }
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, stars[2]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, stars[-1]);
    }

    void packedFormIsReadBackOrRefused_data()
    {
        QTest::addColumn<int>("offset"); // of a byte to change, -1 none
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("cut");    // bytes cut off the end
        QTest::addColumn<bool>("valid");
        QTest::newRow("whole") << -1 << 0 << 0 << true;
        QTest::newRow("one byte short") << -1 << 0 << 1 << false;
        QTest::newRow("header only") << -1 << 0 << 24 << false;
        QTest::newRow("half a header") << -1 << 0 << 24 + 10 << false;
        QTest::newRow("wrong magic") << 3 << int('1') << 0 << false;
        QTest::newRow("wider than stored") << 4 << 4 << 0 << false;
        QTest::newRow("taller than stored") << 8 << 3 << 0 << false;
        QTest::newRow("zero width") << 4 << 0 << 0 << false;
        QTest::newRow("huge height") << 11 << 0x80 << 0 << false;
        QTest::newRow("unknown format") << 12 << 3 << 0 << false;
        QTest::newRow("other byte order") << 13 << int(OtherByteOrder()) << 0 << false;
        QTest::newRow("reserved byte set") << 15 << 1 << 0 << false;
    }

    void packedFormIsReadBackOrRefused()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(int, cut);
        QFETCH(bool, valid);
        QByteArray bytes = PackedImageBytes(Sample(), NativePackedByteOrder);
        QCOMPARE(bytes.size(), PackedImageHeaderSize + 24);
        if (offset >= 0)
            bytes[offset] = char(value);
        const QImage image =
            PackedImageView(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size() - cut);
        QCOMPARE(!image.isNull(), valid);
        if (valid)
            QVERIFY(image == Sample());
    }

    // The pixels are written in the byte order asked for, whatever the
    // machine that writes them: the 32-bit value 0xAARRGGBB, lowest byte
    // first for little-endian.
    void packedPixelsFollowTheByteOrderAskedFor()
    {
        QImage one(1, 1, QImage::Format_ARGB32);
        one.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x44));
        const QByteArray little = PackedImageBytes(one, PackedByteOrder::Little);
        const QByteArray big = PackedImageBytes(one, PackedByteOrder::Big);
        QCOMPARE(little.mid(PackedImageHeaderSize), QByteArray("\x33\x22\x11\x44"));
        QCOMPARE(big.mid(PackedImageHeaderSize), QByteArray("\x44\x11\x22\x33"));
        QCOMPARE(little.left(13), big.left(13));
        QCOMPARE(little.left(12), QByteArray("VPX2\x01\0\0\0\x01\0\0\0", 12));
    }

    // 32-bit rows need a 4-byte boundary: stored bytes off it are copied
    // rather than shown in place; on it they are shared.
    void misalignedBytesAreCopied()
    {
        const QByteArray packed = PackedImageBytes(Sample(), NativePackedByteOrder);
        alignas(16) uchar buffer[256];
        for (int offset = 0; offset < 4; ++offset) {
            uchar *start = buffer + offset;
            std::memcpy(start, packed.constData(), std::size_t(packed.size()));
            const QImage image = PackedImageView(start, packed.size());
            QVERIFY(image == Sample());
            const uchar *pixels = start + PackedImageHeaderSize;
            QCOMPARE(image.constBits() == pixels, offset == 0);
        }
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
