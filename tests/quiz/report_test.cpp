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

std::string ReadBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
        previousOpener = SetShellOpener([this](const std::string &path) { opened.push_back(path); });
    }
    void TearDown() override
    {
        SetShellOpener(previousOpener);
        fs::remove_all(root);
    }

    fs::path root;
    std::string exePath;
    std::vector<std::string> opened;
    ShellOpener previousOpener;
    // Degree sign and a Windows-1252 e-acute as single bytes.
    const TQuestionList bank = {Question("Boiling point of water?", "100\xB0" "C"),
                                Question("Caf\xE9 means?", "Coffee"),
                                Question("Ratio of 6 to 8?", "3:4")};
};

TEST_F(ReportTest, WritesFourCrLfLinesPerEntryInAnsweringOrder)
{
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
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(ReportTest, ReplacesAnEarlierLongerReport)
{
    const std::string path = (root / "report.txt").string();
    WriteAnswerReport(path, {"0:a", "1:b", "2:c"}, bank);
    WriteAnswerReport(path, {"1:b"}, bank);
    const std::string once = ReadBytes(path);
    EXPECT_EQ(once, "Caf\xE9 means?\r\n     Your Answer: b\r\n  Correct Answer: Coffee\r\n\r\n");
    WriteAnswerReport(path, {"1:b"}, bank);
    EXPECT_EQ(ReadBytes(path), once);
}

TEST_F(ReportTest, ProduceWritesBesideTheProgramAndOpensIt)
{
    ProduceUserQuestionKey(exePath, {"0:100\xB0" "C"}, bank);
    const std::string path = ReportFilePath(exePath);
    EXPECT_EQ(opened, std::vector<std::string>{path});
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    EXPECT_NE(bytes.find("     Your Answer: 100\xB0" "C\r\n"), std::string::npos);
}

TEST_F(ReportTest, EmptyAnswerListGivesAnEmptyFileThatIsStillOpened)
{
    ProduceUserQuestionKey(exePath, {}, bank);
    EXPECT_EQ(ReadBytes(ReportFilePath(exePath)), "");
    EXPECT_EQ(opened.size(), 1u);
}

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
        EXPECT_EQ(MessageOf([&] { ProduceUserQuestionKey(exePath, {"0:x", "1:y"}, bank); }), c.message);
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
    EXPECT_EQ(MessageOf([&] { ProduceUserQuestionKey(exePath, {"0:"}, bank); }), "Disk full");
    EXPECT_TRUE(opened.empty());
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(temp))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{".filler", "orvel.txt"}));
    EXPECT_EQ(fs::file_size(temp / "orvel.txt"), 0u);

    full.MakeRoom();
    ProduceUserQuestionKey(exePath, {"0:"}, bank);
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

        ProduceUserQuestionKey(exePath, {"0:100\xB0" "C"}, bank);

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
    const std::string message = MessageOf([&] { ProduceUserQuestionKey(exePath, {"0:x"}, bank); });
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(message, "Too many open files");
    EXPECT_TRUE(opened.empty());
}

TEST(FileErrorMessageTest, MapsErrnoValuesWithoutARealFaultHere)
{
    // Faults a root test cannot produce (permissions, read-only mounts,
    // quotas) are checked on the mapping itself.
    const std::pair<int, const char *> cases[] = {
        {EACCES, "File access denied"}, {EPERM, "File access denied"},
        {EROFS, "File access denied"},  {ENFILE, "Too many open files"},
        {EDQUOT, "Disk full"},          {EIO, "I/O error 5"},
        {ETXTBSY, "I/O error 26"},
    };
    for (const auto &[error, message] : cases)
        EXPECT_EQ(FileErrorMessage(error), message) << error;
}

TEST_F(ReportTest, MalformedEntriesAreReportedNotCrashed)
{
    const std::string path = (root / "report.txt").string();
    EXPECT_EQ(MessageOf([&] { WriteAnswerReport(path, {"3:x"}, bank); }), "List index out of bounds (3)");
    EXPECT_EQ(MessageOf([&] { WriteAnswerReport(path, {"x:y"}, bank); }), "'x' is not a valid integer value");
}

} // namespace
