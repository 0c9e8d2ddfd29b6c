// Real faults met through the main window: huge or unreadable banks, broken
// report places, bad pictures. Each ends in its message or a sound result,
// the quiz goes on, and nothing but the report is ever written.

#include "utility/utility.h"
#include "jpegwriter.h"
#include "ui/fonts.h"
#include "ui/main.h"
#include "tests/support/addresslimit.h"
#include "tests/support/captures.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/mainwindow_driver.h"

#include <QAbstractButton>
#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextLayout>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <jerror.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "1~Question n$Right n*Wrong n*Wrong n b**": the right answer told by text.
std::string QuestionLine(const std::string &question, const std::string &picture = {})
{
    return "1~" + (picture.empty() ? std::string() : picture + "^") + question + "$Right " + question +
           "*Wrong " + question + "*Wrong " + question + " b**";
}

QByteArray ReadBytes(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Near(QRgb pixel, QColor colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// A main window shown at once, read by panel and label names and answered
// from the keyboard.
class Window : public MainWindowDriver
{
public:
    Window(const DataFolder &data, TestDesktop &desktop) : MainWindowDriver(data, 11, desktop)
    {
        if (!ShowActive())
            qWarning("window not active");
    }
    ~Window()
    {
        CloseWindow();
        // The bank is the program's one shared list; a huge one goes with
        // its window.
        QuestionList = TQuestionList{};
    }

    bool Shows(const QString &panel) { return Panel(panel)->isVisible(); }
    QString Text(const QString &label) { return Label(label)->text(); }

    // Chooses the right answer with its digit key and goes on with Enter,
    // as a user at the keyboard would.
    void AnswerRightByKeyboard()
    {
        const int slot = RightSlot();
        QVERIFY(slot >= 0);
        QTest::keyClick(operator->(), Qt::Key(Qt::Key_1 + slot));
        QVERIFY(Button(QStringLiteral("bNext"))->isEnabled());
        QTest::keyClick(operator->(), Qt::Key_Return);
    }
};

std::string JpegError(int code)
{
    return "JPEG error #" + std::to_string(code) + ".";
}

// Every entry below a folder with what would show a change: kind, size,
// times, inode and content hash. Access times are left out: reading is
// allowed.
std::map<std::string, std::string> Snapshot(const fs::path &root)
{
    std::map<std::string, std::string> entries;
    std::vector<fs::path> paths{root};
    for (const auto &entry : fs::recursive_directory_iterator(root))
        paths.push_back(entry.path());
    for (const fs::path &path : paths) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0)
            continue;
        std::string facts = std::to_string(status.st_mode) + " " + std::to_string(status.st_size) + " " +
                            std::to_string(status.st_ino) + " m" + std::to_string(status.st_mtim.tv_sec) +
                            "." + std::to_string(status.st_mtim.tv_nsec) + " c" +
                            std::to_string(status.st_ctim.tv_sec) + "." +
                            std::to_string(status.st_ctim.tv_nsec);
        if (S_ISREG(status.st_mode))
            facts += " " + QCryptographicHash::hash(ReadBytes(path.string()), QCryptographicHash::Sha256)
                               .toHex()
                               .toStdString();
        entries[fs::relative(path, root.parent_path()).string()] = facts;
    }
    return entries;
}

} // namespace

class WindowFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramFonts(); }

    void millionLineBank();
    void fiftyMegabyteLine_data();
    void fiftyMegabyteLine();
    void bankLineLongerThanMemory();
    void unreadableBank_data();
    void unreadableBank();
    void reportFaultThenFixed_data();
    void reportFaultThenFixed();
    void reportThroughLinks_data();
    void reportThroughLinks();
    void badPictureQuizGoesOn_data();
    void badPictureQuizGoesOn();
    void bidiControlsInAPictureNameStayInIt();
    void nothingLost();
};

// A million questions load, and the longest quiz runs over them to its
// report.
void WindowFaultsTest::millionLineBank()
{
#ifdef VANTOR_SANITIZED
    QSKIP("a large case, run in the normal build");
#endif
    DataFolder data;
    {
        std::ofstream file(data.Bank(), std::ios::binary);
        std::string block;
        for (int n = 0; n < 1'000'000; ++n) {
            block += QuestionLine("Q" + std::to_string(n)) + "\r\n";
            if (block.size() > (1 << 20)) {
                file << block;
                block.clear();
            }
        }
        file << block;
    }
    TestDesktop boxes;
    Window w(data, boxes);
    QCOMPARE(QuestionList.size(), std::size_t(1'000'000));
    QCOMPARE(QuestionList.back().Question, std::string_view("Q999999"));

    w.StartCustomQuiz(150);
    for (int question = 1; question <= 150; ++question) {
        QCOMPARE(w.Text(QStringLiteral("lStatus")), QStringLiteral("Question %1 of 150").arg(question));
        w.AnswerRightByKeyboard();
    }
    QVERIFY(w.Shows(QStringLiteral("pFinished")));
    QCOMPARE(w.Text(QStringLiteral("lScore")), QStringLiteral("100%"));
    w.Click(QStringLiteral("bShowResults"));
    QCOMPARE(boxes.opened, std::vector<std::string>{data.Report()});
    QCOMPARE(ReadBytes(data.Report()).count("\r\n"), 4 * 150);
    QVERIFY(boxes.messages.empty());
}

void WindowFaultsTest::fiftyMegabyteLine_data()
{
    QTest::addColumn<bool>("longQuestion"); // else a long wrong answer
    QTest::newRow("question") << true;
    QTest::newRow("answer") << false;
}

// A line of 50 MB loads and its question is shown and answered like any
// other. The question box shows three lines and an answer row one, so only
// the start of such a text is laid out: all of it froze every repaint of the
// window for seconds. The report still gets the whole text.
void WindowFaultsTest::fiftyMegabyteLine()
{
#ifdef VANTOR_SANITIZED
    QSKIP("a large case, run in the normal build");
#endif
    QFETCH(bool, longQuestion);
    constexpr std::size_t Size = 50'000'000;
    const std::string huge(Size, 'w');
    DataFolder data;
    {
        std::ofstream file(data.Bank(), std::ios::binary);
        if (longQuestion)
            file << "1~" << huge << "$Right long*Wrong long**\r\n";
        else
            file << "1~Long$Right long*" << huge << "**\r\n";
        file << QuestionLine("Short") << "\r\n";
    }
    TestDesktop boxes;
    Window w(data, boxes);
    QCOMPARE(QuestionList.size(), std::size_t(2));
    QCOMPARE(longQuestion ? QuestionList[0].Question.size() : QuestionList[0].Answers[1].size(), Size);

    w.StartCustomQuiz(2);
    for (int question = 0; question < 2; ++question) {
        const QString shown = w.Text(QStringLiteral("lQuestion"));
        if (shown != QLatin1String("Short")) {
            QStringList texts{shown};
            for (int slot = 0; slot < 2; ++slot)
                texts << w.AnswerLabel(slot)->text();
            for (const QString &text : texts) {
                QVERIFY(text.size() < 10'000);
                if (text.startsWith(QLatin1String("ww")))
                    QCOMPARE(text.count(QLatin1Char('w')), text.size());
            }
            QVERIFY(!w->grab().isNull());
            // The wrong answer this time, so the long one reaches the report.
            const int wrong = w.SlotStartingWith(longQuestion ? QStringLiteral("Wrong") : QStringLiteral("ww"));
            QVERIFY(wrong >= 0);
            QTest::keyClick(w.operator->(), Qt::Key(Qt::Key_1 + wrong));
            QTest::keyClick(w.operator->(), Qt::Key_Return);
        } else {
            w.AnswerRightByKeyboard();
        }
    }
    QVERIFY(w.Shows(QStringLiteral("pFinished")));
    QCOMPARE(w.Text(QStringLiteral("lCorrect")), QStringLiteral("1"));
    w.Click(QStringLiteral("bShowResults"));
    QCOMPARE(boxes.opened.size(), std::size_t(1));
    const QByteArray report = ReadBytes(data.Report());
    QVERIFY(report.size() > qsizetype(Size));
    QVERIFY(report.contains(QByteArray::fromStdString(huge.substr(0, 1000)) + "w\r\n"));
    QVERIFY(boxes.messages.empty());
}

// A bank line longer than memory holds (here zeros to 256 MB, a sparse
// file) stops the loading with a sentence that says memory ran out while
// loading the bank, not "std::bad_alloc."; the questions before it are a
// quiz as usual.
void WindowFaultsTest::bankLineLongerThanMemory()
{
#ifdef VANTOR_SANITIZED
    QSKIP("the address sanitizer maps more address space than the limit leaves");
#endif
    DataFolder data;
    data.WriteBank({QuestionLine("First")});
    fs::resize_file(data.Bank(), std::uintmax_t{256} << 20);
    TestDesktop boxes;
    std::optional<Window> w;
    {
        const AddressLimit little(std::uint64_t{64} << 20);
        QVERIFY(little.Set());
        w.emplace(data, boxes);
    }

    QCOMPARE(boxes.Errors(), QStringList{QStringLiteral("Memory ran out while loading the question bank.")});
    QCOMPARE(QuestionList.size(), std::size_t(1));
    w->StartCustomQuiz(1);
    w->AnswerRightByKeyboard();
    QVERIFY(w->Shows(QStringLiteral("pFinished")));
    QCOMPARE(w->Text(QStringLiteral("lCorrect")), QStringLiteral("1"));
}

void WindowFaultsTest::unreadableBank_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("socket in place of the bank") << "socket" << QStringLiteral("I/O error %1.").arg(ENXIO);
    QTest::newRow("link to itself") << "loop" << QStringLiteral("I/O error %1.").arg(ELOOP);
    QTest::newRow("folder in place of the bank") << "folder" << QString();
}

// The message comes once, at start-up; then the window answers the user
// as with an empty bank.
void WindowFaultsTest::unreadableBank()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    DataFolder data;
    int socketFd = -1;
    if (kind == QLatin1String("socket")) {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = data.Bank();
        QVERIFY(path.size() < sizeof address.sun_path);
        path.copy(address.sun_path, path.size());
        QCOMPARE(::bind(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    } else if (kind == QLatin1String("loop")) {
        fs::create_symlink(data.Bank(), data.Bank());
    } else {
        fs::create_directory(data.Bank());
    }

    TestDesktop boxes;
    Window w(data, boxes);
    if (socketFd >= 0)
        ::close(socketFd);
    QCOMPARE(boxes.Errors(), message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(QuestionList.empty());
    // The panels are in place whatever the bank; a quiz is then refused
    // politely.
    QCOMPARE(w.Get(QStringLiteral("pNewQuiz"))->pos(), QPoint(0, 58));
    w.Click(QStringLiteral("sbNewQuiz"));
    QVERIFY(w.Shows(QStringLiteral("pNewQuiz")));
    boxes.messages.clear();
    w.Click(QStringLiteral("iQuick"));
    QCOMPARE(boxes.messages.size(), std::size_t(1));
    QCOMPARE(boxes.messages[0].kind, MessageKind::Information);
    QVERIFY(w.Shows(QStringLiteral("pNewQuiz")));
    QVERIFY(w.Get<QAbstractButton>(QStringLiteral("sbNewQuiz"))->isEnabled());
}

void WindowFaultsTest::reportFaultThenFixed_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("full disk") << "full" << "Disk full.";
    QTest::newRow("missing temp folder") << "missing" << "Invalid filename.";
    QTest::newRow("folder in place of the report") << "folder" << QStringLiteral("I/O error %1.").arg(EISDIR);
}

// Each fault ends in its message with nothing opened; once the user mends
// the folder, the next "Show Results" writes and opens the report.
void WindowFaultsTest::reportFaultThenFixed()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    DataFolder data;
    data.WriteBank({QuestionLine("One"), QuestionLine("Two"), QuestionLine("Three")});
    const fs::path temp = data.Orvel() / "temp";
    const fs::path report = data.Report();
    std::optional<FullFileSystem> full;
    if (fault == QLatin1String("full")) {
        full.emplace(temp);
        if (!full->Mounted())
            QSKIP(("cannot mount a small file system here: " + full->Reason()).c_str());
    } else if (fault == QLatin1String("missing")) {
        fs::remove(temp);
    } else {
        fs::create_directory(report);
    }

    TestDesktop boxes;
    Window w(data, boxes);
    w.StartCustomQuiz(3);
    for (int question = 0; question < 3; ++question)
        w.AnswerRightByKeyboard();
    w.Click(QStringLiteral("bShowResults"));

    QCOMPARE(boxes.Errors(), QStringList{message});
    QVERIFY(boxes.opened.empty());
    QVERIFY(w.Shows(QStringLiteral("pFinished")));
    QCOMPARE(w.Text(QStringLiteral("lScore")), QStringLiteral("100%"));

    if (full)
        full->MakeRoom();
    fs::remove(report);
    fs::create_directories(temp);
    boxes.messages.clear();
    w.Click(QStringLiteral("bShowResults"));
    QVERIFY(boxes.messages.empty());
    QCOMPARE(boxes.opened, std::vector<std::string>{report.string()});
    const QByteArray written = ReadBytes(report.string());
    QCOMPARE(written.count("\r\n"), 12);
    QCOMPARE(written.count("     Your Answer: Right "), 3);

    // And the window goes on to the next quiz.
    w.StartCustomQuiz(1);
    QVERIFY(w.Shows(QStringLiteral("pQuiz")));
    QCOMPARE(w.Text(QStringLiteral("lStatus")), QStringLiteral("Question 1 of 1"));
}

void WindowFaultsTest::reportThroughLinks_data()
{
    QTest::addColumn<bool>("symbolic"); // else a hard link
    QTest::newRow("symbolic link to the bank") << true;
    QTest::newRow("hard link to the bank") << false;
}

// A report name that leads to the bank (a data folder unpacked from an
// archive may carry such a link): "Show Results" writes the report and the
// bank stays byte for byte as it was.
void WindowFaultsTest::reportThroughLinks()
{
    QFETCH(bool, symbolic);
    DataFolder data;
    data.WriteBank({QuestionLine("One"), QuestionLine("Two")});
    const QByteArray bank = ReadBytes(data.Bank());
    if (symbolic)
        fs::create_symlink(data.Bank(), data.Report());
    else
        fs::create_hard_link(data.Bank(), data.Report());

    TestDesktop boxes;
    Window w(data, boxes);
    w.StartCustomQuiz(2);
    for (int question = 0; question < 2; ++question)
        w.AnswerRightByKeyboard();
    w.Click(QStringLiteral("bShowResults"));

    QVERIFY(boxes.messages.empty());
    QCOMPARE(boxes.opened, std::vector<std::string>{data.Report()});
    QCOMPARE(ReadBytes(data.Bank()), bank);
    QCOMPARE(fs::hard_link_count(data.Bank()), std::uintmax_t(1));
    QVERIFY(!fs::is_symlink(data.Report()));
    QCOMPARE(ReadBytes(data.Report()).count("     Your Answer: Right "), 2);
}

void WindowFaultsTest::badPictureQuizGoesOn_data()
{
    QTest::addColumn<QString>("kind");
    // The one message (%1 the picture's path), or empty when it shows.
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("left");       // where a shown picture starts, 289 - its shown width
    QTest::addColumn<QColor>("topLeft"); // its colour at the top-left
    QTest::addColumn<QColor>("bottomRight");

    const QColor none;
    const QColor grey(128, 128, 128);
    const QColor red(200, 40, 30);
    QTest::newRow("folder") << "folder" << R"(Cannot open file "%1". Is a directory.)" << 0 << none << none;
    QTest::newRow("empty") << "empty" << QString::fromStdString(JpegError(JERR_INPUT_EMPTY)) << 0 << none << none;
    QTest::newRow("PNG named .jpg") << "png" << QString::fromStdString(JpegError(JERR_NO_SOI)) << 0 << none
                                    << none;
    // Rows that arrived show, the rest is libjpeg's grey fill.
    // 240 x 400 is shown 106 x 176.
    QTest::newRow("truncated") << "truncated" << QString() << 289 - 106 << red << grey;
    QTest::newRow("CMYK") << "cmyk" << QString() << 289 - 120 << red << red;
    QTest::newRow("16000 x 16000") << "huge" << QString() << 289 - 176 << red << red;
}

// The picture question comes either first or second; with or without its
// picture, both questions are answered and the quiz finishes.
void WindowFaultsTest::badPictureQuizGoesOn()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(int, left);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);
    DataFolder data;
    data.WriteBank({QuestionLine("Picture", "pic"), QuestionLine("Plain")});
    const std::string picture = data.Picture("pic");
    const RgbRowSource red = SolidColour(200, 40, 30);
    if (kind == QLatin1String("folder")) {
        fs::create_directory(picture);
    } else if (kind == QLatin1String("empty")) {
        std::ofstream{picture};
    } else if (kind == QLatin1String("png")) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(QString::fromStdString(picture), "PNG"));
    } else if (kind == QLatin1String("truncated")) {
        WriteJpeg(picture, {.Width = 240, .Height = 400}, red);
        fs::resize_file(picture, fs::file_size(picture) / 3);
    } else if (kind == QLatin1String("cmyk")) {
        WriteJpeg(picture, {.Width = 120, .Height = 90, .Colour = JpegColour::CmykAdobe}, red);
    } else {
        WriteJpeg(picture, {.Width = 16000, .Height = 16000, .Colour = JpegColour::Rgb, .Quality = 5}, red);
    }
    const QString expected = message.contains(QLatin1String("%1")) ? message.arg(IsolatedName(picture)) : message;

    TestDesktop boxes;
    Window w(data, boxes);
    QLabel *shownPicture = w.Label(QStringLiteral("iQuestion"));
    w.StartCustomQuiz(2);
    for (int question = 0; question < 2; ++question) {
        if (w.Text(QStringLiteral("lQuestion")) == QLatin1String("Picture")) {
            if (message.isEmpty()) {
                QVERIFY(boxes.messages.empty());
                QVERIFY(shownPicture->isVisible());
                QCOMPARE(w.Place(shownPicture), QRect(left, 59, 281, 176));
                const QImage image = Shown(shownPicture);
                QVERIFY(image.width() <= 281 && image.height() <= 176);
                QVERIFY(Near(image.pixel(1, 1), topLeft, 16));
                QVERIFY(Near(image.pixel(image.width() - 2, image.height() - 2), bottomRight, 16));
            } else {
                QCOMPARE(boxes.messages.size(), std::size_t(1));
                QCOMPARE(boxes.messages[0].text, expected);
                QVERIFY(!w.Get<QAbstractButton>(QStringLiteral("bNext"))->isEnabled());
            }
            QCOMPARE(w.SlotStartingWith(QStringLiteral("Right Picture")) >= 0, true);
        }
        w.AnswerRightByKeyboard();
    }
    QVERIFY(w.Shows(QStringLiteral("pFinished")));
    QCOMPARE(w.Text(QStringLiteral("lCorrect")), QStringLiteral("2"));
    QCOMPARE(boxes.messages.size(), std::size_t(message.isEmpty() ? 0 : 1));
}

namespace {

// Whether the characters from index from to the end of text show from left
// to right in the order they stand, laid out as a message box lays out a
// sentence of a left-to-right language.
bool ShowsInOrderFrom(const QString &text, qsizetype from)
{
    QTextLayout layout(text, ProgramFont(11));
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    for (qsizetype at = from; at + 1 < text.size(); ++at) {
        if (line.cursorToX(int(at)) >= line.cursorToX(int(at + 1)))
            return false;
    }
    return true;
}

} // namespace

// A picture name whose right-to-left override is never closed would turn
// the rest of the message around ("photoyrotcerid ro elif hcus oN .gpj."):
// the name stands isolated, and the sentence after it reads as written.
void WindowFaultsTest::bidiControlsInAPictureNameStayInIt()
{
    DataFolder data;
    const std::string name = "photo\u202Egpj.exe";
    data.WriteBank({"\xEF\xBB\xBF" + QuestionLine("Picture", name)});
    const std::string picture = PicturePath(data.Root(), name, TextEncoding::Utf8);
    const QString path = QString::fromStdString(picture);
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOENT));

    TestDesktop boxes;
    Window w(data, boxes);
    w.StartCustomQuiz(1);

    QCOMPARE(boxes.Errors(),
             QStringList{QStringLiteral("Cannot open file \"%1\". %2.").arg(IsolatedName(picture), reason)});
    const QString shown = boxes.Errors().front();
    const qsizetype tail = shown.lastIndexOf(QStringLiteral("\". "));
    QVERIFY(ShowsInOrderFrom(shown, tail));
    QVERIFY(ShowsInOrderFrom(shown, 0) == false); // the name itself is turned, as its override asks
    // Without the isolate, the override would run on to the sentence's end.
    QVERIFY(!ShowsInOrderFrom(QStringLiteral("Cannot open file \"%1\". %2.").arg(path, reason),
                              QStringLiteral("Cannot open file \"").size() + path.size()));
}

// A whole quiz with pictures, the report written twice: the bank and every
// picture are byte for byte as they were, and the report is the only entry
// that is new or changed anywhere below the program's folder.
void WindowFaultsTest::nothingLost()
{
    DataFolder data;
    std::vector<std::string> lines;
    for (int n = 0; n < 8; ++n) {
        const std::string name = "Q" + std::to_string(n);
        lines.push_back(QuestionLine(name, n % 2 == 0 ? "pic" + std::to_string(n) : std::string()));
    }
    lines.push_back("2~Hard one$Right*Wrong**");
    data.WriteBank(lines);
    for (int n = 0; n < 8; n += 2) {
        const int grey = 40 * n;
        WriteJpeg(data.Picture("pic" + std::to_string(n)), {.Width = 100 + 60 * n, .Height = 90},
                  SolidColour(grey, 100, 200 - grey));
    }
    std::ofstream(data.Orvel() / "images" / "notes.txt") << "not a picture of the bank\n";
    const fs::path root = fs::path(data.Root()).parent_path();
    const auto before = Snapshot(root);

    TestDesktop boxes;
    {
        Window w(data, boxes);
        w.Click(QStringLiteral("sbNewQuiz"));
        w.Click(QStringLiteral("rbHard"));
        w.StartCustomQuiz(9);
        for (int question = 0; question < 9; ++question)
            w.AnswerRightByKeyboard();
        QVERIFY(w.Shows(QStringLiteral("pFinished")));
        w.Click(QStringLiteral("bShowResults"));
        w.Click(QStringLiteral("bShowResults"));
        w.Click(QStringLiteral("bClose"));
    }
    QVERIFY(boxes.messages.empty());
    QCOMPARE(boxes.opened, std::vector<std::string>(2, data.Report()));

    auto after = Snapshot(root);
    const std::string report = fs::relative(data.Report(), root.parent_path()).string();
    const std::string temp = fs::path(report).parent_path().string();
    QVERIFY(after.count(report) == 1);
    QVERIFY(before.count(report) == 0);
    after.erase(report);
    // Creating the report touches its folder's times, and nothing else.
    QVERIFY(after.at(temp) != before.at(temp));
    after[temp] = before.at(temp);
    for (const auto &[path, facts] : before)
        QVERIFY2(after.count(path) && after.at(path) == facts, path.c_str());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(ReadBytes(data.Report()).count("\r\n"), 4 * 9);
}

QTEST_MAIN(WindowFaultsTest)
#include "window_faults_test.moc"
