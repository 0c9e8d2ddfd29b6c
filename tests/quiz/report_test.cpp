#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>

#include "base/error.h"
#include "tests/support/fullfilesystem.h"
#include "utility/utility.h"
#include "quiz/report.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF and single high bytes as they are on disk. A file that cannot be opened
// reads as an empty string, like an empty file.
std::string ReadBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The correct answer goes into slot 0, which is where the expected reports take their "Correct
// Answer" line from; AnswerCount covers the two slots filled here.
TQuestionObject Question(std::string_view text, std::string_view correct)
{
    TQuestionObject q;
    q.Question = text;
    q.Answers[0] = correct;
    q.Answers[1] = "other";
    q.AnswerCount = 2;
    q.Level = 1;
    return q;
}

// A fresh folder laid out like the program's, removed afterwards.
class ReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("vantor-report-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data/orvel/temp");
        exePath = root.string() + "/";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    std::string exePath;
    // What would have been handed to the desktop.
    std::vector<std::string> opened;
    ShellOpener open = [this](const std::string &path) { opened.push_back(path); };
    // Degree sign and a Windows-1252 e-acute as single bytes.
    const TQuestionList bank = {Question("Boiling point of water?", "100\xB0" "C"),
                                Question("Caf\xE9 means?", "Coffee"),
                                Question("Ratio of 6 to 8?", "3:4")};
};

TEST_F(ReportTest, WritesFourCrLfLinesPerEntryInAnsweringOrder)
{
    // An entry is a zero-based bank index, a colon and the answer text. Only the first colon
    // separates: "2:3:4" is question 2 answered "3:4", and "0:" is question 0 with an empty
    // answer. The report keeps this list's order, 2, 0, 1, not the bank's.
    const std::vector<std::string> answers = {"2:3:4", "0:", "1:Tea: hot"};
    const std::string path = (root / "report.txt").string();
    WriteAnswerReport(path, answers, bank);
    const std::string expected =
        "Ratio of 6 to 8?\r\n"
        "     Your Answer: 3:4\r\n"
        "  Correct Answer: 3:4\r\n"
        "\r\n"
        "Boiling point of water?\r\n"
        "     Your Answer: \r\n"
        "  Correct Answer: 100\xB0" "C\r\n"
        "\r\n"
        "Caf\xE9 means?\r\n"
        "     Your Answer: Tea: hot\r\n"
        "  Correct Answer: Coffee\r\n"
        "\r\n";
    EXPECT_EQ(ReadBytes(path), expected);
    // Mode 0644: everyone may read the report, only the owner may write it.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

// The labels come from the window, UTF-8. Windows-1252 holds the Western
// ones, and the report stays byte for byte the bank's; a label it cannot
// hold makes the whole report UTF-8, the bank's bytes converted.
TEST_F(ReportTest, LabelsChooseTheReportsEncoding)
{
    struct Case
    {
        const char *name;
        ReportLabels labels;
        std::string expected;
    };
    // Each case answers question 0 with the single byte E9. The French label fits Windows-1252, so
    // its C3 A9 shrinks to E9 and the bank's bytes stay. The Polish and Russian letters do not
    // fit, so the answer's E9 grows to C3 A9 and the degree sign B0 to C2 B0. A lone E9 as a label
    // is not valid UTF-8: the report still turns to UTF-8, but the label is written unchanged.
    const Case cases[] = {
        {"French, in Windows-1252",
         {"   Votre r\xC3\xA9ponse: ", "   Bonne r\xC3\xA9ponse: "},
         "Boiling point of water?\r\n   Votre r\xE9ponse: Caf\xE9\r\n   Bonne r\xE9ponse: 100\xB0" "C\r\n\r\n"},
        {"Polish, as UTF-8",
         {"   Twoja odpowied\xC5\xBA: ", "Poprawna odpowied\xC5\xBA: "},
         "Boiling point of water?\r\n   Twoja odpowied\xC5\xBA: Caf\xC3\xA9\r\n"
         "Poprawna odpowied\xC5\xBA: 100\xC2\xB0" "C\r\n\r\n"},
        {"Russian, as UTF-8",
         {"\xD0\x92\xD0\xB0\xD1\x88: ", "OK: "},
         "Boiling point of water?\r\n\xD0\x92\xD0\xB0\xD1\x88: Caf\xC3\xA9\r\nOK: 100\xC2\xB0" "C\r\n\r\n"},
        {"a label that is no UTF-8, as it is",
         {"\xE9: ", "x: "},
         "Boiling point of water?\r\n\xE9: Caf\xC3\xA9\r\nx: 100\xC2\xB0" "C\r\n\r\n"},
    };
    const std::string path = (root / "report.txt").string();
    for (const Case &c : cases) {
        WriteAnswerReport(path, {"0:Caf\xE9"}, bank, c.labels);
        EXPECT_EQ(ReadBytes(path), c.expected) << c.name;
    }
    // The English labels the window passes are the report's own.
    WriteAnswerReport(path, {"0:Caf\xE9"}, bank, {"     Your Answer: ", "  Correct Answer: "});
    // Passing the English labels and leaving the argument out must give the same bytes.
    const std::string english = ReadBytes(path);
    WriteAnswerReport(path, {"0:Caf\xE9"}, bank);
    EXPECT_EQ(ReadBytes(path), english);
}

TEST_F(ReportTest, ReplacesAnEarlierLongerReport)
{
    const std::string path = (root / "report.txt").string();
    // Three entries first, so that leftovers behind the shorter second report would show up.
    WriteAnswerReport(path, {"0:a", "1:b", "2:c"}, bank);
    WriteAnswerReport(path, {"1:b"}, bank);
    const std::string once = ReadBytes(path);
    EXPECT_EQ(once, "Caf\xE9 means?\r\n     Your Answer: b\r\n  Correct Answer: Coffee\r\n\r\n");
    // Writing the same report again must neither append nor change anything.
    WriteAnswerReport(path, {"1:b"}, bank);
    EXPECT_EQ(ReadBytes(path), once);
}

// The user may have made the report private, or readable to a group: the
// new report keeps that mode. A new report, or one in place of a link, has
// the usual mode, not that of a file the link leads to.
TEST_F(ReportTest, ReplacedReportKeepsItsMode)
{
    const auto mode = [](const fs::path &path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0);
        return status.st_mode & 07777;
    };
    const mode_t mask = ::umask(022);
    const fs::path report = root / "report.txt";
    WriteAnswerReport(report.string(), {"0:a"}, bank);
    EXPECT_EQ(mode(report), 0644u);
    for (const mode_t kept : {0600u, 0640u, 0604u, 0664u}) {
        ASSERT_EQ(::chmod(report.c_str(), kept), 0);
        WriteAnswerReport(report.string(), {"1:b"}, bank);
        EXPECT_EQ(mode(report), kept);
    }

    const fs::path secret = root / "secret.txt";
    std::ofstream(secret) << "secret";
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    fs::remove(report);
    fs::create_symlink(secret, report);
    WriteAnswerReport(report.string(), {"2:c"}, bank);
    ::umask(mask);
    EXPECT_FALSE(fs::is_symlink(report));
    EXPECT_EQ(mode(report), 0644u);
    EXPECT_EQ(ReadBytes(secret), "secret");
}

TEST_F(ReportTest, ProduceWritesBesideTheProgramAndOpensIt)
{
    ProduceUserQuestionKey(exePath, {"0:100\xB0" "C"}, bank, {}, open);
    const std::string path = ReportFilePath(exePath);
    EXPECT_EQ(opened, std::vector<std::string>{path});
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    EXPECT_NE(bytes.find("     Your Answer: 100\xB0" "C\r\n"), std::string::npos);
}

TEST_F(ReportTest, EmptyAnswerListGivesAnEmptyFileThatIsStillOpened)
{
    ProduceUserQuestionKey(exePath, {}, bank, {}, open);
    EXPECT_EQ(ReadBytes(ReportFilePath(exePath)), "");
    EXPECT_EQ(opened.size(), 1u);
}

// Runs the action and turns a VantorError into its text. Other exceptions pass through and fail
// the test, while "(no error)" makes a fault that did not happen show up as an ordinary mismatch.
std::string MessageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const VantorError &error) {
        return error.what();
    }
    return "(no error)";
}

TEST_F(ReportTest, FileFaultsGiveTheUsersMessageAndOpenNothing)
{
    // Each case breaks the report location with a real fault.
    struct Case
    {
        const char *name;
        std::function<void(const fs::path &temp)> breakIt;
        std::string message;
    };
    const Case cases[] = {
        {"missing temp folder", [](const fs::path &temp) { fs::remove_all(temp); }, "Invalid filename"},
        {"file in place of the temp folder",
         [](const fs::path &temp) {
             fs::remove_all(temp);
             std::ofstream(temp) << "x";
         },
         "Invalid filename"},
        {"folder in place of the report",
         [](const fs::path &temp) { fs::create_directory(temp / "orvel.txt"); }, "I/O error 21"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path temp = root / "data/orvel/temp";
        fs::remove_all(temp);
        fs::create_directories(temp);
        c.breakIt(temp);
        opened.clear();
        EXPECT_EQ(MessageOf([&] { ProduceUserQuestionKey(exePath, {"0:x", "1:y"}, bank, {}, open); }), c.message);
        EXPECT_TRUE(opened.empty());
    }
}

// A temp folder on a full disk: the first line already fails, nothing is
// opened, and what reached the disk (nothing) is the report; no half-made
// file is left beside it.
TEST_F(ReportTest, FullDiskIsDetectedOnTheFirstLine)
{
    const fs::path temp = root / "data/orvel/temp";
    const FullFileSystem full(temp);
    if (!full.Mounted())
        GTEST_SKIP() << "cannot mount a small file system here: " << full.Reason();
    EXPECT_EQ(MessageOf([&] { ProduceUserQuestionKey(exePath, {"0:"}, bank, {}, open); }), "Disk full");
    EXPECT_TRUE(opened.empty());
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(temp))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{".filler", "orvel.txt"}));
    EXPECT_EQ(fs::file_size(temp / "orvel.txt"), 0u);

    full.MakeRoom();
    ProduceUserQuestionKey(exePath, {"0:"}, bank, {}, open);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(ReadBytes(temp / "orvel.txt").substr(0, 25), "Boiling point of water?\r\n");
}

// Whatever stands at the report's name is replaced by the new report and
// never written through: a link to the bank (an archive may carry one), a
// hard link to it, a link to a device or to a file not yet there, a pipe
// no one reads.
TEST_F(ReportTest, WhatStandsAtTheReportsNameIsReplacedNotWrittenThrough)
{
    struct Case
    {
        const char *name;
        std::function<void(const fs::path &report, const fs::path &bank)> place;
    };
    const Case cases[] = {
        {"symbolic link to the bank",
         [](const fs::path &report, const fs::path &bank) { fs::create_symlink(bank, report); }},
        {"hard link to the bank",
         [](const fs::path &report, const fs::path &bank) { fs::create_hard_link(bank, report); }},
        {"symbolic link to a file not there",
         [](const fs::path &report, const fs::path &bank) { fs::create_symlink(bank.parent_path() / "new.dat", report); }},
        {"symbolic link to a full device",
         [](const fs::path &report, const fs::path &) { fs::create_symlink("/dev/full", report); }},
        {"named pipe without a reader",
         [](const fs::path &report, const fs::path &) { ASSERT_EQ(mkfifo(report.c_str(), 0644), 0); }},
    };
    const std::string bankBytes = "1~Boiling point of water?$100\xB0" "C*other**\r\n";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path system = root / "data/orvel/system";
        const fs::path report = ReportFilePath(exePath);
        fs::remove_all(system);
        fs::create_directories(system);
        fs::remove(report);
        std::ofstream(system / "questions.dat", std::ios::binary) << bankBytes;
        c.place(report, system / "questions.dat");
        opened.clear();

        ProduceUserQuestionKey(exePath, {"0:100\xB0" "C"}, bank, {}, open);

        EXPECT_EQ(opened, std::vector<std::string>{report.string()});
        EXPECT_FALSE(fs::is_symlink(report));
        EXPECT_TRUE(fs::is_regular_file(report));
        EXPECT_EQ(fs::hard_link_count(report), 1u);
        EXPECT_EQ(ReadBytes(report), "Boiling point of water?\r\n     Your Answer: 100\xB0" "C\r\n"
                                     "  Correct Answer: 100\xB0" "C\r\n\r\n");
        EXPECT_EQ(ReadBytes(system / "questions.dat"), bankBytes);
        EXPECT_EQ(fs::hard_link_count(system / "questions.dat"), 1u);
        EXPECT_FALSE(fs::exists(system / "new.dat"));
        struct stat device {};
        ASSERT_EQ(::stat("/dev/full", &device), 0);
        EXPECT_TRUE(S_ISCHR(device.st_mode));
        EXPECT_EQ(std::distance(fs::directory_iterator(report.parent_path()), fs::directory_iterator()), 1);
    }
}

TEST_F(ReportTest, TooManyOpenFiles)
{
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    const std::string message = MessageOf([&] { ProduceUserQuestionKey(exePath, {"0:x"}, bank, {}, open); });
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(message, "Too many open files");
    EXPECT_TRUE(opened.empty());
}

TEST_F(ReportTest, MalformedEntriesAreReportedNotCrashed)
{
    const std::string path = (root / "report.txt").string();
    // The bank has indexes 0 to 2, so 3 is the first one past its end.
    EXPECT_EQ(MessageOf([&] { WriteAnswerReport(path, {"3:x"}, bank); }), "List index out of bounds (3)");
    EXPECT_EQ(MessageOf([&] { WriteAnswerReport(path, {"x:y"}, bank); }), "'x' is not a valid integer value");
}

// A UTF-8 bank's texts reach the report byte for byte, so the report is
// UTF-8, without a mark, with CR LF line ends as ever.
TEST_F(ReportTest, Utf8BankGivesAUtf8Report)
{
    // The answers below name question 1 first, so the Hebrew entry leads the report. The whole
    // file is compared, so a byte order mark or added direction marks would fail the test.
    TQuestionList utf8 = {Question("\u0141\u00F3d\u017A le\u017Cy nad?", "\u0141\u00F3dk\u0105"),
                          Question("\u05DE\u05D4 \u05D6\u05D4?", "100\u00B0C")};
    utf8.SetEncoding(TextEncoding::Utf8);
    const std::string path = (root / "report.txt").string();
    WriteAnswerReport(path, {"1:\u05DB\u05DF", "0:\u0141\u00F3dk\u0105"}, utf8);
    EXPECT_EQ(ReadBytes(path), "\u05DE\u05D4 \u05D6\u05D4?\r\n"
                               "     Your Answer: \u05DB\u05DF\r\n"
                               "  Correct Answer: 100\u00B0C\r\n"
                               "\r\n"
                               "\u0141\u00F3d\u017A le\u017Cy nad?\r\n"
                               "     Your Answer: \u0141\u00F3dk\u0105\r\n"
                               "  Correct Answer: \u0141\u00F3dk\u0105\r\n"
                               "\r\n");
}

// Labels (UTF-8, as a translation gives them) go into the bank's encoding
// while they fit it; one that does not makes the report UTF-8, the
// Windows-1252 bank's texts converted.
TEST(ReportEncoderTest, LabelsThatDoNotFitTheBankMakeTheReportUtf8)
{
    // The encoding is settled in the constructor from the bank's encoding and all labels together;
    // Label and BankText then convert to it.
    const ReportEncoder fits(TextEncoding::Windows1252, {"Votre r\u00E9ponse : "});
    EXPECT_EQ(fits.Encoding(), TextEncoding::Windows1252);
    EXPECT_EQ(fits.Label("Votre r\u00E9ponse : "), "Votre r\xE9ponse : ");
    EXPECT_EQ(fits.BankText("Caf\xE9"), "Caf\xE9");

    // The Polish letter has no place in Windows-1252, so this one label moves the bank's text to
    // UTF-8 as well: E9 becomes C3 A9.
    const ReportEncoder wider(TextEncoding::Windows1252, {"Twoja odpowied\u017A: "});
    EXPECT_EQ(wider.Encoding(), TextEncoding::Utf8);
    EXPECT_EQ(wider.Label("Twoja odpowied\u017A: "), "Twoja odpowied\u017A: ");
    EXPECT_EQ(wider.BankText("Caf\xE9 100\xB0"), "Caf\u00E9 100\u00B0");

    // A plain ASCII label does not pull a UTF-8 bank back to Windows-1252, and its text passes
    // unchanged.
    const ReportEncoder utf8(TextEncoding::Utf8, {"Your Answer: "});
    EXPECT_EQ(utf8.Encoding(), TextEncoding::Utf8);
    EXPECT_EQ(utf8.BankText("\u4E2D"), "\u4E2D");
}

} // namespace
