// Every mark of every letter is drawn: each text control of the three
// windows shows capitals with marks above them (and letters with marks
// below; the question and answers Thai and Devanagari too) with all their
// ink, as the same letter drawn freely in the control's font has it, read
// from the window's own pixels, where parents clip what a control draws
// beyond them.

#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/fonts.h"
#include "ui/main.h"
#include "ui/picturebutton.h"
#include "tests/support/captures.h"
#include "faces.h"
#include "tests/support/mainwindow_driver.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// The letters the windows must draw whole: marks over capitals in Latin,
// Cyrillic and Vietnamese, a hamza over an alef; and marks under a letter.
const QStringList MarkedAbove{QStringLiteral(u"\u00DC"), QStringLiteral(u"\u00D6"), QStringLiteral(u"\u00C9"),
                              QStringLiteral(u"\u00D1"), QStringLiteral(u"\u0401"), QStringLiteral(u"\u0419"),
                              QStringLiteral(u"\u1EA4"), QStringLiteral(u"\u0623")};
const QStringList MarkedBelow{QStringLiteral(u"\u1EAC"), QStringLiteral(u"\u0625")};
// Thai tone marks stacked over vowel signs, a Thai vowel under a letter,
// Devanagari vowel signs over the headline and under a conjunct, drawn in
// faces of their own (fonts-tlwg-loma, fonts-lohit-deva). Only the bank's
// texts can be in these scripts: no translation of the windows is.
const QStringList BankScripts{QStringLiteral(u"\u0E1D\u0E31\u0E48"), QStringLiteral(u"\u0E1B\u0E39\u0E48"),
                              QStringLiteral(u"\u0E0E\u0E38"), QStringLiteral(u"\u0915\u093F"),
                              QStringLiteral(u"\u0930\u094D\u0915\u0943")};

// Rows of ink around the baseline, in device pixels.
struct Ink
{
    int above = 0; // rows from the topmost inked row down to the baseline
    int below = 0; // inked rows under the baseline
};

// The inked rows of a picture, or nothing for a blank one.
std::optional<std::pair<int, int>> InkedRows(const QImage &picture, const QImage &blank)
{
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != blank.pixel(x, y)) {
                rows = rows ? std::pair(rows->first, y) : std::pair(y, y);
                break;
            }
        }
    }
    return rows;
}

// The letter drawn with nothing in its way, in the font at the density.
Ink FreeInk(const QFont &font, const QString &letter, qreal density)
{
    const QFontMetrics metrics(font);
    const int em = metrics.height();
    QImage picture(QSize(4 * em, 4 * em) * density, QImage::Format_RGB32);
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::white);
    QImage blank = picture.copy();
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(em, 2 * em, letter);
    painter.end();
    const auto rows = InkedRows(picture, blank);
    if (!rows)
        qFatal("%s left no ink", qPrintable(letter));
    const int baseline = qRound(2 * em * density);
    return {baseline - rows->first, rows->second + 1 - baseline};
}

// A text control with a text set as its window sets it.
class TextControl
{
public:
    explicit TextControl(QWidget *control) : control(control) {}

    void SetText(const QString &text)
    {
        if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setText(text);
            label->adjustSize();
        } else if (auto *button = qobject_cast<TPictureButton *>(control)) {
            button->SetPlainText(text);
            button->adjustSize();
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            button->setText(text);
        } else {
            qobject_cast<QPlainTextEdit *>(control)->setPlainText(text);
        }
        QCoreApplication::processEvents();
    }

    // The rows the text's ink takes in the window, against the window with
    // the control empty.
    std::optional<std::pair<int, int>> Rows(const QString &text)
    {
        return RowsIn(text, [this] { return control->window()->grab(); });
    }

    // The rows its ink takes with room enough around the control, drawn
    // alone: its box kept, and 40 pixels more above and below it.
    std::optional<std::pair<int, int>> RowsWithRoom(const QString &text)
    {
        const QRect place = control->geometry();
        const QMargins margins = control->contentsMargins();
        const QSize least = control->minimumSize();
        const QSize most = control->maximumSize();
        const QPalette palette = control->palette();
        const QMargins room(0, 40, 0, 40);
        if (qobject_cast<QLabel *>(control) || qobject_cast<TPictureButton *>(control))
            control->setContentsMargins(margins + room);
        control->setMinimumSize(0, 0);
        control->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Dark on the white a control alone is drawn on (the status line is
        // white on the footer's blue).
        QPalette dark = palette;
        dark.setColor(QPalette::WindowText, Qt::black);
        control->setPalette(dark);
        const auto rows = RowsIn(text, [&] {
            // A button's caption stands in its middle, which stays.
            control->setGeometry(place.marginsAdded(room));
            return control->grab();
        });
        control->setPalette(palette);
        control->setMinimumSize(least);
        control->setMaximumSize(most);
        control->setContentsMargins(margins);
        control->setGeometry(place);
        return rows;
    }

private:
    template <typename Grab>
    std::optional<std::pair<int, int>> RowsIn(const QString &text, Grab grab)
    {
        SetText(QString());
        const QImage blank = grab().toImage().convertToFormat(QImage::Format_RGB32);
        SetText(text);
        const QImage drawn = grab().toImage().convertToFormat(QImage::Format_RGB32);
        return InkedRows(drawn, blank);
    }

public:
    QWidget *control;
};

} // namespace

class MarksTest : public QObject
{
    Q_OBJECT

private slots:
    // With fonts-wine's faces, and (VANTOR_FACES=fallback) with those a
    // machine without it falls back to: an empty folder stands in for it.
    void initTestCase()
    {
        // Without a face for them, the scripts would be drawn as boxes.
        QVERIFY(!QFontDatabase::families(QFontDatabase::Thai).isEmpty());
        QVERIFY(!QFontDatabase::families(QFontDatabase::Devanagari).isEmpty());
        QCOMPARE(RegisterTestFaces(noWineFonts), ExpectedFace());
    }

    void everyMarkIsDrawn_data();
    void everyMarkIsDrawn();

private:
    // The control of that name, in a window shown as it shows it.
    QWidget *Shown(const QString &window, const QString &name);

    QTemporaryDir noWineFonts;
    DataFolder data;
    TestDesktop desktop;
    std::unique_ptr<TfrmMain> main;
    std::unique_ptr<TfrmAbout> about;
    std::unique_ptr<TfrmCheckVersion> check;
};

void MarksTest::everyMarkIsDrawn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    const QStringList mainTexts{"lQuestion",   "lAnswer1",  "lAnswer2",     "lAnswer3",    "lAnswer4", "lAnswer5",
                                "lStatus",     "Label1",    "lCustomCount", "Label2",      "Label3",   "lCorrect",
                                "lIncorrect",  "sbNewQuiz", "SpeedButton2", "rbEasy",      "rbHard",   "bCustomStart",
                                "bCustomBack", "bNext",     "bClose",       "bShowResults"};
    const QStringList aboutTexts{"Label1",  "Label2",  "Label3",        "lDate",      "lVersion",    "Label11",
                                 "Label12", "Label13", "lNumQuestions", "lQuestions", "SpeedButton1"};
    const QStringList checkTexts{"Label1",  "Label2",     "Label3", "Label4",  "lIVDate",  "lIVVersion",
                                 "lLADate", "lLAVersion", "lWhat",  "BitBtn1", "bHistory", "mHistory"};
    for (const auto &[window, names] :
         {std::pair{QStringLiteral("main"), mainTexts}, std::pair{QStringLiteral("about"), aboutTexts},
          std::pair{QStringLiteral("check"), checkTexts}})
        for (const QString &name : names)
            QTest::newRow(qPrintable(window + QLatin1Char(' ') + name)) << window << name;
}

QWidget *MarksTest::Shown(const QString &window, const QString &name)
{
    if (!main) {
        data.WriteBank({"1~Question$Right*Wrong 1*Wrong 2*Wrong 3*Wrong 4*"});
        main = std::make_unique<TfrmMain>(desktop, data.Root());
        about = std::make_unique<TfrmAbout>(desktop);
        check = std::make_unique<TfrmCheckVersion>(desktop);
    }
    QWidget *shown = window == QLatin1String("main")    ? main.get()
                     : window == QLatin1String("about") ? static_cast<QWidget *>(about.get())
                                                        : check.get();
    auto *control = shown->findChild<QWidget *>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    // Its panel alone, as the window shows one panel at a time; the history
    // unfolded, the hidden download button shown.
    if (shown == main.get())
        for (QWidget *panel : main->findChildren<QFrame *>(QRegularExpression(QStringLiteral("^p[A-Z]"))))
            panel->setVisible(panel->isAncestorOf(control));
    if (control == check->findChild<QWidget *>(QStringLiteral("mHistory"))) {
        auto *history = check->findChild<QAbstractButton *>(QStringLiteral("bHistory"));
        history->setEnabled(true);
        history->click();
    }
    // Grabbed without showing the window, whose showing would start the
    // About cube or the version check; the first grab lays it out.
    control->setVisible(true);
    // Enabled, as it is when it shows a text (disabled, its text is grey).
    control->setEnabled(true);
    // Alone: the texts of the lines around it (13 pixels apart in the About
    // window) would hide the marks that meet theirs.
    for (QLabel *other : shown->findChildren<QLabel *>())
        if (other != control && !other->text().isEmpty() && other->pixmap().isNull())
            other->clear();
    shown->grab();
    return control;
}

// Ink above the capital's height, and as much ink as the letter has when
// drawn freely, above its baseline and below it.
void MarksTest::everyMarkIsDrawn()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    TextControl text(Shown(window, control));
    const bool textEdit = qobject_cast<QPlainTextEdit *>(text.control) != nullptr;
    const qreal density = text.control->devicePixelRatio();
    const auto capital = text.Rows(QStringLiteral("H"));
    QVERIFY(capital);
    const bool bankText = window == QLatin1String("main") &&
                          (control == QLatin1String("lQuestion") || control.startsWith(QLatin1String("lAnswer")));
    for (const QString &letter : MarkedAbove + MarkedBelow + (bankText ? BankScripts : QStringList())) {
        const auto rows = text.Rows(letter);
        QVERIFY2(rows, qPrintable(letter));
        if (MarkedAbove.contains(letter))
            QVERIFY2(rows->first < capital->first, qPrintable(letter)); // ink above the capital's height
        // All of its ink: as many rows as with room to spare (a text box
        // draws its first line at its top, as the letter drawn freely).
        int whole = 0;
        if (textEdit) {
            const Ink free = FreeInk(text.control->font(), letter, density);
            whole = free.above + free.below;
        } else {
            const auto spare = text.RowsWithRoom(letter);
            QVERIFY2(spare, qPrintable(letter));
            whole = spare->second - spare->first + 1;
        }
        const int shown = rows->second - rows->first + 1;
        QVERIFY2(shown == whole,
                 qPrintable(QStringLiteral("%1: %2 rows of ink of %3").arg(letter).arg(shown).arg(whole)));
    }
}

QTEST_MAIN(MarksTest)
#include "marks_test.moc"
