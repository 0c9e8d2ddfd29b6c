// A quiz in the main window from the mode choice to the results and the
// report, driven like a user would: real clicks on the offscreen platform,
// fixture banks in temp folders.

#include "utility/utility.h"
#include "ui/fonts.h"
#include "tests/support/captures.h"
#include "main_window.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStyleHints>
#include <QTest>

#include <string>
#include <vector>

// Plays quizzes through the Window driver and checks what the window then shows: panels, labels,
// buttons, highlighted answer rows and the award cup. The tests build a temporary DataFolder,
// write a question bank into it, and create a TestDesktop that records message boxes and opened
// files. The Window is then shown before it is clicked through. Two tests are table-driven: Qt
// Test runs the slot ending in _data first and repeats its partner once per row. Fixtures are
// local to a test, so only process-wide settings such as the double-click interval could leak from
// one test to the next.
class MainWindowQuizTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test, when the application object that fonts
    // depend on already exists.
    void initTestCase() { RegisterProgramFonts(); }

    void wholeQuizByMouse();
    void scoreAndAwardBounds_data();
    void scoreAndAwardBounds();
    void resultsPanelButtons();
    void showResultsOpensTheReport();
    void reportFailureIsReported();
    void refusedQuizStaysOnItsPanel_data();
    void refusedQuizStaysOnItsPanel();
    void customTrackBarAndDifficultyPersist();
    void customBackReturnsToModeChoice();
    void doubleClickOnNextKeepsTheResults();
};

// Plays the 25-question Quick quiz with a fixed pattern: questions 1 to 5 stay wrong, 6 to 25 are
// corrected before going on. That gives 20 right out of 25, or 80%, the lowest score in these
// tests that still earns the silver cup.
void MainWindowQuizTest::wholeQuizByMouse()
{
    DataFolder data;
    // The easy questions take bank positions 0 to 29 and the hard ones 30 to 39; the check on the
    // engine's answers at the end relies on this order.
    data.WriteBank(Joined(Questions(30), Questions(10, 2, "Hard")));
    // Declared before the window, like the data folder, so that both outlive the window that is
    // given references to them.
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    QLabel *status = w.Label(QStringLiteral("lStatus"));
    QAbstractButton *next = w.Button(QStringLiteral("bNext"));

    w.Click(QStringLiteral("sbNewQuiz"));
    QVERIFY(!w.Panel(QStringLiteral("pNewQuiz"))->isHidden());
    w.Click(QStringLiteral("iQuick"));
    for (int question = 1; question <= 25; ++question) {
        QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isVisible());
        QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isHidden());
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Question %1 of 25").arg(question));
        // A running quiz locks the new-quiz button; it must come back with the results.
        QVERIFY(!w.Button(QStringLiteral("sbNewQuiz"))->isEnabled());
        QVERIFY(!next->isEnabled());
        // Also proves that the previous question's choice was cleared. HighlightedRows aborts the
        // whole program through qFatal if a row has the bold label without the chosen star or the
        // reverse.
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
        // The wrong choice from above stands for questions 1 to 5. From question 6 on, the click
        // on the right label must replace it, since the score counts the answer chosen last.
        const bool answerRight = question > 5;
        if (answerRight) {
            const int right = w.RightSlot();
            // Clicks the label where the wrong choice used the star, so both halves of a row are
            // shown to select it.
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
    // The score text must end 5 pixels short of the outer width, frame included. The edge is
    // measured from the text's own width, so it holds for short and long scores alike.
    QCOMPARE(w.ScoreRightEdge(), w.OuterWidth() - 5);
    QVERIFY(w.Label(QStringLiteral("iAward"))->isVisible());
    // Compares pixels: the picture in the label must equal award 0 drawn on white.
    QVERIFY(Shown(w.Label(QStringLiteral("iAward"))) == Cup(0));
    // Easy only: no hard question was drawn.
    for (const std::string &entry : w->Engine().UserAnswers())
        QVERIFY(std::stoi(entry) < 30);
    QVERIFY(boxes.messages.empty());
}

// Rows sit on both sides of the award limits. The shown percentage is rounded to the nearest whole
// number: 19 of 24 is 79.17, shown as 79% without a cup, and 10 of 11 is 90.9, shown as 91% with
// gold, while exactly 90% stays silver.
void MainWindowQuizTest::scoreAndAwardBounds_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("score");
    QTest::addColumn<int>("cup"); // -1 none, 0 silver, 1 gold
    QTest::newRow("79% none") << 24 << 19 << "79%" << -1;
    QTest::newRow("80% silver") << 5 << 4 << "80%" << 0;
    QTest::newRow("90% silver") << 10 << 9 << "90%" << 0;
    QTest::newRow("91% gold") << 11 << 10 << "91%" << 1;
    QTest::newRow("100% gold") << 1 << 1 << "100%" << 1;
    QTest::newRow("0% none") << 1 << 0 << "0%" << -1;
}

// Answers the first questions right and the rest wrong, so the number right is exact whatever
// order the questions are drawn in. The bank of 30 covers the longest row, 24.
void MainWindowQuizTest::scoreAndAwardBounds()
{
    QFETCH(int, length);
    QFETCH(int, right);
    QFETCH(QString, score);
    QFETCH(int, cup);
    DataFolder data;
    data.WriteBank(Questions(30));
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();

    w.StartCustomQuiz(length);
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

// Runs a quiz that earns a cup and then one that does not in the same window, so a cup left over
// from the first would be noticed.
void MainWindowQuizTest::resultsPanelButtons()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    TestDesktop desktop;
    Window w(data, desktop);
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
    // The slider is not touched here: the length of 1 is kept from the first quiz, so one answer
    // finishes this one too.
    w.Click(QStringLiteral("bCustomStart"));
    w.AnswerAndGoOn(false);
    QCOMPARE(w.Label(QStringLiteral("lScore"))->text(), QStringLiteral("0%"));
    QVERIFY(award->isHidden());

    // "Close" returns to the title picture.
    w.Click(QStringLiteral("bClose"));
    for (const QString &name : PanelNames)
        QVERIFY2(w.Panel(name)->isHidden(), qPrintable(name));
    QVERIFY(award->isHidden());
    QVERIFY(w.Label(QStringLiteral("Image3"))->isVisible());
    QVERIFY(w.Label(QStringLiteral("lStatus"))->isHidden());
    QVERIFY(w.Button(QStringLiteral("sbNewQuiz"))->isEnabled());
}

void MainWindowQuizTest::showResultsOpensTheReport()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    w.StartCustomQuiz(2);
    w.AnswerAndGoOn(true);
    w.AnswerAndGoOn(false);
    w.Click(QStringLiteral("bShowResults"));

    const std::string report = ReportFilePath(data.Root());
    // Comparing the whole list also proves that the report was opened only once.
    QCOMPARE(boxes.opened, std::vector<std::string>{report});
    QFile file(QString::fromStdString(report));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Two questions give eight lines, and the line break after the last leaves an empty ninth
    // piece. The answer is the second line of a block, hence indexes 1 and 5.
    QCOMPARE(lines.size(), 9); // four CR LF lines per question
    QVERIFY(lines[1].startsWith("     Your Answer: Right "));
    QVERIFY(lines[5].startsWith("     Your Answer: Wrong "));
    QVERIFY(boxes.messages.empty());
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
}

// When the report cannot be written, the user gets one error box, nothing is opened, and the
// results stay up with their button still usable.
void MainWindowQuizTest::reportFailureIsReported()
{
    DataFolder data(false);
    data.WriteBank(Questions(5));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    w.StartCustomQuiz(1);
    w.AnswerAndGoOn(true);
    w.Click(QStringLiteral("bShowResults"));

    QCOMPARE(boxes.messages.size(), std::size_t(1));
    QCOMPARE(boxes.messages[0].kind, MessageKind::Error);
    QCOMPARE(boxes.messages[0].text, QStringLiteral("Invalid filename."));
    QVERIFY(boxes.opened.empty());
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    QVERIFY(w.Button(QStringLiteral("bShowResults"))->isEnabled());
}

// The third row has 40 hard questions, more than the 25 a Quick quiz needs, so it is refused for
// their level and not for their number. The last column names the panel the user must still be on.
void MainWindowQuizTest::refusedQuizStaysOnItsPanel_data()
{
    QTest::addColumn<int>("easyQuestions");
    QTest::addColumn<int>("hardQuestions");
    QTest::addColumn<QString>("start"); // a tile, or "custom:n"
    QTest::addColumn<QString>("panel");
    QTest::newRow("empty bank, Quick tile") << 0 << 0 << "iQuick" << "pNewQuiz";
    QTest::newRow("too few for Long") << 60 << 0 << "iHard" << "pNewQuiz";
    QTest::newRow("hard questions only, Easy") << 0 << 40 << "iQuick" << "pNewQuiz";
    QTest::newRow("too few for custom") << 3 << 0 << "custom:10" << "pCustom";
}

void MainWindowQuizTest::refusedQuizStaysOnItsPanel()
{
    QFETCH(int, easyQuestions);
    QFETCH(int, hardQuestions);
    QFETCH(QString, start);
    QFETCH(QString, panel);
    DataFolder data;
    // With no questions in the row, no bank is written and the window gets the data folder just as
    // DataFolder sets it up.
    if (easyQuestions + hardQuestions > 0)
        data.WriteBank(Joined(Questions(easyQuestions), Questions(hardQuestions, 2, "Hard")));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();

    w.Click(QStringLiteral("sbNewQuiz"));
    if (start.startsWith(QLatin1String("custom:"))) {
        w.Click(QStringLiteral("iCustom"));
        // Skips the seven characters of "custom:", so "custom:10" sets the slider to 10.
        w.Get<QSlider>(QStringLiteral("tbCustom"))->setValue(start.mid(7).toInt());
        w.Click(QStringLiteral("bCustomStart"));
    } else {
        w.Click(start);
    }

    // A refusal is one information box, not an error, and must leave no trace of a started quiz:
    // no status text, no locked button, no running engine.
    QCOMPARE(boxes.messages.size(), std::size_t(1));
    QCOMPARE(boxes.messages[0].kind, MessageKind::Information);
    QVERIFY(!boxes.messages[0].text.isEmpty());
    QVERIFY(w.Panel(panel)->isVisible());
    QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isHidden());
    QVERIFY(w.Label(QStringLiteral("lStatus"))->isHidden());
    QVERIFY(w.Button(QStringLiteral("sbNewQuiz"))->isEnabled());
    QVERIFY(!w->Engine().Running());
}

// Takes the slider to both ends by keyboard, then plays a one-question quiz to see that length and
// difficulty carry over to the next.
void MainWindowQuizTest::customTrackBarAndDifficultyPersist()
{
    DataFolder data;
    data.WriteBank(Joined(Questions(160), Questions(5, 2, "Hard")));
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    auto *trackBar = w.Get<QSlider>(QStringLiteral("tbCustom"));
    QLabel *count = w.Label(QStringLiteral("lCustomCount"));
    QCOMPARE(trackBar->minimum(), 1);
    QCOMPARE(trackBar->maximum(), 150);
    QCOMPARE(trackBar->tickInterval(), 10);
    QCOMPARE(trackBar->tickPosition(), QSlider::TicksAbove);

    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("rbHard"));
    // The engine takes the difficulty as soon as the radio button is clicked, before a quiz is
    // started.
    QCOMPARE(w->Engine().Difficulty, 2);
    w.Click(QStringLiteral("iCustom"));
    // The keys are meant for the slider, so it needs the focus first; End and Home then take it to
    // its limits, 150 and 1.
    trackBar->setFocus();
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
    QCOMPARE(trackBar->value(), 1);
    QCOMPARE(count->text(), QStringLiteral("1"));
    trackBar->setValue(150);
    w.Click(QStringLiteral("bCustomStart"));
    // The bank has only 5 hard questions, so a quiz of 150 can start at difficulty 2 only if easy
    // ones are drawn as well.
    QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), QStringLiteral("Question 1 of 150"));
}

void MainWindowQuizTest::customBackReturnsToModeChoice()
{
    DataFolder data;
    data.WriteBank(Questions(5));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("iCustom"));
    QVERIFY(w.Panel(QStringLiteral("pCustom"))->isVisible());
    // "&New Quiz" from the custom panel covers it with the mode choice.
    w.Click(QStringLiteral("sbNewQuiz"));
    QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
    w.Click(QStringLiteral("iCustom"));

    // Goes back twice, opening the custom panel again in between, to show that the way back works
    // repeatedly and never starts a quiz or records an answer.
    for (int press = 0; press < 2; ++press) {
        w.Click(QStringLiteral("bCustomBack"));
        QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
        QVERIFY(w.Panel(QStringLiteral("pCustom"))->isHidden());
        QVERIFY(w.Panel(QStringLiteral("pFinished"))->isHidden());
        QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isHidden());
        QVERIFY(w->Engine().UserAnswers().empty());
        w.Click(QStringLiteral("iCustom"));
    }
    QVERIFY(boxes.messages.empty());
}

// "next question >>" on the last question and "Close" on the results panel
// share a place on screen: the second click of a double click must not
// close the results before they are seen. Slow clicks and keys still work.
void MainWindowQuizTest::doubleClickOnNextKeepsTheResults()
{
    DataFolder data;
    data.WriteBank(Questions(3));
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    QStyleHints *hints = QGuiApplication::styleHints();
    // The interval is shared by the whole process. The guard sets it to 0 even when a failed check
    // returns from the test early.
    const auto restore = qScopeGuard([hints] { hints->setMouseDoubleClickInterval(0); });

    w.StartCustomQuiz(1);
    w.Click(w.AnswerLabel(w.RightSlot()));
    QAbstractButton *close = w.Button(QStringLiteral("bClose"));
    w.Click(QStringLiteral("bNext"));
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    // Raised only after the quiz has been clicked through, because the driver's rapid clicks would
    // otherwise be held back themselves.
    hints->setMouseDoubleClickInterval(400);
    // The second click, as Qt delivers it: press, double click, release.
    const QPoint at = close->rect().center();
    QTest::mousePress(close, Qt::LeftButton, {}, at);
    QTest::mouseDClick(close, Qt::LeftButton, {}, at);
    QTest::mouseRelease(close, Qt::LeftButton, {}, at);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    // A quick single click is refused as well; one after the interval acts.
    w.Click(QStringLiteral("bShowResults"));
    // Waits 450 ms, a little more than the 400 ms interval, so the next click counts as a
    // deliberate one.
    QTest::qWait(hints->mouseDoubleClickInterval() + 50);
    w.Click(close);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isHidden());

    // The keyboard is not held back.
    hints->setMouseDoubleClickInterval(0);
    // The interval is back at 0 for this setup and is raised again once the results are up, so
    // Return on the Close button arrives inside the time in which a mouse click would be refused.
    w.StartCustomQuiz(1);
    w.Click(w.AnswerLabel(w.RightSlot()));
    w.Type(Qt::Key_Return);
    hints->setMouseDoubleClickInterval(400);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    close->setFocus(Qt::TabFocusReason);
    w.Type(Qt::Key_Return);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isHidden());
}

// Supplies main with the application object. The moc output is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowQuizTest)
#include "main_quiz_test.moc"
