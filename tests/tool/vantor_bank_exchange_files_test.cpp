// Runs the built vantor-bank binary's import and export commands where the
// user's files are at stake: runs that must leave every file as it was,
// named pipes, standard output by name, and files that cannot be read or
// written.

#include "exchange_workspace.h"
#include "tests/support/addresslimit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every file of a folder with its mode and bytes, to show that a run
// changed nothing.
std::map<std::string, std::string> FolderSnapshot(const fs::path &folder)
{
    // Keyed by file name, so two snapshots compare equal whatever order the folder is walked in.
    std::map<std::string, std::string> files;
    for (const auto &entry : fs::directory_iterator(folder)) {
        // lstat describes a symbolic link itself, not its target, so a link that turned into a
        // regular file would show as a changed mode.
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        // One string holds mode, link count and bytes: a plain file of mode 0600 with one name
        // starts with "33152:1:". The link count shows a file swapped for a new one of equal
        // content, as a hard-linked pair would drop from 2 to 1. ReadAll opens every entry, so a
        // folder holding a named pipe must not be passed here: the open would wait for a writer.
        files[entry.path().filename().string()] =
            std::to_string(status.st_mode) + ":" + std::to_string(status.st_nlink) + ":" + ReadAll(entry.path());
    }
    return files;
}

// A bank of some size, as a teacher's would be.
std::string TeachersBank()
{
    std::string bank;
    // Every third question starts with "2~" and the others with "1~", which gives 20 and 40 lines.
    // The std::string around "Question " is needed, as two character pointers cannot be added.
    for (int i = 1; i <= 60; ++i)
        bank += (i % 3 ? "1~" : "2~") + std::string("Question ") + std::to_string(i) + "?$right*wrong*other**\r\n";
    return bank;
}

// One run of the tool that must leave the folder alone. The cases fill this aggregate by position,
// so a field moved or added in the middle shifts the values in the table below.
struct NothingLostCase
{
    std::string name;
    // Written after questions.dat, so an entry of that name would take the place of the default
    // bank.
    std::vector<std::pair<std::string, std::string>> files; // made in the bank's folder
    // Called with the bank's folder once the files exist, as links and modes need something to act
    // on. An empty function is skipped.
    std::function<void(const fs::path &folder)> prepare;   // links, modes
    // Bare file names work here because the tool runs inside the bank's folder.
    std::vector<std::string> arguments;
    std::string stdinFile; // in the bank's folder; /dev/null when empty
    // In the table below, 1 goes with an input that gives no question, and 2 with an output that
    // is refused.
    int status;
    std::string expected; // part of standard error
};

// GoogleTest finds this overload through the type's namespace and shows the name as the parameter
// of a failing case. The suite has no name generator, so the test names themselves carry only an
// index.
void PrintTo(const NothingLostCase &c, std::ostream *os)
{
    *os << c.name;
}

// Carries nothing but the parameter: each case builds its own Workspace, so no files pass from one
// case to the next.
class ToolNothingLost : public ::testing::TestWithParam<NothingLostCase>
{
};

// Runs that must not write: every file in the folder keeps its bytes, its
// mode and its links, and no file is added.
TEST_P(ToolNothingLost, EveryFileStaysByteForByte)
{
    Workspace space;
    space.File("questions.dat", TeachersBank());
    for (const auto &[name, bytes] : GetParam().files)
        space.File(name, bytes);
    if (GetParam().prepare)
        GetParam().prepare(space.System());
    // Taken after prepare, so that the links and the read-only mode it made belong to the state
    // that must survive.
    const auto before = FolderSnapshot(space.System());
    const std::string input = GetParam().stdinFile.empty() ? "/dev/null" : (space.System() / GetParam().stdinFile).string();

    const ToolRun run = space.Tool(GetParam().arguments, input);

    EXPECT_EQ(run.status, GetParam().status) << run.err;
    // Tool was given no output path, so anything the run printed there was captured and would show
    // here.
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, GetParam().expected)) << run.err;
    // Comparing whole maps also catches a file that was added or removed, such as a temporary one
    // left behind. The captured streams lie in a folder beside the bank's, so they do not disturb
    // the comparison.
    EXPECT_EQ(FolderSnapshot(space.System()), before);
}

// Two essays with empty braces, one numerical question marked by "#" and one short answer with
// only "=" answers: these are the 2, 1 and 1 that EveryQuestionOfASkippedType expects in the
// message.
constexpr std::string_view GiftOfOtherTypes = "::Essay:: Write about the sea. {}\n\n"
                                              "::Pi:: Pi to two places? {#3.14:0.005}\n\n"
                                              "::Short:: Two plus two? {=four =4}\n\n"
                                              "::Again:: Describe a wave. {}\n";

// The first seven cases have an input without a usable question, the other five an output that
// must not be touched. In WrongFormatNamed the Aiken quiz is read as GIFT: its two blocks have no
// braces, so both count as descriptions. FailedDownloadPiped reads "-" from /dev/null, which ends
// at once like a pipe whose writer sent nothing. The symbolic link case turns the names round: the
// link is the input and the real file the output.
INSTANTIATE_TEST_SUITE_P(
    Runs, ToolNothingLost,
    ::testing::Values(
        NothingLostCase{"WrongFormatNamed",
                        {{"sample.aiken", std::string(AikenQuiz)}},
                        {},
                        {"import", "gift", "sample.aiken", "-o", "questions.dat"},
                        "",
                        1,
                        "sample.aiken: no question to import: 2 questions skipped (2 descriptions); nothing in it was "
                        "read as a question, so it may not be GIFT: name its format (aiken, gift, csv or moodlexml)\n"
                        "vantor-bank: 1 error, 2 skipped, 2 warnings; nothing written\n"},
        NothingLostCase{"EmptyFile",
                        {{"empty.gift", ""}},
                        {},
                        {"import", "gift", "empty.gift", "-o", "questions.dat"},
                        "",
                        1,
                        "empty.gift: the input is empty: there is no question to import\n"},
        NothingLostCase{"BlankLines",
                        {{"blank.txt", "\n\r\n \t\n"}},
                        {},
                        {"import", "aiken", "blank.txt", "-o", "questions.dat"},
                        "",
                        1,
                        "blank.txt: the input holds no question to import\n"},
        NothingLostCase{"OnlyComments",
                        {{"notes.gift", "// one\n$CATEGORY: $course$/top\n// two\n"}},
                        {},
                        {"import", "gift", "notes.gift", "-o", "questions.dat"},
                        "",
                        1,
                        "notes.gift: the input holds no question to import\n"},
        NothingLostCase{"CsvWithOnlyItsHeader",
                        {{"quiz.csv", "level,picture,question,answer1,answer2\r\n"}},
                        {},
                        {"import", "csv", "quiz.csv", "-o", "questions.dat"},
                        "",
                        1,
                        "quiz.csv: the input holds no question to import\n"},
        NothingLostCase{"EveryQuestionOfASkippedType",
                        {{"other.gift", std::string(GiftOfOtherTypes)}},
                        {},
                        {"import", "gift", "other.gift", "-o", "questions.dat"},
                        "",
                        1,
                        "other.gift: no question to import: 4 questions skipped (2 essay questions, 1 numerical "
                        "question, 1 short answer question)\n"},
        NothingLostCase{"FailedDownloadPiped",
                        {},
                        {},
                        {"import", "gift", "-", "-o", "questions.dat"},
                        "",
                        1,
                        "<stdin>: the input is empty: there is no question to import\n"},
        NothingLostCase{"OutputIsTheInput",
                        {{"quiz.csv", "level,picture,question,answer1,answer2\r\n1,,q,a,b\r\n"}},
                        {},
                        {"import", "csv", "quiz.csv", "-o", "quiz.csv"},
                        "",
                        2,
                        "cannot write quiz.csv: it is the input file itself (quiz.csv)"},
        NothingLostCase{"OutputIsAHardLinkToTheInput",
                        {{"quiz.csv", "level,picture,question,answer1,answer2\r\n1,,q,a,b\r\n"}},
                        [](const fs::path &folder) { fs::create_hard_link(folder / "quiz.csv", folder / "link.csv"); },
                        {"import", "csv", "quiz.csv", "-o", "link.csv"},
                        "",
                        2,
                        "it is the input file itself"},
        NothingLostCase{"OutputIsASymbolicLinkToTheInput",
                        {{"quiz.csv", "level,picture,question,answer1,answer2\r\n1,,q,a,b\r\n"}},
                        [](const fs::path &folder) { fs::create_symlink("quiz.csv", folder / "link.csv"); },
                        {"import", "csv", "link.csv", "-o", "quiz.csv"},
                        "",
                        2,
                        "it is the input file itself"},
        NothingLostCase{"ExportOverItsBank",
                        {},
                        {},
                        {"export", "csv", "questions.dat", "-o", "questions.dat"},
                        "",
                        2,
                        "it is the input file itself"},
        NothingLostCase{"ReadOnlyOutput",
                        {{"quiz.txt", std::string(AikenQuiz)}},
                        [](const fs::path &folder) { fs::permissions(folder / "questions.dat", fs::perms(0444)); },
                        {"import", "aiken", "quiz.txt", "-o", "questions.dat"},
                        "",
                        2,
                        "cannot write questions.dat: the file is read-only"}));

// A named pipe whose writer comes later is waited for, as cat waits: it is
// not read as an empty input.
TEST(ToolImport, NamedPipeInputWaitsForItsWriter)
{
    Workspace space;
    // The old bank has 60 questions and the quiz 2, so a run that wrote nothing, or only added to
    // the file, cannot pass for a replaced bank.
    const std::string bank = TeachersBank();
    space.File("questions.dat", bank);
    const fs::path pipe = space.System() / "quiz.pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The pause lets the tool reach the pipe first, while no writer has it open. Opening the pipe
    // for writing then waits in turn until somebody has it open for reading.
    std::thread writer([&pipe] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::ofstream(pipe, std::ios::binary) << AikenQuiz;
    });
    const ToolRun run = space.Tool({"import", "aiken", "quiz.pipe", "-o", "questions.dat"});
    // The thread holds a reference to the local path, so it has to end before the test does.
    writer.join();
    EXPECT_EQ(run.status, 0) << run.err;
    // The import puts the right answer first: with "ANSWER: B", the options Mars, Jupiter, Venus
    // become "Jupiter*Mars*Venus". The degree sign shrinks from the two UTF-8 bytes C2 B0 to the
    // single byte B0.
    EXPECT_EQ(space.Read("questions.dat"), AikenBank);
}

// Names of standard output are standard output: a file it is appended to
// gets the bank added, and is not replaced by it.
TEST(ToolImport, StandardOutputByNameIsWrittenIntoNotReplaced)
{
    // Three paths that all lead to descriptor 1 of the process that opens them.
    for (const std::string name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        SCOPED_TRACE(name);
        // A new folder for each name, so that all.dat starts with its one question again.
        Workspace space;
        // File returns a path with its folder, which the redirection needs: RunTool opens the
        // streams before it changes to the working folder, so a bare name would be looked up in
        // the test's own folder.
        const std::string all = space.File("all.dat", "1~Kept?$a*b**\r\n");
        const ToolRun run = space.Tool({"import", "aiken", space.File("quiz.txt", AikenQuiz), "-o", name}, "/dev/null",
                                       all, OutputOpening::Appended);
        EXPECT_EQ(run.status, 0) << run.err;
        // Compared as a whole, so that no further warning or message can slip in beside the
        // summary.
        EXPECT_EQ(run.err, "vantor-bank: 2 questions written, 0 skipped, 0 warnings\n");
        // The old line still comes first and the two new ones follow it. The bank is read from the
        // file because run.out stays empty when standard output is sent to a path.
        EXPECT_EQ(space.Read("all.dat"), "1~Kept?$a*b**\r\n" + std::string(AikenBank));
        // Nothing else may appear in the folder, neither a temporary file nor one made from the
        // output's name.
        EXPECT_EQ(space.SystemFiles(), (std::set<std::string>{"all.dat", "quiz.txt"}));
    }
}

// The same naming of standard output, but with a pipe behind it, which has no contents to keep or
// cut and can only be written into.
TEST(ToolImport, StandardOutputByNameIntoAPipe)
{
    Workspace space;
    const fs::path pipe = space.System() / "out.pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // The reader must be started before the tool: standard output is opened for writing only, and
    // on a named pipe that open waits for a reader. ReadAll returns when the last writer has
    // closed the pipe.
    std::thread reader([&pipe, &received] { received = ReadAll(pipe); });
    const ToolRun run =
        space.Tool({"import", "aiken", space.File("quiz.txt", AikenQuiz), "-o", "/dev/stdout"}, "/dev/null", pipe.string());
    // Only after the join may received be read, as the thread fills it until then.
    reader.join();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(received, AikenBank);
    // An output put in place by renaming a new file over the path would have left a regular file
    // here.
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// Standard output on the very file a command reads, however it got there:
// the file stays byte for byte, as cat refuses "input file is output file".
struct OwnInputCase
{
    std::string name;
    std::vector<std::string> arguments; // the file read is "own.dat"
    // The cases use only Appended and InPlace. Truncated would empty own.dat while the streams are
    // being set up, before the tool had a chance to refuse.
    OutputOpening opening;              // standard output opened on own.dat
    bool ownOnStandardInput = false;    // standard input is own.dat too
    // Some cases give only the start or the middle of the message, others run on into the advice
    // that ends it.
    std::string expected;               // part of standard error
};

void PrintTo(const OwnInputCase &c, std::ostream *os)
{
    *os << c.name;
}

// Holds only the parameter, as the folder and its files are made anew in the test body.
class ToolOwnInput : public ::testing::TestWithParam<OwnInputCase>
{
};

TEST_P(ToolOwnInput, IsRefusedAndTheFileStaysAsItWas)
{
    const OwnInputCase &c = GetParam();
    Workspace space;
    // An import needs a CSV quiz and the other commands a bank. The byte E9 is an e with an acute
    // accent in windows-1252 and becomes C3 A9 in UTF-8, so a recode that did write would change
    // the file's bytes.
    const std::string own =
        space.File("own.dat", c.arguments[0] == "import" ? "level,picture,question,answer1,answer2\r\n1,,q,a,b\r\n"
                                                         : "1~Qu\xE9stion?$right*wrong**\r\n2~Two?$a*b**\r\n");
    // Made for every case, though only some name link.dat. With two names for one file, a
    // comparison of paths would not notice that input and output are the same.
    fs::create_hard_link(own, space.System() / "link.dat");
    const auto before = FolderSnapshot(space.System());

    // The path own is opened for standard output, and for standard input too where the case asks,
    // apart from the tool's own opening by name. The tool has to find out that these are one file.
    const ToolRun run = space.Tool(c.arguments, c.ownOnStandardInput ? own : "/dev/null", own, c.opening);

    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_TRUE(Contains(run.err, c.expected)) << run.err;
    // Covers both names: bytes appended through own.dat would show under link.dat as well, and a
    // replaced file would lower the link count of both.
    EXPECT_EQ(FolderSnapshot(space.System()), before);
}

// The shared middle of the refusal. It starts with the bracket that closes "(own.dat" and ends
// before the advice, which differs by command: recode speaks of converting in place, import of
// writing to another file, dump of sending the output to another file.
constexpr std::string_view Spoils = "), and writing into the file being read would spoil it; ";

// The message names the output as the user did: "/dev/stdout" or "/dev/fd/1" when -o gave it,
// "standard output" when only the redirection did. Dump and check call the input "the bank file",
// the other commands "the input file". Recoding to windows-1252 is refused as well, although the
// E9 in the bank already is a byte of that encoding.
INSTANTIATE_TEST_SUITE_P(
    Redirections, ToolOwnInput,
    ::testing::Values(OwnInputCase{"RecodeToDevStdoutReadWrite",
                                   {"recode", "--encoding", "utf-8", "-o", "/dev/stdout", "own.dat"},
                                   OutputOpening::InPlace,
                                   false,
                                   "cannot write /dev/stdout: it is the input file itself (own.dat" +
                                       std::string(Spoils) + "to convert the bank in place, name it with -o"},
                      OwnInputCase{"RecodeAppended",
                                   {"recode", "--encoding", "utf-8", "own.dat"},
                                   OutputOpening::Appended,
                                   false,
                                   "cannot write standard output: it is the input file itself (own.dat"},
                      OwnInputCase{"RecodeToWindows1252ReadWrite",
                                   {"recode", "--encoding", "windows-1252", "own.dat"},
                                   OutputOpening::InPlace,
                                   false,
                                   "cannot write standard output: it is the input file itself"},
                      OwnInputCase{"RecodeToDescriptorOfAHardLink",
                                   {"recode", "--encoding", "utf-8", "link.dat", "-o", "/dev/fd/1"},
                                   OutputOpening::Appended,
                                   false,
                                   "cannot write /dev/fd/1: it is the input file itself (link.dat"},
                      OwnInputCase{"ImportFromStandardInputAppended",
                                   {"import", "csv", "-"},
                                   OutputOpening::Appended,
                                   true,
                                   "cannot write standard output: it is the input file itself (<stdin>" +
                                       std::string(Spoils) + "write to another file"},
                      OwnInputCase{"ImportReadWrite",
                                   {"import", "csv", "own.dat"},
                                   OutputOpening::InPlace,
                                   false,
                                   "it is the input file itself (own.dat"},
                      OwnInputCase{"ExportReadWrite",
                                   {"export", "csv", "own.dat"},
                                   OutputOpening::InPlace,
                                   false,
                                   "it is the input file itself (own.dat"},
                      OwnInputCase{"ExportToProcSelfAppended",
                                   {"export", "gift", "own.dat", "-o", "/proc/self/fd/1"},
                                   OutputOpening::Appended,
                                   false,
                                   "cannot write /proc/self/fd/1: it is the input file itself"},
                      OwnInputCase{"DumpAppended",
                                   {"dump", "own.dat"},
                                   OutputOpening::Appended,
                                   false,
                                   "cannot write standard output: it is the bank file itself (own.dat" +
                                       std::string(Spoils) + "send the output to another file"},
                      OwnInputCase{"CheckReadWrite",
                                   {"check", "own.dat"},
                                   OutputOpening::InPlace,
                                   false,
                                   "it is the bank file itself (own.dat"},
                      OwnInputCase{"CheckThroughAHardLinkAppended",
                                   {"check", "link.dat"},
                                   OutputOpening::Appended,
                                   false,
                                   "it is the bank file itself (link.dat"}));

// A pipe as its own OUTPUT cannot be replaced: written into, the bank would
// go back into the pipe this run reads and be lost.
TEST(ToolRecode, PipeAsItsOwnOutputIsRefused)
{
    Workspace space;
    const fs::path pipe = space.System() / "bank.pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The tool may refuse and close the pipe before the writer has written:
    // that write then fails, and must not end the test with SIGPIPE.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    // Opening the pipe for writing waits until the tool has it open for reading, so this has to
    // run beside the tool and not before it.
    std::thread writer([&pipe] { std::ofstream(pipe, std::ios::binary) << "1~Qu\xE9stion?$a*b**\r\n"; });
    // Input and output are the same path, and the tool starts with SIGPIPE ignored too, since an
    // ignored signal stays ignored in a spawned process.
    const ToolRun run = space.Tool({"recode", "--encoding", "utf-8", "-o", "bank.pipe", "bank.pipe"});
    // Joined before the old handler returns, so that a late write still meets the ignored signal.
    writer.join();
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(run.status, 2);
    // The advice differs from that for a regular file: a bank can be converted in place with -o, a
    // pipe cannot.
    EXPECT_TRUE(Contains(run.err, "cannot write bank.pipe: it is the input file itself (bank.pipe" +
                                      std::string(Spoils) + "write to another file"))
        << run.err;
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// A terminal or /dev/null read and written is two streams, not a file
// spoiled: the same device on both sides is no reason to refuse.
TEST(ToolOwnInput, ACharacterDeviceOnBothSidesIsNoFile)
{
    Workspace space;
    // The bank, standard input and standard output are all the same device. Reading it ends at
    // once, so dump sees an empty bank, and as the output is not captured only the status and
    // standard error can be checked.
    const ToolRun run = space.Tool({"dump", "/dev/null"}, "/dev/null", "/dev/null");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

// Runs the tool with little address space, as "ulimit -v" gives it: the
// child inherits the limit the test sets on itself while it starts one.
ToolRun WithLittleMemory(const Workspace &space, const std::vector<std::string> &arguments)
{
    // The first figure is 128 shifted by 20 bits, or 134,217,728 bytes. The object stays in scope
    // until Tool has returned, so the child is started while it exists.
    const AddressLimit little(std::uint64_t{128} << 20, std::uint64_t{64} << 20);
    // Without the limit the runs could succeed and the later checks would mislead, so a failure to
    // set it is reported by itself.
    EXPECT_TRUE(little.Set());
    return space.Tool(arguments);
}

// A line longer than memory holds (here 256 MB of zeros, a sparse file)
// is said to have run memory out, with what each command was doing; exit
// status 2 and nothing written, never "std::bad_alloc".
TEST(ToolMemory, RunningOutIsSaidAndNothingIsWritten)
{
#ifdef VANTOR_SANITIZED
    GTEST_SKIP() << "the address sanitizer maps more address space than the limit leaves";
#endif
    Workspace space;
    const std::string bank = space.File("questions.dat", "1~Question?$a*b**\r\n");
    fs::resize_file(bank, std::uintmax_t{256} << 20);
    // Gives export, recode and import an existing output, to show that running out of memory does
    // not cut or replace it.
    space.File("out.dat", "kept");
    // Each command paired with what it must say. The text is looked for in both streams together,
    // so the table need not tell which one a command uses.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"check", "questions.dat"}, "questions.dat:2: error: Memory ran out while loading the question bank\n"},
        {{"dump", "questions.dat"}, "questions.dat:2: Memory ran out while loading the question bank\n"},
        {{"export", "csv", "questions.dat", "-o", "out.dat"},
         "vantor-bank: cannot read questions.dat: Memory ran out while loading the question bank\n"},
        {{"recode", "--encoding", "utf-8", "questions.dat", "-o", "out.dat"},
         "vantor-bank: memory ran out while recoding questions.dat\n"},
        {{"import", "aiken", "questions.dat", "-o", "out.dat"},
         "vantor-bank: memory ran out while importing questions.dat\n"},
    };
    // All the commands share one folder, which works because none of them may change it. The trace
    // names the command that failed.
    for (const auto &[arguments, said] : cases) {
        SCOPED_TRACE(arguments[0]);
        const ToolRun run = WithLittleMemory(space, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(Contains(run.out + run.err, said)) << run.out << run.err;
        EXPECT_FALSE(Contains(run.out + run.err, "bad_alloc")) << run.out << run.err;
        EXPECT_EQ(space.Read("out.dat"), "kept");
        EXPECT_EQ(space.SystemFiles(), (std::set<std::string>{"out.dat", "questions.dat"}));
    }
}

// Has no status field, unlike the cases above: every run in this table must end with 2.
struct TroubleCase
{
    std::string name;
    std::vector<std::string> arguments;
    std::string expected; // part of standard error
};

// Shows the case's name in a failure in place of the raw bytes GoogleTest would print for an
// unknown type.
void PrintTo(const TroubleCase &c, std::ostream *os)
{
    *os << c.name;
}

class ToolExchangeTrouble : public ::testing::TestWithParam<TroubleCase>
{
};

// Files that cannot be read or written: exit status 2, nothing on
// standard output, and the device or folder in the way left as it was.
TEST_P(ToolExchangeTrouble, ExitsWithStatusTwo)
{
    Workspace space;
    space.File("quiz.txt", AikenQuiz);
    space.File("questions.dat", "1~q$a*b**\r\n");
    // A regular file used as if it were a folder: "plain/out.gift" can be neither opened nor
    // created.
    space.File("plain", "x");
    // Serves as the input of one case and the output of another.
    fs::create_directory(space.System() / "folder");
    const ToolRun run = space.Tool(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, GetParam().expected)) << run.err;
    // An output that is replaced by a renamed file could put a regular file where the device was,
    // so the test checks that /dev/full still is a character device.
    struct stat status {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_TRUE(fs::is_directory(space.System() / "folder"));
    // The names are compared as a set, folder included, so neither a half-written file nor a new
    // folder "none" may be left.
    EXPECT_EQ(space.SystemFiles(), (std::set<std::string>{"folder", "plain", "questions.dat", "quiz.txt"}));
}

// Both commands meet a missing input, an output that cannot be created and a full device. The last
// case also covers the "--output=" spelling with the value in the same word.
INSTANTIATE_TEST_SUITE_P(
    Files, ToolExchangeTrouble,
    ::testing::Values(
        TroubleCase{"MissingInput", {"import", "aiken", "missing.txt"}, "missing.txt: no such file"},
        TroubleCase{"FolderAsInput", {"import", "aiken", "folder"}, "folder: is a folder, not a file"},
        TroubleCase{"MissingBank", {"export", "csv", "none/questions.dat"}, "none/questions.dat: no such file"},
        TroubleCase{"OutputInMissingFolder", {"import", "aiken", "quiz.txt", "-o", "none/questions.dat"},
                    "cannot write none/questions.dat"},
        TroubleCase{"OutputIsAFolder", {"import", "aiken", "quiz.txt", "-o", "folder"}, "cannot write folder: it is a folder"},
        TroubleCase{"OutputUnderAFile", {"export", "gift", "questions.dat", "-o", "plain/out.gift"},
                    "cannot write plain/out.gift"},
        TroubleCase{"OutputFullDevice", {"import", "aiken", "quiz.txt", "-o", "/dev/full"}, "cannot write /dev/full"},
        TroubleCase{"ExportToFullDevice", {"export", "csv", "questions.dat", "--output=/dev/full"},
                    "cannot write /dev/full"}));

// A plain TEST can share the name of the fixture above, as the parameterised suite is registered
// as "Files/ToolExchangeTrouble".
TEST(ToolExchangeTrouble, FullStandardOutputIsReported)
{
    Workspace space;
    const std::string quiz = space.File("quiz.txt", AikenQuiz);
    // Both argument lists are built before the first run, so the quiz and the bank exist by then.
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"import", "aiken", quiz}, std::vector<std::string>{"export", "csv", space.File("questions.dat", AikenBank)}}) {
        // /dev/full can be opened, but each write to it fails for lack of space. The tool
        // therefore gets a good descriptor and meets the trouble only when it writes, and must not
        // end with status 0.
        const ToolRun run = space.Tool(arguments, "/dev/null", "/dev/full");
        EXPECT_EQ(run.status, 2) << arguments[0];
        EXPECT_TRUE(Contains(run.err, "cannot write the output")) << run.err;
    }
}

} // namespace
