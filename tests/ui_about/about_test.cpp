/*
 * Builds real About windows and checks their texts, layout, timer, links and moving cube against
 * fixed values and against frames composed anew from the drawn artwork. A test first fills the
 * global question bank, then constructs its window on the shared recording desktop and looks
 * widgets up by object name, so those names are part of what is checked. The cube is moved either
 * by the window's own timer while the event loop runs, or by stepping the box directly. The
 * desktop's recordings and the bank outlive a test, so both are reset before the next one.
 */
#include "utility/utility.h"
#include "ui/about.h"
#include "ui/cubeview.h"
#include "ui/picturebutton.h"
#include "tests/support/captures.h"
#include "tests/support/drawn_artwork.h"
#include "tests/support/textbox.h"

#include <QFontInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

TQuestionObject QuestionOfLevel(int level)
{
    TQuestionObject question;
    question.Question = "Q";
    question.Level = level;
    return question;
}

// Replaces the whole bank rather than adding to it, so the counts in a window's labels depend on
// the last call alone. An empty list leaves an empty bank.
void FillBank(const std::vector<int> &levels)
{
    QuestionList.clear();
    for (int level : levels)
        QuestionList.push_back(QuestionOfLevel(level));
}

// Searches children at any depth by type and name together, so a widget of another class under the
// right name counts as missing. A missing child ends the whole test program through qFatal, which
// is why callers use the pointer without a null check.
template <typename T>
T *Child(const QWidget &window, const char *name)
{
    T *child = window.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

QString LabelText(const QWidget &window, const char *name)
{
    return Child<QLabel>(window, name)->text();
}

// Masks off the alpha byte, so white compares alike whether a format stores 0xFF or 0x00 there.
bool IsWhite(QRgb pixel)
{
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

// Format_ARGB32 keeps colours unmultiplied by alpha, so a pixel's alpha can serve as the mask and
// its colour be compared directly with the frame.
QImage BallArtwork()
{
    return DrawnArtwork(QStringLiteral("ball.png")).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Windows are local to their test, while the desktop they report to is
// shared.
class AboutWindowTest : public QObject
{
    Q_OBJECT

private:
    // The windows' desktop: message boxes and links opened, recorded.
    TestDesktop desktop;

    // The target is relative to the present count: at 5 steps, asking for 3 waits for 8. Waiting
    // runs the event loop, which lets the window's timer fire, and several steps may pass between
    // two looks, hence the comparison with >= rather than equality.
    void WaitForSteps(const TfrmAbout &window, std::uint64_t count)
    {
        const std::uint64_t target = window.SpriteCube().StepCount() + count;
        QTRY_VERIFY_WITH_TIMEOUT(window.SpriteCube().StepCount() >= target, 5000);
    }

private slots:
    // Runs once, before any window exists. The font must be registered by then, because
    // windowShape() checks text sizes measured in this face; addApplicationFont() returns -1 on
    // failure.
    void initTestCase()
    {
        // fonts-wine, which make installs.
        QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")) >= 0);
    }

    void cleanupTestCase() { QuestionList.clear(); }

    // Runs before each test function and again before each data row, so links opened or a bank
    // filled by one row do not reach the next. Tests that need another bank call FillBank()
    // themselves.
    void init()
    {
        desktop.opened.clear();
        desktop.messages.clear();
        FillBank({1, 1, 2, 3});
    }

    // Runs after each test or row. A message box recorded on the desktop fails the test even when
    // its own checks passed, and the recorded errors become the failure text.
    void cleanup() { QVERIFY2(desktop.messages.empty(), qPrintable(desktop.Errors().join('\n'))); }

    void statistics_data()
    {
        QTest::addColumn<std::vector<int>>("levels");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("easyHard");
        QTest::newRow("levels 1 1 2 3") << std::vector<int>{1, 1, 2, 3} << "Total Questions: 4"
                                        << "Easy: 2, Hard: 1";
        QTest::newRow("empty bank") << std::vector<int>{} << "Total Questions: 0" << "Easy: 0, Hard: 0";
        // Level 1 counts as easy and level 2 as hard; other levels enter the total alone. Here 0,
        // -1 and 12 add to neither group, leaving one easy and two hard out of six, just as the 3
        // in the first row is in neither.
        QTest::newRow("no level field and odd levels")
            << std::vector<int>{0, 2, -1, 1, 12, 2} << "Total Questions: 6" << "Easy: 1, Hard: 2";
    }

    void statistics()
    {
        QFETCH(std::vector<int>, levels);
        QFETCH(QString, total);
        QFETCH(QString, easyHard);
        // The bank has to be filled before the window is built: the labels are read straight after
        // construction, without the window being shown.
        FillBank(levels);
        TfrmAbout window(desktop);
        QCOMPARE(LabelText(window, "lNumQuestions"), total);
        QCOMPARE(LabelText(window, "lQuestions"), easyHard);
        QCOMPARE(LabelText(window, "lDate"), QStringLiteral("October 6th 2007"));
        QCOMPARE(LabelText(window, "lVersion"), QStringLiteral("1.0 beta"));
        // Labels fit their texts rather than the designed widths.
        auto *numbers = Child<QLabel>(window, "lNumQuestions");
        QCOMPARE(numbers->width(), numbers->sizeHint().width());
    }

    void windowShape()
    {
        TfrmAbout window(desktop);
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.minimumSize(), QSize(600, 297));
        QCOMPARE(window.maximumSize(), QSize(600, 297));
        QCOMPARE(window.font().pixelSize(), 11);
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
        auto *ok = Child<QPushButton>(window, "SpeedButton1");
        QCOMPARE(ok->text(), QStringLiteral("&ok"));
        // The button takes no keyboard focus, which leaves the Tab order to the links.
        // linksByKeyboard() counts its Tab presses on that.
        QCOMPARE(ok->focusPolicy(), Qt::NoFocus);
        QCOMPARE(ok->geometry(), QRect(512, 264, 81, 25));
        QCOMPARE(Child<QWidget>(window, "pbAbout")->geometry(), QRect(8, 160, 130, 130));
        QCOMPARE(Child<QWidget>(window, "Shape1")->geometry(), QRect(0, 151, 600, 146));
        QCOMPARE(Child<QLabel>(window, "Image1")->geometry(), QRect(0, 0, 600, 152));

        // Bottom of the stacking order first: the banner covers the frame's
        // top edge, the cube lies above the texts it is placed among.
        QStringList stacking;
        // Qt keeps children() in stacking order, lowest first, and raising or lowering a widget
        // moves it in this list. Children that are not widgets have no place in the stack and are
        // skipped.
        for (QObject *child : window.children())
            if (child->isWidgetType())
                stacking << child->objectName();
        QCOMPARE(stacking, (QStringList{"Shape1", "Image1", "Label1", "Label2", "SpeedButton1", "Label3",
                                        "lDate", "lVersion", "pbAbout", "Label11", "Label12", "Label13",
                                        "Image3", "Image4", "lNumQuestions", "lQuestions"}));

        // An invalid QColor() means the label's colour is not checked. The link flag decides which
        // class the name is looked up as, and which cursor is expected.
        const struct {
            const char *name;
            QPoint place;
            QColor colour;
            bool link;
        } labels[] = {
            {"Label1", {372, 200}, QColor(69, 69, 69), false},
            {"Label2", {368, 184}, QColor(69, 69, 69), false},
            {"Label12", {400, 184}, QColor(57, 47, 249), true},
            {"Label13", {400, 200}, QColor(237, 52, 5), true},
            {"Label3", {144, 160}, QColor(), false},
            {"Label11", {144, 280}, QColor(), false},
            {"lDate", {152, 232}, QColor(), false},
            {"lVersion", {152, 248}, QColor(), false},
            {"lNumQuestions", {400, 219}, QColor(), false},
            {"lQuestions", {400, 232}, QColor(), false},
        };
        for (const auto &expected : labels) {
            auto *label = Child<QWidget>(window, expected.name);
            QVERIFY2(TextBox(label).topLeft() == expected.place, expected.name);
            // Shown as written; a link is a button whose "&" marks no mnemonic.
            QString text;
            if (expected.link) {
                auto *link = Child<TPictureButton>(window, expected.name);
                QVERIFY(link->shortcut().isEmpty());
                text = link->text();
            } else {
                QCOMPARE(Child<QLabel>(window, expected.name)->textFormat(), Qt::PlainText);
                text = Child<QLabel>(window, expected.name)->text();
            }
            QVERIFY(!label->font().underline());
            QCOMPARE(label->font().pixelSize(), 11);
            if (expected.colour.isValid())
                QCOMPARE(label->palette().color(QPalette::WindowText), expected.colour);
            QCOMPARE(label->cursor().shape(), expected.link ? Qt::PointingHandCursor : Qt::ArrowCursor);
            QVERIFY2(!text.isEmpty(), expected.name);
        }
        // Each link icon follows its link, clear of it, inside the window.
        const struct { const char *icon, *link; } icons[] = {{"Image3", "Label12"}, {"Image4", "Label13"}};
        for (const auto &pair : icons) {
            const QRect icon = Child<QLabel>(window, pair.icon)->geometry();
            const QRect link = TextBox(Child<QWidget>(window, pair.link));
            // QRect::right() is the last column inside the box, so adding 1 gives the first column
            // past it and 4 is the gap. A link ending at column 500 puts its icon at 505.
            QCOMPARE(icon.left(), link.right() + 1 + 4);
            QCOMPARE(icon.top(), link.top());
            QVERIFY(icon.right() < 600);
        }
        // In the designed face the fixed texts have their designed sizes and
        // the maker's texts keep to the room the layout gives them.
        QCOMPARE(QFontInfo(window.font()).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(TextBox(Child<QLabel>(window, "Label1")).size(), QSize(23, 13));
        QCOMPARE(TextBox(Child<QLabel>(window, "Label2")).size(), QSize(27, 13));
        QVERIFY(Child<QLabel>(window, "Label3")->width() <= 166);
        QVERIFY(Child<QLabel>(window, "Label11")->width() <= 206);
    }

    void showCloseAndShowAgain()
    {
        TfrmAbout window(desktop);
        auto *timer = Child<QTimer>(window, "Timer1");
        QCOMPARE(timer->interval(), 20);
        QVERIFY(!timer->isActive());
        const QString total = LabelText(window, "lNumQuestions");
        const QString levels = LabelText(window, "lQuestions");

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        // Both the sideways and the vertical offset count towards the single pixel allowed, which
        // leaves room for rounding when the sizes do not halve evenly.
        QVERIFY((window.geometry().center() - screen.center()).manhattanLength() <= 1);
        QVERIFY(timer->isActive());
        WaitForSteps(window, 3);

        QTest::mouseClick(Child<QPushButton>(window, "SpeedButton1"), Qt::LeftButton);
        QVERIFY(window.isHidden());
        QVERIFY(!timer->isActive());
        // A copy, not a reference: it keeps the step count at closing for comparison after the
        // window's own cube has moved on. The wait that follows spans five timer intervals of 20
        // ms, enough for a timer still running to show itself.
        const TSpriteCube stopped = window.SpriteCube();
        QTest::qWait(100);
        QCOMPARE(window.SpriteCube().StepCount(), stopped.StepCount());

        // Before the first step of the new showing the box is plain white.
        window.show();
        auto *box = Child<QWidget>(window, "pbAbout");
        // The box is grabbed without waiting for events after show(), so the timer has had no turn
        // yet. Waiting for exposure here would let a step in and put balls on the white; the step
        // count checked below confirms none ran.
        const QImage blank = box->grab().toImage();
        for (int y = 0; y < blank.height(); ++y)
            for (int x = 0; x < blank.width(); ++x)
                QVERIFY2(IsWhite(blank.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        QCOMPARE(window.SpriteCube().StepCount(), stopped.StepCount());

        QVERIFY(timer->isActive());
        WaitForSteps(window, 2);
        window.hide();
        QCOMPARE(LabelText(window, "lNumQuestions"), total);
        QCOMPARE(LabelText(window, "lQuestions"), levels);

        // The motion went on from where it stopped: the same positions as
        // one cube stepped without a break.
        TSpriteCube reference;
        // Stepping depends on nothing but the number of steps, so a fresh cube brought to the same
        // count must stand in the same place. Sprites are numbered from 1 to 8, and index 0 is not
        // used here.
        while (reference.StepCount() < window.SpriteCube().StepCount())
            reference.Step();
        for (int sprite = 1; sprite <= 8; ++sprite) {
            QCOMPARE(window.SpriteCube().CubeVertices()[sprite].x, reference.CubeVertices()[sprite].x);
            QCOMPARE(window.SpriteCube().CubeVertices()[sprite].z, reference.CubeVertices()[sprite].z);
        }
        // Proves that the second showing added steps, so the positions compared above are not
        // merely those of the stopped cube.
        QVERIFY(window.SpriteCube().StepCount() > stopped.StepCount());
    }

    void everyWayOfClosingStopsTheTimer_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"ok click", "key O", "Alt+O", "Escape", "close", "done", "hide"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }

    void everyWayOfClosingStopsTheTimer()
    {
        QFETCH(QString, how);
        TfrmAbout window(desktop);
        // open() shows the dialog and returns at once, where exec() would block the test until the
        // window closed.
        window.open();
        // Shortcuts act in the active window, so being exposed is not enough for the keyboard
        // rows.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *timer = Child<QTimer>(window, "Timer1");
        QVERIFY(timer->isActive());

        // The row's text picks the action, and the last branch takes whatever is left, at present
        // "hide". A new row needs its own branch, or it would test hide() again under another
        // name.
        if (how == "ok click")
            QTest::mouseClick(Child<QPushButton>(window, "SpeedButton1"), Qt::LeftButton);
        else if (how == "key O")
            QTest::keyClick(&window, Qt::Key_O);
        else if (how == "Alt+O")
            QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
        else if (how == "Escape")
            QTest::keyClick(&window, Qt::Key_Escape);
        else if (how == "close")
            window.close();
        else if (how == "done")
            window.done(QDialog::Accepted);
        else
            window.hide();

        // The accelerator goes through the shortcut, which animates a click.
        QTRY_VERIFY(window.isHidden());
        QVERIFY(!timer->isActive());
    }

    void otherKeysDoNotClose()
    {
        TfrmAbout window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_P);
        // The letter O closes the window alone or with Alt, as the rows of the previous test show,
        // but not with Ctrl.
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(window.isVisible());
    }

    void linksOpenThroughTheDesktop()
    {
        TfrmAbout window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *email = Child<TPictureButton>(window, "Label12");
        auto *web = Child<TPictureButton>(window, "Label13");
        QCOMPARE(email->text(), QStringLiteral("support@vantor.example.org"));
        QCOMPARE(web->text(), QStringLiteral("http://www.vantor.example.org/"));

        QTest::mouseClick(email, Qt::LeftButton);
        QTest::mouseClick(web, Qt::LeftButton);
        // Recorded in the order of the clicks: the e-mail link puts "mailto:" before its text, the
        // web link passes its text unchanged.
        QCOMPARE(desktop.opened,
                 (std::vector<std::string>{"mailto:" + email->text().toStdString(), web->text().toStdString()}));

        // Only the links open anything; a right click opens nothing.
        QTest::mouseClick(Child<QLabel>(window, "Label1"), Qt::LeftButton);
        QTest::mouseClick(web, Qt::RightButton);
        QCOMPARE(desktop.opened.size(), 2u);
        QVERIFY(window.isVisible());
    }

    void linksByKeyboard_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opens");
        const QString email = QStringLiteral("mailto:support@vantor.example.org");
        const QString web = QStringLiteral("http://www.vantor.example.org/");
        QTest::newRow("e-mail, Enter") << 1 << Qt::Key_Return << "Label12" << email;
        QTest::newRow("e-mail, Space") << 1 << Qt::Key_Space << "Label12" << email;
        QTest::newRow("web, Enter on the keypad") << 2 << Qt::Key_Enter << "Label13" << web;
        QTest::newRow("web, Space") << 2 << Qt::Key_Space << "Label13" << web;
        // With two links in the Tab order, one press reaches the e-mail link, two the web link,
        // and the third wraps to the e-mail link without stopping at the button or the window.
        QTest::newRow("round to the e-mail, Enter") << 3 << Qt::Key_Return << "Label12" << email;
    }

    // Tab goes from the window to the e-mail link, then the web link, and
    // round again; the link with the focus shows it, and Enter or Space
    // opens it as a click does. As the window opens no link has the focus.
    void linksByKeyboard()
    {
        QFETCH(int, tabs);
        QFETCH(Qt::Key, key);
        QFETCH(QString, link);
        QFETCH(QString, opens);
        TfrmAbout window(desktop);
        auto *target = Child<TPictureButton>(window, qPrintable(link));
        // The first showing ends with a link focused, so the second one proves that reopening the
        // same window drops that focus.
        for (int showing = 0; showing < 2; ++showing) {
            window.open();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QCOMPARE(QApplication::focusWidget(), &window);
            // Grabbed before any Tab press, as the unfocused picture that the focused link must
            // differ from.
            const QImage plain = target->grab().toImage();
            for (int tab = 0; tab < tabs; ++tab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), target);
            QVERIFY(target->grab().toImage() != plain);
            QTest::keyClick(target, key);
            QCOMPARE(desktop.opened, std::vector<std::string>{opens.toStdString()});
            QVERIFY(window.isVisible());
            desktop.opened.clear();
            // Shown again, it opens with no link focused.
            window.close();
        }
    }

    // The second click of a double click opens nothing more.
    void doubleClickOpensALinkOnce()
    {
        TfrmAbout window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char *name : {"Label12", "Label13"}) {
            auto *link = Child<TPictureButton>(window, name);
            QTest::mouseClick(link, Qt::LeftButton);
            QTest::mousePress(link, Qt::LeftButton);
            QTest::mouseDClick(link, Qt::LeftButton);
            // Dragged off the link and back before it ends, it stays no click.
            for (const QPoint at : {QPoint(-5, -5), link->rect().center()}) {
                // Built by hand to state that the left button is held during the move: a move
                // event names no button of its own, but lists those held down. A pressed button
                // that the pointer re-enters normally counts as down again, so the release that
                // follows could pass for a click.
                QMouseEvent move(QEvent::MouseMove, at, link->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(link, &move);
            }
            QTest::mouseRelease(link, Qt::LeftButton);
        }
        QCOMPARE(desktop.opened.size(), 2u);
        // An ordinary click after the double clicks must still open the link, so whatever
        // suppresses the second click may not outlast it. The count goes from 2, one for each
        // link, to 3.
        QTest::mouseClick(Child<TPictureButton>(window, "Label13"), Qt::LeftButton);
        QCOMPARE(desktop.opened.size(), 3u);
    }

    void composedFrameShowsTheSprites()
    {
        TfrmAbout window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WaitForSteps(window, 5);
        // Hiding stops the timer, so the frame and the sprite positions read below belong to the
        // same step.
        window.hide();

        const QImage &frame = window.FrameBitmap();
        QCOMPARE(frame.size(), QSize(130, 130));
        // 24 bits of colour, in the 32-bit words the windows draw with.
        QCOMPARE(frame.format(), QImage::Format_RGB32);
        const TSpriteCube &cube = window.SpriteCube();
        const auto &points = cube.SpritePoints();

        // A sprite's point is the top left corner of its 16 by 16 square: X = 40 covers columns 40
        // to 55. Pixels outside all eight squares must be white, which also catches traces left by
        // earlier frames.
        auto underSprite = [&](int x, int y) {
            for (int sprite = 1; sprite <= 8; ++sprite)
                if (QRect(points[sprite].X, points[sprite].Y, 16, 16).contains(x, y))
                    return true;
            return false;
        };
        for (int y = 0; y < 130; ++y)
            for (int x = 0; x < 130; ++x)
                if (!underSprite(x, y))
                    QVERIFY2(IsWhite(frame.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

        // The nearest sprite is drawn last, so all of its opaque pixels show
        // unchanged; its transparent ones let what lies below show through.
        const QImage ball = BallArtwork();
        const TSpritePoint nearest = points[cube.DrawOrder()[8]];
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb source = ball.pixel(x, y);
                // The mask is hard: alpha 128 and above is drawn, 127 and below is not. Drawn
                // pixels keep the artwork's colour without blending, so the colours must match
                // exactly once the alpha byte is dropped.
                if (qAlpha(source) >= 128) {
                    ++opaque;
                    QCOMPARE(frame.pixel(nearest.X + x, nearest.Y + y) & 0xFFFFFF, source & 0xFFFFFF);
                }
            }
        // Without this, artwork with no opaque pixel would pass the loop above with nothing
        // compared.
        QVERIFY(opaque > 0);
        // Every sprite's centre is covered by some ball.
        for (int sprite = 1; sprite <= 8; ++sprite)
            QVERIFY(!IsWhite(frame.pixel(points[sprite].X + 8, points[sprite].Y + 8)));
    }

    // Step after step, the frame is white with the balls drawn over it
    // through their mask in the drawing order, pixel for pixel.
    void framesAreTheBallsInDrawingOrder()
    {
        TfrmAbout window(desktop);
        auto *box = Child<TCubeView>(window, "pbAbout");
        const QImage ball = BallArtwork();
        for (int step = 1; step <= 150; ++step) {
            // Steps the box directly in a window that is never shown, so exactly one frame is
            // composed per pass and no timer or waiting is involved.
            box->Step();
            // Started afresh from white at each step, so a ball left over from the previous frame
            // shows up as a difference.
            QImage expected(130, 130, QImage::Format_RGB32);
            expected.fill(Qt::white);
            const TSpriteCube &cube = box->SpriteCube();
            for (int k = 1; k <= 8; ++k) {
                // Two lookups: the drawing order gives a sprite's number, and that number its
                // position. Later balls overwrite earlier ones where they overlap, so a wrong
                // order shows there. A pixel that passes the mask is written fully opaque, one
                // with alpha 200 just like one with 255.
                const TSpritePoint at = cube.SpritePoints()[cube.DrawOrder()[k]];
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        if (qAlpha(ball.pixel(x, y)) >= 128)
                            expected.setPixel(at.X + x, at.Y + y, ball.pixel(x, y) | 0xFF000000u);
            }
            QVERIFY2(box->FrameBitmap() == expected, qPrintable(QStringLiteral("step %1").arg(step)));
        }
    }

    void paintBoxShowsTheComposedFrame()
    {
        TfrmAbout window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WaitForSteps(window, 2);
        // Hiding stops the steps but does not blank the box: a grab of the hidden widget still
        // paints the last frame. It turns white when the window is next shown, so the grab has to
        // come before another show().
        window.hide();
        // The grab may come in another pixel format, and images of different formats do not
        // compare equal, so it is converted to the frame's own first.
        const QImage shown =
            Child<QWidget>(window, "pbAbout")->grab().toImage().convertToFormat(window.FrameBitmap().format());
        QCOMPARE(shown, window.FrameBitmap());
    }
};

// Supplies main() with the QApplication that widgets need. As the test class with its Q_OBJECT is
// declared in a source file, moc's output has to be included after it.
QTEST_MAIN(AboutWindowTest)
#include "about_test.moc"
