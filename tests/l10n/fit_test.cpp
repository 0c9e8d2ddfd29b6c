// Every translated text of the windows fits the control that shows it, in
// every language, at the control's own font: the controls keep the places
// and sizes the layout gives them, so a wording too long for its box must
// be shortened, not the box moved. And the accelerator letters stay
// unique wherever they act together.

#include "utility/utility.h"
#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/main.h"
#include "tests/support/mainwindow_driver.h"
#include "tests/support/tsfile.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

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
    Caption,    // a button's or radio button's own caption
    Label,      // a label that sizes itself to its text, from its left edge
    RightFlush, // the score: ends 5 pixels short of the window's outer edge
    Elsewhere,  // not drawn in a box of the windows (names for screen
                // readers, hints, window titles, the report, message boxes)
};

struct Rule
{
    const char *source;
    Shown shown;
    const char *control = nullptr;
    // A label's text must end Gap short of this control's left edge; none:
    // of its parent's right edge. The score's must start after it.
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
             {"%1%", Shown::RightFlush, "lScore", "iAward", {"100"}},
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
         }},
        {QStringLiteral("TfrmAbout"),
         {
             {"web:", Shown::Label, "Label1", "Label13"},
             {"email:", Shown::Label, "Label2", "Label12"},
             {"&ok", Shown::Caption, "SpeedButton1"},
             {"Every question a step, every answer a leap.", Shown::Label, "Label11", "SpeedButton1"},
             {"Total Questions: %1", Shown::Label, "lNumQuestions", nullptr, {"1000000"}},
             {"Easy: %1, Hard: %2", Shown::Label, "lQuestions", nullptr, {"1000000", "1000000"}},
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
             {"Download latest version", Shown::Caption, "bDownload"},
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

// The columns a text inks when drawn from x = 0: first and one past last.
std::pair<int, int> InkColumns(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    QImage picture(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin,
                   QImage::Format_RGB32);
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
    return last < 0 ? std::pair(0, 0) : std::pair(first - margin, last + 1 - margin);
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

    TLanguage translation;
    DataFolder data;
    TestDesktop desktop;
    TfrmMain main;
    std::unique_ptr<TfrmAbout> about;
    std::unique_ptr<TfrmCheckVersion> check;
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

// What does not fit, or an empty text.
QString Misfit(Windows &windows, const QString &context, const Rule &rule, const QString &text)
{
    QWidget *control = Control(windows.Window(context), rule.control);
    const QString shown = Filled(Drawn(text), rule.arguments);
    const auto [first, end] = InkColumns(control->font(), shown);
    QString box;
    int room = 0;
    int used = 0;
    switch (rule.shown) {
    case Shown::Caption: {
        const QRect caption = CaptionBox(*qobject_cast<QAbstractButton *>(control));
        const bool centred = qobject_cast<QPushButton *>(control) != nullptr;
        room = caption.width();
        used = centred ? end - first : end;
        box = QStringLiteral("%1 x %2").arg(control->width()).arg(control->height());
        break;
    }
    case Shown::Label: {
        const int right = rule.before ? Control(windows.Window(context), rule.before)->x()
                                      : control->parentWidget()->width();
        room = right - Gap - control->x();
        used = end;
        box = QStringLiteral("from x %1 to %2").arg(control->x()).arg(right - Gap);
        break;
    }
    case Shown::RightFlush: {
        QWidget *after = Control(windows.Window(context), rule.before);
        const int right = control->parentWidget()->width() - 5;
        room = right - (after->x() + after->width() + Gap);
        used = end - first;
        box = QStringLiteral("right of %1").arg(QLatin1String(rule.before));
        break;
    }
    case Shown::Elsewhere:
        return {};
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

} // namespace

class FitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramFonts(); }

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
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
