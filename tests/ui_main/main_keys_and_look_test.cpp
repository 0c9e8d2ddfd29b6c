// The main window's keys, keyboard focus and look: real keys and mouse moves
// on the offscreen platform, what the controls show read from their pixels.

#include "textroom/textroom.h"
#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/fonts.h"
#include "ui/questionlabel.h"
#include "tests/support/captures.h"
#include "tests/support/ink.h"
#include "main_window.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts the showings of the version check and closes each before its
// check runs, so that no test asks the update site.
class VersionCheckCatcher : public QObject
{
public:
    VersionCheckCatcher() { qApp->installEventFilter(this); }

    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *check = qobject_cast<TfrmCheckVersion *>(watched);
        if (!check || event->type() != QEvent::Show)
            return false;
        ++shown;
        QMetaObject::invokeMethod(check, &QDialog::reject, Qt::QueuedConnection);
        return true;
    }
};

// Controls that can hold the keyboard focus on the panel shown now.
QList<QWidget *> TabStops(QWidget *window)
{
    // The policy is tested by its tab bit, so controls that also accept clicks or the wheel count
    // too. Visibility is judged up to the window, which drops controls on hidden panels. The list
    // is in child order, not in tab order.
    QList<QWidget *> stops;
    for (QWidget *control : window->findChildren<QWidget *>())
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(window) && control->isEnabled())
            stops << control;
    return stops;
}

// The rows of a picture that carry ink, as runs [first, last].
std::vector<std::pair<int, int>> InkedBands(const QImage &picture)
{
    // A row has ink if at least one pixel is darker than grey 160. Ink in rows 3, 4, 5 and 9 gives
    // [3, 5] and [9, 9]; a blank picture gives an empty list.
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < picture.width() && !inked; ++x)
            inked = qGray(picture.pixel(x, y)) < 160;
        // A run opens with both ends on its first row, and each further inked row moves the end
        // along. A run reaching the bottom edge needs no closing step.
        if (inked && !inBand)
            bands.emplace_back(y, y);
        if (inked)
            bands.back().second = y;
        inBand = inked;
    }
    return bands;
}

} // namespace

class MainWindowKeysAndLookTest : public QObject
{
    Q_OBJECT

private slots:
    // Done once before any window exists, as the tests below measure text in pixels.
    void initTestCase() { RegisterProgramFonts(); }

    void wholeQuizByKeyboard();
    void tilesStartTheirQuizByEnterAndSpace_data();
    void tilesStartTheirQuizByEnterAndSpace();
    void arrowKeysMoveAmongTheAnswers();
    void threeAnswerQuestionIgnoresKeysFourAndFive();
    void enterPressesTheFocusedButton();
    void versionButtonByKeyboard();
    void aboutDuringQuizLeavesTheQuestion();
    void coveredPanelTakesNoFocusOrKeys();
    void everyFocusableControlShowsItsFocus();
    void tileHighlightFollowsTheMouse();
    void chosenAnswerIsVisiblyBold();
    void captionsFitTheirTextsOnEveryPanel();
    void questionLinesStandApart();
    void longQuestionIsDrawnSmallerToFit_data();
    void longQuestionIsDrawnSmallerToFit();
    void wideAnswerIsDrawnSmallerToFit();
};

// From the start panel to the results with the keyboard alone: no click,
// no focus set by the test.
void MainWindowKeysAndLookTest::wholeQuizByKeyboard()
{
    DataFolder data;
    data.WriteBank(Joined(Questions(2), Questions(6, 2, "Hard")));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    auto *easy = w.Get<QRadioButton>(QStringLiteral("rbEasy"));
    auto *hard = w.Get<QRadioButton>(QStringLiteral("rbHard"));
    QLabel *status = w.Label(QStringLiteral("lStatus"));
    auto *trackBar = w.Get<QSlider>(QStringLiteral("tbCustom"));
    const auto focused = [] { return QApplication::focusWidget(); };

    // Letters act only while their control is shown and enabled.
    w.Type(Qt::Key_H);
    QVERIFY(easy->isChecked());
    w.Type(Qt::Key_N); // bare letter of "&New Quiz"
    QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
    QCOMPARE(focused(), easy); // the mode choice starts at the difficulty
    w.Type(Qt::Key_H);
    QVERIFY(hard->isChecked());
    QCOMPARE(w->Engine().Difficulty, 2);
    w.Type(Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(easy->isChecked());
    QCOMPARE(w->Engine().Difficulty, 1);
    w.Type(Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(hard->isChecked());
    QCOMPARE(w->Engine().Difficulty, 2);

    // Tab goes from the difficulty to the tiles, the arrow keys from tile
    // to tile, and Enter takes the tile.
    // The tile with the focus shows its highlighted look, as under the mouse.
    w.Type(Qt::Key_Tab);
    QCOMPARE(focused(), w.Get(QStringLiteral("iQuick")));
    QVERIFY(Shown(w.PictureButton(QStringLiteral("iQuick"))) == Tile(0));
    int tile = 1;
    for (const char *name : {"iMedium", "iHard", "iCustom"}) {
        w.Type(Qt::Key_Right);
        QCOMPARE(focused(), w.Get(QLatin1String(name)));
        QVERIFY(Shown(w.PictureButton(QLatin1String(name))) == Tile(tile));
        QVERIFY(Shown(w.PictureButton(QStringLiteral("iQuick"))) == Tile(4));
        ++tile;
    }
    w.Type(Qt::Key_Return);
    QVERIFY(w.Panel(QStringLiteral("pCustom"))->isVisible());
    QCOMPARE(focused(), trackBar); // the custom length is set first
    for (int i = 0; i < 5; ++i)
        w.Type(Qt::Key_Left);
    QCOMPARE(trackBar->value(), 5);
    QCOMPARE(w.Label(QStringLiteral("lCustomCount"))->text(), QStringLiteral("5"));
    w.Type(Qt::Key_Tab, Qt::ShiftModifier); // "Start Quiz" comes before the track bar
    QCOMPARE(focused(), w.Get(QStringLiteral("bCustomStart")));
    w.Type(Qt::Key_Space);

    bool sawHard = false;
    for (int question = 1; question <= 5; ++question) {
        QCOMPARE(status->text(), QStringLiteral("Question %1 of 5").arg(question));
        QCOMPARE(focused(), w.Get(QStringLiteral("lQuestion")));
        w.Type(Qt::Key_Return); // nothing chosen yet: Enter does nothing
        QCOMPARE(status->text(), QStringLiteral("Question %1 of 5").arg(question));
        w.Type(Qt::Key_E); // pNewQuiz is away: no effect
        w.Type(Qt::Key_N); // disabled during the quiz
        QVERIFY(hard->isChecked());
        QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isVisible());

        sawHard = sawHard || w.Label(QStringLiteral("lQuestion"))->text().startsWith("Hard");
        const int wrong = w.WrongSlot();
        w.Type(Qt::Key(Qt::Key_1 + wrong));
        QCOMPARE(w.HighlightedRows(), std::vector<int>{wrong});
        QCOMPARE(focused(), w.AnswerLabel(wrong)); // where a screen reader reads it
        const int right = w.RightSlot();
        w.Type(Qt::Key(Qt::Key_1 + right));
        QCOMPARE(w.HighlightedRows(), std::vector<int>{right});
        QCOMPARE(focused(), w.AnswerLabel(right));
        QVERIFY(w.Button(QStringLiteral("bNext"))->isEnabled());
        if (question == 3) {
            // With the focus moved onto the button, digits stay there and
            // Enter presses the button.
            w.Type(Qt::Key_Tab);
            QCOMPARE(focused(), w.Get(QStringLiteral("bNext")));
            w.Type(Qt::Key(Qt::Key_1 + wrong));
            QCOMPARE(w.HighlightedRows(), std::vector<int>{right});
        }
        w.Type(question % 2 ? Qt::Key_Return : Qt::Key_Enter);
    }
    QVERIFY(sawHard);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    QCOMPARE(w.Label(QStringLiteral("lScore"))->text(), QStringLiteral("100%"));
    QCOMPARE(w.ScoreRightEdge(), w.OuterWidth() - 5);
    QVERIFY(Shown(w.Label(QStringLiteral("iAward"))) == Cup(1));
    QCOMPARE(w.Label(QStringLiteral("lCorrect"))->text(), QStringLiteral("5"));
    QCOMPARE(w.Label(QStringLiteral("lIncorrect"))->text(), QStringLiteral("0"));
    // The focus is on the results panel, Tab reaches its buttons.
    QCOMPARE(focused(), w.Get(QStringLiteral("iAward")));
    w.Type(Qt::Key_Tab);
    QCOMPARE(focused(), w.Get(QStringLiteral("bClose")));

    // After the quiz "&New Quiz" works again, by Alt and its letter.
    w.Type(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isHidden());
    QCOMPARE(focused(), hard);
    QVERIFY(boxes.messages.empty());
}

void MainWindowKeysAndLookTest::tilesStartTheirQuizByEnterAndSpace_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("status");
    QTest::newRow("Quick, Enter") << 1 << Qt::Key_Return << "Question 1 of 25";
    QTest::newRow("Medium, Space") << 2 << Qt::Key_Space << "Question 1 of 50";
    QTest::newRow("Long, Enter on the keypad") << 3 << Qt::Key_Enter << "Question 1 of 75";
}

void MainWindowKeysAndLookTest::tilesStartTheirQuizByEnterAndSpace()
{
    QFETCH(int, tabs);
    QFETCH(Qt::Key, key);
    QFETCH(QString, status);
    DataFolder data;
    data.WriteBank(Questions(80));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    w.Type(Qt::Key_N);
    for (int tab = 0; tab < tabs; ++tab)
        w.Type(Qt::Key_Tab);
    w.Type(key);
    QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isVisible());
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), status);
    QVERIFY(boxes.messages.empty());
}

// From the question the arrow keys lead to the answers and move among
// them; on a chosen row they choose the next one, Space chooses the row
// the focus is on, Tab leaves the rows for "next question >>".
void MainWindowKeysAndLookTest::arrowKeysMoveAmongTheAnswers()
{
    DataFolder data;
    data.WriteBank({"1~Three$Right*Wrong 1*Wrong 2**", "1~Again$Right*Wrong 1*Wrong 2**"});
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    w.StartCustomQuiz(2);
    const auto focused = [] { return QApplication::focusWidget(); };
    QCOMPARE(focused(), w.Get(QStringLiteral("lQuestion")));

    w.Type(Qt::Key_Down);
    QCOMPARE(focused(), w.AnswerLabel(0));
    QVERIFY(w.HighlightedRows().empty()); // moved to, not chosen
    w.Type(Qt::Key_Down);
    QCOMPARE(focused(), w.AnswerLabel(1));
    w.Type(Qt::Key_Down);
    w.Type(Qt::Key_Down); // the last of three rows: stays
    QCOMPARE(focused(), w.AnswerLabel(2));
    QVERIFY(w.HighlightedRows().empty());
    QVERIFY(!w.Button(QStringLiteral("bNext"))->isEnabled());
    w.Type(Qt::Key_Space);
    QCOMPARE(w.HighlightedRows(), std::vector<int>{2});
    QCOMPARE(w->Engine().SelectedSlot(), 2);
    w.Type(Qt::Key_Up); // from a chosen row the arrows choose
    QCOMPARE(focused(), w.AnswerLabel(1));
    QCOMPARE(w.HighlightedRows(), std::vector<int>{1});
    QCOMPARE(w->Engine().SelectedSlot(), 1);
    w.Type(Qt::Key_Tab);
    QCOMPARE(focused(), w.Get(QStringLiteral("bNext")));
    w.Type(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), w.AnswerLabel(1)); // back to the chosen row

    // Enter on a row goes on, as anywhere in the quiz.
    w.Type(Qt::Key_Return);
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), QStringLiteral("Question 2 of 2"));
    QCOMPARE(focused(), w.Get(QStringLiteral("lQuestion")));
    QVERIFY(w.HighlightedRows().empty());
    QVERIFY(boxes.messages.empty());
}

void MainWindowKeysAndLookTest::threeAnswerQuestionIgnoresKeysFourAndFive()
{
    DataFolder data;
    data.WriteBank({"1~Three$Right*Wrong 1*Wrong 2**"});
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    w.StartCustomQuiz(1);

    for (int slot = 0; slot < 5; ++slot) {
        QCOMPARE(w.AnswerLabel(slot)->isHidden(), slot >= 3);
        QCOMPARE(w.AnswerStar(slot)->isHidden(), slot >= 3);
    }
    for (Qt::Key key : {Qt::Key_4, Qt::Key_5, Qt::Key_0, Qt::Key_6, Qt::Key_9}) {
        w.Type(key);
        QVERIFY(w.HighlightedRows().empty());
        QVERIFY(!w.Button(QStringLiteral("bNext"))->isEnabled());
    }
    w.Type(Qt::Key_3);
    QCOMPARE(w.HighlightedRows(), std::vector<int>{2});
    w.Type(Qt::Key_5);
    QCOMPARE(w.HighlightedRows(), std::vector<int>{2});
    w.Type(Qt::Key_Return);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
}

void MainWindowKeysAndLookTest::enterPressesTheFocusedButton()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("iCustom"));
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

// The version button, which has no letter, is the one the keyboard reaches
// by Tab: from the window as it opens, and after each panel's own controls.
// Enter and Space open the version check.
void MainWindowKeysAndLookTest::versionButtonByKeyboard()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    TestDesktop boxes;
    Window w(data, boxes);
    VersionCheckCatcher checks;
    w.Show();
    QWidget *version = w.Get(QStringLiteral("SpeedButton3"));
    const auto focused = [] { return QApplication::focusWidget(); };
    // As the window opens no control has the focus, so none shows it.
    QVERIFY(!focused() || focused() == w.operator->());
    const QImage plain = version->grab().toImage();
    w.Type(Qt::Key_Tab);
    QCOMPARE(focused(), version);
    QVERIFY(version->grab().toImage() != plain);
    w.Type(Qt::Key_Return);
    QCOMPARE(checks.shown, 1);
    // Back in the window, as the desktop gives it back after the dialog,
    // the focus is where it was.
    w.Show();
    QCOMPARE(focused(), version);
    w.Type(Qt::Key_Space);
    QCOMPARE(checks.shown, 2);
    w.Show();

    // On the mode choice it follows the last tile, and the round goes on
    // to the difficulty.
    w.Type(Qt::Key_N);
    QCOMPARE(focused(), w.Get(QStringLiteral("rbEasy")));
    w.Type(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), version);
    w.Type(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), w.Get(QStringLiteral("iCustom")));
    w.Type(Qt::Key_Tab);
    w.Type(Qt::Key_Tab);
    QCOMPARE(focused(), w.Get(QStringLiteral("rbEasy")));
    QCOMPARE(checks.shown, 2);
    QVERIFY(boxes.messages.empty());
}

void MainWindowKeysAndLookTest::aboutDuringQuizLeavesTheQuestion()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    TfrmAbout about(desktop);
    frmAbout = &about;
    int aboutShown = 0;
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
    w.Show(); // active again, as the desktop makes it after the dialog
    closeWhenShown();
    w.Type(Qt::Key_A); // the bare letter of "&about"
    frmAbout = nullptr;

    QCOMPARE(aboutShown, 2);
    QCOMPARE(w.Label(QStringLiteral("lQuestion"))->text(), question);
    QCOMPARE(w.HighlightedRows(), std::vector<int>{chosen});
    QVERIFY(w.Button(QStringLiteral("bNext"))->isEnabled());
    QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isVisible());
}

void MainWindowKeysAndLookTest::coveredPanelTakesNoFocusOrKeys()
{
    DataFolder data;
    data.WriteBank(Questions(20));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("iCustom"));
    // "&New Quiz" on the custom panel puts the mode choice over it.
    w.Click(QStringLiteral("sbNewQuiz"));
    QWidget *choice = w.Panel(QStringLiteral("pNewQuiz"));
    QWidget *version = w.Get(QStringLiteral("SpeedButton3"));
    for (int press = 0; press < 12; ++press) {
        w.Type(Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && (choice->isAncestorOf(focus) || focus == version),
                 focus ? qPrintable(focus->objectName()) : "no focus");
        // Enter on a difficulty starts nothing; on the custom panel's
        // "Start Quiz" beneath it would.
        if (qobject_cast<QRadioButton *>(focus)) {
            w.Type(Qt::Key_Return);
            QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isHidden());
        }
    }
    QVERIFY(choice->isVisible());
    QVERIFY(boxes.messages.empty());
}

void MainWindowKeysAndLookTest::everyFocusableControlShowsItsFocus()
{
    DataFolder data;
    data.WriteBank(Questions(3));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    const auto checkPanel = [&](const char *panel) {
        const QList<QWidget *> stops = TabStops(w.operator->());
        QVERIFY2(!stops.isEmpty(), panel);
        for (QWidget *control : stops) {
            w->setFocus();
            const QImage plain = control->grab().toImage();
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
    w.Get<QSlider>(QStringLiteral("tbCustom"))->setValue(1);
    w.Click(QStringLiteral("bCustomStart"));
    w.Click(w.AnswerLabel(w.RightSlot()));
    checkPanel("pQuiz");
}

void MainWindowKeysAndLookTest::tileHighlightFollowsTheMouse()
{
    DataFolder data;
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    w.Click(QStringLiteral("sbNewQuiz"));
    TPictureButton *quick = w.PictureButton(QStringLiteral("iQuick"));
    TPictureButton *medium = w.PictureButton(QStringLiteral("iMedium"));

    QVERIFY(quick->hasMouseTracking());
    w.HoverOver(quick); // the very first visit highlights Quick too
    QVERIFY(Shown(quick) == Tile(0));
    w.HoverOver(medium);
    QVERIFY(Shown(quick) == Tile(4));
    QVERIFY(Shown(medium) == Tile(1));
    w.HoverOver(w.Panel(QStringLiteral("pNewQuiz"))); // leaving changes nothing
    w.HoverOver(w.PictureButton(QStringLiteral("iCustom")));
    w.HoverOver(w.PictureButton(QStringLiteral("iCustom")));
    QVERIFY(Shown(medium) == Tile(5));
    QVERIFY(Shown(w.PictureButton(QStringLiteral("iCustom"))) == Tile(3));

    // Still highlighted after the panel was away and came back.
    w.Click(QStringLiteral("iCustom"));
    w.Click(QStringLiteral("bCustomBack"));
    QVERIFY(Shown(w.PictureButton(QStringLiteral("iCustom"))) == Tile(3));
}

void MainWindowKeysAndLookTest::chosenAnswerIsVisiblyBold()
{
    DataFolder data;
    data.WriteBank(Questions(1));
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    w.StartCustomQuiz(1);
    const int slot = w.WrongSlot();
    TPictureButton *answer = w.AnswerLabel(slot);
    const QFont regular = answer->font();
    QVERIFY(!LooksBolder(regular, regular, answer->text()));
    w.Click(answer);
    QCOMPARE(w.HighlightedRows(), std::vector<int>{slot});
    QVERIFY(LooksBolder(answer->font(), regular, answer->text()));
}

// Every panel is hidden at start; its labels fit their texts once it shows,
// whichever way it was reached.
void MainWindowKeysAndLookTest::captionsFitTheirTextsOnEveryPanel()
{
    DataFolder data;
    data.WriteBank(Questions(1));
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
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
    w.Get<QSlider>(QStringLiteral("tbCustom"))->setValue(1);
    w.Click(QStringLiteral("bCustomStart"));
    verifyFitted({"lStatus"});
    w.AnswerAndGoOn(true);
    verifyFitted({"Label2", "Label3", "lCorrect", "lIncorrect", "lScore"});
}

// Descenders of one line must not touch the next, and the box holds three
// whole lines of a question that fills it, at its own size.
void MainWindowKeysAndLookTest::questionLinesStandApart()
{
    DataFolder data;
    std::string longQuestion;
    for (int word = 0; word < 40; ++word)
        longQuestion += "Xyjg ";
    data.WriteBank({"1~" + longQuestion + "$Right*Wrong**"});
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    w.StartCustomQuiz(1);
    auto *question = w.Get<TQuestionLabel>(QStringLiteral("lQuestion"));
    QCOMPARE(w.Place(question).topLeft(), QPoint(8, 2));
    QCOMPARE(question->width(), 745);
    QCOMPARE(question->textFormat(), Qt::PlainText);
    QCOMPARE(question->ShownFont().pixelSize(), 19);

    const auto bands = InkedBands(question->grab().toImage());
    QCOMPARE(bands.size(), std::size_t(3));
    for (std::size_t line = 1; line < bands.size(); ++line) {
        QVERIFY2(bands[line].first - bands[line - 1].first >= 22, "lines closer than 22 pixels");
        QVERIFY(bands[line].first > bands[line - 1].second + 1);
    }
    // The third line is whole: as tall in ink as the first.
    QCOMPARE(bands.back().second - bands.back().first, bands.front().second - bands.front().first);
}

// A question that needs more than the box's three lines is drawn in the
// largest smaller size at which it fits whole; one too long even at the
// least size is drawn at that size and cut at the box's bottom.
void MainWindowKeysAndLookTest::longQuestionIsDrawnSmallerToFit_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("whole");
    QTest::newRow("four lines' worth") << 60 << true;
    QTest::newRow("six lines' worth") << 90 << true;
    QTest::newRow("too long for any size") << 400 << false;
}

void MainWindowKeysAndLookTest::longQuestionIsDrawnSmallerToFit()
{
    QFETCH(int, words);
    QFETCH(bool, whole);
    DataFolder data;
    std::string text;
    for (int word = 0; word < words; ++word)
        text += "Xyjg" + std::to_string(word) + " ";
    text.pop_back();
    data.WriteBank({"1~" + text + "$Right*Wrong**"});
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    w.StartCustomQuiz(1);
    auto *question = w.Get<TQuestionLabel>(QStringLiteral("lQuestion"));
    const QFont shown = question->ShownFont();
    QCOMPARE(shown.family(), question->font().family());
    QVERIFY(shown.pixelSize() < 19);
    QVERIFY(shown.pixelSize() >= LeastTextPixels);
    const QString joined = question->ShownLines().join(QString());
    if (whole) {
        QCOMPARE(joined, QString::fromStdString(text));
        // The next size up would not have held it: laid out in the box's
        // width, its lines, at least 1.15 em apart (22 pixels at 19), reach
        // past the box's bottom.
        QFont larger = shown;
        larger.setPixelSize(shown.pixelSize() + 1);
        QTextLayout layout(joined, larger);
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        while (layout.createLine().isValid())
            layout.lineAt(layout.lineCount() - 1).setLineWidth(question->contentsRect().width());
        layout.endLayout();
        const QFontMetrics metrics(larger);
        const int pitch = std::max(metrics.lineSpacing(), int(std::ceil(larger.pixelSize() * 1.15)));
        QVERIFY((layout.lineCount() - 1) * pitch + metrics.height() > question->contentsRect().height());
    } else {
        QCOMPARE(shown.pixelSize(), LeastTextPixels);
        QVERIFY(QString::fromStdString(text).startsWith(joined));
        QVERIFY(joined.size() < int(text.size()));
    }
    // Every line's ink lies within the box.
    const QImage drawn = question->grab().toImage();
    const auto bands = InkedBands(drawn);
    QCOMPARE(bands.size(), std::size_t(question->ShownLines().size()));
    QVERIFY(bands.back().second < question->contentsRect().bottom() + MarksRoom(question->font()).bottom());
}

// An answer wider than its row is drawn smaller, within the row also when
// chosen (bold), the row ending where the question does; one too wide even
// at the least size ends at the row's end; one that fits keeps its size.
void MainWindowKeysAndLookTest::wideAnswerIsDrawnSmallerToFit()
{
    DataFolder data;
    const std::string wide = "Wrong: a long answer that runs on and on, further than its row";
    const std::string tooWide = "Wrong too: " + std::string(30, 'W') + " and far, far more than a row can ever hold";
    data.WriteBank({"1~Wide$Right*" + wide + "*" + tooWide + "**"});
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    w.StartCustomQuiz(1);
    const int rowEnd = w.Place(w.Label(QStringLiteral("lQuestion"))).right();
    QCOMPARE(w.AnswerLabel(w.RightSlot())->font().pixelSize(), 16);
    for (const std::string &text : {wide, tooWide}) {
        const int slot = w.SlotStartingWith(QString::fromStdString(text.substr(0, 9)));
        TPictureButton *row = w.AnswerLabel(slot);
        QCOMPARE(row->text(), QString::fromStdString(text)); // a screen reader reads it whole
        const int width = QFontMetrics(row->font()).horizontalAdvance(row->text());
        if (text == wide) {
            QVERIFY(row->font().pixelSize() < 16);
            QVERIFY(row->font().pixelSize() > LeastTextPixels);
            QVERIFY(w.Place(row).width() >= width); // whole
        } else {
            QCOMPARE(row->font().pixelSize(), LeastTextPixels);
            QVERIFY(width > w.Place(row).width());
        }
        QVERIFY(w.Place(row).right() <= rowEnd);
        w.Type(Qt::Key(Qt::Key_1 + slot));
        QVERIFY(row->font().bold());
        QVERIFY(w.Place(row).right() <= rowEnd);
        if (text == wide)
            QVERIFY(w.Place(row).width() >= QFontMetrics(row->font()).horizontalAdvance(row->text()));
    }
}

QTEST_MAIN(MainWindowKeysAndLookTest)
#include "main_keys_and_look_test.moc"
