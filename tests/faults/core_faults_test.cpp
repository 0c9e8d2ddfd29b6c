// Faults at scale and files that change under the loader, without windows.

#include "bank/bank.h"
#include "quiz/quiz.h"
#include "quiz/report.h"
#include "tests/support/addresslimit.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Owns one fresh folder and deletes it with its contents at the end of the scope. Copying is ruled
// out because two owners would delete the same folder.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "vantor-faults-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and `pattern` holds
        // the real name only after the call.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempFolder() { fs::remove_all(path_); }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // Only joins the names; nothing is created on disk.
    std::string Path(const std::string &name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// "1~Question n$Right n*Wrong n**": two answers, easy, line n (0-based).
std::string NumberedLine(std::size_t n)
{
    const std::string number = std::to_string(n);
    return "1~Question " + number + "$Right " + number + "*Wrong " + number + "**";
}

// Writes lines 0..count-1 with CR LF ends, then `tail` as it stands.
void WriteNumberedBank(const std::string &path, std::size_t count, const std::string &tail = {})
{
    // Binary mode keeps the bytes as given, so offsets and sizes in the tests match the file.
    std::ofstream file(path, std::ios::binary);
    std::string block;
    for (std::size_t n = 0; n < count; ++n) {
        block += NumberedLine(n);
        block += "\r\n";
        // Writing out about 1 MiB at a time avoids both a write per line and holding a whole large
        // bank in memory.
        if (block.size() > (1 << 20)) {
            file << block;
            block.clear();
        }
    }
    file << block << tail;
    // ASSERT_TRUE returns from this helper only, which has to be void for that; the calling test
    // carries on with the failure recorded.
    ASSERT_TRUE(file.good());
}

std::string ReadAll(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

constexpr std::size_t MillionLines = 1'000'000;

TEST(BankAtScale, MillionLinesLoadInOrderAndAQuizRunsOverThem)
{
#ifdef VANTOR_SANITIZED
    GTEST_SKIP() << "a large case, run in the normal build";
#endif
    TempFolder folder;
    const std::string path = folder.Path("questions.dat");
    WriteNumberedBank(path, MillionLines);

    TQuestionList bank;
    LoadQuestions(path, bank);

    // Must hold before the loop below indexes up to the last line.
    ASSERT_EQ(bank.size(), MillionLines);
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, MillionLines / 2, MillionLines - 1}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(bank[n].Question, "Question " + std::to_string(n));
        EXPECT_EQ(bank[n].Answers[0], "Right " + std::to_string(n));
        EXPECT_EQ(bank[n].AnswerCount, 2);
        EXPECT_EQ(bank[n].Level, 1);
    }

    // The longest quiz over the whole bank: distinct questions, a report.
    TQuizEngine engine(bank, folder.Path("") + "/", path, [seed = 1u]() mutable { return seed++; });
    // The engine's number source returns 1, 2, 3 and so on, so the draw is the same on each run.
    engine.InitialiseQuiz(150);
    std::set<int> drawn;
    bool finished = false;
    while (!finished) {
        // A set drops repeats, so a size of 150 at the end proves that no question was drawn
        // twice.
        drawn.insert(engine.CurrentQuestion());
        engine.SelectAnswer(engine.CorrectSlot());
        finished = engine.AdvanceQuiz();
    }
    EXPECT_EQ(drawn.size(), 150u);
    EXPECT_EQ(engine.Result().Percent, 100);
    const std::string report = folder.Path("report.txt");
    WriteAnswerReport(report, engine.UserAnswers(), bank);
    const std::string text = ReadAll(report);
    // Four line ends per answered question, 600 in all.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4 * 150);
}

// Line counting stays exact over a million lines: the error names the last.
// The records are counted as they come rather than kept.
TEST(BankAtScale, InvalidLevelOnTheMillionthLineKeepsAllBefore)
{
#ifdef VANTOR_SANITIZED
    GTEST_SKIP() << "a large case, run in the normal build";
#endif
    TempFolder folder;
    const std::string path = folder.Path("questions.dat");
    WriteNumberedBank(path, MillionLines - 1, "x~Last$a*");

    std::size_t records = 0;
    std::string lastQuestion;
    int lastLine = 0;
    try {
        ReadBankFile(path, [&](TQuestionObject &&record, const BankRecordInfo &info) {
            ++records;
            lastQuestion = record.Question;
            lastLine = info.Line;
        });
        FAIL() << "no error";
    } catch (const BankFileError &) {
        // Handlers are tried in order, so a file error is picked out here before the BankError
        // handler can take it.
        FAIL() << "reported as a file error";
    } catch (const BankError &error) {
        EXPECT_STREQ(error.what(), "'x' is not a valid integer value");
        EXPECT_EQ(error.Line(), static_cast<int>(MillionLines));
    }
    EXPECT_EQ(records, MillionLines - 1);
    EXPECT_EQ(lastLine, static_cast<int>(MillionLines - 1));
    EXPECT_EQ(lastQuestion, "Question " + std::to_string(MillionLines - 2));
}

// Leaves the process 32 MB of address space more than it uses; 0 when the
// limit is set and refuses 64 MB, else the exit status that says why not.
int LimitAddressSpace()
{
    const rlimit limit{ProcessStatusKiB("VmSize") * 1024 + (std::uint64_t{32} << 20), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
        return 3;
    // The limit must refuse 64 MB, or the test would prove nothing.
    constexpr std::size_t Refused = std::size_t{64} << 20;
    if (void *room = ::mmap(nullptr, Refused, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        room != MAP_FAILED) {
        ::munmap(room, Refused);
        return 4;
    }
    return 0;
}

// Loads the bank with little address space to spare; the exit status says
// how it went (0: whole).
int LoadUnderLimit(const std::string &path, std::size_t lines)
{
    // Less than the file's size to spare, more than its records need.
    if (const int refused = LimitAddressSpace())
        return refused;
    TQuestionList bank;
    try {
        LoadQuestions(path, bank);
    } catch (const std::exception &) {
        return 5;
    }
    const std::string last = std::to_string(lines - 1);
    const bool whole = bank.size() == lines && bank.back().Question == "Question " + last &&
                       bank.back().Answers[1] == "Wrong " + last;
    return whole ? 0 : 6;
}

// A bank whose file is large but whose records are few and small, loaded by
// a process that may not map much more than the records need: the loader
// must not hold the file, or room for its size, to load it. Run in a child
// process, as the limit cannot be lifted again.
TEST(BankUnderAddressLimit, LoadsWholeWithLessRoomThanTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer maps its own memory and stops the process when an allocation is refused";
#endif
    TempFolder folder;
    const std::string path = folder.Path("questions.dat");
    constexpr std::size_t Lines = 60'000;
    {
        std::ofstream file(path, std::ios::binary);
        const std::string note(1000, 'n');
        for (std::size_t n = 0; n < Lines; ++n)
            file << note << "#1~" << NumberedLine(n).substr(2) << "\r\n";
        ASSERT_TRUE(file.good());
    }
    ASSERT_GT(fs::file_size(path), std::uintmax_t{56} << 20);

    EXPECT_EXIT(std::_Exit(LoadUnderLimit(path, Lines)), ::testing::ExitedWithCode(0), "");
}

// A bank whose second line is 128 MB of zeros (a sparse file) cannot
// be held: loading stops there with the sentence that says memory ran out
// and what was being done, the line named, the first question kept.
int LoadHugeLineUnderLimit(const std::string &path)
{
    if (const int refused = LimitAddressSpace())
        return refused;
    TQuestionList bank;
    try {
        LoadQuestions(path, bank);
    } catch (const BankFileError &error) {
        const bool said = error.Kind() == ErrorKind::OutOfMemoryLoadingBank && error.Line() == 2 &&
                          std::string(error.what()) == "Memory ran out while loading the question bank";
        return said && bank.size() == 1 && bank[0].Question == "Question 0" ? 0 : 7;
    } catch (const std::exception &) {
        return 5;
    }
    return 6;
}

TEST(BankUnderAddressLimit, LineLongerThanMemorySaysMemoryRanOut)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer maps its own memory and stops the process when an allocation is refused";
#endif
    TempFolder folder;
    const std::string path = folder.Path("questions.dat");
    WriteNumberedBank(path, 1);
    fs::resize_file(path, std::uintmax_t{128} << 20);

    EXPECT_EXIT(std::_Exit(LoadHugeLineUnderLimit(path)), ::testing::ExitedWithCode(0), "");
}

// A report whose texts memory cannot hold twice is not written: the message
// says so, and the report before it stays as it was.
int WriteReportUnderLimit(const std::string &path)
{
    TQuestionList bank(1);
    bank[0].Question.assign(std::size_t{48} << 20, 'q');
    bank[0].Answers[0] = "right";
    if (const int refused = LimitAddressSpace())
        return refused;
    try {
        WriteAnswerReport(path, {"0:a"}, bank);
    } catch (const VantorError &error) {
        return error.Kind() == ErrorKind::OutOfMemoryWritingReport &&
                       std::string(error.what()) == "Memory ran out while writing the answer review report"
                   ? 0
                   : 7;
    } catch (const std::exception &) {
        return 5;
    }
    return 6;
}

TEST(ReportUnderAddressLimit, TextsLargerThanMemoryLeaveTheOldReport)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer maps its own memory and stops the process when an allocation is refused";
#endif
    TempFolder folder;
    const std::string path = folder.Path("orvel.txt");
    std::ofstream(path, std::ios::binary) << "the old report\r\n";

    EXPECT_EXIT(std::_Exit(WriteReportUnderLimit(path)), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadAll(path), "the old report\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path("")), fs::directory_iterator()), 1);
}

// The file is changed by someone else while the loader is between two reads
// (the sink runs after the first block has been read and before the next).
struct ChangeCase
{
    const char *name;
    // Called once per case, from inside the sink, with the path of the bank being read.
    std::function<void(const std::string &path)> change;
    // The bytes the loader is expected to have seen, from the original ones.
    std::function<std::string(const std::string &original)> seen;
};

constexpr std::size_t CutAt = 1'000'003; // past the first read, inside a line

// On POSIX an open file outlives the removal or replacement of its name, so the loader still gets
// the original bytes. Cutting the file acts on the open file itself, so only the first CutAt bytes
// remain to be seen.
TEST(BankChangedWhileRead, LoadsWhatTheOpenFileHolds)
{
    const ChangeCase cases[] = {
        {"removed", [](const std::string &path) { fs::remove(path); },
         [](const std::string &original) { return original; }},
        {"replaced by a new file",
         [](const std::string &path) {
             std::ofstream(path + ".new", std::ios::binary) << "1~$Replacement*a*\r\n";
             // The new file is moved over the old name; writing to `path` directly would change
             // the very file the loader has open.
             fs::rename(path + ".new", path);
         },
         [](const std::string &original) { return original; }},
        {"cut short inside a line",
         [](const std::string &path) { fs::resize_file(path, CutAt); },
         [](const std::string &original) { return original.substr(0, CutAt); }},
    };
    for (const ChangeCase &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.Path("questions.dat");
        WriteNumberedBank(path, 100'000);
        const std::string original = ReadAll(path);
        // The 100,000 lines come to 4,366,670 bytes, so the cut leaves well over half the file
        // unread.
        ASSERT_GT(original.size(), 2 * CutAt);

        std::vector<std::string> expected;
        // The same parser run over the bytes in memory sets the expectation, so how a line cut in
        // half is treated need not be spelled out here.
        ParseBank(c.seen(original), [&](TQuestionObject &&record, const BankRecordInfo &) {
            expected.push_back(std::string(record.Question) + "|" + std::string(record.Answers[0]));
        });

        std::vector<std::string> loaded;
        bool changed = false;
        ASSERT_NO_THROW(ReadBankFile(path, [&](TQuestionObject &&record, const BankRecordInfo &) {
            // The flag limits the change to the first record, when reading has begun but is not
            // finished.
            if (!changed) {
                changed = true;
                c.change(path);
            }
            loaded.push_back(std::string(record.Question) + "|" + std::string(record.Answers[0]));
        }));
        EXPECT_EQ(loaded, expected);
    }
}

} // namespace
