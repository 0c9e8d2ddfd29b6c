// Every translated text of the windows fits the control that shows it, in
// every language, at the control's own font, drawn at the screen's density:
// ctest runs this at 100 % and 200 %, with the faces of fonts-wine and
// (VANTOR_FACES=fallback) with those a machine without fonts-wine falls
// back to. The controls keep the places the layout gives them, mirrored in
// a language read right to left, so a wording too long for its box must be
// shortened, not the box moved; only the captions, the difficulty buttons
// and the score make room, as the windows do it. The words lettered on the
// artwork keep to their pictures. And the accelerator letters stay unique
// wherever they act together.

#include "utility/utility.h"
#include "lettering/lettering.h"
#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/main.h"
#include "ui/windowsetup.h"
#include "tests/support/mainwindow_driver.h"
#include "faces.h"
#include "tests/support/tsfile.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

// The room a text needs beside what it meets: a label's neighbour, the
// edge of its panel, a button's frame.
constexpr int Gap = 4;

enum class Shown
{
    Caption,   // a button's or radio button's own caption
    Label,     // a label that sizes itself to its text, from its start
    Line,      // one that moves toward its start rather than reach past its
               // parent's far edge, as far as the control after which it stands
    Score,     // the score: ends 5 pixels short of the window's outer edge, clear of the cup
    Lettering, // drawn on the artwork (letteringKeepsToItsPictures)
    Elsewhere, // not drawn in a box of the windows (names for screen
               // readers, hints shown as tooltips, window titles, the
               // report, message boxes)
};

struct Rule
{
    const char *source;
    Shown shown;
    const char *control = nullptr;
    // A label's text must end Gap short of this control's start; none: of
    // its parent's far edge. A line's must start Gap after this one's end.
    const char *before = nullptr;
    // What the placeholders hold at their widest.
    QStringList arguments = {};
};

// Where each text of each window is drawn. A text missing here fails the
// test: a new text needs its place looked at.
const std::map<QString, std::vector<Rule>> &Rules()
{
    static const std::map<QString, std::vector<Rule>> rules = {
        {QStringLiteral("TfrmMain"),
         {
             {"&New Quiz", Shown::Caption, "sbNewQuiz"},
             {"&about", Shown::Caption, "SpeedButton2"},
             {"Number of questions", Shown::Label, "Label1"},
             {"Start Quiz", Shown::Caption, "bCustomStart"},
             {"Back >>>", Shown::Caption, "bCustomBack"},
             {"Questions answered correctly:", Shown::Label, "Label2", "lCorrect"},
             {"Questions answered incorrectly:", Shown::Label, "Label3", "lIncorrect"},
             {"Close", Shown::Caption, "bClose"},
             {"Show Results", Shown::Caption, "bShowResults"},
             {"&Easy", Shown::Caption, "rbEasy"},
             {"&Hard", Shown::Caption, "rbHard"},
             {"next question >>", Shown::Caption, "bNext"},
             {"Question %1 of %2", Shown::Label, "lStatus", nullptr, {"150", "150"}},
             {"%1%", Shown::Score, "lScore"},
             {"start a new quiz", Shown::Elsewhere},
             {"version information", Shown::Elsewhere},
             {"check for new version", Shown::Elsewhere},
             {"answer only \"easy\" questions", Shown::Elsewhere},
             {"answer \"easy\" and \"hard\" questions", Shown::Elsewhere},
             {"Score: %1 %", Shown::Elsewhere},
             {"Quick Quiz, %n questions", Shown::Elsewhere},
             {"Medium Quiz, %n questions", Shown::Elsewhere},
             {"Long Quiz, %n questions", Shown::Elsewhere},
             {"Custom Quiz", Shown::Elsewhere},
             {"Check for new version", Shown::Elsewhere},
             {"Next question", Shown::Elsewhere},
             {"Back", Shown::Elsewhere},
             {"Silver cup", Shown::Elsewhere},
             {"Gold cup", Shown::Elsewhere},
             {"Your Answer: ", Shown::Elsewhere},
             {"Correct Answer: ", Shown::Elsewhere},
             {"Choose a quiz", Shown::Elsewhere},
             {"Custom quiz", Shown::Elsewhere},
             {"Quiz", Shown::Elsewhere},
             {"Results", Shown::Elsewhere},
             {"%1 of %2", Shown::Elsewhere},
         }},
        {QStringLiteral("TfrmAbout"),
         {
             {"web:", Shown::Label, "Label1", "Label13"},
             {"email:", Shown::Label, "Label2", "Label12"},
             {"&ok", Shown::Caption, "SpeedButton1"},
             {"Every question a step, every answer a leap.", Shown::Label, "Label11", "SpeedButton1"},
             {"Total Questions: %1", Shown::Line, "lNumQuestions", "pbAbout", {"1000000"}},
             {"Easy: %1, Hard: %2", Shown::Line, "lQuestions", "lDate", {"1000000", "1000000"}},
             {"About", Shown::Elsewhere},
         }},
        {QStringLiteral("TfrmCheckVersion"),
         {
             {"Installed Version", Shown::Label, "Label1", "Bevel2"},
             {"Latest Available", Shown::Label, "Label2"},
             {"Date", Shown::Label, "Label3", "lIVDate"},
             {"Version", Shown::Label, "Label4", "lIVVersion"},
             {"&Close", Shown::Caption, "BitBtn1"},
             {"&History >>", Shown::Caption, "bHistory"},
             {"History >>", Shown::Caption, "bHistory"},
             {"History <<", Shown::Caption, "bHistory"},
             // Kept for a later release: the button is never shown.
             {"Download latest version", Shown::Elsewhere},
             {"No new version is available!", Shown::Label, "lWhat"},
             {"A new version is available!", Shown::Label, "lWhat"},
             {"Unable to connect to %1!", Shown::Label, "lWhat", nullptr, {"vantor.example.org"}},
             {"Error", Shown::Label, "lLADate"},
             {"New version check", Shown::Elsewhere},
             {"Installed date:", Shown::Elsewhere},
             {"Installed version:", Shown::Elsewhere},
             {"Latest date:", Shown::Elsewhere},
             {"Latest version:", Shown::Elsewhere},
             {"Version history", Shown::Elsewhere},
         }},
        {QStringLiteral("Lettering"),
         {
             {"Quick Quiz", Shown::Lettering},
             {"Medium Quiz", Shown::Lettering},
             {"Long Quiz", Shown::Lettering},
             {"Custom Quiz", Shown::Lettering},
             {"%n Questions", Shown::Lettering},
             {"Quiz Master", Shown::Lettering},
             {"the multiple-choice quiz", Shown::Lettering},
         }},
    };
    return rules;
}

const Rule *RuleFor(const QString &context, const QString &source)
{
    const auto rules = Rules().find(context);
    if (rules == Rules().end())
        return nullptr;
    for (const Rule &rule : rules->second)
        if (source == QLatin1String(rule.source))
            return &rule;
    return nullptr;
}

// A caption as drawn: "&&" shows "&", a single "&" only underlines.
QString Drawn(QString caption)
{
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

int Density()
{
    return qRound(qApp->devicePixelRatio());
}

// The columns a text inks as the screen shows it, first and one past last,
// in logical pixels from the start of its advance, and the advance. Where
// the window reads right to left, the columns are mirrored within the
// advance, as the window's places are: a right-aligned text then starts at
// the left like a left-aligned one does in a window read left to right.
struct InkSpan
{
    int first = 0;
    int end = 0;
    int advance = 0;
};

InkSpan InkOf(const QFont &font, const QString &text, Qt::LayoutDirection window)
{
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    const int advance = metrics.horizontalAdvance(text);
    QImage picture(QSize(advance + 2 * margin, metrics.height() + 2 * margin) * Density(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(Density());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + metrics.ascent(), text);
    painter.end();
    int first = picture.width();
    int last = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (qGray(picture.pixel(x, y)) < 224) {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
    if (last < 0)
        return {0, 0, advance};
    const InkSpan drawn{int(std::floor(double(first) / Density())) - margin,
                        int(std::ceil(double(last + 1) / Density())) - margin, advance};
    if (window == Qt::LeftToRight)
        return drawn;
    return {advance - drawn.end, advance - drawn.first, advance};
}

// Where a button or radio button draws its caption, in its own coordinates.
QRect CaptionBox(QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (qobject_cast<QRadioButton *>(&button))
        return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    QRect box = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The frame's inner edge, and the glyph beside the caption.
    box.adjust(Gap, 0, -Gap, 0);
    if (!button.icon().isNull())
        box.setLeft(box.left() + button.iconSize().width() + Gap);
    return box;
}

// A bank of one question, whose right answer is told by its text.
class OneQuestion : public DataFolder
{
public:
    OneQuestion() { WriteBank({"1~Question$Right*Wrong*"}); }
};

// The three windows in one language, their controls made.
class Windows
{
public:
    explicit Windows(const QString &language) : translation(language), main(desktop, data.Root())
    {
        about = std::make_unique<TfrmAbout>(desktop);
        check = std::make_unique<TfrmCheckVersion>(desktop);
    }

    QWidget *Window(const QString &context)
    {
        if (context == QLatin1String("TfrmAbout"))
            return about.get();
        if (context == QLatin1String("TfrmCheckVersion"))
            return check.get();
        return &main;
    }

    // The results panel of a quiz answered right: 100 %, the widest score.
    void FinishAQuizOfOne()
    {
        if (finished)
            return;
        finished = true;
        const auto button = [this](const QString &name) { return main.findChild<QAbstractButton *>(name); };
        button(QStringLiteral("sbNewQuiz"))->click();
        button(QStringLiteral("iCustom"))->click();
        main.findChild<QSlider *>(QStringLiteral("tbCustom"))->setValue(1);
        button(QStringLiteral("bCustomStart"))->click();
        for (int slot = 1; slot <= 5; ++slot)
            if (QAbstractButton *answer = button(QStringLiteral("lAnswer%1").arg(slot));
                answer->text() == QLatin1String("Right"))
                answer->click();
        button(QStringLiteral("bNext"))->click();
        QVERIFY(main.Engine().Result().Percent == 100);
    }

    TLanguage translation;
    OneQuestion data;
    TestDesktop desktop;
    TfrmMain main;
    std::unique_ptr<TfrmAbout> about;
    std::unique_ptr<TfrmCheckVersion> check;

private:
    bool finished = false;
};

QWidget *Control(QWidget *window, const char *name)
{
    auto *control = window->findChild<QWidget *>(QLatin1String(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

// The text with its placeholders filled at their widest.
QString Filled(QString text, const QStringList &arguments)
{
    for (int i = 0; i < arguments.size(); ++i)
        text.replace(QStringLiteral("%%1").arg(i + 1), arguments[i]);
    return text;
}

// The score as the results panel shows it: its figures end 5 pixels short
// of the window's outer right edge and stay clear of the cup.
QString ScoreMisfit(Windows &windows)
{
    windows.FinishAQuizOfOne();
    auto *score = static_cast<QLabel *>(Control(&windows.main, "lScore"));
    const QRect place = LogicalPlace(*score);
    const InkSpan ink = InkOf(score->font(), score->text(), score->parentWidget()->layoutDirection());
    const int right = std::max(windows.main.frameGeometry().width(), 784) - 5;
    const int cup = LogicalPlace(*Control(&windows.main, "iAward")).right() + 1 + Gap;
    if (place.left() + ink.advance == right && place.left() + ink.first >= cup && place.left() + ink.end <= right)
        return {};
    return QStringLiteral("TfrmMain \"%1\" on lScore at %2 px: from x %3 to %4, room from %5 to %6")
        .arg(score->text())
        .arg(score->font().pixelSize())
        .arg(place.left() + ink.first)
        .arg(place.left() + ink.end)
        .arg(cup)
        .arg(right);
}

// What does not fit, or an empty text.
QString Misfit(Windows &windows, const QString &context, const Rule &rule, const QString &text)
{
    if (rule.shown == Shown::Elsewhere || rule.shown == Shown::Lettering)
        return {};
    if (rule.shown == Shown::Score)
        return ScoreMisfit(windows);
    QWidget *control = Control(windows.Window(context), rule.control);
    const QString shown = Filled(Drawn(text), rule.arguments);
    const InkSpan ink = InkOf(control->font(), shown, control->parentWidget()->layoutDirection());
    QString box;
    int room = 0;
    int used = 0;
    if (rule.shown == Shown::Caption) {
        const QRect caption = CaptionBox(*qobject_cast<QAbstractButton *>(control));
        const bool centred = qobject_cast<QPushButton *>(control) != nullptr;
        room = caption.width();
        used = centred ? ink.end - ink.first : ink.end;
        box = QStringLiteral("%1 x %2").arg(control->width()).arg(control->height());
    } else if (rule.shown == Shown::Line) {
        const int start = LogicalPlace(*Control(windows.Window(context), rule.before)).right() + 1 + Gap;
        const int end = control->parentWidget()->width() - Gap;
        room = end - start;
        used = ink.end - ink.first;
        box = QStringLiteral("from x %1 to %2 as read").arg(start).arg(end);
    } else {
        const QRect place = LogicalPlace(*control);
        const int end = rule.before ? LogicalPlace(*Control(windows.Window(context), rule.before)).left()
                                    : control->parentWidget()->width();
        room = end - Gap - place.left();
        used = ink.end;
        box = QStringLiteral("from x %1 to %2 as read").arg(place.left()).arg(end - Gap);
    }
    if (used <= room)
        return {};
    return QStringLiteral("%1 \"%2\" on %3 (%4): %5 px wide, room for %6")
        .arg(context, shown, QLatin1String(rule.control), box)
        .arg(used)
        .arg(room);
}

// The captions with accelerators that act together: the main window's
// header buttons with those of each panel, each dialog's buttons.
std::vector<std::vector<QAbstractButton *>> AcceleratorScopes(Windows &windows)
{
    std::vector<QAbstractButton *> header;
    std::map<QWidget *, std::vector<QAbstractButton *>> panels;
    for (QAbstractButton *button : windows.main.findChildren<QAbstractButton *>()) {
        if (button->parentWidget() == &windows.main)
            header.push_back(button);
        else
            panels[button->parentWidget()].push_back(button);
    }
    std::vector<std::vector<QAbstractButton *>> scopes;
    for (auto &[panel, buttons] : panels) {
        buttons.insert(buttons.end(), header.begin(), header.end());
        scopes.push_back(buttons);
    }
    for (QWidget *dialog : {static_cast<QWidget *>(windows.about.get()), static_cast<QWidget *>(windows.check.get())}) {
        const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
        scopes.emplace_back(buttons.begin(), buttons.end());
    }
    return scopes;
}

std::optional<QChar> Accelerator(const QString &caption)
{
    for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(QLatin1Char('&'), at + 2))
        if (caption.at(at + 1) != QLatin1Char('&'))
            return caption.at(at + 1).toUpper();
    return std::nullopt;
}

// Each lettered picture, by name, with its lines.
std::vector<std::pair<QString, std::vector<Lettering>>> LetteredPictures()
{
    std::vector<std::pair<QString, std::vector<Lettering>>> pictures;
    for (int tile = 0; tile < 8; ++tile)
        pictures.emplace_back(QStringLiteral("tile %1").arg(tile), TileLettering(tile));
    pictures.emplace_back(QStringLiteral("title"), std::vector<Lettering>{TitleLettering()});
    pictures.emplace_back(QStringLiteral("About banner"), std::vector<Lettering>{BannerLettering()});
    return pictures;
}

// A line drawn alone, with room around its picture for ink that strays.
constexpr int CanvasMargin = 200;

QImage DrawnAlone(const Lettering &line)
{
    const QSize size(qCeil(line.room.right()) + 2 * CanvasMargin, qCeil(line.room.bottom()) + 2 * CanvasMargin);
    QImage canvas(size * Density(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(Density());
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.translate(CanvasMargin, CanvasMargin);
    Draw(painter, line);
    return canvas;
}

bool Inked(const QImage &canvas, int x, int y)
{
    return canvas.rect().contains(x, y) && qAlpha(canvas.pixel(x, y)) > 32;
}

// The box a line's ink covers, in its picture's logical pixels.
QRectF InkBox(const QImage &canvas)
{
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (Inked(canvas, x, y))
                ink |= QRect(x, y, 1, 1);
    return QRectF(QPointF(ink.topLeft()) / Density(), QSizeF(ink.size()) / Density())
        .translated(-CanvasMargin, -CanvasMargin);
}

// Whether two lines' inks touch, a device pixel apart or closer.
bool Touch(const QImage &a, const QImage &b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Inked(a, x, y))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (Inked(b, x + dx, y + dy))
                            return true;
    return false;
}

} // namespace

class FitTest : public QObject
{
    Q_OBJECT

private slots:
    // Without fonts-wine its folder holds no Tahoma: an empty one stands in.
    void initTestCase() { QCOMPARE(RegisterTestFaces(noWineFonts), ExpectedFace()); }

    void everyTextFitsItsControl_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : ProgramLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // English is measured from the sources: its texts are the layout's own.
    void everyTextFitsItsControl()
    {
        QFETCH(QString, language);
        const TsFile translations = TranslationFile(language == QLatin1String("en") ? QStringLiteral("de") : language);
        Windows windows(language);
        QStringList misfits;
        for (const TsMessage &message : translations.messages) {
            if (message.context == QLatin1String("Messages"))
                continue; // message boxes size themselves to their text
            const Rule *rule = RuleFor(message.context, message.source);
            if (!rule) {
                misfits << QStringLiteral("%1 \"%2\": no place known for this text")
                               .arg(message.context, message.source);
                continue;
            }
            const QStringList texts = language == QLatin1String("en") ? QStringList{message.source} : message.forms;
            for (const QString &text : texts) {
                const QString misfit = Misfit(windows, message.context, *rule, text);
                if (!misfit.isEmpty())
                    misfits << misfit;
            }
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }

    void letteringKeepsToItsPictures_data() { everyTextFitsItsControl_data(); }

    // The tiles' names and lengths, the title and the banner's line each
    // keep to their room on their picture, a tile's two lines apart; every
    // lettered text is one of them.
    void letteringKeepsToItsPictures()
    {
        QFETCH(QString, language);
        const TLanguage translation(language);
        const TsFile texts = TranslationFile(language);
        QStringList misfits;
        QStringList drawn;
        for (const auto &[picture, lines] : LetteredPictures()) {
            std::vector<QImage> inks;
            for (const Lettering &line : lines) {
                drawn << line.text;
                inks.push_back(DrawnAlone(line));
                const QRectF ink = InkBox(inks.back());
                if (ink.isEmpty() || !line.room.contains(ink))
                    misfits << QStringLiteral("%1: \"%2\" inks x %3 to %4, y %5 to %6; room x %7 to %8, y %9 to %10")
                                   .arg(picture, line.text)
                                   .arg(ink.left())
                                   .arg(ink.right())
                                   .arg(ink.top())
                                   .arg(ink.bottom())
                                   .arg(line.room.left())
                                   .arg(line.room.right())
                                   .arg(line.room.top())
                                   .arg(line.room.bottom());
            }
            for (std::size_t i = 1; i < inks.size(); ++i)
                if (Touch(inks[i - 1], inks[i]))
                    misfits
                        << QStringLiteral("%1: \"%2\" touches \"%3\"").arg(picture, lines[i - 1].text, lines[i].text);
        }
        const QString context = QStringLiteral("Lettering");
        for (const auto &rule : Rules().at(context)) {
            const QString source = QLatin1String(rule.source);
            const TsMessage *message = texts.Find(context, source);
            const QString text = message && message->numerus ? texts.Plural(context, source, QuizTileLengths[0])
                                                             : texts.Text(context, source);
            if (!drawn.contains(text))
                misfits << QStringLiteral("\"%1\" is lettered on no picture").arg(text);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }

    void datesFitTheirPlaces_data() { everyTextFitsItsControl_data(); }

    // The release date, in the language's own form, where it is shown: the
    // About window and both columns of the version check.
    void datesFitTheirPlaces()
    {
        QFETCH(QString, language);
        Windows windows(language);
        const QString date = ShownDate(QString::fromLatin1(AppDate.data(), qsizetype(AppDate.size())));
        const std::pair<QString, Rule> places[] = {
            {QStringLiteral("TfrmAbout"), {"", Shown::Label, "lDate", "lQuestions"}},
            {QStringLiteral("TfrmCheckVersion"), {"", Shown::Label, "lIVDate", "Bevel2"}},
            {QStringLiteral("TfrmCheckVersion"), {"", Shown::Label, "lLADate"}},
        };
        QStringList misfits;
        for (const auto &[context, rule] : places)
            if (const QString misfit = Misfit(windows, context, rule, date); !misfit.isEmpty())
                misfits << misfit;
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }

    void difficultyButtonsStayAPair_data() { everyTextFitsItsControl_data(); }

    // However wide their words make them, the two buttons stand 6 pixels
    // apart, centred where the form centres them, inside their panel.
    void difficultyButtonsStayAPair()
    {
        QFETCH(QString, language);
        Windows windows(language);
        const QRect easy = LogicalPlace(*Control(&windows.main, "rbEasy"));
        const QRect hard = LogicalPlace(*Control(&windows.main, "rbHard"));
        QVERIFY(easy.width() >= 44 && hard.width() >= 46);
        QCOMPARE(hard.left() - easy.right() - 1, 6);
        QVERIFY(std::abs(easy.left() + hard.right() + 1 - 2 * 393) <= 1);
        QVERIFY(easy.left() >= 0 && hard.right() < Control(&windows.main, "pNewQuiz")->width());
    }

    void acceleratorsAreUniqueWhereTheyActTogether_data() { everyTextFitsItsControl_data(); }

    void acceleratorsAreUniqueWhereTheyActTogether()
    {
        QFETCH(QString, language);
        Windows windows(language);
        QStringList clashes;
        for (const auto &scope : AcceleratorScopes(windows)) {
            std::map<QChar, QString> taken;
            for (QAbstractButton *button : scope) {
                const std::optional<QChar> letter = Accelerator(button->text());
                if (!letter)
                    continue;
                const auto [where, added] = taken.emplace(*letter, button->text());
                if (!added)
                    clashes << QStringLiteral("\"%1\" and \"%2\" share %3").arg(where->second, button->text(), *letter);
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

private:
    QTemporaryDir noWineFonts;
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
