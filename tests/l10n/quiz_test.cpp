// A whole quiz in each language, driven by mouse and keys as a user would,
// every text read against the translators' files; the About window and the
// version check in the same language, with the release date in the
// language's own form; the messages of errors; and English, which the
// translations leave exactly as the program's own.

#include "base/error.h"
#include "utility/utility.h"
#include "lettering/lettering.h"
#include "ui/about.h"
#include "ui/artwork.h"
#include "ui/checkversion.h"
#include "ui/banktext.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/main.h"
#include "ui/messages.h"
#include "ui/picturebutton.h"
#include "ui/questionlabel.h"
#include "ui/windowsetup.h"
#include "tests/support/accessible.h"
#include "tests/support/captures.h"
#include "tests/support/mainwindow_driver.h"
#include "tests/support/tsfile.h"
#include "tests/ui_checkversion/httpserver.h"

#include <QAction>
#include <QFrame>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTranslator>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <new>
#include <string>
#include <vector>

namespace {

// Drives real windows and compares what they show with texts looked up separately in the
// translators' files. A test first creates a TLanguage, which has to outlive the windows, then
// loads the matching TsFile as its source of expected texts. Window joins the main window's driver
// to that file, while the captures record message boxes and opened files for the test to read. The
// bank is written to its folder before the window is built, because building the window reads it.
const QString Main = QStringLiteral("TfrmMain");
const QString About = QStringLiteral("TfrmAbout");
const QString Check = QStringLiteral("TfrmCheckVersion");
// Context of the errors and refusals, which belong to no single window.
const QString Messages = QStringLiteral("Messages");

// "level~Question n$Right n*Wrong n a*...": the right answer is told by text.
std::vector<std::string> Questions(int count, int level)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        // Level 2's second question gets "2.1". The number stands in the question and in its
        // answers, so wholeQuiz can match a right answer in the report to its question.
        const std::string n = std::to_string(level) + "." + std::to_string(i);
        // "Fräge" in Windows-1252: the report keeps or converts the byte.
        lines.push_back(std::to_string(level) + "~Fr\xE4ge " + n + "$Right " + n + "*Wrong " + n +
                        " a*Wrong " + n + " b*");
    }
    return lines;
}

QChar Accelerator(const QString &caption)
{
    // "&New Quiz" gives 'N', and a caption without '&' gives a null QChar. A letter must follow
    // the '&', since the next position is read unchecked.
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at < 0 ? QChar() : caption.at(at + 1);
}

// The letter as a keyboard of the language types it: Qt names the key by
// the letter's upper case.
void TypeLetter(QWidget *target, QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key code is the upper case letter's Unicode value, for Cyrillic as for Latin: U+043D is
    // sent as key 0x041D with the lower case letter as its text. QTest::keyClick works out the
    // text itself from ASCII keys, so it would not do for Russian.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()),
                        QString(letter.toLower()), modifiers);
}

// The window reads the texts of one language's file.
class Window : public MainWindowDriver
{
public:
    Window(const DataFolder &data, const TsFile &texts, TestDesktop &desktop)
        : MainWindowDriver(data, 5, desktop), texts(texts)
    {
    }

    QString Tr(const QString &source) const { return texts.Text(Main, source); }
    QString Text(const QString &name) { return Label(name)->text(); }

    void AnswerByKeyboard(bool right)
    {
        // The slot is looked up by its text, so the order in which the answers are shown does not
        // matter. Slots count from 0 and keys from 1: slot 2 is answered with the key 3. Return
        // then moves on to the next question or, after the last, to the results. A failed QVERIFY
        // leaves only this helper, and the calling test carries on.
        const int slot = SlotStartingWith(right ? QStringLiteral("Right") : QStringLiteral("Wrong"));
        QVERIFY(slot >= 0);
        QTest::keyClick(operator->(), Qt::Key(Qt::Key_1 + slot));
        QTest::keyClick(operator->(), Qt::Key_Return);
    }

    // A reference, not a copy: the TsFile has to outlive the window, so the tests declare it
    // first.
    const TsFile &texts;
};


// Every language but English, which the windows speak without translation.
QStringList Languages() { return ProgramLanguages().mid(1); }

// The languages whose report labels Windows-1252 cannot hold: their report
// is UTF-8, the bank's texts converted.
bool ReportIsUtf8(const QString &language)
{
    return QStringList{QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("tr"), QStringLiteral("uk"),
                       QStringLiteral("zh_CN"), QStringLiteral("ar")}
        .contains(language);
}

QString ShownAppDate() { return ShownDate(QString::fromLatin1(AppDate.data(), qsizetype(AppDate.size()))); }

// Where each control of a window stands as the left-to-right form has it
// (a right-to-left window's places mirrored back), by name: in the
// windows, the panels and the group box, where the forms place controls.
std::map<QString, QRect> FormPlaces(const QWidget &window)
{
    std::map<QString, QRect> places;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        const QWidget *parent = control->parentWidget();
        const bool placed = parent == &window || parent->metaObject() == &QFrame::staticMetaObject ||
                            qobject_cast<const QGroupBox *>(parent);
        if (placed && !control->objectName().isEmpty())
            places[control->objectName()] = LogicalPlace(*control);
    }
    return places;
}

// A window read right to left is the mirror image of the English one: each
// control starts where the English one does, counted from the other side.
// The controls whose start follows their text or picture go by their own
// rules (excepted).
QStringList MirrorMisfits(const std::map<QString, QRect> &english, const QWidget &window, const QStringList &excepted)
{
    QStringList misfits;
    const std::map<QString, QRect> places = FormPlaces(window);
    for (const auto &[name, place] : english) {
        if (excepted.contains(name))
            continue;
        const auto mirrored = places.find(name);
        if (mirrored == places.end() || mirrored->second.topLeft() != place.topLeft())
            misfits << QStringLiteral("%1 starts at %2,%3 as read, in English at %4,%5")
                           .arg(name)
                           .arg(mirrored == places.end() ? -1 : mirrored->second.left())
                           .arg(mirrored == places.end() ? -1 : mirrored->second.top())
                           .arg(place.left())
                           .arg(place.top());
    }
    return misfits;
}

// The controls of the main window that are placed by their text or picture.
const QStringList PlacedByContent{QStringLiteral("rbEasy"),    QStringLiteral("rbHard"),   QStringLiteral("lScore"),
                                  QStringLiteral("iQuestion"), QStringLiteral("lAnswer1"), QStringLiteral("lAnswer2"),
                                  QStringLiteral("lAnswer3"),  QStringLiteral("lAnswer4"), QStringLiteral("lAnswer5"),
                                  QStringLiteral("iA1"),       QStringLiteral("iA2"),      QStringLiteral("iA3"),
                                  QStringLiteral("iA4"),       QStringLiteral("iA5")};

// The first and last columns of a picture on white that hold ink.
std::pair<int, int> InkedColumns(const QImage &picture)
{
    int first = picture.width();
    int last = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// An answer's text as Qt draws it (in its own direction), ending at its
// box's right end, on the row's background.
QImage TextEndingRight(const TPictureButton &label, QRgb background)
{
    QImage drawn(label.size(), QImage::Format_RGB32);
    drawn.fill(background);
    QPainter painter(&drawn);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(label.contentsRect(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextDontClip,
                     label.text());
    return drawn;
}

bool ReadsRightToLeft(const QString &language)
{
    return language == QLatin1String("ar");
}

} // namespace

class LocalisedQuizTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramFonts(); }

    void wholeQuiz_data()
    {
        // Other tests call this function for their own rows, so a column or language added here
        // reaches them as well.
        QTest::addColumn<QString>("language");
        for (const QString &language : Languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void wholeQuiz()
    {
        QFETCH(QString, language);
        DataFolder data;
        auto bank = Questions(4, 1);
        const auto hard = Questions(2, 2);
        bank.insert(bank.end(), hard.begin(), hard.end());
        data.WriteBank(bank);
        TestDesktop boxes;
        const std::map<QString, QRect> english = FormPlaces(TfrmMain(boxes, data.Root()));
        const TLanguage translation(language);
        const TsFile texts = TranslationFile(language);
        Window w(data, texts, boxes);
        w.Show();
        const bool mirrored = ReadsRightToLeft(language);
        QCOMPARE(w->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        // The window's places, and each panel's as it comes up, are the
        // English ones, mirrored where the language reads right to left.
        const auto verifyPlaces = [&] {
            const QStringList misfits = MirrorMisfits(english, *w, PlacedByContent);
            QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        };
        verifyPlaces();
        if (mirrored) {
            // The header's buttons at its left end, its logo at the right.
            QCOMPARE(w.Button(QStringLiteral("sbNewQuiz"))->geometry().right() + 1, 784 - 568);
            const QImage header = w.Label(QStringLiteral("Image1"))->pixmap().toImage();
            const QImage logo = ArtworkImage(QStringLiteral("header.png")).copy(0, 0, 150, 52);
            QVERIFY(header.copy(790 - 150, 0, 150, 52).convertToFormat(QImage::Format_RGB32) ==
                    logo.convertToFormat(QImage::Format_RGB32));
            QCOMPARE(w.Label(QStringLiteral("Image3"))->x(), 784 - 32 - 667);
        }

        // The header, by its captions and what a screen reader hears.
        QCOMPARE(w.Button(QStringLiteral("sbNewQuiz"))->text(), w.Tr(QStringLiteral("&New Quiz")));
        QCOMPARE(w.Button(QStringLiteral("SpeedButton2"))->text(), w.Tr(QStringLiteral("&about")));
        QCOMPARE(AccessibleOf(w.Button(QStringLiteral("sbNewQuiz")))->text(QAccessible::Description),
                 w.Tr(QStringLiteral("start a new quiz")));
        QCOMPARE(AccessibleName(w.Button(QStringLiteral("SpeedButton3"))), w.Tr(QStringLiteral("Check for new version")));

        // The mode choice, opened by the caption's own letter.
        TypeLetter(w.operator->(), Accelerator(w.Tr(QStringLiteral("&New Quiz"))));
        QVERIFY(w.Panel(QStringLiteral("pNewQuiz"))->isVisible());
        QCOMPARE(w.Button(QStringLiteral("rbEasy"))->text(), w.Tr(QStringLiteral("&Easy")));
        QCOMPARE(w.Button(QStringLiteral("rbHard"))->text(), w.Tr(QStringLiteral("&Hard")));
        // Alt with the letter goes through the caption's shortcut, which
        // animates a click.
        TypeLetter(w.operator->(), Accelerator(w.Tr(QStringLiteral("&Hard"))), Qt::AltModifier);
        QTRY_COMPARE(w->Engine().Difficulty, 2);
        TypeLetter(QApplication::focusWidget(), Accelerator(w.Tr(QStringLiteral("&Easy"))));
        QCOMPARE(w->Engine().Difficulty, 1);
        TypeLetter(QApplication::focusWidget(), Accelerator(w.Tr(QStringLiteral("&Hard"))));
        QCOMPARE(w->Engine().Difficulty, 2);
        verifyPlaces();
        // The tiles and the difficulties read from the start of the line:
        // Quick first, Easy before Hard, the pair centred as in English.
        const auto x = [&](const char *name) { return w.Get(QLatin1String(name))->x(); };
        QCOMPARE(x("iQuick") > x("iCustom"), mirrored);
        QCOMPARE(x("rbEasy") > x("rbHard"), mirrored);
        const QRect pair = w.Get(QStringLiteral("rbEasy"))->geometry() | w.Get(QStringLiteral("rbHard"))->geometry();
        QVERIFY(std::abs(pair.left() + pair.right() + 1 - 2 * (mirrored ? 776 - 393 : 393)) <= 1);
        const std::pair<const char *, const char *> tiles[] = {
            {"iQuick", "Quick Quiz, %n questions"}, {"iMedium", "Medium Quiz, %n questions"},
            {"iHard", "Long Quiz, %n questions"}};
        for (int t = 0; t < 3; ++t)
            QCOMPARE(AccessibleName(w.PictureButton(QLatin1String(tiles[t].first))),
                     texts.Plural(Main, QLatin1String(tiles[t].second), QuizTileLengths[t]));
        QCOMPARE(AccessibleName(w.PictureButton(QStringLiteral("iCustom"))), w.Tr(QStringLiteral("Custom Quiz")));

        // A quiz the bank cannot serve is refused in the language, with
        // each number's own plural form.
        w.Click(QStringLiteral("iQuick"));
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(boxes.messages[0].text,
                 texts.Plural(Messages, QStringLiteral("%1, but only %n are available at this difficulty."), 6)
                     .arg(texts.Plural(Messages, QStringLiteral("This quiz needs %n questions"), 25)));
        boxes.messages.clear();

        // A custom quiz of three.
        w.Click(QStringLiteral("iCustom"));
        QCOMPARE(w.Text(QStringLiteral("Label1")), w.Tr(QStringLiteral("Number of questions")));
        QCOMPARE(AccessibleName(w.Get(QStringLiteral("tbCustom"))), w.Tr(QStringLiteral("Number of questions")));
        QCOMPARE(w.Button(QStringLiteral("bCustomStart"))->text(), w.Tr(QStringLiteral("Start Quiz")));
        QCOMPARE(w.Button(QStringLiteral("bCustomBack"))->text(), w.Tr(QStringLiteral("Back >>>")));
        w.Get<QSlider>(QStringLiteral("tbCustom"))->setValue(3);
        verifyPlaces();
        // The count stands after the track bar, which runs the reading way.
        QCOMPARE(w.Label(QStringLiteral("lCustomCount"))->x() < x("tbCustom"), mirrored);
        w.Click(QStringLiteral("bCustomStart"));
        for (int question = 1; question <= 3; ++question) {
            QCOMPARE(w.Text(QStringLiteral("lStatus")), w.Tr(QStringLiteral("Question %1 of %2")).arg(question).arg(3));
            QCOMPARE(w.Button(QStringLiteral("bNext"))->text(), w.Tr(QStringLiteral("next question >>")));
            QCOMPARE(AccessibleName(w.Button(QStringLiteral("bNext"))), w.Tr(QStringLiteral("Next question")));
            verifyPlaces();
            // Every row stands where the form has it, its star first and its
            // text after it, as does the question's first line: in a window
            // read right to left, from the right, though the bank's texts
            // are Latin.
            QCOMPARE(w.Get(QStringLiteral("lQuestion"))->layoutDirection(), w->layoutDirection());
            for (int slot = 0; slot < 3; ++slot) {
                QCOMPARE(LogicalPlace(*w.AnswerStar(slot)).left(), 307);
                QCOMPARE(LogicalPlace(*w.AnswerLabel(slot)).left(), 336);
            }
            w.AnswerByKeyboard(question != 2);
        }

        // The results: the figures after their captions, the score beyond
        // the cup, as far from the window's start as the English one ends
        // from it (5 pixels short of its outer width).
        QVERIFY(w.Panel(QStringLiteral("pFinished"))->isVisible());
        verifyPlaces();
        const QRect score = w.Label(QStringLiteral("lScore"))->geometry();
        const QRect cup = w.Label(QStringLiteral("iAward"))->geometry();
        const QRect caption = w.Label(QStringLiteral("Label2"))->geometry();
        const QRect figure = w.Label(QStringLiteral("lCorrect"))->geometry();
        if (mirrored) {
            QCOMPARE(w.Panel(QStringLiteral("pFinished"))->mapTo(w.operator->(), score.topLeft()).x(),
                     784 - (w->frameGeometry().width() - 5));
            QVERIFY(score.right() < cup.left() && figure.right() < caption.left());
        } else {
            QVERIFY(score.left() > cup.right() && figure.left() > caption.right());
        }
        QCOMPARE(w.Text(QStringLiteral("Label2")), w.Tr(QStringLiteral("Questions answered correctly:")));
        QCOMPARE(w.Text(QStringLiteral("Label3")), w.Tr(QStringLiteral("Questions answered incorrectly:")));
        QCOMPARE(w.Text(QStringLiteral("lCorrect")), QStringLiteral("2"));
        QCOMPARE(w.Text(QStringLiteral("lIncorrect")), QStringLiteral("1"));
        QCOMPARE(w.Text(QStringLiteral("lScore")), w.Tr(QStringLiteral("%1%")).arg(67));
        QCOMPARE(AccessibleName(w.Label(QStringLiteral("lScore"))), w.Tr(QStringLiteral("Score: %1 %")).arg(67));
        QCOMPARE(AccessibleName(w.Label(QStringLiteral("lCorrect"))),
                 w.Tr(QStringLiteral("Questions answered correctly:")) + QStringLiteral(" 2"));
        QCOMPARE(w.Button(QStringLiteral("bShowResults"))->text(), w.Tr(QStringLiteral("Show Results")));
        QCOMPARE(w.Button(QStringLiteral("bClose"))->text(), w.Tr(QStringLiteral("Close")));
        w.Click(QStringLiteral("bShowResults"));
        QVERIFY(boxes.messages.empty());
        QCOMPARE(boxes.opened, std::vector<std::string>{data.Report()});

        // The report's labels are the language's, written as the language
        // writes them up to the answer and ending in one column. Where they
        // fit Windows-1252, the bank's encoding, the report stays in it;
        // elsewhere the report is UTF-8.
        QFile file(QString::fromStdString(data.Report()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray report = file.readAll();
        const bool utf8 = ReportIsUtf8(language);
        QCOMPARE(report.contains("Fr\xC3\xA4ge"), utf8);
        QCOMPARE(report.contains("Fr\xE4ge"), !utf8);
        const QStringList lines =
            (utf8 ? QString::fromUtf8(report) : FromBank(report.toStdString())).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3 * 4 + 1);
        const QString yourLabel = w.Tr(QStringLiteral("Your Answer: "));
        const QString correctLabel = w.Tr(QStringLiteral("Correct Answer: "));
        // Where the answer starts: after the label and the spaces before it.
        const auto answerColumn = [](const QString &line, const QString &label) {
            const qsizetype at = line.indexOf(label);
            return at >= 0 && line.left(at).trimmed().isEmpty() ? at + label.size() : -1;
        };
        for (int entry = 0; entry < 3; ++entry) {
            const QString yours = lines[4 * entry + 1];
            const QString correct = lines[4 * entry + 2];
            const qsizetype column = answerColumn(yours, yourLabel);
            QVERIFY2(column > 0, qPrintable(yours));
            QCOMPARE(answerColumn(correct, correctLabel), column);
            QCOMPARE(correct.mid(column), QStringLiteral("Right ") + lines[4 * entry].section(QLatin1Char(' '), 1));
        }
        w.Click(QStringLiteral("bClose"));
        QVERIFY(w.Panel(QStringLiteral("pFinished"))->isHidden());
    }

    void arabicWindowReadsEveryRowFromTheRight_data()
    {
        QTest::addColumn<QByteArray>("bank");
        // UTF-8, with its mark.
        QTest::newRow("Arabic") << QByteArray("\xEF\xBB\xBF"
                                              "1~ما عاصمة مصر؟$القاهرة (مصر)*أسوان**");
        QTest::newRow("Latin") << QByteArray("1~Capital of Arvenia?$Tolm (north)*Brask**");
        QTest::newRow("digits") << QByteArray("1~1 + 1 =$2*3**");
    }

    // In the Arabic window every answer row stands where the form has it,
    // mirrored: its star at the right, its text ending left of the star,
    // whatever the text's script; the question's lines end at the right.
    // Within its box a text runs its own way, as Qt lays it out: an English
    // answer left to right, ending at the box's right end.
    void arabicWindowReadsEveryRowFromTheRight()
    {
        QFETCH(QByteArray, bank);
        DataFolder data;
        data.WriteBank({bank.toStdString()});
        const TLanguage translation(QStringLiteral("ar"));
        const TsFile texts = TranslationFile(QStringLiteral("ar"));
        TestDesktop boxes;
        Window w(data, texts, boxes);
        w.Show();
        w.StartCustomQuiz(1);

        auto *question = w.Get<TQuestionLabel>(QStringLiteral("lQuestion"));
        QCOMPARE(question->layoutDirection(), Qt::RightToLeft);
        const auto [inkLeft, inkRight] = InkedColumns(question->grab().toImage());
        QVERIFY2(inkRight >= question->contentsRect().right() - 2, qPrintable(QString::number(inkRight)));
        QVERIFY(inkLeft > question->contentsRect().width() / 2);

        for (int slot = 0; slot < 2; ++slot) {
            TPictureButton *label = w.AnswerLabel(slot);
            QCOMPARE(w.AnswerStar(slot)->geometry().left(), 782 - 307 - 19);
            QCOMPARE(label->geometry().right() + 1, 782 - 336);
            const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shown == TextEndingRight(*label, shown.pixel(0, 0)), qPrintable(label->text()));
        }
        QVERIFY(boxes.messages.empty());
    }

    // Chinese is drawn in the CJK face the program installs, in every
    // window and on the artwork, whatever other faces the system has.
    void chineseInTheProgramsCjkFace()
    {
        const TLanguage translation(QStringLiteral("zh_CN"));
        DataFolder data;
        TestDesktop desktop;
        TfrmMain main(desktop, data.Root());
        TfrmAbout about(desktop);
        TfrmCheckVersion check(desktop);
        std::vector<std::pair<QString, QFont>> texts;
        for (const QWidget *window :
             {static_cast<QWidget *>(&main), static_cast<QWidget *>(&about), static_cast<QWidget *>(&check)}) {
            for (const QLabel *label : window->findChildren<QLabel *>())
                texts.emplace_back(label->text(), label->font());
            for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
                texts.emplace_back(button->text(), button->font());
        }
        for (int tile = 0; tile < 4; ++tile)
            for (const Lettering &line : TileLettering(tile))
                texts.emplace_back(line.text, line.font);
        texts.emplace_back(TitleLettering().text, TitleLettering().font);
        int han = 0;
        for (const auto &[text, font] : texts) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (int at = 0; at < text.size(); ++at) {
                if (text.at(at).script() != QChar::Script_Han)
                    continue;
                ++han;
                for (const QGlyphRun &run : layout.glyphRuns(at, 1))
                    QCOMPARE(run.rawFont().familyName(), QStringLiteral("WenQuanYi Micro Hei"));
            }
        }
        QVERIFY(han > 20);
    }

    void aboutWindow_data() { wholeQuiz_data(); }

    void aboutWindow()
    {
        QFETCH(QString, language);
        DataFolder data;
        auto bank = Questions(3, 1);
        bank.push_back(Questions(1, 2)[0]);
        data.WriteBank(bank);
        TestDesktop desktop;
        const std::map<QString, QRect> english = FormPlaces(TfrmAbout(desktop));
        const TLanguage translation(language);
        const TsFile texts = TranslationFile(language);
        Window w(data, texts, desktop);
        TfrmAbout about(desktop);
        // The links' captions end before their links, however long.
        const QStringList misfits = MirrorMisfits(english, about, {QStringLiteral("Label1"), QStringLiteral("Label2")});
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        for (const auto &[caption, link] : {std::pair("Label1", "Label13"), std::pair("Label2", "Label12")})
            QVERIFY(LogicalPlace(*about.findChild<QWidget *>(QLatin1String(caption))).right() <
                    LogicalPlace(*about.findChild<QWidget *>(QLatin1String(link))).left());
        const auto text = [&](const char *name) { return about.findChild<QLabel *>(QLatin1String(name))->text(); };
        QCOMPARE(about.windowTitle(), texts.Text(About, QStringLiteral("About")));
        QCOMPARE(text("lNumQuestions"), texts.Text(About, QStringLiteral("Total Questions: %1")).arg(4));
        QCOMPARE(text("lQuestions"), texts.Text(About, QStringLiteral("Easy: %1, Hard: %2")).arg(3).arg(1));
        QCOMPARE(text("Label1"), texts.Text(About, QStringLiteral("web:")));
        QCOMPARE(text("Label2"), texts.Text(About, QStringLiteral("email:")));
        QCOMPARE(text("Label11"), texts.Text(About, QStringLiteral("Every question a step, every answer a leap.")));
        QCOMPARE(text("lDate"), ShownAppDate());
        const QString ok = texts.Text(About, QStringLiteral("&ok"));
        QCOMPARE(about.findChild<QAbstractButton *>(QStringLiteral("SpeedButton1"))->text(), ok);
        QCOMPARE(AccessibleName(about.findChild<TPictureButton *>(QStringLiteral("Label13"))),
                 texts.Text(About, QStringLiteral("web:")) + QStringLiteral(" http://www.vantor.example.org/"));

        // Its accelerator closes it, bare or with Alt.
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::AltModifier}) {
            about.open();
            QVERIFY(QTest::qWaitForWindowActive(&about));
            TypeLetter(&about, Accelerator(ok), modifiers);
            QTRY_VERIFY(about.isHidden());
        }
    }

    void versionCheckWithoutNetwork_data() { wholeQuiz_data(); }

    void versionCheckWithoutNetwork()
    {
        QFETCH(QString, language);
        TestDesktop desktop;
        const std::map<QString, QRect> english = FormPlaces(TfrmCheckVersion(desktop));
        const TLanguage translation(language);
        const TsFile texts = TranslationFile(language);
        const auto tr = [&](const char *source) { return texts.Text(Check, QLatin1String(source)); };
        TfrmCheckVersion dialog(desktop);
        const QStringList misfits = MirrorMisfits(english, dialog, {});
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        UpdateSite site;
        site.mainHost = site.bareDomain = QStringLiteral("127.0.0.1");
        site.port = UnusedLoopbackPort();
        dialog.SetUpdateSite(site);
        VersionFile = "orv.dat";
        dialog.SetInstalled(std::string(AppVersion), std::string(AppDate));
        dialog.show();
        const auto text = [&](const char *name) { return dialog.findChild<QLabel *>(QLatin1String(name))->text(); };
        const auto caption = [&](const char *name) { return dialog.findChild<QAbstractButton *>(QLatin1String(name))->text(); };
        QCOMPARE(dialog.windowTitle(), tr("New version check"));
        QCOMPARE(text("Label1"), tr("Installed Version"));
        QCOMPARE(text("Label2"), tr("Latest Available"));
        QCOMPARE(text("Label3"), tr("Date"));
        QCOMPARE(text("Label4"), tr("Version"));
        QCOMPARE(text("lIVDate"), ShownAppDate());
        QCOMPARE(text("lLADate"), tr("Error"));
        QCOMPARE(text("lLAVersion"), tr("Error"));
        QCOMPARE(text("lWhat"), tr("Unable to connect to %1!").arg(QStringLiteral("127.0.0.1")));
        QCOMPARE(AccessibleName(dialog.findChild<QLabel *>(QStringLiteral("lLAVersion"))),
                 tr("Latest version:") + QLatin1Char(' ') + tr("Error"));
        QCOMPARE(caption("BitBtn1"), tr("&Close"));
        QCOMPARE(caption("bHistory"), tr("&History >>"));
        QCOMPARE(caption("bDownload"), tr("Download latest version"));
    }

    // The release date is shown in the language's own form, and only
    // shown so: the version check compares the texts as they came, and a
    // date of another form is shown as it is.
    void datesInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        const std::pair<const char *, const char *> dates[] = {
            {"en", "October 6th 2007"},
            {"de", "06.10.2007"},
            {"fr", "06/10/2007"},
            {"es", "6/10/2007"},
            {"pt_BR", "06/10/2007"},
            {"pl", "6.10.2007"},
            {"ru", "06.10.2007"},
            {"it", "06/10/2007"},
            {"nl", "06-10-2007"},
            {"tr", "6.10.2007"},
            {"uk", "06.10.2007"},
            {"zh_CN", "2007/10/6"},
            {"ar", "6\u200F/10\u200F/2007"},
        };
        QCOMPARE(std::size(dates), std::size_t(ProgramLanguages().size()));
        for (const auto &[language, date] : dates)
            QTest::newRow(language) << QString::fromLatin1(language) << QString::fromUtf8(date);
    }

    void datesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, date);
        const TLanguage translation(language);
        const TsFile texts = TranslationFile(language == QLatin1String("en") ? QStringLiteral("de") : language);
        const auto tr = [&](const char *source) {
            return language == QLatin1String("en") ? QString::fromLatin1(source) : texts.Text(Check, QLatin1String(source));
        };
        QCOMPARE(ShownAppDate(), date);
        DataFolder data;
        TestDesktop boxes;
        Window w(data, texts, boxes);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vantor 1.0 beta / ") + date);

        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("October 6th 2007\r\n1.0 beta\r\n"));
        UpdateSite site;
        site.mainHost = site.bareDomain = QStringLiteral("127.0.0.1");
        site.port = server.port();
        {
            TfrmCheckVersion dialog(boxes);
            dialog.SetUpdateSite(site);
            VersionFile = "orv.dat";
            dialog.SetInstalled(std::string(AppVersion), std::string(AppDate));
            dialog.show();
            const auto text = [&](const char *name) { return dialog.findChild<QLabel *>(QLatin1String(name))->text(); };
            QCOMPARE(text("lIVDate"), date);
            QCOMPARE(text("lLADate"), date);
            QCOMPARE(text("lWhat"), tr("No new version is available!"));
        }
        server.serve("/versions/orv.dat", HttpServer::ok("2008-01-31\r\n1.0\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok("1.0\r\n"));
        TfrmCheckVersion dialog(boxes);
        dialog.SetUpdateSite(site);
        dialog.SetInstalled(std::string(AppVersion), std::string(AppDate));
        dialog.show();
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lLADate"))->text(), QStringLiteral("2008-01-31"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lWhat"))->text(), tr("A new version is available!"));
    }

    // Arabic reads right to left: Qt's own Arabic texts tell it so, and the
    // windows take that direction; the other languages left to right.
    void directionFollowsTheLanguage_data() { datesInTheLanguage_data(); }

    void directionFollowsTheLanguage()
    {
        QFETCH(QString, language);
        const TLanguage translation(language);
        const Qt::LayoutDirection direction = language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        TestDesktop desktop;
        TfrmAbout about(desktop);
        QCOMPARE(about.layoutDirection(), direction);
    }

    // The core's messages keep what they were filled with: the bank's
    // field, the picture's path and the system's reason.
    void errorsInTheLanguage_data() { wholeQuiz_data(); }

    void errorsInTheLanguage()
    {
        QFETCH(QString, language);
        const TLanguage translation(language);
        const TsFile texts = TranslationFile(language);
        const auto shown = [](const QString &message) {
            return QString::fromStdString(ErrorReportText(message.toStdString()));
        };

        DataFolder badBank;
        badBank.WriteBank({"1~First$Right*Wrong*", "x~Second$Right*Wrong*"});
        TestDesktop boxes;
        {
            Window w(badBank, texts, boxes);
            QCOMPARE(boxes.Errors(), QStringList{shown(texts.Text(Messages, QStringLiteral("'%1' is not a valid integer value"))
                                                           .arg(QStringLiteral("x")))});
        }
        boxes.messages.clear();

        DataFolder noTemp(false);
        noTemp.WriteBank({"1~missing^One$Right*Wrong*"});
        Window w(noTemp, texts, boxes);
        w.StartCustomQuiz(1);
        const QString reason = QString::fromLocal8Bit(std::strerror(ENOENT));
        QCOMPARE(boxes.Errors(), QStringList{shown(texts.Text(Messages, QStringLiteral("Cannot open file \"%1\". %2"))
                                                       .arg(IsolatedName(noTemp.Picture("missing")), reason))});
        boxes.messages.clear();
        w.AnswerByKeyboard(true);
        w.Click(QStringLiteral("bShowResults"));
        QCOMPARE(boxes.Errors(), QStringList{shown(texts.Text(Messages, QStringLiteral("Invalid filename")))});
        QCOMPARE(ShownMessage(VantorError(ErrorKind::IoError, {"32"})),
                 texts.Text(Messages, QStringLiteral("I/O error %1")).arg(32));
        QCOMPARE(ShownMessage(VantorError(ErrorKind::NotUtf8, {"7", "0xE9", "12"})),
                 texts.Text(Messages, QStringLiteral("Line %1 of the question bank is not valid UTF-8: byte %2 at column %3"))
                     .arg(QStringLiteral("7"), QStringLiteral("0xE9"), QStringLiteral("12")));
        QCOMPARE(ShownMessage(std::runtime_error("a message the program does not know")),
                 QStringLiteral("a message the program does not know"));
        // Memory running out is said in a sentence, never as "std::bad_alloc".
        QCOMPARE(ShownMessage(std::bad_alloc()),
                 texts.Text(Messages, QStringLiteral("Memory ran out, so the last action was not completed")));
        QCOMPARE(ShownMessage(VantorError(ErrorKind::OutOfMemoryLoadingBank)),
                 texts.Text(Messages, QStringLiteral("Memory ran out while loading the question bank")));
        // A kind the windows do not word would reach the user in English.
        for (int kind = 0; kind < int(ErrorKind::Other); ++kind) {
            const VantorError error(ErrorKind(kind), {"7", "8", "9"});
            QVERIFY2(ShownMessage(error) != QString::fromUtf8(error.what()), error.what());
        }
    }

    // Qt's own texts follow too: the standard buttons of the message boxes
    // and the history box's menu, from Qt's translations the program carries.
    void qtsOwnTextsFollow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("es") << QStringLiteral("es");
        QTest::newRow("ru") << QStringLiteral("ru");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
    }

    void qtsOwnTextsFollow()
    {
        QFETCH(QString, language);
        const TLanguage translation(language);
        // Loaded for reference only and never installed, so translated texts in the widgets below
        // must come from TLanguage.
        QTranslator qt;
        QVERIFY(qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        const QString selectAll = qt.translate("QWidgetTextControl", "Select All");
        // A missing entry gives an empty string, and one equal to the English would let the menu
        // check pass without a translation.
        QVERIFY(!selectAll.isEmpty() && selectAll != QLatin1String("Select All"));

        QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), qt.translate("QPlatformTheme", "OK"));
        QPlainTextEdit history;
        // The caller owns the menu that this call returns, so the pointer deletes it.
        const std::unique_ptr<QMenu> menu(history.createStandardContextMenu());
        QStringList entries;
        // An action's text may carry its shortcut after a tab, as in "Select All" followed by
        // Ctrl+A; only the part before the tab is compared.
        for (const QAction *action : menu->actions())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(entries.contains(selectAll), qPrintable(entries.join(QLatin1String(", "))));
    }

    // English needs no translation but its plural forms: every refusal
    // reads exactly as the quiz engine words it.
    void englishRefusalsReadAsTheEngineWordsThem_data()
    {
        // Number of easy questions in the bank. -1 writes no bank at all, while 0 still writes
        // one, holding only hard questions.
        QTest::addColumn<int>("easy");
        QTest::addColumn<int>("count");
        QTest::newRow("empty bank") << -1 << 1;
        QTest::newRow("no questions asked") << 3 << 0;
        // This row and the next put a 1 first in the quiz's length and then in the number
        // available, the two places where the sentence has a plural form.
        QTest::newRow("1 question, 0 available") << 0 << 1;
        QTest::newRow("2 questions, 1 available") << 1 << 2;
        QTest::newRow("3 questions, 2 available") << 2 << 3;
        QTest::newRow("150 questions, 21 available") << 21 << 150;
    }

    void englishRefusalsReadAsTheEngineWordsThem()
    {
        QFETCH(int, easy);
        QFETCH(int, count);
        const TLanguage english(QStringLiteral("en"));
        DataFolder data;
        if (easy >= 0) {
            auto bank = Questions(easy, 1);
            const auto hard = Questions(2, 2);
            bank.insert(bank.end(), hard.begin(), hard.end());
            data.WriteBank(bank);
        }
        TestDesktop boxes;
        const TsFile texts = TranslationFile(QStringLiteral("en"));
        Window w(data, texts, boxes);
        TQuizEngine engine(QuestionList, data.Root(), data.Bank());
        std::optional<QuizRefused> refusal;
        try {
            engine.InitialiseQuiz(count);
        } catch (const QuizRefused &error) {
            refusal = error;
        }
        QVERIFY(refusal);
        // The bank's name stands isolated in the window's sentence.
        const QString englishText = QString::fromStdString(refusal->what())
                                        .replace(QString::fromStdString(data.Bank()), IsolatedName(data.Bank()));
        QCOMPARE(ShownMessage(*refusal), englishText);
        // The window's track bar starts at one question.
        if (count >= 1) {
            w.StartCustomQuiz(count);
            QCOMPARE(boxes.messages.size(), std::size_t(1));
            QCOMPARE(boxes.messages[0].text, englishText);
        }
    }
};

QTEST_MAIN(LocalisedQuizTest)
#include "quiz_test.moc"
