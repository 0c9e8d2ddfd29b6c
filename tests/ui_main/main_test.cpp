// The main window driven like a user would: real widgets on the offscreen
// platform, real clicks and keys, fixture banks and pictures in temp folders.

#include "utility/utility.h"
#include "ui/about.h"
#include "ui/common.h"
#include "ui/main.h"
#include "tests/support/captures.h"
#include "tests/support/drawn_artwork.h"
#include "tests/support/mainwindow_driver.h"
#include "tests/support/ink.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QScopeGuard>
#include <QStyleHints>

#include <string>
#include <utility>
#include <vector>

namespace {

// "level~Question n$Right n*Wrong n a*...": the right answer is told by text.
std::vector<std::string> Questions(int count, int level = 1, const std::string &prefix = "Question")
{
    // The number in the text ties a question to its own answers and, in a bank made by one call,
    // equals the record's place in it. For i = 0 the line is "1~Question 0$Right 0*Wrong 0 a*Wrong
    // 0 b*Wrong 0 c*Wrong 0 d*". A count of 0 gives an empty list.
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back(std::to_string(level) + "~" + prefix + " " + n + "$Right " + n +
                        "*Wrong " + n + " a*Wrong " + n + " b*Wrong " + n + " c*Wrong " + n + " d*");
    }
    return lines;
}

// The order of the arguments matters: the records of a keep their indexes and those of b follow.
// Joining 30 easy and 10 hard questions puts the easy ones at 0 to 29 and the hard ones at 30 to
// 39, which wholeQuizByMouse uses to tell them apart. The first list is taken by value, so the
// caller's copy is left as it was.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives the picture a control should show, for comparison with Shown(). The artwork is drawn
// unscaled from the top-left corner: what reaches beyond the size is cut off, what it leaves
// uncovered stays white, and so do its transparent parts.
QImage StripImage(const QString &name, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, DrawnArtwork(name));
    // The painter has to let go of the picture before it is returned, otherwise the image would be
    // handed out while still being painted on.
    painter.end();
    return picture;
}

// Indexes 0 to 3 are the highlighted looks of the four mode tiles and 4 to 7 the normal looks in
// the same order, so a tile's normal look is its highlighted index plus 4: iMedium is 1 under the
// mouse and 5 otherwise.
QImage Tile(int index) { return StripImage(QStringLiteral("selection_%1.png").arg(index), {180, 156}); }
// Index 0 is the star of a row that is not chosen, 1 that of the chosen row.
QImage Star(int index) { return StripImage(QStringLiteral("star_%1.png").arg(index), {19, 18}); }
// Index 0 is the cup for scores from 80% to 90%, 1 the one for scores above 90%.
QImage Cup(int index) { return StripImage(QStringLiteral("award_%1.png").arg(index), {203, 230}); }

// Wide limits instead of exact colours, because lossy picture files do not give back the very
// values that were painted. The two tests cannot both hold for one pixel.
bool IsReddish(QRgb c) { return qRed(c) > 180 && qBlue(c) < 90; }
bool IsBluish(QRgb c) { return qBlue(c) > 180 && qRed(c) < 90; }

// The main window with what these tests read of it besides its controls.
class Window : public MainWindowDriver
{
public:
    explicit Window(const DataFolder &data) : MainWindowDriver(data, 7) {}

    // The rows in the chosen look (bold label, chosen star).
    std::vector<int> HighlightedRows()
    {
        // Goes through all five slots, hidden ones included, so a highlight left behind on a row
        // that is not shown is found too. An empty result means nothing is chosen; more than one
        // entry means an old highlight was not cleared.
        std::vector<int> rows;
        for (int slot = 0; slot < 5; ++slot) {
            const bool bold = AnswerLabel(slot)->font().bold();
            const bool chosenStar = Shown(AnswerStar(slot)) == Star(1);
            // Label and star have to change together. The QtTest check macros leave a function
            // with a bare return, which does not fit one that returns a list, so a row with only
            // one of the two marks ends the whole program instead.
            if (bold != chosenStar)
                qFatal("row %d half highlighted", slot);
            if (bold)
                rows.push_back(slot);
        }
        return rows;
    }

    void AnswerAndGoOn(bool right)
    {
        // The answer has to come first, because bNext stays disabled until a row is chosen. On the
        // last question the second click leads to the results panel.
        Click(AnswerLabel(right ? RightSlot() : WrongSlot()));
        Click(QStringLiteral("bNext"));
    }

    // The window's outer width: the client width plus the platform's frame.
    int OuterWidth() { return (*this)->frameGeometry().width(); }

    // Where the score text ends, in window coordinates.
    int ScoreRightEdge()
    {
        // Adds the measured width of the text to the label's left edge in the window, so the
        // result follows the text itself and not the label's own width. This holds for text that
        // starts at the label's left edge.
        QLabel *score = Label(QStringLiteral("lScore"));
        return score->mapTo(operator->(), QPoint(0, 0)).x() +
               QFontMetrics(score->font()).horizontalAdvance(score->text());
    }
};

// Controls that can hold the keyboard focus on the panel shown now.
QList<QWidget *> TabStops(QWidget *window)
{
    // Searches the whole widget tree below the window. isVisibleTo() also rejects a control whose
    // panel is hidden, and the test for the TabFocus bit accepts the wider policies that contain
    // it, such as StrongFocus. A disabled button is left out, so bNext is listed only once an
    // answer is chosen.
    QList<QWidget *> stops;
    for (QWidget *control : window->findChildren<QWidget *>())
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(window) && control->isEnabled())
            stops << control;
    return stops;
}

// The panels that share one place below the header. Tests loop over this list when something must
// hold for all four, such as all being hidden at start and after "Close".
const QStringList PanelNames{QStringLiteral("pNewQuiz"), QStringLiteral("pQuiz"),
                             QStringLiteral("pCustom"), QStringLiteral("pFinished")};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills a table, and the test of
// the same name then runs once per row. The tests build a data folder, write the bank, and only
// then create the window, because the bank is read in the window's constructor. Declared in that
// order, the window is also destroyed before the folder it was given.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the fonts are registered before any window
    // is laid out or any text measured.
    void initTestCase() { RegisterProgramFonts(); }

    void startUpState();
    void layoutAndStacking();
    void badBankLevelAtStartUp();
    void tileHighlightFollowsTheMouse();
    void wholeQuizByMouse();
    void wholeQuizByKeyboard();
    void threeAnswerQuestionIgnoresKeysFourAndFive();
    void bankTextsShowAsPlainUnicode();
    void bankBytesInMessagesKeepTheirEncoding_data();
    void bankBytesInMessagesKeepTheirEncoding();
    void pictureNamedInWindows1252IsFoundByItsUtf8Name();
    void picturePlacementAndVisibility();
    void pictureFailureKeepsThePreviousPicture_data();
    void pictureFailureKeepsThePreviousPicture();
    void scoreAndAwardBounds_data();
    void scoreAndAwardBounds();
    void resultsPanelButtons();
    void showResultsOpensTheReport();
    void reportFailureIsReported();
    void refusedQuizStaysOnItsPanel_data();
    void refusedQuizStaysOnItsPanel();
    void customTrackBarAndDifficultyPersist();
    void customBackReturnsToModeChoice();
    void enterPressesTheFocusedButton();
    void aboutDuringQuizLeavesTheQuestion();
    void coveredPanelTakesNoFocusOrKeys();
    void chosenAnswerIsVisiblyBold();
    void questionLinesStandApart();
    void captionsFitTheirTextsOnEveryPanel();
    void doubleClickOnNextKeepsTheResults();
    void everyFocusableControlShowsItsFocus();
};

void MainWindowTest::startUpState()
{
    DataFolder data;
    data.WriteBank(Questions(3));
    // Created before the window, because loading the bank can already raise a message in the
    // window's constructor.
    MessageCapture boxes;
    Window w(data);
    w.Show();

    QVERIFY(boxes.messages.empty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Vantor 1.0 beta / October 6th 2007"));
    QCOMPARE(ExePath, data.Root());
    // The bank is loaded into a global list, which holds one entry per line of the bank file.
    QCOMPARE(QuestionList.size(), std::size_t(3));
    for (const QString &name : PanelNames) {
        QVERIFY2(w.Panel(name)->isHidden(), qPrintable(name));
        QCOMPARE(w.Panel(name)->pos(), QPoint(0, 58));
    }
    QVERIFY(w.Label(QStringLiteral("Image3"))->isVisible());
    QVERIFY(w.Label(QStringLiteral("lStatus"))->isHidden());
    QVERIFY(w.Button(QStringLiteral("sbNewQuiz"))->isEnabled());
    QVERIFY(w.Get<QRadioButton>(QStringLiteral("rbEasy"))->isChecked());
    // The engine's difficulty uses the tags of the radio buttons: 1 for rbEasy, 2 for rbHard.
    QCOMPARE(w->Engine().Difficulty, 1);
    QCOMPARE(w.Get<QSlider>(QStringLiteral("tbCustom"))->value(), 10);
    QCOMPARE(w.Label(QStringLiteral("lCustomCount"))->text(), QStringLiteral("10"));
    QVERIFY(!w.Button(QStringLiteral("bNext"))->isEnabled());
    // The tiles and stars are decoded when their panel is first shown, and
    // then show their normal look.
    const QStringList tiles{"iQuick", "iMedium", "iHard", "iCustom"};
    // A null pixmap shows that nothing was decoded yet. This has to be checked before the click on
    // sbNewQuiz below, which shows the panel and so fills the tiles.
    for (const QString &tile : tiles)
        QVERIFY2(w.Label(tile)->pixmap().isNull(), qPrintable(tile));
    for (int slot = 0; slot < 5; ++slot)
        QVERIFY(w.AnswerStar(slot)->pixmap().isNull());
    w.Click(QStringLiteral("sbNewQuiz"));
    // The list follows the tile order of the artwork, so tile t must show picture t + 4, its
    // normal look: iQuick 4, iMedium 5, iHard 6, iCustom 7.
    for (int t = 0; t < 4; ++t)
        QVERIFY2(Shown(w.Label(tiles[t])) == Tile(t + 4), qPrintable(tiles[t]));
    w.StartCustomQuiz(1);
    for (int slot = 0; slot < 5; ++slot)
        QVERIFY(Shown(w.AnswerStar(slot)) == Star(0));
}

void MainWindowTest::layoutAndStacking()
{
    DataFolder data;
    Window w(data);
    w.Show();

    QCOMPARE(w->size(), QSize(784, 374));
    // Equal minimum and maximum sizes mean the user cannot resize the window, which the fixed
    // positions below rely on.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint) && !(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::white));

    struct Place { const char *name; QRect geometry; int tag; };
    // Positions are relative to each control's parent. A control on a panel is therefore 58 pixels
    // lower in the window than listed: bNext at y 207 appears at 265. Image1 and Image2 are 790
    // wide in a window of 784, so the window cuts 6 pixels off; Image2 ends at 294 + 80 = 374, the
    // window's bottom. The tags of the tiles, stars and radio buttons carry their index or
    // difficulty.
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
        QCOMPARE(control->geometry(), place.geometry);
        QCOMPARE(control->property("tag").toInt(), place.tag);
    }
    // The labels and stars of the answer rows count from 0 in their tags, so the fifth row has tag
    // 4.
    QCOMPARE(w.AnswerLabel(3)->pos(), QPoint(336, 149));
    QCOMPARE(w.AnswerLabel(4)->property("tag").toInt(), 4);
    // Without a focus policy these header buttons leave the keyboard focus where it was when they
    // are clicked, so using one during a quiz does not take the keys away from the question.
    for (const char *name : {"sbNewQuiz", "SpeedButton2", "SpeedButton3"})
        QCOMPARE(w.Button(QString::fromLatin1(name))->focusPolicy(), Qt::NoFocus);

    // Panels above every direct control; among them pQuiz on top, then
    // pNewQuiz, pFinished, pCustom (later siblings are drawn over earlier).
    const QObjectList stack = w->children();
    // Only direct children of the window have an index in this list, so the names passed here must
    // be the panels and the controls placed on the window itself.
    auto depth = [&](const char *name) { return stack.indexOf(w.Get(QString::fromLatin1(name))); };
    QVERIFY(depth("SpeedButton3") < depth("pCustom"));
    QVERIFY(depth("lStatus") < depth("pCustom"));
    QVERIFY(depth("pCustom") < depth("pFinished"));
    QVERIFY(depth("pFinished") < depth("pNewQuiz"));
    QVERIFY(depth("pNewQuiz") < depth("pQuiz"));
    QVERIFY(depth("Image1") < depth("sbNewQuiz"));
    QVERIFY(depth("Image2") < depth("lStatus"));

    // Tab order: panel by panel, each panel's own order.
    QStringList chain;
    QWidget *start = w.Get(QStringLiteral("rbEasy"));
    // The focus chain is a ring that also holds hidden controls and widgets that take no Tab
    // focus. The walk skips the latter and the window itself, and stops at eight names: two from
    // pNewQuiz, one from pQuiz, three from pCustom and two from pFinished.
    for (QWidget *at = start; chain.size() < 8; at = at->nextInFocusChain())
        if ((at->focusPolicy() & Qt::TabFocus) && at != w.operator->())
            chain << at->objectName();
    QCOMPARE(chain, QStringList({"rbEasy", "rbHard", "bNext", "bCustomStart", "tbCustom",
                                 "bCustomBack", "bClose", "bShowResults"}));

    // Font sizes are set in pixels, not points, so they fit the fixed pixel layout whatever the
    // resolution of the screen.
    QCOMPARE(w->font().pixelSize(), 11);
    QCOMPARE(w.Label(QStringLiteral("lQuestion"))->font().pixelSize(), 19);
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->font().pixelSize(), 19);
    QCOMPARE(w.Label(QStringLiteral("lCustomCount"))->font().pixelSize(), 16);
    QCOMPARE(w.AnswerLabel(2)->font().pixelSize(), 16);
    QCOMPARE(w.Label(QStringLiteral("lScore"))->font().pixelSize(), 133);
}

void MainWindowTest::badBankLevelAtStartUp()
{
    DataFolder data;
    // Loading stops at the third line, whose level is no number. The fourth line is valid but is
    // no longer read, so two records are left and not three.
    data.WriteBank({"1~First$a*b**", "1~Second$a*b**", "x~Third$a*b**", "1~Fourth$a*b**"});
    MessageCapture boxes;
    // Starts as true so that the check below also fails if no message ever arrives.
    bool windowOpenAtMessage = true;
    // This presenter takes over before the window is built, since the message comes out of the
    // constructor. It looks at the top-level widgets at the very moment of the message and still
    // stores the message in boxes for the checks that follow.
    SetMessagePresenter([&](MessageKind kind, const QString &text) {
        windowOpenAtMessage = false;
        for (QWidget *top : QApplication::topLevelWidgets())
            windowOpenAtMessage = windowOpenAtMessage || top->isVisible();
        boxes.messages.push_back({kind, text});
    });
    Window w(data);

    QCOMPARE(boxes.messages.size(), std::size_t(1));
    QCOMPARE(boxes.messages[0].kind, MessageKind::Error);
    QCOMPARE(boxes.messages[0].text, QStringLiteral("'x' is not a valid integer value."));
    QVERIFY(!windowOpenAtMessage);
    QCOMPARE(QuestionList.size(), std::size_t(2));
    // The layout does not depend on the bank: the panels are in their
    // working places although loading stopped.
    for (const QString &name : PanelNames)
        QCOMPARE(w.Panel(name)->pos(), QPoint(0, 58));

    // The records loaded before the bad line still make a quiz.
    w.Show();
    w.Click(QStringLiteral("sbNewQuiz"));
    // iHard is the third tile, index 2, so its normal look is picture 2 + 4 = 6: the artwork loads
    // even though the bank did not load fully.
    QVERIFY(Shown(w.Label(QStringLiteral("iHard"))) == Tile(6));
    w.StartCustomQuiz(2);
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), QStringLiteral("Question 1 of 2"));
    // Still the one message from start-up: neither showing the window nor starting a quiz reports
    // the bad line again.
    QCOMPARE(boxes.messages.size(), std::size_t(1));
}

void MainWindowTest::tileHighlightFollowsTheMouse()
{
    DataFolder data;
    Window w(data);
    w.Show();
    w.Click(QStringLiteral("sbNewQuiz"));
    QLabel *quick = w.Label(QStringLiteral("iQuick"));
    QLabel *medium = w.Label(QStringLiteral("iMedium"));

    // Without mouse tracking Qt sends move events only while a button is held down, and hovering
    // would highlight nothing.
    QVERIFY(quick->hasMouseTracking());
    w.HoverOver(quick); // the very first visit highlights Quick too
    QVERIFY(Shown(quick) == Tile(0));
    // Entering another tile does two things: the tile left behind goes back to its normal look, 0
    // to 4, and the new one gets its highlight, 5 to 1.
    w.HoverOver(medium);
    QVERIFY(Shown(quick) == Tile(4));
    QVERIFY(Shown(medium) == Tile(1));
    w.HoverOver(w.Panel(QStringLiteral("pNewQuiz"))); // leaving changes nothing
    w.HoverOver(w.Label(QStringLiteral("iCustom")));
    // A second move over the same tile must not switch its highlight off again.
    w.HoverOver(w.Label(QStringLiteral("iCustom")));
    QVERIFY(Shown(medium) == Tile(5));
    QVERIFY(Shown(w.Label(QStringLiteral("iCustom"))) == Tile(3));

    // Still highlighted after the panel was away and came back.
    w.Click(QStringLiteral("iCustom"));
    w.Click(QStringLiteral("bCustomBack"));
    QVERIFY(Shown(w.Label(QStringLiteral("iCustom"))) == Tile(3));
}

void MainWindowTest::wholeQuizByMouse()
{
    DataFolder data;
    // The quick quiz asks 25 questions and the easy part of the bank alone can fill it. The ten
    // hard records are there to show that none of them is drawn at the easy difficulty.
    data.WriteBank(Joined(Questions(30), Questions(10, 2, "Hard")));
    MessageCapture boxes;
    Window w(data);
    w.Show();
    QLabel *status = w.Label(QStringLiteral("lStatus"));
    QAbstractButton *next = w.Button(QStringLiteral("bNext"));

    w.Click(QStringLiteral("sbNewQuiz"));
    QVERIFY(!w.Panel(QStringLiteral("pNewQuiz"))->isHidden());
    w.Click(QStringLiteral("iQuick"));
    // Every round begins with the full state of a fresh question: no row highlighted and bNext
    // disabled, although the previous round ended with a chosen row.
    for (int question = 1; question <= 25; ++question) {
        QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isVisible());
        QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isHidden());
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Question %1 of 25").arg(question));
        QVERIFY(!w.Button(QStringLiteral("sbNewQuiz"))->isEnabled());
        QVERIFY(!next->isEnabled());
        QVERIFY(w.HighlightedRows().empty());
        QVERIFY(w.Label(QStringLiteral("lQuestion"))->text().startsWith("Question "));
        for (int slot = 0; slot < 5; ++slot)
            QVERIFY(w.AnswerStar(slot)->isVisible() && w.AnswerLabel(slot)->isVisible());

        // A wrong star first, then the right label: the highlight moves.
        const int wrong = w.WrongSlot();
        w.Click(w.AnswerStar(wrong));
        QCOMPARE(w.HighlightedRows(), std::vector<int>{wrong});
        QVERIFY(next->isEnabled());
        w.Click(w.AnswerStar(wrong)); // choosing it again keeps it
        QCOMPARE(w.HighlightedRows(), std::vector<int>{wrong});
        // Questions 1 to 5 keep the wrong choice and 6 to 25 are changed to the right one, so 20
        // of 25 are correct. That is exactly 80%, the lowest score that earns a cup.
        const bool answerRight = question > 5;
        if (answerRight) {
            const int right = w.RightSlot();
            w.Click(w.AnswerLabel(right));
            QCOMPARE(w.HighlightedRows(), std::vector<int>{right});
        }
        w.Click(next);
    }

    QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isHidden());
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    QVERIFY(status->isHidden());
    QVERIFY(w.Button(QStringLiteral("sbNewQuiz"))->isEnabled());
    QCOMPARE(w.Label(QStringLiteral("lCorrect"))->text(), QStringLiteral("20"));
    QCOMPARE(w.Label(QStringLiteral("lIncorrect"))->text(), QStringLiteral("5"));
    QCOMPARE(w.Label(QStringLiteral("lScore"))->text(), QStringLiteral("80%"));
    // The score text is placed from its right end: it must stop 5 pixels before the outer width of
    // the window, however many digits it has.
    QCOMPARE(w.ScoreRightEdge(), w.OuterWidth() - 5);
    QVERIFY(w.Label(QStringLiteral("iAward"))->isVisible());
    QVERIFY(Shown(w.Label(QStringLiteral("iAward"))) == Cup(0));
    // Easy only: no hard question was drawn.
    for (const std::string &entry : w->Engine().UserAnswers())
        QVERIFY(std::stoi(entry) < 30);
    QVERIFY(boxes.messages.empty());
}

void MainWindowTest::wholeQuizByKeyboard()
{
    DataFolder data;
    // With only two easy records, a quiz of five different questions must contain at least three
    // hard ones. That makes the sawHard check below independent of the random draw.
    data.WriteBank(Joined(Questions(2), Questions(6, 2, "Hard")));
    MessageCapture boxes;
    Window w(data);
    w.Show();
    auto *easy = w.Get<QRadioButton>(QStringLiteral("rbEasy"));
    auto *hard = w.Get<QRadioButton>(QStringLiteral("rbHard"));
    QLabel *status = w.Label(QStringLiteral("lStatus"));
    auto *trackBar = w.Get<QSlider>(QStringLiteral("tbCustom"));

    // Letters act only while their control is shown and enabled.
    w.Type(Qt::Key_H);
    QVERIFY(easy->isChecked());
    w.Type(Qt::Key_N); // bare letter of "&New Quiz"
    QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
    w.Type(Qt::Key_H);
    QVERIFY(hard->isChecked());
    QCOMPARE(w->Engine().Difficulty, 2);
    w.Type(Qt::Key_E, Qt::AltModifier);
    // A button reached by its Alt shortcut plays an animated click and changes state a moment
    // later, so the check is repeated until it holds. The engine is read only after that.
    QTRY_VERIFY(easy->isChecked());
    QCOMPARE(w->Engine().Difficulty, 1);
    w.Type(Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(hard->isChecked());
    QCOMPARE(w->Engine().Difficulty, 2);

    // The tiles are pictures; the custom length is set from the keyboard.
    w.Click(QStringLiteral("iCustom"));
    trackBar->setFocus();
    // The track bar starts at 10 and one arrow key moves it by 1, so five presses give 5.
    for (int i = 0; i < 5; ++i)
        w.Type(Qt::Key_Left);
    QCOMPARE(trackBar->value(), 5);
    QCOMPARE(w.Label(QStringLiteral("lCustomCount"))->text(), QStringLiteral("5"));
    w.Type(Qt::Key_Tab, Qt::ShiftModifier); // "Start Quiz" comes before the track bar
    QCOMPARE(QApplication::focusWidget(), w.Get(QStringLiteral("bCustomStart")));
    // Space presses the focused button, so the quiz starts without the mouse.
    w.Type(Qt::Key_Space);

    bool sawHard = false;
    for (int question = 1; question <= 5; ++question) {
        QCOMPARE(status->text(), QStringLiteral("Question %1 of 5").arg(question));
        w.Type(Qt::Key_Return); // nothing chosen yet: Enter does nothing
        QCOMPARE(status->text(), QStringLiteral("Question %1 of 5").arg(question));
        w.Type(Qt::Key_E); // pNewQuiz is away: no effect
        w.Type(Qt::Key_N); // disabled during the quiz
        QVERIFY(hard->isChecked());
        QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isVisible());

        sawHard = sawHard || w.Label(QStringLiteral("lQuestion"))->text().startsWith("Hard");
        const int wrong = w.WrongSlot();
        // Slots count from 0 and the digit keys from 1: slot 2 is chosen with Key_1 + 2, which is
        // Key_3. The wrong row goes first so that the second key also has to move the highlight.
        w.Type(Qt::Key(Qt::Key_1 + wrong));
        QCOMPARE(w.HighlightedRows(), std::vector<int>{wrong});
        const int right = w.RightSlot();
        w.Type(Qt::Key(Qt::Key_1 + right));
        QCOMPARE(w.HighlightedRows(), std::vector<int>{right});
        QVERIFY(w.Button(QStringLiteral("bNext"))->isEnabled());
        // One question in the middle is answered with the focus on bNext. A digit typed there must
        // not change the chosen row, or the right answer would be lost and the final 100% with it.
        if (question == 3) {
            // With the focus moved onto the button, digits stay there and
            // Enter presses the button.
            w.Type(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w.Get(QStringLiteral("bNext")));
            w.Type(Qt::Key(Qt::Key_1 + wrong));
            QCOMPARE(w.HighlightedRows(), std::vector<int>{right});
        }
        // Alternates between the two keys that count as Enter: Return for questions 1, 3 and 5,
        // the keypad's Enter for 2 and 4.
        w.Type(question % 2 ? Qt::Key_Return : Qt::Key_Enter);
    }
    QVERIFY(sawHard);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    QCOMPARE(w.Label(QStringLiteral("lScore"))->text(), QStringLiteral("100%"));
    QCOMPARE(w.ScoreRightEdge(), w.OuterWidth() - 5);
    QVERIFY(Shown(w.Label(QStringLiteral("iAward"))) == Cup(1));
    QCOMPARE(w.Label(QStringLiteral("lCorrect"))->text(), QStringLiteral("5"));
    QCOMPARE(w.Label(QStringLiteral("lIncorrect"))->text(), QStringLiteral("0"));

    // After the quiz "&New Quiz" works again, by Alt and its letter.
    w.Type(Qt::Key_N, Qt::AltModifier);
    // The shortcut acts with a delay here as well, so the panel is waited for before the rest is
    // checked.
    QTRY_VERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isHidden());
    QVERIFY(boxes.messages.empty());
}

void MainWindowTest::threeAnswerQuestionIgnoresKeysFourAndFive()
{
    DataFolder data;
    // The empty fields after the third answer mean that rows four and five do not exist for this
    // question.
    data.WriteBank({"1~Three$Right*Wrong 1*Wrong 2**"});
    Window w(data);
    w.Show();
    w.StartCustomQuiz(1);

    for (int slot = 0; slot < 5; ++slot) {
        // Slots 0 to 2 are shown, 3 and 4 hidden, label and star alike.
        QCOMPARE(w.AnswerLabel(slot)->isHidden(), slot >= 3);
        QCOMPARE(w.AnswerStar(slot)->isHidden(), slot >= 3);
    }
    // Keys 4 and 5 belong to hidden rows, and 0, 6 and 9 to no row at all. A hidden row that could
    // be chosen would enable bNext with nothing visibly selected.
    for (Qt::Key key : {Qt::Key_4, Qt::Key_5, Qt::Key_0, Qt::Key_6, Qt::Key_9}) {
        w.Type(key);
        QVERIFY(w.HighlightedRows().empty());
        QVERIFY(!w.Button(QStringLiteral("bNext"))->isEnabled());
    }
    // Key 3 stands for slot 2, the last row in use. Pressing 5 afterwards must leave that choice
    // as it is.
    w.Type(Qt::Key_3);
    QCOMPARE(w.HighlightedRows(), std::vector<int>{2});
    w.Type(Qt::Key_5);
    QCOMPARE(w.HighlightedRows(), std::vector<int>{2});
    w.Type(Qt::Key_Return);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
}

void MainWindowTest::bankTextsShowAsPlainUnicode()
{
    DataFolder data;
    // Windows-1252 bytes: e acute 0xE9, the euro sign 0x80.
    data.WriteBank({"1~Caf\xE9 & cr\xE8me <b>bold</b>?$100?d?C*Salt & pepper*\x80 5**"});
    Window w(data);
    w.Show();
    w.StartCustomQuiz(1);

    QLabel *question = w.Label(QStringLiteral("lQuestion"));
    QCOMPARE(question->text(), QStringLiteral("Caf\u00E9 & cr\u00E8me <b>bold</b>?"));
    // With any other text format the label could read <b> as markup and swallow the tags, while a
    // bank text has to appear letter by letter.
    QCOMPARE(question->textFormat(), Qt::PlainText);
    QStringList answers;
    for (int slot = 0; slot < 3; ++slot) {
        answers << w.AnswerLabel(slot)->text();
        QCOMPARE(w.AnswerLabel(slot)->textFormat(), Qt::PlainText);
    }
    // The answers are shuffled over the rows, so they are sorted before comparing. QString sorts
    // by character code: "1", then "S", then the euro sign.
    answers.sort();
    QCOMPARE(answers, QStringList({QStringLiteral("100\u00B0C"), QStringLiteral("Salt & pepper"),
                                   QStringLiteral("\u20AC 5")}));
}

void MainWindowTest::bankBytesInMessagesKeepTheirEncoding_data()
{
    // The level is kept as raw bytes, since the point of the test is how bytes outside ASCII reach
    // the message. The expected text is already Unicode.
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<QString>("message");
    // Bytes C3 A9 are "\u00C3\u00A9" in Windows-1252, though they would
    // also pass for UTF-8 "\u00E9".
    QTest::newRow("UTF-8 look-alike") << QByteArray("\xC3\xA9")
                                      << QStringLiteral("'\u00C3\u00A9' is not a valid integer value.");
    QTest::newRow("Windows-1252") << QByteArray("\xE9") << QStringLiteral("'\u00E9' is not a valid integer value.");
    // The length 3 is needed because the literal contains a NUL: without it the array would end
    // after "1". In the message the NUL appears as the four visible characters \x00 instead of
    // cutting the text short.
    QTest::newRow("NUL inside") << QByteArray("1\0x", 3)
                                << QStringLiteral("'1\\x00x' is not a valid integer value.");
}

void MainWindowTest::bankBytesInMessagesKeepTheirEncoding()
{
    QFETCH(QByteArray, level);
    QFETCH(QString, message);
    DataFolder data;
    // The first line is valid, so the error can only come from the second. Going through
    // std::string keeps a NUL inside the level.
    data.WriteBank({"1~First$a*b**", level.toStdString() + "~Second$a*b**"});
    MessageCapture boxes;
    Window w(data);
    // The window is not shown, since the message is already raised while it is being constructed.
    QCOMPARE(boxes.Errors(), QStringList{message});
}

void MainWindowTest::pictureNamedInWindows1252IsFoundByItsUtf8Name()
{
    DataFolder data;
    data.WriteBank({"1~caf\xE9^Caf\xE9$Right*Wrong**"});
    // The bank names the picture with the single byte E9, while the file is created under the
    // Unicode name with U+00E9. The picture is found only if the name is converted before the path
    // is used.
    const QString unicodeFile = QString::fromStdString(data.Root()) + QStringLiteral("data/orvel/images/caf\u00E9.jpg");
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(unicodeFile, "JPG"));
    MessageCapture boxes;
    Window w(data);
    w.Show();
    w.StartCustomQuiz(1);
    QVERIFY2(boxes.messages.empty(), qPrintable(boxes.Errors().join(QLatin1Char('\n'))));
    QLabel *shown = w.Label(QStringLiteral("iQuestion"));
    QVERIFY(shown->isVisible());
    // The picture keeps its natural size of 120 by 80 and is not stretched to the picture box.
    QCOMPARE(shown->pixmap().size(), QSize(120, 80));
}

void MainWindowTest::picturePlacementAndVisibility()
{
    DataFolder data;
    // The quiz has as many questions as the bank has records, so each round shows all four, in an
    // order that changes from quiz to quiz.
    data.WriteBank({"1~exact^Exact$Right*Wrong**", "1~narrow^Narrow$Right*Wrong**",
                    "1~wide^Wide$Right*Wrong**", "1~None$Right*Wrong**"});
    data.WritePicture("exact", 281, 120);
    data.WritePicture("narrow", 200, 100);
    data.WritePicture("wide", 300, 200);
    struct Expected { int x; QSize size; };
    // Pictures are lined up at the right edge of the box, which is 8 + 281 = 289, so x is 289
    // minus the width: 8 for 281, 89 for 200 and -11 for 300. The control keeps its size of 281 by
    // 176, so the wide picture of 300 by 200 is cut to that.
    const QMap<QString, Expected> expected{
        {"Exact", {8, {281, 120}}}, {"Narrow", {89, {200, 100}}}, {"Wide", {-11, {281, 176}}}};

    MessageCapture boxes;
    Window w(data);
    w.Show();
    QLabel *picture = w.Label(QStringLiteral("iQuestion"));
    // Both changes have to be seen: a picture going away when a question has none, and coming back
    // afterwards. If the question without a picture comes first or last, one quiz shows only one
    // of them, so quizzes are repeated, at most eight times.
    bool hiddenAfterShown = false;
    bool shownAfterHidden = false;
    for (int quiz = 0; quiz < 8 && !(hiddenAfterShown && shownAfterHidden); ++quiz) {
        w.StartCustomQuiz(4);
        // Taken after the first question is already up, so that question counts as no change; only
        // steps within one quiz do.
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
                QCOMPARE(picture->geometry(), QRect(place.x, 59, 281, 176));
                // Natural size from the box's top-left corner, cut to the box.
                const QImage shown = Shown(picture);
                QCOMPARE(shown.size(), place.size);
                // One pixel near each of two opposite corners shows which part of the picture is
                // visible. For the wide picture the second one is (278, 173), the corner of the
                // cut part and not of the file.
                QVERIFY(IsReddish(shown.pixel(2, 2)));
                QVERIFY(IsBluish(shown.pixel(shown.width() - 3, shown.height() - 3)));
                QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
            }
            // Has to be noted before going on, because the next click already replaces the
            // picture.
            wasShown = !picture->isHidden();
            w.AnswerAndGoOn(true);
        }
    }
    QVERIFY(hiddenAfterShown && shownAfterHidden);
    QVERIFY(boxes.messages.empty());
}

void MainWindowTest::pictureFailureKeepsThePreviousPicture_data()
{
    QTest::addColumn<QByteArray>("badFile");
    QTest::addColumn<QString>("messagePattern");
    // An empty array stands for a file that is not written at all. The %1 in the pattern is
    // replaced with the path by the test, as the folder is known only when it runs.
    QTest::newRow("missing") << QByteArray() << QStringLiteral(
        R"(^Cannot open file "%1"\. No such file or directory\.$)");
    // The number in the message is left open; only the form of the text is checked.
    QTest::newRow("corrupt") << QByteArray("this is not a picture, only some text")
                             << QStringLiteral(R"(^JPEG error #\d+\.$)");
}

void MainWindowTest::pictureFailureKeepsThePreviousPicture()
{
    QFETCH(QByteArray, badFile);
    QFETCH(QString, messagePattern);
    DataFolder data;
    data.WriteBank({"1~good^Good$Right*Wrong 1*Wrong 2**", "1~bad^Bad$Right*Wrong 1*Wrong 2**"});
    data.WritePicture("good", 200, 100);
    const std::string badPath = PicturePath(data.Root(), "bad");
    if (!badFile.isEmpty())
        data.WriteFile(badPath, badFile);
    // The path is escaped because its dots and other special characters would otherwise act as
    // part of the pattern.
    const QRegularExpression expected(messagePattern.replace(
        QLatin1String("%1"), QRegularExpression::escape(QString::fromStdString(badPath))));

    MessageCapture boxes;
    Window w(data);
    w.Show();
    QLabel *question = w.Label(QStringLiteral("lQuestion"));
    QLabel *picture = w.Label(QStringLiteral("iQuestion"));
    // Draws are random: take quizzes until the good picture comes first.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The bank has two records and the quiz two questions, so "Bad" follows whenever "Good"
        // comes first. An attempt in the wrong order is played to its end, because a new quiz
        // cannot be started while one is running.
        w.StartCustomQuiz(2);
        if (question->text() == QLatin1String("Good"))
            break;
        w.AnswerAndGoOn(true);
        w.AnswerAndGoOn(true);
    }
    QCOMPARE(question->text(), QStringLiteral("Good"));
    // Attempts that began with the bad picture have already raised its message. Clearing them here
    // lets the count below cover only the step from good to bad.
    boxes.messages.clear();
    const QImage goodPicture = Shown(picture);
    // A wrong row on purpose: together with the right answer to the second question, the results
    // must show exactly one correct answer.
    const int chosen = w.WrongSlot();
    w.Click(w.AnswerLabel(chosen));
    w.Click(QStringLiteral("bNext"));

    QCOMPARE(boxes.messages.size(), std::size_t(1));
    QCOMPARE(boxes.messages[0].kind, MessageKind::Error);
    QVERIFY2(expected.match(boxes.messages[0].text).hasMatch(), qPrintable(boxes.messages[0].text));
    // Text, answers and status are shown; the picture and the row chosen for
    // the previous question stay; nothing is chosen, so no going on.
    QCOMPARE(question->text(), QStringLiteral("Bad"));
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), QStringLiteral("Question 2 of 2"));
    QCOMPARE(w.SlotStartingWith(QStringLiteral("Right")) >= 0, true);
    QVERIFY(!w.Button(QStringLiteral("bNext"))->isEnabled());
    QVERIFY(picture->isVisible());
    // Still the place of the good picture, 289 - 200 = 89, so the failed load has neither moved
    // nor replaced it.
    QCOMPARE(picture->pos(), QPoint(89, 59));
    QVERIFY(Shown(picture) == goodPicture);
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

void MainWindowTest::scoreAndAwardBounds_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("score");
    QTest::addColumn<int>("cup"); // -1 none, 0 silver, 1 gold
    // The rows lie on both sides of the limits. 19 of 24 is 79.2, shown as 79%, just short of a
    // cup. 9 of 10 is exactly 90% and still silver, while 10 of 11 is 90.9, shown as 91%, and
    // gold: the score is rounded to the nearest whole number, not cut.
    QTest::newRow("79% none") << 24 << 19 << "79%" << -1;
    QTest::newRow("80% silver") << 5 << 4 << "80%" << 0;
    QTest::newRow("90% silver") << 10 << 9 << "90%" << 0;
    QTest::newRow("91% gold") << 11 << 10 << "91%" << 1;
    QTest::newRow("100% gold") << 1 << 1 << "100%" << 1;
    QTest::newRow("0% none") << 1 << 0 << "0%" << -1;
}

void MainWindowTest::scoreAndAwardBounds()
{
    QFETCH(int, length);
    QFETCH(int, right);
    QFETCH(QString, score);
    QFETCH(int, cup);
    DataFolder data;
    // Thirty records are enough for the longest row, which asks 24 questions.
    data.WriteBank(Questions(30));
    Window w(data);
    w.Show();

    w.StartCustomQuiz(length);
    // The first questions are answered right and the rest wrong: for 4 of 5, numbers 0 to 3 are
    // right and 4 is wrong.
    for (int question = 0; question < length; ++question)
        w.AnswerAndGoOn(question < right);

    QCOMPARE(w.Label(QStringLiteral("lScore"))->text(), score);
    QCOMPARE(w.ScoreRightEdge(), w.OuterWidth() - 5);
    QCOMPARE(w.Label(QStringLiteral("lCorrect"))->text(), QString::number(right));
    QCOMPARE(w.Label(QStringLiteral("lIncorrect"))->text(), QString::number(length - right));
    QLabel *award = w.Label(QStringLiteral("iAward"));
    QCOMPARE(award->isVisible(), cup >= 0);
    if (cup >= 0)
        QVERIFY(Shown(award) == Cup(cup));
}

void MainWindowTest::resultsPanelButtons()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    Window w(data);
    w.Show();
    QLabel *award = w.Label(QStringLiteral("iAward"));

    w.StartCustomQuiz(1);
    w.AnswerAndGoOn(true);
    QVERIFY(award->isVisible());
    // "&New Quiz" goes straight to the mode choice; the next quiz earns none.
    w.Click(QStringLiteral("sbNewQuiz"));
    QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isHidden());
    w.Click(QStringLiteral("iCustom"));
    // The track bar still stands at 1 from the quiz before, so one answer ends this quiz too.
    w.Click(QStringLiteral("bCustomStart"));
    w.AnswerAndGoOn(false);
    QCOMPARE(w.Label(QStringLiteral("lScore"))->text(), QStringLiteral("0%"));
    // The first quiz had shown a cup. It must be taken away again when the next result earns none.
    QVERIFY(award->isHidden());

    // "Close" returns to the title picture.
    w.Click(QStringLiteral("bClose"));
    // After "Close" no panel may be left over, as Image3, the title picture, lies beneath them.
    for (const QString &name : PanelNames)
        QVERIFY2(w.Panel(name)->isHidden(), qPrintable(name));
    QVERIFY(award->isHidden());
    QVERIFY(w.Label(QStringLiteral("Image3"))->isVisible());
    QVERIFY(w.Label(QStringLiteral("lStatus"))->isHidden());
    QVERIFY(w.Button(QStringLiteral("sbNewQuiz"))->isEnabled());
}

void MainWindowTest::showResultsOpensTheReport()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    MessageCapture boxes;
    ShellCapture shell;
    Window w(data);
    w.Show();
    w.StartCustomQuiz(2);
    w.AnswerAndGoOn(true);
    w.AnswerAndGoOn(false);
    w.Click(QStringLiteral("bShowResults"));

    const std::string report = ReportFilePath(data.Root());
    // The report is handed to the shell exactly once, and by the same path as the file read below.
    QCOMPARE(shell.opened, std::vector<std::string>{report});
    QFile file(QString::fromStdString(report));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Two questions give eight lines, each ending in a line feed, and splitting leaves an empty
    // piece after the last one: nine in all. A question's answer stands on its second line, at
    // index 1 for the first question and 4 + 1 = 5 for the second.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 9); // four CR LF lines per question
    QVERIFY(lines[1].startsWith("     Your Answer: Right "));
    QVERIFY(lines[5].startsWith("     Your Answer: Wrong "));
    QVERIFY(boxes.messages.empty());
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
}

void MainWindowTest::reportFailureIsReported()
{
    DataFolder data(false);
    data.WriteBank(Questions(5));
    MessageCapture boxes;
    ShellCapture shell;
    Window w(data);
    w.Show();
    w.StartCustomQuiz(1);
    w.AnswerAndGoOn(true);
    w.Click(QStringLiteral("bShowResults"));

    QCOMPARE(boxes.messages.size(), std::size_t(1));
    QCOMPARE(boxes.messages[0].kind, MessageKind::Error);
    QCOMPARE(boxes.messages[0].text, QStringLiteral("Invalid filename."));
    // When the report cannot be written, nothing may be opened. The results panel stays in use, so
    // the user can try again.
    QVERIFY(shell.opened.empty());
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    QVERIFY(w.Button(QStringLiteral("bShowResults"))->isEnabled());
}

void MainWindowTest::refusedQuizStaysOnItsPanel_data()
{
    QTest::addColumn<int>("easyQuestions");
    QTest::addColumn<int>("hardQuestions");
    QTest::addColumn<QString>("start"); // a tile, or "custom:n"
    QTest::addColumn<QString>("panel");
    QTest::newRow("empty bank, Quick tile") << 0 << 0 << "iQuick" << "pNewQuiz";
    // Sixty easy questions are not enough for the quiz behind iHard, so it has to be refused as a
    // whole and not shortened.
    QTest::newRow("too few for Long") << 60 << 0 << "iHard" << "pNewQuiz";
    // There are more than the 25 questions of a quick quiz, but none of them is easy, so the easy
    // difficulty has nothing to draw from.
    QTest::newRow("hard questions only, Easy") << 0 << 40 << "iQuick" << "pNewQuiz";
    QTest::newRow("too few for custom") << 3 << 0 << "custom:10" << "pCustom";
}

void MainWindowTest::refusedQuizStaysOnItsPanel()
{
    QFETCH(int, easyQuestions);
    QFETCH(int, hardQuestions);
    QFETCH(QString, start);
    QFETCH(QString, panel);
    DataFolder data;
    // For the empty case no bank is written by the test, rather than one without lines.
    if (easyQuestions + hardQuestions > 0)
        data.WriteBank(Joined(Questions(easyQuestions), Questions(hardQuestions, 2, "Hard")));
    MessageCapture boxes;
    Window w(data);
    w.Show();

    w.Click(QStringLiteral("sbNewQuiz"));
    if (start.startsWith(QLatin1String("custom:"))) {
        w.Click(QStringLiteral("iCustom"));
        // "custom:" has seven characters, so mid(7) leaves the number: "custom:10" sets the track
        // bar to 10.
        w.Get<QSlider>(QStringLiteral("tbCustom"))->setValue(start.mid(7).toInt());
        w.Click(QStringLiteral("bCustomStart"));
    } else {
        w.Click(start);
    }

    QCOMPARE(boxes.messages.size(), std::size_t(1));
    // A refusal is information for the user and not an error. Nothing of a quiz may have begun by
    // then: no quiz panel, no status line, and "New Quiz" still enabled.
    QCOMPARE(boxes.messages[0].kind, MessageKind::Information);
    QVERIFY(!boxes.messages[0].text.isEmpty());
    QVERIFY(w.Panel(panel)->isVisible());
    QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isHidden());
    QVERIFY(w.Label(QStringLiteral("lStatus"))->isHidden());
    QVERIFY(w.Button(QStringLiteral("sbNewQuiz"))->isEnabled());
    QVERIFY(!w->Engine().Running());
}

void MainWindowTest::customTrackBarAndDifficultyPersist()
{
    DataFolder data;
    // 160 easy and 5 hard questions cover the longest custom quiz, 150, which is started at the
    // end of the test.
    data.WriteBank(Joined(Questions(160), Questions(5, 2, "Hard")));
    Window w(data);
    w.Show();
    auto *trackBar = w.Get<QSlider>(QStringLiteral("tbCustom"));
    QLabel *count = w.Label(QStringLiteral("lCustomCount"));
    QCOMPARE(trackBar->minimum(), 1);
    QCOMPARE(trackBar->maximum(), 150);
    QCOMPARE(trackBar->tickInterval(), 10);
    QCOMPARE(trackBar->tickPosition(), QSlider::TicksAbove);

    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("rbHard"));
    QCOMPARE(w->Engine().Difficulty, 2);
    w.Click(QStringLiteral("iCustom"));
    trackBar->setFocus();
    // End and Home jump to the two limits of the track bar, and the number beside it has to follow
    // each time.
    w.Type(Qt::Key_End);
    QCOMPARE(count->text(), QStringLiteral("150"));
    w.Type(Qt::Key_Home);
    QCOMPARE(count->text(), QStringLiteral("1"));
    w.Click(QStringLiteral("bCustomStart"));
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), QStringLiteral("Question 1 of 1"));
    w.AnswerAndGoOn(true);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());

    // Both choices survive into the next quiz.
    w.Click(QStringLiteral("sbNewQuiz"));
    QVERIFY(w.Get<QRadioButton>(QStringLiteral("rbHard"))->isChecked());
    QCOMPARE(w->Engine().Difficulty, 2);
    w.Click(QStringLiteral("iCustom"));
    // The track bar keeps the 1 of the quiz just played and does not return to its starting value
    // of 10.
    QCOMPARE(trackBar->value(), 1);
    QCOMPARE(count->text(), QStringLiteral("1"));
    trackBar->setValue(150);
    w.Click(QStringLiteral("bCustomStart"));
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), QStringLiteral("Question 1 of 150"));
}

void MainWindowTest::customBackReturnsToModeChoice()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    MessageCapture boxes;
    Window w(data);
    w.Show();
    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("iCustom"));
    QVERIFY(w.Panel(QStringLiteral("pCustom"))->isVisible());
    // "&New Quiz" from the custom panel covers it with the mode choice.
    w.Click(QStringLiteral("sbNewQuiz"));
    QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
    w.Click(QStringLiteral("iCustom"));

    // Done twice to show that going back leaves nothing behind: the custom panel opens again from
    // the tile and closes again in the same way.
    for (int press = 0; press < 2; ++press) {
        w.Click(QStringLiteral("bCustomBack"));
        QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
        QVERIFY(w.Panel(QStringLiteral("pCustom"))->isHidden());
        QVERIFY(w.Panel(QStringLiteral("pFinished"))->isHidden());
        QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isHidden());
        // Opening the custom panel alone must not start a quiz, so no answers are recorded.
        QVERIFY(w->Engine().UserAnswers().empty());
        w.Click(QStringLiteral("iCustom"));
    }
    QVERIFY(boxes.messages.empty());
}

void MainWindowTest::enterPressesTheFocusedButton()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    MessageCapture boxes;
    Window w(data);
    w.Show();
    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("iCustom"));
    // Two questions instead of the default ten, since the bank has only five and a refused quiz
    // would raise a message.
    w.Get<QSlider>(QStringLiteral("tbCustom"))->setValue(2);

    // As if the user had tabbed to the button.
    w.Button(QStringLiteral("bCustomBack"))->setFocus(Qt::TabFocusReason);
    w.Type(Qt::Key_Return);
    QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
    QVERIFY(w.Panel(QStringLiteral("pCustom"))->isHidden());

    w.Click(QStringLiteral("iCustom"));
    w.Button(QStringLiteral("bCustomStart"))->setFocus(Qt::TabFocusReason);
    w.Type(Qt::Key_Enter);
    QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isVisible());
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), QStringLiteral("Question 1 of 2"));
    QVERIFY(boxes.messages.empty());
}

void MainWindowTest::aboutDuringQuizLeavesTheQuestion()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    Window w(data);
    w.Show();
    TfrmAbout about;
    // The window reaches the about form through this global pointer, so it has to be set before
    // the button or the key is used.
    frmAbout = &about;
    int aboutShown = 0;
    // The closing is queued before the form is opened, because a modal form keeps the click from
    // returning until it is closed. The timer fires inside the form's own event loop, closes it
    // and counts it.
    auto closeWhenShown = [&] {
        QTimer::singleShot(0, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++aboutShown;
                modal->close();
            }
        });
    };

    w.StartCustomQuiz(2);
    const QString question = w.Label(QStringLiteral("lQuestion"))->text();
    const int chosen = w.WrongSlot();
    w.Type(Qt::Key(Qt::Key_1 + chosen));
    closeWhenShown();
    w.Click(QStringLiteral("SpeedButton2"));
    closeWhenShown();
    w.Type(Qt::Key_A); // the bare letter of "&about"
    // The form is a local object, so the pointer must not outlive it. It is reset ahead of the
    // checks because a failing check leaves the function at once.
    frmAbout = nullptr;

    // Two openings, one by the mouse and one by the key. Fewer would mean that one of the ways did
    // not open the form.
    QCOMPARE(aboutShown, 2);
    QCOMPARE(w.Label(QStringLiteral("lQuestion"))->text(), question);
    // The choice made before the form was opened has to survive it, and the letter typed must not
    // have counted as an answer.
    QCOMPARE(w.HighlightedRows(), std::vector<int>{chosen});
    QVERIFY(w.Button(QStringLiteral("bNext"))->isEnabled());
    QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isVisible());
}


void MainWindowTest::coveredPanelTakesNoFocusOrKeys()
{
    DataFolder data;
    data.WriteBank(Questions(20));
    MessageCapture boxes;
    Window w(data);
    w.Show();
    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("iCustom"));
    // "&New Quiz" on the custom panel puts the mode choice over it.
    w.Click(QStringLiteral("sbNewQuiz"));
    QWidget *custom = w.Panel(QStringLiteral("pCustom"));
    // Twelve presses are more than the panel has stops, so the focus goes round at least once.
    // Return after each step would start a quiz if the covered bCustomStart had the focus.
    for (int press = 0; press < 12; ++press) {
        w.Type(Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(!focus || !custom->isAncestorOf(focus), qPrintable(focus->objectName()));
        w.Type(Qt::Key_Return);
        QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isHidden());
    }
    QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
    QVERIFY(boxes.messages.empty());
}

void MainWindowTest::everyFocusableControlShowsItsFocus()
{
    DataFolder data;
    data.WriteBank(Questions(3));
    MessageCapture boxes;
    Window w(data);
    w.Show();
    // Compares each control's picture without and with the focus. A control that looks the same
    // both ways would leave a keyboard user unable to tell where the focus is.
    const auto checkPanel = [&](const char *panel) {
        const QList<QWidget *> stops = TabStops(w.operator->());
        QVERIFY2(!stops.isEmpty(), panel);
        for (QWidget *control : stops) {
            // Moves the focus to the window itself, so that the first picture does not already
            // show the control focused.
            w->setFocus();
            const QImage plain = control->grab().toImage();
            // The reason matters: many styles draw the focus frame only when the focus came from
            // the keyboard.
            control->setFocus(Qt::TabFocusReason);
            QVERIFY(control->hasFocus());
            const QImage focused = control->grab().toImage();
            QVERIFY2(plain != focused, qPrintable(QString::fromLatin1(panel) + QLatin1Char(' ') + control->objectName()));
        }
    };
    w.Click(QStringLiteral("sbNewQuiz"));
    checkPanel("pNewQuiz");
    w.Click(QStringLiteral("iCustom"));
    checkPanel("pCustom");
    // The default of ten would be refused with only three questions in the bank.
    w.Get<QSlider>(QStringLiteral("tbCustom"))->setValue(1);
    w.Click(QStringLiteral("bCustomStart"));
    // Until an answer is chosen, bNext is disabled and TabStops would find nothing on this panel.
    w.Click(w.AnswerLabel(w.RightSlot()));
    checkPanel("pQuiz");
}

void MainWindowTest::chosenAnswerIsVisiblyBold()
{
    DataFolder data;
    data.WriteBank(Questions(1));
    Window w(data);
    w.Show();
    w.StartCustomQuiz(1);
    const int slot = w.WrongSlot();
    QLabel *answer = w.AnswerLabel(slot);
    // A copy of the font, taken before the click, because the label's own font changes when the
    // row is chosen.
    const QFont regular = answer->font();
    // First makes sure that the comparison does not call a font bolder than itself; otherwise the
    // check after the click would prove nothing.
    QVERIFY(!LooksBolder(regular, regular, answer->text()));
    w.Click(answer);
    QCOMPARE(w.HighlightedRows(), std::vector<int>{slot});
    // Compares how the text is drawn and not just the font's bold flag, which can be set even
    // where no bolder face is available.
    QVERIFY(LooksBolder(answer->font(), regular, answer->text()));
}

// The rows of a picture that carry ink, as runs [first, last].
std::vector<std::pair<int, int>> InkedBands(const QImage &picture)
{
    // Goes down the picture row by row. A row with at least one pixel darker than grey 160 opens a
    // band or lengthens the current one, and a row without ink ends it. Ink in rows 3, 4, 5 and 9
    // gives (3, 5) and (9, 9); a blank picture gives an empty list.
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool inked = false;
        // Stops at the first dark pixel, as one is enough to count the row.
        for (int x = 0; x < picture.width() && !inked; ++x)
            inked = qGray(picture.pixel(x, y)) < 160;
        if (inked && !inBand)
            bands.emplace_back(y, y);
        // Runs for the opening row as well, where it changes nothing, so a band one row high has
        // equal ends.
        if (inked)
            bands.back().second = y;
        inBand = inked;
    }
    return bands;
}

// Descenders of one line must not touch the next, and the box still holds
// three whole lines of a question that runs on.
// Every panel is hidden at start; its labels fit their texts once it shows,
// whichever way it was reached.
void MainWindowTest::captionsFitTheirTextsOnEveryPanel()
{
    DataFolder data;
    data.WriteBank(Questions(1));
    Window w(data);
    w.Show();
    // A label fits when its size equals its size hint. Visibility and text are checked first,
    // because a hidden or empty label could match its hint without showing anything useful.
    const auto verifyFitted = [&](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            QLabel *label = w.Label(QLatin1String(name));
            QVERIFY2(label->isVisible(), name);
            QVERIFY2(!label->text().isEmpty(), name);
            QVERIFY2(label->size() == label->sizeHint(), name);
        }
    };
    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("iCustom"));
    verifyFitted({"Label1", "lCustomCount"});
    // With one question the bank suffices, and a single answer leads on to the results panel.
    w.Get<QSlider>(QStringLiteral("tbCustom"))->setValue(1);
    w.Click(QStringLiteral("bCustomStart"));
    verifyFitted({"lStatus"});
    w.AnswerAndGoOn(true);
    // These labels get their texts when the quiz ends, so their sizes must follow the new texts
    // and not those they were created with.
    verifyFitted({"Label2", "Label3", "lCorrect", "lIncorrect", "lScore"});
}

void MainWindowTest::questionLinesStandApart()
{
    DataFolder data;
    std::string longQuestion;
    // Eighty words make 400 characters, far more than three lines hold. Each word has a tall X and
    // the descenders of y, j and g, so every line uses its full height, and the X also covers the
    // gap below the dot of the j.
    for (int word = 0; word < 80; ++word)
        longQuestion += "Xyjg ";
    data.WriteBank({"1~" + longQuestion + "$Right*Wrong**"});
    Window w(data);
    w.Show();
    w.StartCustomQuiz(1);
    QLabel *question = w.Label(QStringLiteral("lQuestion"));
    QCOMPARE(question->pos(), QPoint(8, 2));
    QCOMPARE(question->width(), 745);
    QCOMPARE(question->textFormat(), Qt::PlainText);

    const auto bands = InkedBands(question->grab().toImage());
    // Lines that touched would run together into one band, and a cut-off fourth line would add
    // one, so exactly three bands means three separate lines.
    QCOMPARE(bands.size(), std::size_t(3));
    for (std::size_t line = 1; line < bands.size(); ++line) {
        // Measured from the top of one line to the top of the next. As each line holds the same
        // letters, the tops are comparable.
        QVERIFY2(bands[line].first - bands[line - 1].first >= 22, "lines closer than 22 pixels");
        QVERIFY(bands[line].first > bands[line - 1].second + 1);
    }
    // The third line is whole: as tall in ink as the first.
    QCOMPARE(bands.back().second - bands.back().first, bands.front().second - bands.front().first);
}

// "next question >>" on the last question and "Close" on the results panel
// share a place on screen: the second click of a double click must not
// close the results before they are seen. Slow clicks and keys still work.
void MainWindowTest::doubleClickOnNextKeepsTheResults()
{
    DataFolder data;
    data.WriteBank(Questions(3));
    Window w(data);
    w.Show();
    QStyleHints *hints = QGuiApplication::styleHints();
    // The interval belongs to the whole application. The guard sets it back to 0 even when a
    // failing check leaves the function early, so the quick clicks of the other tests are not held
    // back.
    const auto restore = qScopeGuard([hints] { hints->setMouseDoubleClickInterval(0); });

    w.StartCustomQuiz(1);
    w.Click(w.AnswerLabel(w.RightSlot()));
    QAbstractButton *close = w.Button(QStringLiteral("bClose"));
    w.Click(QStringLiteral("bNext"));
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    // Raised only now that the results are showing, so the clicks that led here were not affected
    // and the next one falls within the interval.
    hints->setMouseDoubleClickInterval(400);
    // The second click, as Qt delivers it: press, double click, release.
    const QPoint at = close->rect().center();
    QTest::mousePress(close, Qt::LeftButton, {}, at);
    QTest::mouseDClick(close, Qt::LeftButton, {}, at);
    QTest::mouseRelease(close, Qt::LeftButton, {}, at);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    // A quick single click is refused as well; one after the interval acts.
    w.Click(QStringLiteral("bShowResults"));
    // 450 ms in all: the interval of 400 and a margin of 50, so the next click surely counts as a
    // new one.
    QTest::qWait(hints->mouseDoubleClickInterval() + 50);
    w.Click(close);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isHidden());

    // The keyboard is not held back.
    hints->setMouseDoubleClickInterval(0);
    w.StartCustomQuiz(1);
    w.Click(w.AnswerLabel(w.RightSlot()));
    w.Type(Qt::Key_Return);
    // Return follows at once, well within the 400 ms, and must still press the focused button:
    // only mouse clicks are held back.
    hints->setMouseDoubleClickInterval(400);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    close->setFocus(Qt::TabFocusReason);
    w.Type(Qt::Key_Return);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isHidden());
}

// Supplies main(), which creates the application and runs the slots of the class. The moc output
// is included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "main_test.moc"
