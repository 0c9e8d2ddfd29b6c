// The artwork the windows take: every picture is the one drawn in assets/,
// at the screen's density, with the words of the tiles, the title and the
// About banner lettered over it in the windows' language; in English as
// they were when the artwork had them drawn in. ctest runs this at factor 1
// and at factor 2.

#include "lettering/lettering.h"
#include "ui/about.h"
#include "ui/artwork.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "tests/support/captures.h"
#include "tests/support/drawn_artwork.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QTest>

#include <stdexcept>
#include <vector>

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

// A picture as shown on white, in a format that compares pixel by pixel.
QImage OnWhite(const QImage &picture)
{
    QImage white(picture.size(), QImage::Format_RGB32);
    white.setDevicePixelRatio(picture.devicePixelRatio());
    white.fill(Qt::white);
    QPainter(&white).drawImage(0, 0, picture);
    return white;
}

// The picture as the artwork had it with its English words drawn in.
QImage EnglishAsDrawnBefore(const QString &name)
{
    QImage before(QStringLiteral(VANTOR_ENGLISH_ARTWORK "/") + DrawnName(name, Density()));
    before.setDevicePixelRatio(Density());
    return OnWhite(before);
}

// The mean difference of two pictures of one size, as a share of full scale.
double MeanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (double(a.width()) * a.height() * 3 * 255);
}

// Where a line's glyphs stand: the runs of columns, and the rows, in which
// the lettered picture differs clearly from the bare one within the line's
// room, in device pixels. A glyph moved by a pixel moves a run.
struct Ink
{
    std::vector<std::pair<int, int>> columns;
    int top = -1;
    int bottom = -1;
    bool operator==(const Ink &) const = default;
};

Ink InkOf(const QImage &lettered, const QImage &bare, const QRectF &room)
{
    const QRect box = QRectF(room.topLeft() * Density(), room.size() * Density()).toAlignedRect() & lettered.rect();
    const auto inked = [&](int x, int y) {
        const QRgb p = lettered.pixel(x, y);
        const QRgb q = bare.pixel(x, y);
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) >
               64;
    };
    Ink ink;
    int runStart = -1;
    for (int x = box.left(); x <= box.right() + 1; ++x) {
        bool column = false;
        for (int y = box.top(); x <= box.right() && y <= box.bottom(); ++y)
            if (inked(x, y)) {
                column = true;
                ink.top = ink.top < 0 ? y : std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        if (column && runStart < 0)
            runStart = x;
        if (!column && runStart >= 0) {
            ink.columns.emplace_back(runStart, x);
            runStart = -1;
        }
    }
    return ink;
}

QString Describe(const Ink &ink)
{
    QStringList runs;
    for (const auto &[from, to] : ink.columns)
        runs << QStringLiteral("%1-%2").arg(from).arg(to);
    return QStringLiteral("rows %1-%2, columns %3").arg(ink.top).arg(ink.bottom).arg(runs.join(QLatin1Char(' ')));
}

// The lines lettered on the picture of that name.
std::vector<Lettering> LetteringOn(const QString &name)
{
    if (name == QLatin1String("title.png"))
        return {TitleLettering()};
    if (name == QLatin1String("about_banner.png"))
        return {BannerLettering()};
    return TileLettering(name.mid(10, 1).toInt()); // "selection_3.png"
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramFonts(); }

    void pictureIsTheDrawnOne_data()
    {
        QTest::addColumn<QString>("name");
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(QStringLiteral("selection_%1").arg(i)))
                << QStringLiteral("selection_%1.png").arg(i);
        for (const char *name : {"star_0", "star_1", "award_0", "award_1", "header", "footer", "version_glyph", "icon",
                                 "about_banner", "link_icon", "ball", "package", "floppy"})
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

    void englishLetteringAsDrawnBefore_data()
    {
        QTest::addColumn<QString>("name");
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(QStringLiteral("selection_%1").arg(i)))
                << QStringLiteral("selection_%1.png").arg(i);
        QTest::newRow("title") << QStringLiteral("title.png");
        QTest::newRow("about_banner") << QStringLiteral("about_banner.png");
    }

    // Under English every picture with words looks as it did when they
    // were drawn into it: the same glyphs in the same places, and less than
    // 1 % of full scale apart on the mean. Taken as the windows show them:
    // the main window's strip of tiles, its title, the About window's banner.
    void englishLetteringAsDrawnBefore()
    {
        QFETCH(QString, name);
        QImage shown;
        if (name == QLatin1String("title.png")) {
            shown = ArtworkImage(name);
        } else if (name == QLatin1String("about_banner.png")) {
            TestDesktop desktop;
            TfrmAbout about(desktop);
            about.show();
            shown = about.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().toImage();
        } else {
            ArtworkStrip tiles(QStringLiteral("selection_%1.png"), 8, {180, 156}, LetterTile);
            shown = tiles[name.mid(10, 1).toInt()].toImage();
        }
        shown = shown.convertToFormat(QImage::Format_RGB32);
        const QImage before = EnglishAsDrawnBefore(name);
        const QImage bare = OnWhite(Drawn(name));
        QCOMPARE(shown.size(), before.size());
        const double difference = MeanDifference(shown, before);
        QVERIFY2(difference < 0.01, qPrintable(QString::number(difference)));
        for (const Lettering &line : LetteringOn(name)) {
            const Ink now = InkOf(shown, bare, line.room);
            const Ink then = InkOf(before, bare, line.room);
            QVERIFY2(!then.columns.empty(), qPrintable(line.text));
            QVERIFY2(now == then, qPrintable(line.text + QStringLiteral(": ") + Describe(now) +
                                             QStringLiteral(", before ") + Describe(then)));
        }
    }

    void titleInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : ProgramLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // The title is lettered as the program is built, in each language, and
    // the windows' language picks its own.
    void titleInTheLanguage()
    {
        QFETCH(QString, language);
        const QImage english = ArtworkImage(QStringLiteral("title.png"));
        const TLanguage translation(language);
        QImage expected = Drawn(QStringLiteral("title.png")).convertToFormat(QImage::Format_RGB32);
        QPainter painter(&expected);
        Draw(painter, TitleLettering());
        painter.end();
        const QImage shown = ArtworkImage(QStringLiteral("title.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.devicePixelRatio(), qreal(Density()));
        QVERIFY(shown == expected);
        QCOMPARE(shown == english.convertToFormat(QImage::Format_RGB32), language == QLatin1String("en"));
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
