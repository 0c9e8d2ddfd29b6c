// The windows on screens of more than one device pixel per logical pixel.
// ctest runs this once with QT_SCALE_FACTOR=2 and once with 1.5: the
// artwork then comes from the pictures drawn at twice the density, the
// windows keep their logical sizes, and clicks land where they did.

#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/fonts.h"
#include "ui/main.h"
#include "tests/support/captures.h"
#include "tests/support/drawn_artwork.h"
#include "tests/support/ink.h"
#include "tests/support/mainwindow_driver.h"

#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Questions(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("1~Question " + n + "$Right " + n + "*Wrong " + n + " a*Wrong " + n + " b**");
    }
    return lines;
}

// A picture label's or picture button's pixmap is the artwork drawn at twice
// the density: twice as many device pixels, the same logical size.
template <typename Picture>
void VerifyDoubleDensity(const Picture *picture, QSize logical)
{
    const QPixmap shown = picture->pixmap();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), logical * 2);
    QCOMPARE(shown.deviceIndependentSize().toSize(), logical);
}

// The icon offers a picture drawn at twice its logical size, and draws
// from it at the screen's factor rather than enlarging the 1x picture.
void VerifyIconHasDoubleSize(const QIcon &icon, QSize logical)
{
    QVERIFY2(icon.availableSizes().contains(logical * 2),
             qPrintable(QStringLiteral("%1 x %2").arg(logical.width() * 2).arg(logical.height() * 2)));
    const qreal factor = qApp->devicePixelRatio();
    QCOMPARE(icon.pixmap(logical, factor).size(), (QSizeF(logical) * factor).toSize());
}

// A bold label, as the screen shows it, leaves at least 1.4 times the ink of
// its text in regular (about 1.5 times at 100 %).
void VerifyHeavierThanRegular(QWidget &label)
{
    const QImage bold = label.grab().toImage();
    QCOMPARE(bold.devicePixelRatio(), qApp->devicePixelRatio());
    const QFont font = label.font();
    QFont regular = font;
    regular.setBold(false);
    label.setFont(regular);
    const QImage shownRegular = label.grab().toImage();
    label.setFont(font);
    QVERIFY2(Ink(bold) * 10 > Ink(shownRegular) * 14,
             qPrintable(QStringLiteral("%1: %2 against %3").arg(label.objectName()).arg(Ink(bold)).arg(Ink(shownRegular))));
}

// A label shows the whole of its text: in its window, the same ink around
// it as when it has room to spare on the right.
void VerifyWholeText(QWidget &label)
{
    constexpr int Spare = 40;
    QWidget &window = *label.window();
    const QSize size = label.size();
    const QRect around = QRect(label.mapTo(&window, QPoint(0, 0)), size).adjusted(0, 0, Spare, 0);
    const QImage shown = window.grab(around).toImage();
    const QSize most = label.maximumSize();
    label.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    label.resize(size.width() + Spare, size.height());
    const QImage roomy = window.grab(around).toImage();
    label.resize(size);
    label.setMaximumSize(most);
    QVERIFY2(Ink(shown) == Ink(roomy), qPrintable(QStringLiteral("%1 \"%2\" is cut at its right edge")
                                                      .arg(label.objectName(), label.property("text").toString())));
}

int Grey(const QImage &image, int x, int y) { return qGray(image.pixel(x, y)); }

// The header's icon, drawn at twice the density, lies at (22, 16) in device
// pixels; the column through the middle of its top-left tile runs from the
// header's light background into the tile's dark outline, two device pixels
// thick, and under it the tile's highlight line, one device pixel thin.
// Drawn at the density, the step into the outline is made in one pixel and
// the highlight stays one pixel: a smooth upscale of the 1x picture ramps the
// step over two pixels, a pixel-doubling one makes the highlight two thick.
QString IconEdgeFault(const QImage &header)
{
    constexpr int column = 38;
    for (int y = 12; y < 30; ++y) {
        if (Grey(header, column, y - 1) - Grey(header, column, y) <= 80)
            continue;
        if (std::abs(Grey(header, column, y) - Grey(header, column, y + 1)) > 12)
            return QStringLiteral("the outline at row %1 is no two-pixel band").arg(y);
        const int highlight = Grey(header, column, y + 2);
        if (highlight - Grey(header, column, y + 1) <= 60 || highlight - Grey(header, column, y + 3) <= 25)
            return QStringLiteral("no one-pixel highlight at row %1").arg(y + 2);
        return {};
    }
    return QStringLiteral("no sharp step into the outline");
}

} // namespace

class HighDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterProgramFonts();
        QVERIFY2(qApp->devicePixelRatio() > 1, "run with QT_SCALE_FACTOR above 1");
    }

    void mainWindowArtworkIsDrawnAtDoubleDensity()
    {
        DataFolder data;
        data.WriteBank(Questions(30));
        TestDesktop messages;
        MainWindowDriver w(data, 3, messages);
        w.Show();

        QCOMPARE(w->size(), QSize(784, 374));
        VerifyDoubleDensity(w.Label(QStringLiteral("Image1")), {790, 52});
        VerifyDoubleDensity(w.Label(QStringLiteral("Image2")), {790, 80});
        VerifyDoubleDensity(w.Label(QStringLiteral("Image3")), {667, 227});
        VerifyIconHasDoubleSize(w.Button(QStringLiteral("SpeedButton3"))->icon(), {20, 20});
        VerifyIconHasDoubleSize(w->windowIcon(), {32, 32});
        w.Click(QStringLiteral("sbNewQuiz"));
        for (const char *tile : {"iQuick", "iMedium", "iHard", "iCustom"})
            VerifyDoubleDensity(w.PictureButton(QLatin1String(tile)), {180, 156});

        // Clicks at logical places reach the same controls at any factor.
        w.StartCustomQuiz(5);
        QVERIFY(w->Engine().Running());
        VerifyDoubleDensity(w.AnswerStar(0), {19, 18});
        for (int question = 0; question < 5; ++question) {
            w.Click(w.AnswerLabel(w.RightSlot()));
            VerifyDoubleDensity(w.AnswerStar(w.RightSlot()), {19, 18});
            w.Click(QStringLiteral("bNext"));
        }
        QLabel *award = w.Label(QStringLiteral("iAward"));
        QVERIFY(award->isVisible());
        VerifyDoubleDensity(award, {203, 230});
        // The big score stays whole inside the window.
        QLabel *score = w.Label(QStringLiteral("lScore"));
        QVERIFY(score->mapTo(&*w, score->rect().bottomRight()).x() < 784);
        QVERIFY(messages.messages.empty());
    }

    void headerEdgeIsSharp_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("sharp");
        QTest::newRow("the window's header") << "window" << true;
        QTest::newRow("1x header, smoothly doubled") << "smooth" << false;
        QTest::newRow("1x header, pixels doubled") << "doubled" << false;
    }

    void headerEdgeIsSharp()
    {
        QFETCH(QString, source);
        QFETCH(bool, sharp);
        QImage header;
        if (source == QLatin1String("window")) {
            DataFolder data;
            TestDesktop desktop;
            MainWindowDriver w(data, 1, desktop);
            header = w.Label(QStringLiteral("Image1"))->pixmap().toImage();
        } else {
            const QImage single = DrawnArtwork(QStringLiteral("header.png"));
            header = single.scaled(single.size() * 2, Qt::IgnoreAspectRatio,
                                   source == QLatin1String("smooth") ? Qt::SmoothTransformation
                                                                     : Qt::FastTransformation);
        }
        QCOMPARE(header.size(), QSize(1580, 104));
        const QString fault = IconEdgeFault(header);
        if (sharp)
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        else
            QVERIFY(!fault.isEmpty());
    }

    // On the screen, the window is its logical size times the factor, and at
    // a whole factor the artwork reaches the screen pixel for pixel.
    void windowIsDrawnAtTheScreensDensity()
    {
        DataFolder data;
        TestDesktop desktop;
        MainWindowDriver w(data, 1, desktop);
        w.Show();
        const qreal factor = w->devicePixelRatio();
        const QImage screen = w->grab().toImage();
        QCOMPARE(screen.size(), (QSizeF(784, 374) * factor).toSize());
        if (factor != 2)
            return;
        const QImage header = w.Label(QStringLiteral("Image1"))->pixmap().toImage().convertToFormat(screen.format());
        // Left of the three buttons that lie over it.
        const QRect band(0, 0, 560 * 2, 52 * 2);
        QCOMPARE(screen.copy(band), header.copy(band));
    }

    // A photo larger than its box is drawn from as many pixels as the screen
    // has for the box: at 200 % a 4000 x 3000 photo, shown 235 x 176, gets
    // 470 x 352 of its own pixels; a picture that fits is shown 1:1 and
    // enlarged by Qt, as ever.
    void questionPictureHasTheScreensDetail()
    {
        DataFolder data;
        data.WriteBank({"1~photo^Photo$Right*Wrong**", "1~small^Small$Right*Wrong**"});
        data.WritePicture("photo", 4000, 3000);
        data.WritePicture("small", 200, 100);
        TestDesktop messages;
        MainWindowDriver w(data, 3, messages);
        w.Show();
        const qreal factor = w->devicePixelRatioF();
        w.StartCustomQuiz(2);
        QLabel *picture = w.Label(QStringLiteral("iQuestion"));
        for (int question = 0; question < 2; ++question) {
            const QPixmap shown = picture->pixmap();
            if (w.Label(QStringLiteral("lQuestion"))->text() == QLatin1String("Photo")) {
                QCOMPARE(w.Place(picture).topLeft(), QPoint(289 - 235, 59));
                QCOMPARE(shown.devicePixelRatio(), factor);
                QCOMPARE(shown.size(), (QSizeF(235, 176) * factor).toSize());
            } else {
                QCOMPARE(w.Place(picture).topLeft(), QPoint(289 - 200, 59));
                QCOMPARE(shown.devicePixelRatio(), 1.0);
                QCOMPARE(shown.size(), QSize(200, 100));
            }
            w.Click(w.AnswerLabel(w.RightSlot()));
            w.Click(QStringLiteral("bNext"));
        }
        QVERIFY(messages.messages.empty());
    }

    void aboutCubeComposesAtDoubleDensity()
    {
        TestDesktop desktop;
        TfrmAbout window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const quint64 target = window.SpriteCube().StepCount() + 4;
        QTRY_VERIFY_WITH_TIMEOUT(window.SpriteCube().StepCount() >= target, 5000);
        window.hide();

        const QImage &frame = window.FrameBitmap();
        QCOMPARE(frame.devicePixelRatio(), 2.0);
        QCOMPARE(frame.size(), QSize(260, 260));
        const QImage ball =
            DrawnArtwork(QStringLiteral("ball@2x.png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(ball.size(), QSize(32, 32));

        // Each sprite covers the device square at twice its logical place;
        // nothing else is drawn.
        const TSpriteCube &cube = window.SpriteCube();
        const auto &points = cube.SpritePoints();
        auto underSprite = [&](int x, int y) {
            for (int sprite = 1; sprite <= 8; ++sprite)
                if (QRect(points[sprite].X * 2, points[sprite].Y * 2, 32, 32).contains(x, y))
                    return true;
            return false;
        };
        for (int y = 0; y < 260; ++y)
            for (int x = 0; x < 260; ++x)
                if (!underSprite(x, y))
                    QVERIFY2((frame.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // The nearest sprite, drawn last, shows the 2x drawing unscaled.
        const TSpritePoint nearest = points[cube.DrawOrder()[8]];
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (qAlpha(ball.pixel(x, y)) >= 128) {
                    ++opaque;
                    QCOMPARE(frame.pixel(nearest.X * 2 + x, nearest.Y * 2 + y) & 0xFFFFFF,
                             ball.pixel(x, y) & 0xFFFFFF);
                }
        QVERIFY(opaque > 4 * 16 * 16 / 2);
    }

    void aboutAndVersionCheckArtworkAndText()
    {
        TestDesktop desktop;
        TfrmAbout about(desktop);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        VerifyDoubleDensity(about.findChild<QLabel *>(QStringLiteral("Image1")), {600, 152});
        for (const char *name : {"Image3", "Image4"}) {
            const QLabel *icon = about.findChild<QLabel *>(QLatin1String(name));
            VerifyDoubleDensity(icon, {12, 12});
            // The link icons stay inside the window, beside their links.
            QVERIFY(icon->geometry().right() < about.width());
        }
        // A bitmap face has no glyphs for these sizes: the text is drawn in
        // a scalable one.
        const QLabel *copyright = about.findChild<QLabel *>(QStringLiteral("Label3"));
        QCOMPARE(QFontInfo(copyright->font()).family(), QStringLiteral("Tahoma"));
        about.hide();

        TfrmCheckVersion check(desktop);
        VerifyDoubleDensity(check.findChild<QLabel *>(QStringLiteral("Image1")), {48, 48});
        VerifyIconHasDoubleSize(check.findChild<QPushButton *>(QStringLiteral("bDownload"))->icon(), {16, 16});
        QCOMPARE(QFontInfo(check.font()).family(), QStringLiteral("Tahoma"));
    }

    // Bold text is as much heavier than its regular form as at 100 %: Qt's
    // thickening, scaled to the screen, had left it half as heavy, and the
    // version check's headings looked regular.
    void boldTextIsAsHeavyAsAtOneHundredPercent()
    {
        TestDesktop desktop;
        TfrmCheckVersion check(desktop);
        for (const char *name : {"Label1", "Label2"})
            VerifyHeavierThanRegular(*check.findChild<QLabel *>(QLatin1String(name)));

        DataFolder data;
        data.WriteBank(Questions(3));
        MainWindowDriver w(data, 3, desktop);
        w.Show();
        w.StartCustomQuiz(1);
        TPictureButton *chosen = w.AnswerLabel(w.RightSlot());
        w.Click(chosen);
        QVERIFY(chosen->font().bold());
        VerifyHeavierThanRegular(*chosen);
    }

    // Bold text drawn at the screen's own pixel size can be wider than Qt
    // measures it in logical pixels (at 150 % "Installed Version" lost its
    // last letter): the headings and the chosen answer show all of theirs.
    void boldTextIsShownWhole()
    {
        TestDesktop desktop;
        TfrmCheckVersion check(desktop);
        for (const char *name : {"Label1", "Label2"})
            VerifyWholeText(*check.findChild<QLabel *>(QLatin1String(name)));

        DataFolder data;
        std::vector<std::string> bank = Questions(3);
        for (std::string &line : bank)
            line.replace(line.find("$Right"), 6, "$Right: the longest river in Africa,");
        data.WriteBank(bank);
        MainWindowDriver w(data, 3, desktop);
        w.Show();
        w.StartCustomQuiz(1);
        TPictureButton *chosen = w.AnswerLabel(w.RightSlot());
        w.Click(chosen);
        VerifyWholeText(*chosen);
    }
};

QTEST_MAIN(HighDensityTest)
#include "hidpi_test.moc"
