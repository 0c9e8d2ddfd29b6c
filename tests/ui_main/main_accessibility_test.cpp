// The main window as a screen reader finds it: Qt's accessibility interfaces
// of the real widgets on the offscreen platform, in every state the window
// goes through, and the press action a screen reader uses.

#include "ui/fonts.h"
#include "ui/main.h"
#include "tests/support/accessible.h"
#include "tests/support/captures.h"
#include "tests/support/mainwindow_driver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// "level~Question n$Right n*Wrong n a*...": the right answer is told by text.
std::vector<std::string> Questions(int count)
{
    // Each line carries one right and four wrong answers, enough to fill all five rows. For n = 1
    // it reads "1~Question 1$Right 1*Wrong 1 a*Wrong 1 b*Wrong 1 c*Wrong 1 d*". The number in
    // every text keeps the questions apart.
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("1~Question " + n + "$Right " + n + "*Wrong " + n + " a*Wrong " + n +
                        " b*Wrong " + n + " c*Wrong " + n + " d*");
    }
    return lines;
}

// Kept in the order QStringList::sort gives, where capitals come before small letters and "about"
// is therefore last. The "start" and "closed" steps compare this list directly, without sorting it
// first, so a new entry must go in its sorted place.
const QStringList HeaderButtons{QStringLiteral("button: Check for new version"),
                                QStringLiteral("button: New Quiz"), QStringLiteral("button: about")};

// Sorting lets the callers write their items in any order. The comparison with Presented is exact,
// so a missing, extra or doubled item fails it.
QStringList WithHeader(QStringList items)
{
    items << HeaderButtons;
    items.sort();
    return items;
}

class Window : public MainWindowDriver
{
public:
    Window(const DataFolder &data, TestDesktop &desktop) : MainWindowDriver(data, 11, desktop) {}

    // The interface of a row is that of its answer label, not of its star. Slots count from 0 to
    // 4, and a slot hidden for the current question can still be asked for.
    QAccessibleInterface *Row(int slot) { return AccessibleOf(AnswerLabel(slot)); }
    QAccessibleInterface *Accessible(const QString &name) { return AccessibleOf(Get(name)); }

    // The rows a screen reader hears as checked.
    std::vector<int> CheckedRows()
    {
        // Looks at all five slots, hidden ones too, in ascending order. Comparing the result with
        // {slot} thus proves both that the row is checked and that no other row stayed so.
        std::vector<int> rows;
        for (int slot = 0; slot < 5; ++slot)
            if (Row(slot)->state().checked)
                rows.push_back(slot);
        return rows;
    }

    // The rows shown in the chosen look (bold label).
    std::vector<int> HighlightedRows()
    {
        // Read from the label's font and not from the accessible state, which makes it an
        // independent witness against CheckedRows. It also works once the quiz panel is hidden.
        std::vector<int> rows;
        for (int slot = 0; slot < 5; ++slot)
            if (AnswerLabel(slot)->font().bold())
                rows.push_back(slot);
        return rows;
    }

    // Needs a question on screen. The answer has to be clicked first, because "next question" is
    // disabled until a row is chosen; after the last question the second click leads to the
    // results.
    void AnswerAndGoOn(bool right)
    {
        Click(AnswerLabel(right ? RightSlot() : WrongSlot()));
        Click(QStringLiteral("bNext"));
    }

    static void Act(QAccessibleInterface *item, const QString &action)
    {
        // Guards the call below against an item without actions. By default a failed check returns
        // from this helper only: the test is marked as failed, but its caller goes on with the
        // next line.
        QVERIFY(item->actionInterface());
        item->actionInterface()->doAction(action);
    }
    // The effect on a real button comes a moment later, so its caller has to wait for it; on rows
    // and tiles the tests check the result straight away.
    void Press(const QString &name) { Act(Accessible(name), QAccessibleActionInterface::pressAction()); }
};

// Accessible rectangles and childAt work in screen coordinates, so a widget's own centre has to be
// mapped before it is compared with them.
QPoint GlobalCentre(QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

class MainWindowAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the fonts are registered before any window is made.
    void initTestCase() { RegisterProgramFonts(); }

    void whatAScreenReaderFindsInEachState();
    void answerRowIsOneItem();
    void pressOnARowChoosesLikeAClick_data();
    void pressOnARowChoosesLikeAClick();
    void pressReachesOnlyShownRows();
    void tilesPressLikeClicks_data();
    void tilesPressLikeClicks();
    void namesAreTheShownTexts();
    void changesAreAnnounced();
    void windowPanelsAndPicturesAsAScreenReaderFindsThem();
    void focusLeadsAScreenReaderThroughTheQuiz();
};

// Walks the window from start to results and back; in each state the
// presented items are exactly what is on screen, with hidden panels and
// rows, captions and stars left out or folded in.
void MainWindowAccessibilityTest::whatAScreenReaderFindsInEachState()
{
    DataFolder data;
    data.WriteBank({"1~Capital of Arvenia?$Tolm*Brask*Oddery**"});
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();

    const QStringList choosing = WithHeader({
        QStringLiteral("button: Quick Quiz, 25 questions"), QStringLiteral("button: Medium Quiz, 50 questions"),
        QStringLiteral("button: Long Quiz, 75 questions"), QStringLiteral("button: Custom Quiz"),
        QStringLiteral("radio: Easy"), QStringLiteral("radio: Hard")});
    const QStringList custom = WithHeader({QStringLiteral("slider: Number of questions"),
                                           QStringLiteral("button: Start Quiz"), QStringLiteral("button: Back")});
    struct Step
    {
        const char *state;
        std::function<void()> action;
        QStringList presented;
    };
    const std::vector<Step> steps{
        {"start", [] {}, HeaderButtons},
        {"choosing", [&] { w.Click(QStringLiteral("sbNewQuiz")); }, choosing},
        {"custom", [&] { w.Click(QStringLiteral("iCustom")); }, custom},
        {"back to choosing", [&] { w.Click(QStringLiteral("bCustomBack")); }, choosing},
        {"custom again", [&] { w.Click(QStringLiteral("iCustom")); }, custom},
        {"quiz, three answers",
         [&] {
             w.Get<QSlider>(QStringLiteral("tbCustom"))->setValue(1);
             w.Click(QStringLiteral("bCustomStart"));
         },
         WithHeader({QStringLiteral("text: Capital of Arvenia?"), QStringLiteral("text: Question 1 of 1"),
                     QStringLiteral("radio: Tolm"), QStringLiteral("radio: Brask"), QStringLiteral("radio: Oddery"),
                     QStringLiteral("button: Next question")})},
        {"results",
         [&] {
             w.Click(w.AnswerLabel(w.SlotStartingWith(QStringLiteral("Tolm"))));
             w.Click(QStringLiteral("bNext"));
         },
         WithHeader({QStringLiteral("text: Score: 100 %"), QStringLiteral("text: Questions answered correctly: 1"),
                     QStringLiteral("text: Questions answered incorrectly: 0"), QStringLiteral("picture: Gold cup"),
                     QStringLiteral("button: Close"), QStringLiteral("button: Show Results")})},
        {"closed", [&] { w.Click(QStringLiteral("bClose")); }, HeaderButtons},
    };
    for (const Step &step : steps) {
        step.action();
        const QStringList presented = Presented(&*w);
        QVERIFY2(presented == step.presented,
                 qPrintable(QStringLiteral("%1:\n  found    %2\n  expected %3")
                                .arg(QLatin1String(step.state), presented.join(" | "),
                                     step.presented.join(" | "))));
    }
    // The hints, the controls' tooltips, are read as descriptions.
    QCOMPARE(w.Accessible(QStringLiteral("SpeedButton3"))->text(QAccessible::Description),
             QStringLiteral("check for new version"));
    QCOMPARE(w.Accessible(QStringLiteral("rbHard"))->text(QAccessible::Description),
             QStringLiteral("answer \"easy\" and \"hard\" questions"));
}

void MainWindowAccessibilityTest::answerRowIsOneItem()
{
    DataFolder data;
    data.WriteBank(Questions(3));
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    w.StartCustomQuiz(1);

    QAccessibleInterface *panel = w.Accessible(QStringLiteral("pQuiz"));
    for (int slot = 0; slot < 5; ++slot) {
        QAccessibleInterface *row = w.Row(slot);
        TPictureButton *star = w.AnswerStar(slot);
        QCOMPARE(row->role(), QAccessible::RadioButton);
        QCOMPARE(row->text(QAccessible::Name), w.AnswerLabel(slot)->text());
        QVERIFY(row->state().checkable);
        QVERIFY(!row->state().checked);
        QVERIFY(!row->state().invisible);
        // Tab does not reach a row; its digit key chooses it.
        QCOMPARE(row->state().focusable, w.AnswerLabel(slot)->focusPolicy() != Qt::NoFocus);
        QCOMPARE(row->text(QAccessible::Accelerator), QString::number(slot + 1));
        QCOMPARE(row->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QString::number(slot + 1)});
        // The star is part of the row: its place, not an item of its own.
        QVERIFY(AccessibleOf(star)->state().invisible);
        QVERIFY(row->rect().contains(GlobalCentre(star)));
        QVERIFY(row->rect().contains(GlobalCentre(w.AnswerLabel(slot))));
        const QPoint onStar = GlobalCentre(star);
        QCOMPARE(panel->childAt(onStar.x(), onStar.y()), row);
    }
}

void MainWindowAccessibilityTest::pressOnARowChoosesLikeAClick_data()
{
    // Both actions run through the same expectations: "toggle" must choose a row just as "press"
    // does.
    QTest::addColumn<QString>("action");
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
}

// The action goes the way of a click: the engine takes the slot, the row is
// highlighted and checked, "next question" is enabled, and the answer counts.
void MainWindowAccessibilityTest::pressOnARowChoosesLikeAClick()
{
    QFETCH(QString, action);
    DataFolder data;
    data.WriteBank(Questions(3));
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    w.StartCustomQuiz(1);
    QAbstractButton *next = w.Button(QStringLiteral("bNext"));
    const int wrong = w.WrongSlot();
    const int right = w.RightSlot();
    QVERIFY(w.Row(right)->actionInterface()->actionNames().contains(action));

    for (int slot : {wrong, right, right}) {
        Window::Act(w.Row(slot), action);
        QCOMPARE(w->Engine().SelectedSlot(), slot);
        QCOMPARE(w.HighlightedRows(), std::vector<int>{slot});
        QCOMPARE(w.CheckedRows(), std::vector<int>{slot});
        QVERIFY(next->isEnabled());
    }
    w.Press(QStringLiteral("bNext")); // Qt's button press is an animated click
    QTRY_VERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    QCOMPARE(w.Label(QStringLiteral("lCorrect"))->text(), QStringLiteral("1"));
    QVERIFY(boxes.messages.empty());
}

// A press reaches what a click could: not a row hidden for a question with
// fewer answers, nor a row of the quiz panel once it is gone.
void MainWindowAccessibilityTest::pressReachesOnlyShownRows()
{
    DataFolder data;
    data.WriteBank({"1~Three$Right*Wrong 1*Wrong 2**"});
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    w.StartCustomQuiz(1);

    for (int slot : {3, 4}) {
        QVERIFY(w.Row(slot)->state().invisible);
        QVERIFY(!w.Row(slot)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        Window::Act(w.Row(slot), QAccessibleActionInterface::pressAction());
        QCOMPARE(w->Engine().SelectedSlot(), -1);
        QVERIFY(!w.Button(QStringLiteral("bNext"))->isEnabled());
    }

    w.AnswerAndGoOn(true);
    QVERIFY(w.Panel(QStringLiteral("pQuiz"))->isHidden());
    const std::vector<int> highlighted = w.HighlightedRows();
    for (int slot = 0; slot < 3; ++slot) {
        QVERIFY(w.Row(slot)->state().invisible);
        Window::Act(w.Row(slot), QAccessibleActionInterface::pressAction());
    }
    QCOMPARE(w.HighlightedRows(), highlighted);
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    QCOMPARE(w->Engine().UserAnswers().size(), std::size_t(1));
}

void MainWindowAccessibilityTest::tilesPressLikeClicks_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shownPanel");
    QTest::addColumn<QString>("status");
    QTest::newRow("quick") << "iQuick" << "Quick Quiz, 25 questions" << "pQuiz" << "Question 1 of 25";
    QTest::newRow("medium") << "iMedium" << "Medium Quiz, 50 questions" << "pQuiz" << "Question 1 of 50";
    QTest::newRow("long") << "iHard" << "Long Quiz, 75 questions" << "pQuiz" << "Question 1 of 75";
    // An empty status means that the tile opens a panel without starting a quiz.
    QTest::newRow("custom") << "iCustom" << "Custom Quiz" << "pCustom" << "";
}

void MainWindowAccessibilityTest::tilesPressLikeClicks()
{
    QFETCH(QString, tile);
    QFETCH(QString, name);
    QFETCH(QString, shownPanel);
    QFETCH(QString, status);
    DataFolder data;
    data.WriteBank(Questions(80));
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    QAccessibleInterface *button = w.Accessible(tile);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);

    // While the mode choice is away the tile is not there to press.
    QVERIFY(button->state().invisible);
    w.Press(tile);
    QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isHidden());
    QVERIFY(w.Panel(shownPanel)->isHidden());

    w.Click(QStringLiteral("sbNewQuiz"));
    QVERIFY(!button->state().invisible);
    w.Press(tile);
    QVERIFY(w.Panel(shownPanel)->isVisible());
    QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isHidden());
    if (!status.isEmpty())
        QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(), status);
}

// Names are the texts the labels show, converted from the bank once: "&" and
// markup read as written, Windows-1252 letters as letters; a new question
// brings new names.
void MainWindowAccessibilityTest::namesAreTheShownTexts()
{
    DataFolder data;
    data.WriteBank({"1~Caf\xE9 & cr\xE8me <b>bold</b>?$Salt & pepper*\x80 5*A&&B**",
                    "1~Second$Yes*No**"});
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    w.StartCustomQuiz(2);
    const bool cafeFirst = w.Label(QStringLiteral("lQuestion"))->text().startsWith(QStringLiteral("Caf"));
    if (!cafeFirst) {
        w.Click(w.AnswerLabel(0));
        w.Click(QStringLiteral("bNext"));
    }

    QCOMPARE(w.Accessible(QStringLiteral("lQuestion"))->role(), QAccessible::StaticText);
    QCOMPARE(AccessibleName(w.Label(QStringLiteral("lQuestion"))),
             QStringLiteral("Caf\u00E9 & cr\u00E8me <b>bold</b>?"));
    QStringList answers;
    for (int slot = 0; slot < 3; ++slot)
        answers << w.Row(slot)->text(QAccessible::Name);
    answers.sort();
    QCOMPARE(answers, QStringList({QStringLiteral("A&&B"), QStringLiteral("Salt & pepper"), QStringLiteral("\u20AC 5")}));
    QCOMPARE(w.Accessible(QStringLiteral("lStatus"))->role(), QAccessible::StaticText);
    QCOMPARE(AccessibleName(w.Label(QStringLiteral("lStatus"))),
             QStringLiteral("Question %1 of 2").arg(cafeFirst ? 1 : 2));

    if (cafeFirst) {
        w.Click(w.AnswerLabel(0));
        w.Click(QStringLiteral("bNext"));
        QCOMPARE(AccessibleName(w.Label(QStringLiteral("lQuestion"))), QStringLiteral("Second"));
        QCOMPARE(AccessibleName(w.Label(QStringLiteral("lStatus"))), QStringLiteral("Question 2 of 2"));
        QCOMPARE(Presented(w.Get(QStringLiteral("pQuiz"))),
                 QStringList({QStringLiteral("button: Next question"), QStringLiteral("radio: No"),
                              QStringLiteral("radio: Yes"), QStringLiteral("text: Second")}));
    }
}

// A row becoming checked or unchecked is announced as it happens, in order,
// and each announcement comes when the row already says the new thing; the
// award picture's name follows what it shows.
void MainWindowAccessibilityTest::changesAreAnnounced()
{
    DataFolder data;
    data.WriteBank(Questions(10));
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();
    AnnouncementCapture announcements(*w);
    const auto row = [&](int slot) { return w.AnswerLabel(slot)->objectName(); };
    const auto heard = [&] { return std::exchange(announcements.heard, {}); };

    w.StartCustomQuiz(5);
    QCOMPARE(heard(), QStringList());
    const int wrong = w.WrongSlot();
    const int right = w.RightSlot();
    w.Click(w.AnswerStar(wrong));
    QCOMPARE(heard(), QStringList{QStringLiteral("checked %1: yes").arg(row(wrong))});
    w.Type(Qt::Key(Qt::Key_1 + right));
    QCOMPARE(heard(), QStringList({QStringLiteral("checked %1: no").arg(row(wrong)),
                                   QStringLiteral("checked %1: yes").arg(row(right))}));
    w.Click(QStringLiteral("bNext"));
    QCOMPARE(heard(), QStringList{QStringLiteral("checked %1: no").arg(row(right))});

    // Four right of five: the silver cup, named for what it shows.
    for (int question = 2; question <= 5; ++question)
        w.AnswerAndGoOn(question <= 4);
    QCOMPARE(AccessibleName(w.Label(QStringLiteral("iAward"))), QStringLiteral("Silver cup"));
    QCOMPARE(AccessibleOf(w.Label(QStringLiteral("iAward")))->imageInterface()->imageSize(), QSize(203, 230));

    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("iCustom"));
    w.Get<QSlider>(QStringLiteral("tbCustom"))->setValue(1);
    w.Click(QStringLiteral("bCustomStart"));
    w.AnswerAndGoOn(true);
    QCOMPARE(AccessibleName(w.Label(QStringLiteral("iAward"))), QStringLiteral("Gold cup"));

    w.Click(QStringLiteral("sbNewQuiz"));
    w.Click(QStringLiteral("iCustom"));
    w.Click(QStringLiteral("bCustomStart"));
    w.AnswerAndGoOn(false);
    QCOMPARE(AccessibleName(w.Label(QStringLiteral("iAward"))), QString());
    QVERIFY(AccessibleOf(w.Label(QStringLiteral("iAward")))->state().invisible);
}

// The window is a window named by its caption, each panel a named grouping;
// the decorative pictures are not presented; the captions say what they
// caption, the status line captions the question; the hints show as
// tooltips, which a screen reader reads as descriptions.
void MainWindowAccessibilityTest::windowPanelsAndPicturesAsAScreenReaderFindsThem()
{
    DataFolder data;
    data.WriteBank(Questions(3));
    TestDesktop desktop;
    Window w(data, desktop);
    w.Show();

    QAccessibleInterface *window = AccessibleOf(&*w);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Vantor 1.0 beta / October 6th 2007"));
    const std::pair<const char *, const char *> panels[] = {
        {"pNewQuiz", "Choose a quiz"}, {"pCustom", "Custom quiz"}, {"pQuiz", "Quiz"}, {"pFinished", "Results"}};
    for (const auto &[panel, name] : panels) {
        QCOMPARE(w.Accessible(QLatin1String(panel))->role(), QAccessible::Grouping);
        QCOMPARE(w.Accessible(QLatin1String(panel))->text(QAccessible::Name), QLatin1String(name));
    }
    for (const char *decoration : {"Image1", "Image2", "Image3"}) {
        QAccessibleInterface *picture = w.Accessible(QLatin1String(decoration));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QVERIFY2(picture->state().invisible, decoration);
    }

    const std::pair<const char *, const char *> captions[] = {
        {"Label1", "tbCustom"}, {"lCustomCount", "tbCustom"}, {"Label2", "lCorrect"}, {"Label3", "lIncorrect"}};
    for (const auto &[caption, control] : captions) {
        const auto labelled = w.Accessible(QLatin1String(caption))->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.front().first, w.Accessible(QLatin1String(control)));
    }
    w.StartCustomQuiz(1);
    QCOMPARE(LabelledBy(w.Accessible(QStringLiteral("lQuestion"))), QStringLiteral("Question 1 of 1"));

    const std::pair<const char *, const char *> hints[] = {{"sbNewQuiz", "start a new quiz"},
                                                           {"SpeedButton2", "version information"},
                                                           {"SpeedButton3", "check for new version"},
                                                           {"rbEasy", "answer only \"easy\" questions"},
                                                           {"rbHard", "answer \"easy\" and \"hard\" questions"}};
    for (const auto &[control, hint] : hints) {
        QCOMPARE(w.Get(QLatin1String(control))->toolTip(), QLatin1String(hint));
        QCOMPARE(w.Accessible(QLatin1String(control))->text(QAccessible::Description), QLatin1String(hint));
    }
}

// A quiz by the keyboard alone, as a screen reader hears it: each panel puts
// the focus on what to read first, each question on its text (its caption
// the status line), each digit and arrow on an answer row that says where
// it stands and whether it is chosen, the results on their first button.
void MainWindowAccessibilityTest::focusLeadsAScreenReaderThroughTheQuiz()
{
    DataFolder data;
    data.WriteBank({"1~Capital of Arvenia?$Tolm*Brask*Oddery**", "1~Second$Yes*No**"});
    TestDesktop desktop;
    Window w(data, desktop);
    FocusCapture focus;
    w.Show();
    focus.Heard();
    const auto row = [&](int slot, int shown, bool chosen) {
        return QStringLiteral("radio: %1, %2 of %3%4")
            .arg(w.AnswerLabel(slot)->text())
            .arg(slot + 1)
            .arg(shown)
            .arg(chosen ? QStringLiteral(", chosen") : QString());
    };

    w.Type(Qt::Key_N);
    QCOMPARE(focus.Heard(), QStringList{QStringLiteral("radio: Easy, answer only \"easy\" questions, chosen")});
    w.Type(Qt::Key_Tab);
    w.Type(Qt::Key_Right);
    w.Type(Qt::Key_Right);
    w.Type(Qt::Key_Right);
    QCOMPARE(focus.Heard(),
             QStringList({QStringLiteral("button: Quick Quiz, 25 questions"),
                          QStringLiteral("button: Medium Quiz, 50 questions"),
                          QStringLiteral("button: Long Quiz, 75 questions"), QStringLiteral("button: Custom Quiz")}));
    w.Type(Qt::Key_Return);
    QCOMPARE(focus.Heard(), QStringList{QStringLiteral("slider: Number of questions")});
    for (int step = 0; step < 8; ++step)
        w.Type(Qt::Key_Left);
    w.Type(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focus.Heard(), QStringList{QStringLiteral("button: Start Quiz")});
    w.Type(Qt::Key_Space);

    // One question: its text, then its answers.
    const QString first = w.Label(QStringLiteral("lQuestion"))->text();
    const int answers = first == QLatin1String("Second") ? 2 : 3;
    QCOMPARE(focus.Heard(), QStringList{QStringLiteral("Question 1 of 2 | text: ") + first});
    w.Type(Qt::Key_2);
    QCOMPARE(focus.Heard(), QStringList{row(1, answers, true)});
    w.Type(Qt::Key_Up); // from a chosen row the arrows choose
    QCOMPARE(focus.Heard(), QStringList{row(0, answers, true)});
    QCOMPARE(w->Engine().SelectedSlot(), 0);
    w.Type(Qt::Key_Return);

    const QString second = w.Label(QStringLiteral("lQuestion"))->text();
    const int secondAnswers = second == QLatin1String("Second") ? 2 : 3;
    QCOMPARE(focus.Heard(), QStringList{QStringLiteral("Question 2 of 2 | text: ") + second});
    w.Type(Qt::Key_Down); // from the question to the answers
    QCOMPARE(focus.Heard(), QStringList{row(0, secondAnswers, false)});
    w.Type(Qt::Key_Space); // chooses, the focus stays
    QVERIFY(focus.Heard().isEmpty());
    QVERIFY(w.Row(0)->state().checked);
    w.Type(Qt::Key_Return);

    // The results: their texts are there to be read as the focus enters the
    // panel, on the award when there is one, else on the first button.
    QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
    const int correct = w.Label(QStringLiteral("lCorrect"))->text().toInt();
    QCOMPARE(focus.Heard(),
             QStringList{correct == 2 ? QStringLiteral("picture: Gold cup") : QStringLiteral("button: Close")});
    QVERIFY(
        Presented(w.Get(QStringLiteral("pFinished"))).contains(QStringLiteral("text: Score: %1 %").arg(correct * 50)));
}

QTEST_MAIN(MainWindowAccessibilityTest)
#include "main_accessibility_test.moc"
