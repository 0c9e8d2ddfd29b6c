// The width estimate vantor-bank check makes against the faces the windows
// draw with: the table holds no less than each character's drawn width,
// texts in every script are drawn no wider than estimated, and what the
// estimate lets pass the window shows whole.

#include "measured_advances.h"
#include "textroom/advances.h"
#include "textroom/textroom.h"
#include "ui/questionlabel.h"
#include "tests/support/captures.h"
#include "tests/support/mainwindow_driver.h"

#include <QFontMetricsF>
#include <QTest>

#include <random>
#include <string>

namespace {

int TableAdvance(char32_t c)
{
    return WidthAtMost(QString::fromUcs4(&c, 1).toStdString());
}

// Letters, marks, digits and punctuation of each script the table holds
// (no "?", which with a "d" would make a degree sign of a bank's answer).
const QStringList Alphabets{
    QStringLiteral(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,;:!'\"()-%&/@WMmw"),
    QStringLiteral(u"\u00E0\u00E1\u00E4\u00E7\u00E9\u00E8\u00F1\u00F6\u00FC\u00DF\u00C4\u00D6\u00DC\u00C9\u00C0\u0152"
                   u"\u0153\u00C6\u0141\u0142\u015A\u017B\u0106\u011E\u0130\u015E\u00D8\u00C5\u00BF\u00A1\u00B0\u20AC"),
    QStringLiteral(u"\u0410\u0411\u0412\u0413\u0414\u0415\u0401\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u0428\u0429"
                   u"\u042B\u042E\u042F\u0430\u0431\u0436\u0449\u044B\u044E\u044F\u0404\u0406\u0407\u0490\u0454\u0457"),
    QStringLiteral(u"\u0391\u0392\u0393\u0394\u03A3\u03A9\u03B1\u03B2\u03B3\u03B4\u03BB\u03C0\u03C3\u03C9\u03AC\u03CE"),
    QStringLiteral(u"\u0627\u0628\u062A\u062B\u062C\u062D\u062E\u062F\u0630\u0631\u0632\u0633\u0634\u0635\u0636\u0637"
                   u"\u0638\u0639\u063A\u0641\u0642\u0643\u0644\u0645\u0646\u0647\u0648\u064A\u0623\u0625\u0622\u0629"
                   u"\u064E\u064F\u0650\u0651\u0660\u0661\u0662\u060C\u061F"),
    QStringLiteral(u"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8\u05D9\u05DB\u05DC\u05DE\u05E0\u05E1\u05E2"
                   u"\u05E4\u05E6\u05E7\u05E8\u05E9\u05EA"),
    QStringLiteral(u"\u1EA0\u1EA1\u1EA4\u1EA5\u1EAC\u1EAD\u1EB8\u1EBF\u1EC7\u1ED3\u1ED6\u1EDB\u1EE3\u1EE9\u1EF1\u1EF3"
                   u"\u01A0\u01A1\u01AF\u01B0\u0110\u0111"),
};

// Texts of words in one script, random but the same every run.
QString RandomText(const QString &alphabet, int characters, std::mt19937 &draw)
{
    QString text;
    std::uniform_int_distribution<int> letter(0, int(alphabet.size()) - 1);
    std::uniform_int_distribution<int> wordLength(1, 9);
    for (int next = wordLength(draw); text.size() < characters; --next) {
        if (next == 0) {
            text += QLatin1Char(' ');
            next = wordLength(draw) + 1;
        } else {
            text += alphabet.at(letter(draw));
        }
    }
    return text.trimmed();
}

} // namespace

class FacesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramFonts(); }

    void tableHoldsEachCharactersWidestWidth();
    void chineseJapaneseAndKoreanAreAnEmAtMost();
    void textsAreDrawnNoWiderThanEstimated();
    void windowGivesTheRoomTheEstimateCounts();
    void whatTheEstimateLetsPassTheWindowShowsWhole();
};

void FacesTest::tableHoldsEachCharactersWidestWidth()
{
    for (const auto &[first, last] : AdvanceRanges)
        for (char32_t c = first; c <= last; ++c)
            QVERIFY2(TableAdvance(c) >= MeasuredAdvance(c), qPrintable(QStringLiteral("U+%1: table %2, drawn %3")
                                                                           .arg(uint(c), 4, 16, QLatin1Char('0'))
                                                                           .arg(TableAdvance(c))
                                                                           .arg(MeasuredAdvance(c))));
}

void FacesTest::chineseJapaneseAndKoreanAreAnEmAtMost()
{
    for (const char32_t c : {U'\u6C34', U'\u6F22', U'\u9F8D', U'\u3042', U'\u30A2', U'\uD55C', U'\u3001', U'\u3002',
                             U'\uFF04', U'\uFF0A', U'\uFF03', U'\uFF01'})
        QVERIFY2(MeasuredAdvance(c) <= LeastTextPixels, qPrintable(QString::fromUcs4(&c, 1)));
}

// Shaped as the windows draw them, kerning and joining included, in each
// face, bold and regular.
void FacesTest::textsAreDrawnNoWiderThanEstimated()
{
    std::mt19937 draw(23);
    for (const QString &alphabet : Alphabets) {
        for (int round = 0; round < 200; ++round) {
            const QString text = RandomText(alphabet, 1 + round % 60, draw);
            const int estimate = WidthAtMost(text.toStdString());
            for (const QFont &face : FacesAtLeastSize())
                QVERIFY2(QFontMetricsF(face).horizontalAdvance(text) <= estimate,
                         qPrintable(QStringLiteral("%1: %2 > %3 in %4")
                                        .arg(text)
                                        .arg(QFontMetricsF(face).horizontalAdvance(text))
                                        .arg(estimate)
                                        .arg(face.toString())));
        }
    }
}

// The question's box and an answer's row are as wide as the estimate
// counts, and the box holds as many lines at the least size.
void FacesTest::windowGivesTheRoomTheEstimateCounts()
{
    DataFolder data;
    data.WriteBank({"1~Question$Right*Wrong**"});
    TestDesktop desktop;
    MainWindowDriver w(data, 1, desktop);
    w.Show();
    w.StartCustomQuiz(1);
    auto *question = w.Get<TQuestionLabel>(QStringLiteral("lQuestion"));
    QCOMPARE(question->contentsRect().width(), QuestionBoxWidth);
    QCOMPARE(w.Place(question).right() + 1 - w.Place(w.AnswerLabel(0)).left(), AnswerRowWidth);
    QFont least = question->font();
    least.setPixelSize(LeastTextPixels);
    const QFontMetrics metrics(least);
    const int pitch = std::max(metrics.lineSpacing(), int(std::ceil(LeastTextPixels * 1.15)));
    QVERIFY((QuestionLinesAtLeastSize - 1) * pitch + metrics.height() <= question->contentsRect().height());
}

// The longest texts the estimate lets pass, in each script: the question
// is shown whole, the answer within its row, chosen too.
void FacesTest::whatTheEstimateLetsPassTheWindowShowsWhole()
{
    std::mt19937 draw(5);
    for (const QString &alphabet : Alphabets) {
        QString question = RandomText(alphabet, 20, draw);
        for (QString longer = question; QuestionFitsAtLeastSize(longer.toStdString());
             longer += QLatin1Char(' ') + RandomText(alphabet, 8, draw))
            question = longer;
        QString answer;
        for (QString longer; AnswerFitsAtLeastSize(longer.toStdString()); longer += RandomText(alphabet, 1, draw))
            answer = longer;
        QVERIFY(!QuestionFitsAtLeastSize((question + QStringLiteral(" ") + question).toStdString()));

        DataFolder data;
        // Marked as UTF-8.
        data.WriteBank({"\xEF\xBB\xBF"
                        "1~" +
                        question.toStdString() + "$" + answer.toStdString() + "*Wrong**"});
        TestDesktop desktop;
        MainWindowDriver w(data, 1, desktop);
        w.Show();
        w.StartCustomQuiz(1);
        auto *shownQuestion = w.Get<TQuestionLabel>(QStringLiteral("lQuestion"));
        QCOMPARE(shownQuestion->ShownLines().join(QString()), question);
        const int slot = w.AnswerLabel(0)->text() == answer ? 0 : 1;
        QCOMPARE(w.AnswerLabel(slot)->text(), answer);
        TPictureButton *row = w.AnswerLabel(slot);
        for (const bool chosen : {false, true}) {
            if (chosen)
                w.Type(Qt::Key(Qt::Key_1 + slot));
            QVERIFY(row->font().pixelSize() >= LeastTextPixels);
            QVERIFY2(row->contentsRect().width() >= QFontMetrics(row->font()).horizontalAdvance(answer),
                     qPrintable(answer));
        }
        QVERIFY(desktop.messages.empty());
    }
}

QTEST_MAIN(FacesTest)
#include "faces_test.moc"
