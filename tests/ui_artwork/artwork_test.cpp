// The artwork the windows take: every picture is the one drawn in assets/,
// at the screen's density. ctest runs this at factor 1 and at factor 2.

#include "ui/artwork.h"
#include "tests/support/drawn_artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QTest>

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

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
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
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
