// A UTF-8 bank through the whole window: questions in six scripts, one with
// a picture of a non-ASCII name, a whole quiz on the offscreen platform,
// what the screen and a screen reader get, and the report.

#include "utility/utility.h"
#include "ui/fonts.h"
#include "ui/main.h"
#include "ui/questionlabel.h"
#include "tests/support/accessible.h"
#include "tests/support/captures.h"
#include "tests/support/mainwindow_driver.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string Mark = "\xEF\xBB\xBF";

struct SampleQuestion
{
    std::string picture;
    std::string question;
    std::vector<std::string> answers; // the first is right
    bool rightToLeft = false;
};

// Written as any editor saves UTF-8 with its mark.
const std::vector<SampleQuestion> Sample = {
    {"żubr", "Jakie zwierzę żyje w Puszczy Białowieskiej?", {"Żubr", "Łoś", "Ryś"}},
    {"", "Ποια είναι η πρωτεύουσα της Ελλάδας;", {"Αθήνα", "Σπάρτη", "Θήβα"}},
    {"", "Какая река самая длинная в Европе?", {"Волга", "Дон", "Днепр"}},
    {"", "מהי בירת ישראל?", {"ירושלים", "חיפה", "אילת"}, true},
    // A number has no direction of its own: its row reads as its question.
    {"", "ما هي عاصمة مصر؟", {"القاهرة", "أسوان", "1969"}, true},
    {"", "中国的首都是哪座城市？", {"北京", "上海", "广州"}},
};

std::string BankLine(const SampleQuestion &q)
{
    std::string line = "1~";
    if (!q.picture.empty())
        line += q.picture + "^";
    line += q.question + "$";
    for (const std::string &answer : q.answers)
        line += answer + "*";
    return line + "*";
}

QString U(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The first and last columns with ink in a label as painted, or -1, -1.
std::pair<int, int> InkedColumns(QWidget *widget)
{
    const QImage picture = widget->grab().toImage();
    int first = -1, last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (qGray(picture.pixel(x, y)) < 160) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

class Window : public MainWindowDriver
{
public:
    Window(const DataFolder &data, TestDesktop &desktop) : MainWindowDriver(data, 3, desktop) {}

    const SampleQuestion &OnShow()
    {
        const QString shown = Label(QStringLiteral("lQuestion"))->text();
        for (const SampleQuestion &q : Sample)
            if (U(q.question) == shown)
                return q;
        qFatal("unknown question %s", qPrintable(shown));
    }
};

// A UTF-8 bank of one question, on show.
struct OneQuestion
{
    explicit OneQuestion(const std::string &question)
        : data(WithBank({Mark + "1~" + question + "$tak*nie**"})), w(*data, desktop)
    {
        w.Show();
        w.StartCustomQuiz(1);
    }
    static std::unique_ptr<DataFolder> WithBank(const std::vector<std::string> &lines)
    {
        auto folder = std::make_unique<DataFolder>();
        folder->WriteBank(lines);
        return folder;
    }

    std::unique_ptr<DataFolder> data;
    TestDesktop desktop;
    Window w;
};

} // namespace

class Utf8BankTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramFonts(); }
    void wholeQuizShowsAndNamesEveryText();
    void chineseBreaksBetweenCharacters();
    void invalidUtf8IsReportedAtStartUp();
    void unmarkedUtf8BankShowsAsWritten();
    void longTextIsCutBetweenCharacters();
};

void Utf8BankTest::wholeQuizShowsAndNamesEveryText()
{
    DataFolder data;
    std::vector<std::string> lines;
    for (const SampleQuestion &q : Sample)
        lines.push_back(BankLine(q));
    lines.front() = Mark + lines.front();
    data.WriteBank(lines);
    QImage picture(150, 90, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(QString::fromStdString(data.Root()) + QStringLiteral("data/orvel/images/żubr.jpg"), "JPG"));

    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    QCOMPARE(QuestionList.Encoding(), TextEncoding::Utf8);
    const int count = int(Sample.size());
    w.StartCustomQuiz(count);

    std::vector<const SampleQuestion *> asked;
    for (int number = 1; number <= count; ++number) {
        const SampleQuestion &q = w.OnShow();
        asked.push_back(&q);
        QLabel *question = w.Label(QStringLiteral("lQuestion"));
        QCOMPARE(AccessibleName(question), U(q.question));
        QCOMPARE(w.Label(QStringLiteral("lStatus"))->text(),
                 QStringLiteral("Question %1 of %2").arg(number).arg(count));

        // Every answer shown once, in a row named by its text.
        QStringList shown, named, expected;
        for (int slot = 0; slot < 5; ++slot) {
            if (w.AnswerLabel(slot)->isHidden())
                continue;
            shown << w.AnswerLabel(slot)->text();
            named << AccessibleName(w.AnswerLabel(slot));
        }
        for (const std::string &answer : q.answers)
            expected << U(answer);
        shown.sort();
        named.sort();
        expected.sort();
        QCOMPARE(shown, expected);
        QCOMPARE(named, expected);

        // Right-to-left questions start at the right, and so do their rows:
        // the star at the right, the text to its left.
        const Qt::LayoutDirection direction = q.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        QCOMPARE(question->layoutDirection(), direction);
        const auto [firstInk, lastInk] = InkedColumns(question);
        QVERIFY(firstInk >= 0);
        if (q.rightToLeft)
            QVERIFY2(lastInk > question->width() - 10 && firstInk > question->width() / 2, "not at the right");
        else
            QVERIFY2(firstInk < 10 && lastInk < question->width() / 2, "not at the left");
        for (int slot = 0; slot < int(q.answers.size()); ++slot) {
            TPictureButton *star = w.AnswerStar(slot);
            TPictureButton *label = w.AnswerLabel(slot);
            QCOMPARE(label->layoutDirection(), direction);
            if (q.rightToLeft) {
                // The mirror image, within the question's width, of the
                // form's rows: the star ends where the question does, the
                // text 10 pixels before the star.
                QCOMPARE(star->geometry().right(), question->geometry().right());
                QCOMPARE(label->geometry().right(), star->x() - 11);
            } else {
                QCOMPARE(star->x(), 307);
                QCOMPARE(label->x(), 336);
            }
        }

        QLabel *shownPicture = w.Label(QStringLiteral("iQuestion"));
        QCOMPARE(shownPicture->isVisible(), !q.picture.empty());
        if (!q.picture.empty())
            QCOMPARE(shownPicture->pixmap().size(), QSize(150, 90));

        // The right answer, chosen: its row stays where it was, in bold.
        int right = -1;
        for (int slot = 0; slot < 5; ++slot)
            if (!w.AnswerLabel(slot)->isHidden() && w.AnswerLabel(slot)->text() == U(q.answers.front()))
                right = slot;
        QVERIFY(right >= 0);
        const QRect before = w.AnswerLabel(right)->geometry();
        w.Click(w.AnswerLabel(right));
        QVERIFY(w.AnswerLabel(right)->font().bold());
        if (q.rightToLeft)
            QCOMPARE(w.AnswerLabel(right)->geometry().right(), before.right());
        else
            QCOMPARE(w.AnswerLabel(right)->x(), before.x());
        w.Click(QStringLiteral("bNext"));
    }
    QVERIFY2(boxes.messages.empty(), qPrintable(boxes.Errors().join(QLatin1Char('\n'))));
    QCOMPARE(w.Label(QStringLiteral("lScore"))->text(), QStringLiteral("100%"));

    // The report holds the bank's texts byte for byte: UTF-8, no mark, CR LF.
    w.Click(QStringLiteral("bShowResults"));
    QCOMPARE(boxes.opened, std::vector<std::string>{data.Report()});
    QFile report(QString::fromStdString(data.Report()));
    QVERIFY(report.open(QIODevice::ReadOnly));
    std::string expected;
    for (const SampleQuestion *q : asked)
        expected += q->question + "\r\n     Your Answer: " + q->answers.front() + "\r\n  Correct Answer: " +
                    q->answers.front() + "\r\n\r\n";
    QCOMPARE(report.readAll().toStdString(), expected);
}

// Chinese is written without spaces: the question breaks between
// characters, never inside a Latin word among them, and no line starts
// with closing punctuation.
void Utf8BankTest::chineseBreaksBetweenCharacters()
{
    std::string question;
    for (int i = 0; i < 12; ++i)
        question += "这是一个很长的问题，包含Vantor这个名字。";
    OneQuestion one(question);
    auto *label = one.w.Get<TQuestionLabel>(QStringLiteral("lQuestion"));
    const QStringList lines = label->ShownLines();
    // More than the three lines its own size gives it, in a smaller size.
    QVERIFY(lines.size() > 3);
    const QFontMetrics metrics(label->ShownFont());
    QVERIFY(metrics.height() < QFontMetrics(label->font()).height());
    QString joined;
    for (const QString &line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= label->contentsRect().width(), qPrintable(line));
        QVERIFY2(!line.startsWith(QStringLiteral("，")) && !line.startsWith(QStringLiteral("。")), qPrintable(line));
        const auto latinLetters =
            std::count_if(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); });
        QVERIFY2(line.count(QStringLiteral("Vantor")) * 6 == latinLetters, qPrintable(line));
        joined += line;
    }
    QVERIFY(U(question).startsWith(joined));
    QVERIFY(lines[0].size() > 20);
}

// As any bank error: shown before the window opens, the questions before
// the line kept.
void Utf8BankTest::invalidUtf8IsReportedAtStartUp()
{
    DataFolder data;
    data.WriteBank({Mark + "1~Pierwsze$tak*nie**", "1~Caf\xE9$tak*nie**", "1~Trzecie$tak*nie**"});
    TestDesktop boxes;
    Window w(data, boxes);
    QCOMPARE(boxes.Errors(),
             QStringList{QStringLiteral("Line 2 of the question bank is not valid UTF-8: byte 0xE9 at column 6.")});
    QCOMPARE(QuestionList.size(), std::size_t(1));
}

// A bank saved by a Linux editor, UTF-8 without the mark: read as UTF-8, its
// texts shown and named as written, the degree sign too, with no message.
void Utf8BankTest::unmarkedUtf8BankShowsAsWritten()
{
    DataFolder data;
    data.WriteBank({"1~Für wen ist das?$Für dich*Ёж*100?d?C**"});
    TestDesktop boxes;
    Window w(data, boxes);
    w.Show();
    QCOMPARE(QuestionList.Encoding(), TextEncoding::Utf8);
    w.StartCustomQuiz(1);
    QCOMPARE(w.Label(QStringLiteral("lQuestion"))->text(), QStringLiteral("Für wen ist das?"));
    QStringList shown, named;
    for (int slot = 0; slot < 5; ++slot) {
        if (w.AnswerLabel(slot)->isHidden())
            continue;
        shown << w.AnswerLabel(slot)->text();
        named << AccessibleName(w.AnswerLabel(slot));
    }
    shown.sort();
    named.sort();
    const QStringList expected{QStringLiteral("100°C"), QStringLiteral("Für dich"), QStringLiteral("Ёж")};
    QCOMPARE(shown, expected);
    QCOMPARE(named, expected);
    QVERIFY2(boxes.messages.empty(), qPrintable(boxes.Errors().join(QLatin1Char('\n'))));
}

// Only the start of a very long text is laid out; in UTF-8 the cut falls
// between characters, never inside one.
void Utf8BankTest::longTextIsCutBetweenCharacters()
{
    std::string question = "a";
    for (int i = 0; i < 3000; ++i)
        question += "ł";
    OneQuestion one(question);
    const QString shown = one.w.Label(QStringLiteral("lQuestion"))->text();
    QVERIFY(!shown.contains(QChar::ReplacementCharacter));
    QVERIFY(shown.size() > 2000);
    QVERIFY(U(question).startsWith(shown));
}

QTEST_MAIN(Utf8BankTest)
#include "utf8_bank_test.moc"
