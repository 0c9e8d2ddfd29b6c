// The main window as it opens and lays itself out, and the bank's texts and
// pictures as it shows them: real widgets on the offscreen platform, fixture
// banks and pictures in temp folders.

#include "utility/utility.h"
#include "ui/fonts.h"
#include "tests/support/captures.h"
#include "main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Checks the main window as built and as it shows questions: control states, geometry, stacking,
// fonts, decoded bank texts and pictures. A test that needs a bank or pictures writes them before
// it builds the window, because the bank is loaded, and load errors are raised, during
// construction. A message capture is likewise set up before the window, so that those early errors
// land in it. The tests then find widgets by object name and compare them with fixed values. The
// two colour helpers use thresholds instead of exact values, so the corners of a test picture stay
// recognisable if compression shifts their colours a little.
bool IsReddish(QRgb c) { return qRed(c) > 180 && qBlue(c) < 90; }
bool IsBluish(QRgb c) { return qBlue(c) > 180 && qRed(c) < 90; }

// A control's tag, which the window keeps as its id in a button group; 0
// for a control in none.
int Tag(QWidget *control)
{
    auto *button = qobject_cast<QAbstractButton *>(control);
    return button && button->group() ? button->group()->id(button) : 0;
}

} // namespace

class MainWindowLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the first test, so the fonts are registered before a window is
    // built.
    void initTestCase() { RegisterProgramFonts(); }

    void startUpState();
    void layoutAndStacking();
    void badBankLevelAtStartUp();
    void bankTextsShowAsPlainUnicode();
    void bankBytesInMessagesKeepTheirEncoding_data();
    void bankBytesInMessagesKeepTheirEncoding();
    void pictureNamedInWindows1252IsFoundByItsUtf8Name();
    void picturePlacementAndVisibility();
    void photoIsScaledIntoTheBox();
    void pictureFailureLeavesTheBoxEmpty_data();
    void pictureFailureLeavesTheBoxEmpty();
};

void MainWindowLayoutTest::startUpState()
{
    DataFolder data;
    data.WriteBank(Questions(3));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();

    QVERIFY(boxes.messages.empty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Vantor 1.0 beta / October 6th 2007"));
    QCOMPARE(ExePath, data.Root());
    QCOMPARE(QuestionList.size(), std::size_t(3));
    for (const QString &name : PanelNames) {
        QVERIFY2(w.Panel(name)->isHidden(), qPrintable(name));
        QCOMPARE(w.Panel(name)->pos(), PanelPlace(name));
    }
    QVERIFY(w.Label(QStringLiteral("Image3"))->isVisible());
    QVERIFY(w.Label(QStringLiteral("lStatus"))->isHidden());
    QVERIFY(w.Button(QStringLiteral("sbNewQuiz"))->isEnabled());
    QVERIFY(w.Get<QRadioButton>(QStringLiteral("rbEasy"))->isChecked());
    QCOMPARE(w->Engine().Difficulty, 1);
    QCOMPARE(w.Get<QSlider>(QStringLiteral("tbCustom"))->value(), 10);
    QCOMPARE(w.Label(QStringLiteral("lCustomCount"))->text(), QStringLiteral("10"));
    QVERIFY(!w.Button(QStringLiteral("bNext"))->isEnabled());
    // The tiles and stars are decoded when their panel is first shown, and
    // then show their normal look.
    const QStringList tiles{"iQuick", "iMedium", "iHard", "iCustom"};
    for (const QString &tile : tiles)
        QVERIFY2(w.PictureButton(tile)->pixmap().isNull(), qPrintable(tile));
    for (int slot = 0; slot < 5; ++slot)
        QVERIFY(w.AnswerStar(slot)->pixmap().isNull());
    w.Click(QStringLiteral("sbNewQuiz"));
    for (int t = 0; t < 4; ++t)
        QVERIFY2(Shown(w.PictureButton(tiles[t])) == Tile(t + 4), qPrintable(tiles[t]));
    w.StartCustomQuiz(1);
    for (int slot = 0; slot < 5; ++slot)
        QVERIFY(Shown(w.AnswerStar(slot)) == Star(0));
}

void MainWindowLayoutTest::layoutAndStacking()
{
    DataFolder data;
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();

    QCOMPARE(w->size(), QSize(784, 374));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint) && !(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::white));

    struct Place { const char *name; QRect geometry; int tag; };
    const Place places[] = {
        {"Image1", {0, 0, 790, 52}, 0},      {"sbNewQuiz", {568, 8, 94, 27}, 0},
        {"SpeedButton2", {668, 8, 65, 27}, 0}, {"SpeedButton3", {739, 8, 37, 27}, 0},
        {"Image2", {0, 294, 790, 80}, 0},    {"Image3", {32, 61, 667, 227}, 0},
        {"iQuick", {9, 26, 180, 156}, 0},    {"iMedium", {198, 26, 180, 156}, 1},
        {"iHard", {387, 26, 180, 156}, 2},   {"iCustom", {580, 25, 180, 156}, 3},
        {"rbEasy", {345, 200, 44, 17}, 1},   {"rbHard", {395, 200, 46, 17}, 2},
        {"tbCustom", {56, 50, 537, 53}, 0},  {"bCustomStart", {537, 205, 105, 25}, 0},
        {"bCustomBack", {648, 205, 105, 25}, 0},
        {"iQuestion", {8, 59, 281, 176}, 0}, {"iA1", {307, 72, 19, 18}, 0},
        {"iA3", {307, 125, 19, 18}, 2},      {"iA5", {307, 176, 19, 18}, 4},
        {"bNext", {648, 207, 105, 25}, 0},   {"iAward", {224, 6, 203, 230}, 0},
        {"bClose", {692, 205, 88, 25}, 0},   {"bShowResults", {603, 205, 83, 25}, 0},
    };
    for (const Place &place : places) {
        QWidget *control = w.Get(QString::fromLatin1(place.name));
        QCOMPARE(w.Place(control), place.geometry);
        QCOMPARE(Tag(control), place.tag);
    }
    QCOMPARE(w.Place(w.AnswerLabel(3)).topLeft(), QPoint(336, 149));
    QCOMPARE(Tag(w.AnswerLabel(4)), 4);
    // The header's buttons take no focus where their letters reach them;
    // the version button, which has none, is reached by Tab alone.
    for (const char *name : {"sbNewQuiz", "SpeedButton2"})
        QCOMPARE(w.Button(QString::fromLatin1(name))->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.Button(QStringLiteral("SpeedButton3"))->focusPolicy(), Qt::TabFocus);

    // Panels above every direct control; among them pQuiz on top, then
    // pNewQuiz, pFinished, pCustom (later siblings are drawn over earlier).
    const QObjectList stack = w->children();
    auto depth = [&](const char *name) { return stack.indexOf(w.Get(QString::fromLatin1(name))); };
    QVERIFY(depth("SpeedButton3") < depth("pCustom"));
    QVERIFY(depth("lStatus") < depth("pCustom"));
    QVERIFY(depth("pCustom") < depth("pFinished"));
    QVERIFY(depth("pFinished") < depth("pNewQuiz"));
    QVERIFY(depth("pNewQuiz") < depth("pQuiz"));
    QVERIFY(depth("Image1") < depth("sbNewQuiz"));
    QVERIFY(depth("Image2") < depth("lStatus"));

    // Tab order: panel by panel, each panel's own order; the tiles after
    // the difficulty in their own order, the answer rows before "next
    // question >>"; the version button after the panels, before the round
    // starts again.
    QStringList chain;
    QWidget *start = w.Get(QStringLiteral("rbEasy"));
    for (QWidget *at = start; chain.size() < 19; at = at->nextInFocusChain())
        if ((at->focusPolicy() & Qt::TabFocus) && at != w.operator->())
            chain << at->objectName();
    QCOMPARE(chain, QStringList({"rbEasy", "rbHard", "iQuick", "iMedium", "iHard", "iCustom", "lAnswer1", "lAnswer2",
                                 "lAnswer3", "lAnswer4", "lAnswer5", "bNext", "bCustomStart", "tbCustom", "bCustomBack",
                                 "bClose", "bShowResults", "SpeedButton3", "rbEasy"}));

    QCOMPARE(w->font().pixelSize(), 11);
    QCOMPARE(w.Label(QStringLiteral("lQuestion"))->font().pixelSize(), 19);
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->font().pixelSize(), 19);
    QCOMPARE(w.Label(QStringLiteral("lCustomCount"))->font().pixelSize(), 16);
    QCOMPARE(w.AnswerLabel(2)->font().pixelSize(), 16);
    QCOMPARE(w.Label(QStringLiteral("lScore"))->font().pixelSize(), 133);
}

void MainWindowLayoutTest::badBankLevelAtStartUp()
{
    DataFolder data;
    data.WriteBank({"1~First$a*b**", "1~Second$a*b**", "x~Third$a*b**", "1~Fourth$a*b**"});
    TestDesktop boxes;
    bool windowOpenAtMessage = true;
    boxes.onMessage = [&] {
        windowOpenAtMessage = false;
        for (QWidget *top : QApplication::topLevelWidgets())
            windowOpenAtMessage = windowOpenAtMessage || top->isVisible();
    };
    Window w(data, boxes);

    QCOMPARE(boxes.messages.size(), std::size_t(1));
    QCOMPARE(boxes.messages[0].kind, MessageKind::Error);
    QCOMPARE(boxes.messages[0].text, QStringLiteral("'x' is not a valid integer value."));
    QVERIFY(!windowOpenAtMessage);
    QCOMPARE(QuestionList.size(), std::size_t(2));
    // The layout does not depend on the bank: the panels are in their
    // working places although loading stopped.
    for (const QString &name : PanelNames)
        QCOMPARE(w.Panel(name)->pos(), PanelPlace(name));

    // The records loaded before the bad line still make a quiz.
    w.Show();
    w.Click(QStringLiteral("sbNewQuiz"));
    QVERIFY(Shown(w.PictureButton(QStringLiteral("iHard"))) == Tile(6));
    w.StartCustomQuiz(2);
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), QStringLiteral("Question 1 of 2"));
    QCOMPARE(boxes.messages.size(), std::size_t(1));
}

void MainWindowLayoutTest::bankTextsShowAsPlainUnicode()
{
    DataFolder data;
    // Windows-1252 bytes: e acute 0xE9, the euro sign 0x80.
    data.WriteBank({"1~Caf\xE9 & cr\xE8me <b>bold</b>?$100?d?C*Salt & pepper*\x80 5**"});
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    w.StartCustomQuiz(1);

    QLabel *question = w.Label(QStringLiteral("lQuestion"));
    QCOMPARE(question->text(), QStringLiteral("Caf\u00E9 & cr\u00E8me <b>bold</b>?"));
    QCOMPARE(question->textFormat(), Qt::PlainText);
    QStringList answers;
    for (int slot = 0; slot < 3; ++slot) {
        answers << w.AnswerLabel(slot)->text();
        // Shown as written: an "&" marks no mnemonic.
        QVERIFY(w.AnswerLabel(slot)->shortcut().isEmpty());
    }
    answers.sort();
    QCOMPARE(answers, QStringList({QStringLiteral("100\u00B0C"), QStringLiteral("Salt & pepper"),
                                   QStringLiteral("\u20AC 5")}));
}

void MainWindowLayoutTest::bankBytesInMessagesKeepTheirEncoding_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<QString>("message");
    // Bytes C3 A9 are "\u00C3\u00A9" in a Windows-1252 bank, which another
    // byte that is not UTF-8 makes it; in a bank whose bytes are all UTF-8
    // they are "\u00E9".
    QTest::newRow("UTF-8 look-alike") << QByteArray("1~Caf\xE9$a*b**") << QByteArray("\xC3\xA9")
                                      << QStringLiteral("'\u00C3\u00A9' is not a valid integer value.");
    QTest::newRow("unmarked UTF-8") << QByteArray("1~First$a*b**") << QByteArray("\xC3\xA9")
                                    << QStringLiteral("'\u00E9' is not a valid integer value.");
    QTest::newRow("Windows-1252") << QByteArray("1~First$a*b**") << QByteArray("\xE9")
                                  << QStringLiteral("'\u00E9' is not a valid integer value.");
    QTest::newRow("NUL inside") << QByteArray("1~First$a*b**") << QByteArray("1\0x", 3)
                                << QStringLiteral("'1\u2400x' is not a valid integer value.");
}

void MainWindowLayoutTest::bankBytesInMessagesKeepTheirEncoding()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, level);
    QFETCH(QString, message);
    DataFolder data;
    data.WriteBank({first.toStdString(), level.toStdString() + "~Second$a*b**"});
    TestDesktop boxes;
    Window w(data, boxes);
    QCOMPARE(boxes.Errors(), QStringList{message});
}

void MainWindowLayoutTest::pictureNamedInWindows1252IsFoundByItsUtf8Name()
{
    DataFolder data;
    data.WriteBank({"1~caf\xE9^Caf\xE9$Right*Wrong**"});
    const QString unicodeFile = QString::fromStdString(data.Root()) + QStringLiteral("data/orvel/images/caf\u00E9.jpg");
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(unicodeFile, "JPG"));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    w.StartCustomQuiz(1);
    QVERIFY2(boxes.messages.empty(), qPrintable(boxes.Errors().join(QLatin1Char('\n'))));
    QLabel *shown = w.Label(QStringLiteral("iQuestion"));
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->pixmap().size(), QSize(120, 80));
}

void MainWindowLayoutTest::picturePlacementAndVisibility()
{
    DataFolder data;
    data.WriteBank({"1~exact^Exact$Right*Wrong**", "1~narrow^Narrow$Right*Wrong**",
                    "1~wide^Wide$Right*Wrong**", "1~None$Right*Wrong**"});
    data.WritePicture("exact", 281, 120);
    data.WritePicture("narrow", 200, 100);
    data.WritePicture("wide", 300, 200);
    struct Expected { int x; QSize size; };
    // A picture that fits ends at x = 289; a larger one is scaled down
    // into the box and ends there too.
    const QMap<QString, Expected> expected{
        {"Exact", {8, {281, 120}}}, {"Narrow", {89, {200, 100}}}, {"Wide", {25, {264, 176}}}};

    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    QLabel *picture = w.Label(QStringLiteral("iQuestion"));
    bool hiddenAfterShown = false;
    bool shownAfterHidden = false;
    for (int quiz = 0; quiz < 8 && !(hiddenAfterShown && shownAfterHidden); ++quiz) {
        w.StartCustomQuiz(4);
        bool wasShown = !picture->isHidden();
        for (int question = 0; question < 4; ++question) {
            const QString text = w.Label(QStringLiteral("lQuestion"))->text();
            if (text == QLatin1String("None")) {
                QVERIFY(picture->isHidden());
                hiddenAfterShown = hiddenAfterShown || wasShown;
            } else {
                const Expected place = expected.value(text);
                QVERIFY(picture->isVisible());
                shownAfterHidden = shownAfterHidden || !wasShown;
                QCOMPARE(w.Place(picture), QRect(place.x, 59, 281, 176));
                // Drawn from the box's top-left corner.
                const QImage shown = Shown(picture);
                QCOMPARE(shown.size(), place.size);
                QVERIFY(IsReddish(shown.pixel(2, 2)));
                QVERIFY(IsBluish(shown.pixel(shown.width() - 3, shown.height() - 3)));
                QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
            }
            wasShown = !picture->isHidden();
            w.AnswerAndGoOn(true);
        }
    }
    QVERIFY(hiddenAfterShown && shownAfterHidden);
    QVERIFY(boxes.messages.empty());
}

// A 4000 x 3000 photo, as a phone takes it, in four coloured quarters: it
// fills the box's height, keeps its proportions (235 x 176) and ends at
// x = 289 like any picture; the window around it stays white.
void MainWindowLayoutTest::photoIsScaledIntoTheBox()
{
    DataFolder data;
    data.WriteBank({"1~photo^Photo$Right*Wrong**"});
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.fillRect(0, 0, 2000, 1500, Qt::red);
    painter.fillRect(2000, 0, 2000, 1500, Qt::blue);
    painter.fillRect(0, 1500, 2000, 1500, Qt::green);
    painter.fillRect(2000, 1500, 2000, 1500, Qt::yellow);
    painter.end();
    QVERIFY(photo.save(QString::fromStdString(data.Picture("photo")), "JPG", 90));

    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    w.StartCustomQuiz(1);
    QVERIFY(boxes.messages.empty());
    QLabel *picture = w.Label(QStringLiteral("iQuestion"));
    QVERIFY(picture->isVisible());
    QCOMPARE(w.Place(picture), QRect(289 - 235, 59, 281, 176));
    QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(235, 176));

    // As the panel shows it: the quarters' colours right up to the
    // picture's corners and their meeting at its middle, white beyond.
    // The panels' coordinates: the window's from the panels' place down.
    const QImage panel = w->grab(QRect(0, 58, 782, 241)).toImage();
    const auto near = [&](QPoint at, QColor colour) {
        const QRgb pixel = panel.pixel(at);
        return std::abs(qRed(pixel) - colour.red()) < 40 && std::abs(qGreen(pixel) - colour.green()) < 40 &&
               std::abs(qBlue(pixel) - colour.blue()) < 40;
    };
    const int left = 54, right = 288, top = 59, bottom = 234, middleX = left + 117, middleY = top + 88;
    const struct
    {
        QPoint at;
        QColor colour;
    } pixels[] = {
        {{left, top}, Qt::red},
        {{right, top}, Qt::blue},
        {{left, bottom}, Qt::green},
        {{right, bottom}, Qt::yellow},
        {{middleX - 2, middleY - 2}, Qt::red},
        {{middleX + 2, middleY - 2}, Qt::blue},
        {{middleX - 2, middleY + 2}, Qt::green},
        {{middleX + 2, middleY + 2}, Qt::yellow},
        {{left - 1, middleY}, Qt::white},
        {{right + 1, middleY}, Qt::white},
        {{middleX, bottom + 1}, Qt::white},
    };
    for (const auto &p : pixels)
        QVERIFY2(
            near(p.at, p.colour),
            qPrintable(
                QStringLiteral("at %1, %2: %3").arg(p.at.x()).arg(p.at.y()).arg(QColor(panel.pixel(p.at)).name())));
}

void MainWindowLayoutTest::pictureFailureLeavesTheBoxEmpty_data()
{
    QTest::addColumn<QByteArray>("badFile");
    QTest::addColumn<QString>("messagePattern");
    QTest::newRow("missing") << QByteArray() << QStringLiteral(
        R"(^Cannot open file "%1"\. No such file or directory\.$)");
    QTest::newRow("corrupt") << QByteArray("this is not a picture, only some text")
                             << QStringLiteral(R"(^JPEG error #\d+\.$)");
}

void MainWindowLayoutTest::pictureFailureLeavesTheBoxEmpty()
{
    QFETCH(QByteArray, badFile);
    QFETCH(QString, messagePattern);
    DataFolder data;
    data.WriteBank({"1~good^Good$Right*Wrong 1*Wrong 2**", "1~bad^Bad$Right*Wrong 1*Wrong 2**"});
    data.WritePicture("good", 200, 100);
    const std::string badPath = PicturePath(data.Root(), "bad");
    if (!badFile.isEmpty())
        data.WriteFile(badPath, badFile);
    const QRegularExpression expected(
        messagePattern.replace(QLatin1String("%1"), QRegularExpression::escape(IsolatedName(badPath))));

    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    QLabel *question = w.Label(QStringLiteral("lQuestion"));
    QLabel *picture = w.Label(QStringLiteral("iQuestion"));
    // Draws are random: take quizzes until the good picture comes first.
    for (int attempt = 0; attempt < 20; ++attempt) {
        w.StartCustomQuiz(2);
        if (question->text() == QLatin1String("Good"))
            break;
        w.AnswerAndGoOn(true);
        w.AnswerAndGoOn(true);
    }
    QCOMPARE(question->text(), QStringLiteral("Good"));
    boxes.messages.clear();
    QVERIFY(picture->isVisible());
    const int chosen = w.WrongSlot();
    w.Click(w.AnswerLabel(chosen));
    w.Click(QStringLiteral("bNext"));

    QCOMPARE(boxes.messages.size(), std::size_t(1));
    QCOMPARE(boxes.messages[0].kind, MessageKind::Error);
    QVERIFY2(expected.match(boxes.messages[0].text).hasMatch(), qPrintable(boxes.messages[0].text));
    // Text, answers and status are shown; the box is empty, never the last
    // question's picture, and the row chosen for that question stays;
    // nothing is chosen, so no going on.
    QCOMPARE(question->text(), QStringLiteral("Bad"));
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), QStringLiteral("Question 2 of 2"));
    QCOMPARE(w.SlotStartingWith(QStringLiteral("Right")) >= 0, true);
    QVERIFY(!w.Button(QStringLiteral("bNext"))->isEnabled());
    QVERIFY(picture->isHidden());
    QVERIFY(picture->pixmap().isNull());
    const QImage box = w->grab(QRect(8, 58 + 59, 281, 176)).toImage().convertToFormat(QImage::Format_RGB32);
    QImage white(box.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(box == white);
    QCOMPARE(w.HighlightedRows(), std::vector<int>{chosen});

    // The quiz goes on: a choice clears the old highlight.
    const int right = w.RightSlot();
    w.Type(Qt::Key(Qt::Key_1 + right));
    QCOMPARE(w.HighlightedRows(), std::vector<int>{right});
    QVERIFY(w.Button(QStringLiteral("bNext"))->isEnabled());
    w.Type(Qt::Key_Return);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    QCOMPARE(w.Label(QStringLiteral("lCorrect"))->text(), QStringLiteral("1"));
    QCOMPARE(boxes.messages.size(), std::size_t(1));
}

// Supplies main() with an application object. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MainWindowLayoutTest)
#include "main_layout_test.moc"
