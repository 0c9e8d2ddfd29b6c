// Runs the built vantor-bank binary's import and export commands on files
// made here: exit statuses, standard input, all-or-nothing output, and
// banks that the tool's own check accepts.

#include "tool_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Inside this unnamed namespace the function hides the one of the same name in tool_run.h, so the
// calls below are not ambiguous. An empty part is found in every text.
bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// A data folder like the program's: bank/system/ for banks, bank/images/
// for pictures; the tool runs in bank/system/.
class Workspace
{
public:
    // mkdtemp replaces the six X characters in the buffer it is given, so the pattern has to be a
    // writable string. Each object gets a folder of its own, and tests can run side by side. The
    // captured streams go to a folder outside bank/system, where SystemFiles and FolderSnapshot do
    // not see them.
    Workspace()
    {
        std::string pattern = (fs::temp_directory_path() / "vantor-bank-exchange-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        fs::create_directories(System());
        fs::create_directories(root_ / "bank" / "images");
        fs::create_directories(root_ / "captured");
    }
    // Removing a file needs write permission on its folder, not on the file, so a bank made
    // read-only by a test goes too. Symbolic links are removed, not followed.
    ~Workspace() { fs::remove_all(root_); }

    // Pictures are found from here as ../images, which is the path the tool prints in its warning
    // about a missing picture.
    fs::path System() const { return root_ / "bank" / "system"; }
    // Replaces a file that is already there. Binary mode keeps "\r\n" and single high bytes as
    // given, and the temporary stream is closed before the path is returned, so the tool can read
    // the file at once. The full path serves as an argument or as a stream path; tests that want
    // short names in messages pass the bare name instead.
    std::string File(const std::string &name, std::string_view bytes) const
    {
        const fs::path path = System() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // A file that is missing reads as an empty string, so a comparison with expected bytes fails
    // without an exception.
    std::string Read(const std::string &name) const { return ReadAll(System() / name); }
    // The name comes without its extension, as a bank stores it. The four bytes are no real image:
    // the tests need only a file that exists.
    void Picture(const std::string &name) const { std::ofstream(root_ / "bank" / "images" / (name + ".jpg")) << "jpeg"; }
    // Lists whatever is in the folder, including subfolders, links and pipes, in sorted order.
    std::set<std::string> SystemFiles() const
    {
        std::set<std::string> names;
        for (const auto &entry : fs::directory_iterator(System()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Standard input from stdinPath (/dev/null unless given), standard
    // output to stdoutPath (captured unless given).
    ToolRun Tool(const std::vector<std::string> &arguments, const std::string &stdinPath = "/dev/null",
                 const std::string &stdoutPath = "", bool appendOut = false) const
    {
        // The values must follow the order of the members of ToolStreams. Every run in one
        // workspace uses the same two capture files, which are truncated at each start, so runs in
        // one workspace must not overlap; their text is already in the ToolRun by the time this
        // returns.
        return RunTool(arguments, System().string(),
                       {stdinPath, stdoutPath, (root_ / "captured" / "stdout").string(),
                        (root_ / "captured" / "stderr").string(), appendOut});
    }

private:
    fs::path root_;
};

// The degree sign is two bytes in this UTF-8 input and one byte in the Windows-1252 bank below.
// The literals are split before the C because a hex escape takes in every hex digit that follows,
// and C is one.
constexpr std::string_view AikenQuiz = "Which planet is largest?\nA. Mars\nB. Jupiter\nC. Venus\nANSWER: B\n\n"
                                       "Water boils at sea level at\nA. 90 \xC2\xB0" "C\nB. 100 \xC2\xB0" "C\nANSWER: B\n";
// The right answer is moved to the front and the others keep their order: ANSWER: B turns Mars,
// Jupiter, Venus into Jupiter, Mars, Venus. Each answer is followed by "*", and one more "*"
// closes the list with an empty answer.
constexpr std::string_view AikenBank = "1~Which planet is largest?$Jupiter*Mars*Venus**\r\n"
                                       "1~Water boils at sea level at$100 \xB0" "C*90 \xB0" "C**\r\n";

TEST(ToolImport, WritesTheBankToStandardOutput)
{
    Workspace space;
    const ToolRun run = space.Tool({"import", "aiken", space.File("quiz.txt", AikenQuiz)});
    // The message after the check prints what the tool said when the status is wrong, which is
    // usually the quickest way to the cause.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, AikenBank);
    EXPECT_EQ(run.err, "");
}

TEST(ToolImport, ReadsStandardInputAndNamesIt)
{
    Workspace space;
    // The path from File is the child's standard input here, not an argument; the "-" tells the
    // tool to read it.
    const ToolRun good = space.Tool({"import", "aiken", "-", "--level", "2"}, space.File("quiz.txt", AikenQuiz));
    EXPECT_EQ(good.status, 0) << good.err;
    // substr accepts position 0 even in an empty string, so a run without output fails this check
    // and does not throw.
    EXPECT_EQ(good.out.substr(0, 2), "2~");
    const ToolRun bad = space.Tool({"import", "gift", "-"}, space.File("quiz.gift", "Q {~a ~b}\n"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_TRUE(Contains(bad.err, "<stdin>:1:3: a multiple-choice question needs one right answer")) << bad.err;
}

// An existing bank survives a failed import byte for byte, with no
// temporary file left beside it, and every fault is listed.
TEST(ToolImport, FailedImportLeavesTheOutputAsItWas)
{
    Workspace space;
    const std::string existing = "1~Old question?$a*b**\r\n";
    space.File("questions.dat", existing);
    // More than one output block of good rows before the faults, so that
    // some of the new bank has been written when they are found.
    std::string csv = "level,picture,question,answer1,answer2\n";
    // Each row becomes a record of 30 bytes plus the digits of its number, for example "1~Question
    // number 0?$yes*no**" with its line end at 31. All 20000 come to about 689,000 bytes.
    for (int i = 0; i < 20000; ++i)
        csv += "1,,Question number " + std::to_string(i) + "?,yes,no\n";
    csv += "1,,Arrow \xE2\x86\x92,a,b\n1,,q,a#,b\n1,,q,,b\n";
    space.File("quiz.csv", csv);
    // Taken with questions.dat and quiz.csv in place, so the comparison at the end shows any name
    // that was added or lost.
    const std::set<std::string> before = space.SystemFiles();

    const ToolRun run = space.Tool({"import", "csv", "quiz.csv", "-o", "questions.dat"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // The whole text is compared, so all three faults must be listed in file order: reading goes
    // on after the first one. The columns count characters: the arrow in "1,,Arrow" is the tenth,
    // and the "#" the seventh.
    EXPECT_EQ(run.err, "quiz.csv:20002:10: \"\xE2\x86\x92\" cannot be stored in a Windows-1252 question bank\n"
                       "quiz.csv:20003:7: \"#\" cannot be part of a text: the question bank uses it to end a field\n"
                       "quiz.csv:20004:6: answer 1 is empty: the question bank ends the answers at an empty one; give it a text or leave it out\n"
                       "vantor-bank: 3 errors, 0 warnings; nothing written\n");
    EXPECT_EQ(space.Read("questions.dat"), existing);
    EXPECT_EQ(space.SystemFiles(), before);
}

TEST(ToolImport, OutputPassesCheckWithPicturesBesideIt)
{
    Workspace space;
    space.Picture("boil");
    // The old content is not a bank. The import replaces it without reading it as one, and the
    // check below sees only the new records.
    space.File("questions.dat", "old");
    // Quotes keep the comma inside the first question. The empty fields at the end of a row mean
    // fewer answers, two and three here, while an empty answer before a filled one is an error, as
    // the failed import above shows.
    space.File("quiz.csv", "level,picture,question,answer1,answer2,answer3,answer4,answer5\r\n"
                           "1,boil,\"At sea level, water boils at\",100 \xC2\xB0" "C,90 \xC2\xB0" "C,,,\r\n"
                           "2,,Which is a unit of temperature?,kelvin,metre,second,,\r\n");
    const ToolRun run = space.Tool({"import", "csv", "quiz.csv", "-o", "questions.dat"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The second command reads what the first wrote, so the two must agree on the record format
    // and on where pictures are kept.
    const ToolRun check = space.Tool({"check", "questions.dat"});
    EXPECT_EQ(check.status, 0);
    EXPECT_TRUE(Contains(check.out, "\n0 errors, 0 warnings\n")) << check.out;
    EXPECT_TRUE(Contains(check.out, "questions:      2\n")) << check.out;
}

TEST(ToolImport, MissingPictureWarnsBesideOutputAndIsNotLookedUpForStandardOutput)
{
    Workspace space;
    space.File("quiz.csv", "level,picture,question,answer1,answer2\n1,absent,q,a,b\n");
    const ToolRun toFile = space.Tool({"import", "csv", "quiz.csv", "-o", "questions.dat"});
    EXPECT_EQ(toFile.status, 0);
    // A missing picture is a warning and the question is still written, so the status stays 0. The
    // path begins with "." because the output was given as a bare name, whose folder is the
    // current one.
    EXPECT_EQ(toFile.err, "quiz.csv:2:3: warning: picture 'absent' not found (./../images/absent.jpg)\n"
                          "vantor-bank: 1 question written, 1 warning\n");
    // Without -o there is no bank folder to look beside. The picture's name is still kept in the
    // record, before the "^".
    const ToolRun toOut = space.Tool({"import", "csv", "quiz.csv"});
    EXPECT_EQ(toOut.status, 0);
    EXPECT_EQ(toOut.out, "1~absent^q$a*b**\r\n");
    EXPECT_TRUE(Contains(toOut.err, "pictures are not looked up when the bank goes to standard output")) << toOut.err;
}

// Each format out and back in through the binary: CSV gives every record
// back exactly; Aiken and GIFT their questions and answers.
TEST(ToolRoundTrip, ExportThenImportGivesTheSameDump)
{
    Workspace space;
    // The records carry what each format must quote or escape: commas and double quotes for CSV,
    // braces, "=", ":" and a backslash for GIFT, and high Windows-1252 bytes for the change to
    // UTF-8 and back. All are level 1 and have no picture, because Aiken can hold neither, so one
    // dump serves for the three formats. The first has five answers and ends with a single "*";
    // the shorter lists end with two.
    const std::string bank = space.File("questions.dat",
                                        "1~At sea level, water boils at$100?d?C*90?d?C*110?d?C*120?d?C*80?d?C*\r\n"
                                        "1~Caf\xE9 for \x80" "5, \"cheap\"?$yes*no**\r\n"
                                        "1~Which is written {x}: a = b?$a = b*\\ and :**\r\n");
    // The dump of the first bank is the yardstick. Comparing dumps compares what the tool reads
    // from a bank.
    const std::string dump = space.Tool({"dump", bank}).out;
    for (const std::string format : {"csv", "aiken", "gift"}) {
        const ToolRun exported = space.Tool({"export", format, bank, "-o", "out." + format});
        EXPECT_EQ(exported.status, 0) << format << exported.err;
        EXPECT_EQ(exported.err, "") << format;
        // back.dat is replaced on each pass, so a format is never judged by what an earlier one
        // left, given that its import succeeded.
        const ToolRun imported = space.Tool({"import", format, "out." + format, "-o", "back.dat"});
        EXPECT_EQ(imported.status, 0) << format << imported.err;
        EXPECT_EQ(space.Tool({"dump", "back.dat"}).out, dump) << format;
    }
}

TEST(ToolExport, WarningsNameTheBankLineAndTheRestIsWritten)
{
    Workspace space;
    const std::string bank = space.File("questions.dat", "1~q1$a*b**\r\n\r\n2~pic^q2$c*d**\r\n1~q3$*\r\n");
    const ToolRun run = space.Tool({"export", "aiken", bank});
    EXPECT_EQ(run.status, 0);
    // A bank keeps the right answer first, so each exported question has ANSWER: A.
    EXPECT_EQ(run.out, "q1\nA. a\nB. b\nANSWER: A\n\nq2\nA. c\nB. d\nANSWER: A\n\n");
    // q2 gives two warnings, one for its picture and one for its level, and is written all the
    // same. q3 gives the third and is left out: two written, one left out, three warnings. The
    // messages start with the full path because that is what was passed.
    EXPECT_EQ(run.err, bank + ":3: warning: the picture 'pic' is left out: Aiken has no pictures\n" + bank +
                           ":3: warning: level 2 is left out: Aiken has no levels\n" + bank +
                           ":4: warning: not written: the question has no answers\n"
                           "vantor-bank: 2 questions written, 1 left out, 3 warnings\n");
}

TEST(ToolExport, BankThatCannotLoadWritesNothing)
{
    Workspace space;
    space.File("out.csv", "kept");
    // The first record is good and the second has a letter for its level. The good one is not
    // exported on its own: one record that cannot be loaded stops the whole export.
    const std::string bank = space.File("questions.dat", "1~a$x*y**\r\nx~b$x*y**\r\n");
    const ToolRun run = space.Tool({"export", "csv", bank, "-o", "out.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, bank + ":2: 'x' is not a valid integer value\n"
                              "vantor-bank: the program cannot load this bank; nothing written\n");
    // The earlier file has to come through with its content, not merely still exist.
    EXPECT_EQ(space.Read("out.csv"), "kept");
    EXPECT_EQ(space.SystemFiles(), (std::set<std::string>{"out.csv", "questions.dat"}));
}

struct RealExportCase
{
    std::string name;
    // Also the extension of the file that is made, so "gift" gives export.gift, the name seen in
    // the messages.
    std::string format;
    std::string file; // the export as a platform or spreadsheet writes it
    std::string bank;
    // All of standard error, compared as a whole; empty when the run must be silent.
    std::string messages;
};

void PrintTo(const RealExportCase &c, std::ostream *os)
{
    *os << c.name;
}

class ToolRealExports : public ::testing::TestWithParam<RealExportCase>
{
};

// Files of the kinds learning platforms and spreadsheets write, through
// the tool into a bank beside the sample pictures folder.
TEST_P(ToolRealExports, BecomeTheBank)
{
    Workspace space;
    // The name has a space in it. The GIFT case writes it as "boil%20point.jpg", so this file is
    // found only if the tool decodes the name; otherwise a warning would spoil the exact
    // comparison of messages.
    space.Picture("boil point");
    space.File("export." + GetParam().format, GetParam().file);
    const ToolRun run = space.Tool({"import", GetParam().format, "export." + GetParam().format, "-o", "questions.dat"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, GetParam().messages);
    EXPECT_EQ(space.Read("questions.dat"), GetParam().bank);
    // Conversion warnings do not make a bad bank: the check must accept the result in every case.
    EXPECT_EQ(space.Tool({"check", "questions.dat"}).status, 0);
}

// In the GIFT case feedback and markup go, "<br>" becomes a space, the superscript becomes the
// byte B2 and {TRUE} gives True before False. The half-credit answer counts as wrong, and the
// struck-out question is skipped, so two of three are written. The CSV case has a byte order mark,
// semicolons as separators, decimal commas, a line break inside quotes that turns into a space,
// and a row of empty fields that is passed over. The Aiken case uses "A)" for "A." and a small
// letter in its ANSWER line.
INSTANTIATE_TEST_SUITE_P(
    Files, ToolRealExports,
    ::testing::Values(
        RealExportCase{"GiftFromALearningPlatform", "gift",
                       "// question: 101  name: Capital\n$CATEGORY: $course$/top/Geography\n\n"
                       "::Capital::[html]<p>Which city is the capital of Italy?</p>{\n"
                       "\t=%100%Roma#Right.\n\t~%50%Rome#In English.\n\t~%0%Milano\n}\n\n"
                       "::Boil::[html]<p><img src\\=\"@@PLUGINFILE@@/boil%20point.jpg\" alt\\=\"\" /></p>"
                       "<p>Water boils at 10<sup>2</sup> \u00B0C.<br>True?</p>{TRUE}\n\n"
                       "::Old::[html]<p>The <s>old</s> answer?</p>{=a ~b}\n",
                       "1~Which city is the capital of Italy?$Roma*Rome*Milano**\r\n"
                       "1~boil point^Water boils at 10\xB2 \xB0" "C. True?$True*False**\r\n",
                       "export.gift:6:3: warning: partial credit 50% is dropped: the question bank holds one right "
                       "answer, so this one counts as wrong\n"
                       "export.gift:12:21: warning: skipped the question: the question bank cannot show struck-out text "
                       "(<s>)\n"
                       "vantor-bank: 2 questions written, 2 warnings\n"},
        RealExportCase{"CsvFromASpreadsheetInAEuropeanLocale", "csv",
                       "\xEF\xBB\xBFlevel;picture;question;answer1;answer2;answer3\r\n"
                       "1;boil point;\"At sea level,\r\nwater boils at\";100 \u00B0C;90 \u00B0C;\r\n"
                       "2;;Pi?;3,14;3,41;\"2;72\"\r\n;;;;;\r\n",
                       "1~boil point^At sea level, water boils at$100 \xB0" "C*90 \xB0" "C**\r\n"
                       "2~Pi?$3,14*3,41*2;72**\r\n",
                       ""},
        RealExportCase{"AikenAsPlatformsReadIt", "aiken",
                       "Which city is the capital of Italy?\r\nA)Roma\r\nB)Milano\r\nC)Napoli\r\nANSWER: a\r\n",
                       "1~Which city is the capital of Italy?$Roma*Milano*Napoli**\r\n", ""}));

// Every file of a folder with its mode and bytes, to show that a run
// changed nothing.
std::map<std::string, std::string> FolderSnapshot(const fs::path &folder)
{
    // A map, so two snapshots are equal when names and contents agree, in whatever order the
    // folder was listed.
    std::map<std::string, std::string> files;
    for (const auto &entry : fs::directory_iterator(folder)) {
        // The mode holds the file type along with the permissions. A regular file set to 0444
        // gives 33060 in decimal, and lstat gives a symbolic link its own type, where stat would
        // give that of its target.
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        files[entry.path().filename().string()] =
            std::to_string(status.st_mode) + ":" + std::to_string(status.st_nlink) + ":" + ReadAll(entry.path());
    }
    return files;
}

// A bank of some size, as a teacher's would be.
std::string TeachersBank()
{
    // The bank is built with fixed texts, so each call gives the same 60 records. The levels go 1,
    // 1, 2 and repeat, as i % 3 is zero for 3, 6, 9 and so on.
    std::string bank;
    for (int i = 1; i <= 60; ++i)
        bank += (i % 3 ? "1~" : "2~") + std::string("Question ") + std::to_string(i) + "?$right*wrong*other**\r\n";
    return bank;
}

struct NothingLostCase
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> files; // made in the bank's folder
    // May be left empty. It gets the folder that holds the bank, and runs before the first
    // snapshot.
    std::function<void(const fs::path &folder)> prepare;   // links, modes
    std::vector<std::string> arguments;
    std::string stdinFile; // in the bank's folder; /dev/null when empty
    int status;
    std::string expected; // part of standard error
};

// The std::function member has no readable form, so the name alone stands for the case in
// GoogleTest's output.
void PrintTo(const NothingLostCase &c, std::ostream *os)
{
    *os << c.name;
}

class ToolNothingLost : public ::testing::TestWithParam<NothingLostCase>
{
};

// Runs that must not write: every file in the folder keeps its bytes, its
// mode and its links, and no file is added.
TEST_P(ToolNothingLost, EveryFileStaysByteForByte)
{
    Workspace space;
    space.File("questions.dat", TeachersBank());
    // Written after questions.dat, so a case that lists that name puts its own bank in place of
    // the usual one.
    for (const auto &[name, bytes] : GetParam().files)
        space.File(name, bytes);
    if (GetParam().prepare)
        GetParam().prepare(space.System());
    // From here to the second snapshot the tool is the only thing that touches the folder. Its
    // captured streams lie elsewhere, so any difference comes from the tool.
    const auto before = FolderSnapshot(space.System());
    const std::string input = GetParam().stdinFile.empty() ? "/dev/null" : (space.System() / GetParam().stdinFile).string();

    const ToolRun run = space.Tool(GetParam().arguments, input);

    EXPECT_EQ(run.status, GetParam().status) << run.err;
    // Even a failed run may not put part of a bank on standard output.
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, GetParam().expected)) << run.err;
    // This catches an output that was rewritten with other bytes, replaced through a rename, or
    // left with a temporary file beside it.
    EXPECT_EQ(FolderSnapshot(space.System()), before);
}

// Valid GIFT throughout, but nothing a bank of multiple-choice questions can hold. The run thus
// fails because everything was skipped, not because of a syntax error.
constexpr std::string_view GiftOfOtherTypes = "::Essay:: Write about the sea. {}\n\n"
                                              "::Pi:: Pi to two places? {#3.14:0.005}\n\n"
                                              "::Short:: Two plus two? {=four =4}\n\n"
                                              "::Again:: Describe a wave. {}\n";

// questions.dat is the output in most cases, so a run that opened it for writing too early would
// empty it. OutputIsTheInput and ExportOverItsBank would destroy what they read. The hard link and
// the symbolic link give the input a second name, once as the output and once as the input, so
// comparing the text of the two paths would not be enough. ReadOnlyOutput counts the missing write
// permission on the file as a refusal, although a rename in its folder could still replace it.
INSTANTIATE_TEST_SUITE_P(
    Runs, ToolNothingLost,
    ::testing::Values(
        NothingLostCase{"WrongFormatNamed", {{"sample.aiken", std::string(AikenQuiz)}}, {},
                        {"import", "gift", "sample.aiken", "-o", "questions.dat"}, "", 1,
                        "sample.aiken: no question to import: 2 questions skipped (2 descriptions); nothing in it was "
                        "read as a question, so it may not be GIFT: name its format (aiken, gift or csv)\n"
                        "vantor-bank: 1 error, 2 warnings; nothing written\n"},
        NothingLostCase{"EmptyFile", {{"empty.gift", ""}}, {}, {"import", "gift", "empty.gift", "-o", "questions.dat"},
                        "", 1, "empty.gift: the input is empty: there is no question to import\n"},
        NothingLostCase{"BlankLines", {{"blank.txt", "\n\r\n \t\n"}}, {},
                        {"import", "aiken", "blank.txt", "-o", "questions.dat"}, "", 1,
                        "blank.txt: the input holds no question to import\n"},
        NothingLostCase{"OnlyComments", {{"notes.gift", "// one\n$CATEGORY: $course$/top\n// two\n"}}, {},
                        {"import", "gift", "notes.gift", "-o", "questions.dat"}, "", 1,
                        "notes.gift: the input holds no question to import\n"},
        NothingLostCase{"CsvWithOnlyItsHeader", {{"quiz.csv", "level,picture,question,answer1,answer2\r\n"}}, {},
                        {"import", "csv", "quiz.csv", "-o", "questions.dat"}, "", 1,
                        "quiz.csv: the input holds no question to import\n"},
        NothingLostCase{"EveryQuestionOfASkippedType", {{"other.gift", std::string(GiftOfOtherTypes)}}, {},
                        {"import", "gift", "other.gift", "-o", "questions.dat"}, "", 1,
                        "other.gift: no question to import: 4 questions skipped (2 essay questions, 1 numerical "
                        "question, 1 short answer question)\n"},
        NothingLostCase{"FailedDownloadPiped", {}, {}, {"import", "gift", "-", "-o", "questions.dat"}, "", 1,
                        "<stdin>: the input is empty: there is no question to import\n"},
        NothingLostCase{"OutputIsTheInput", {{"quiz.csv", "level,picture,question,answer1,answer2\r\n1,,q,a,b\r\n"}}, {},
                        {"import", "csv", "quiz.csv", "-o", "quiz.csv"}, "", 2,
                        "cannot write quiz.csv: it is the input file itself (quiz.csv)"},
        NothingLostCase{"OutputIsAHardLinkToTheInput",
                        {{"quiz.csv", "level,picture,question,answer1,answer2\r\n1,,q,a,b\r\n"}},
                        [](const fs::path &folder) { fs::create_hard_link(folder / "quiz.csv", folder / "link.csv"); },
                        {"import", "csv", "quiz.csv", "-o", "link.csv"}, "", 2, "it is the input file itself"},
        NothingLostCase{"OutputIsASymbolicLinkToTheInput",
                        {{"quiz.csv", "level,picture,question,answer1,answer2\r\n1,,q,a,b\r\n"}},
                        [](const fs::path &folder) { fs::create_symlink("quiz.csv", folder / "link.csv"); },
                        {"import", "csv", "link.csv", "-o", "quiz.csv"}, "", 2, "it is the input file itself"},
        NothingLostCase{"ExportOverItsBank", {}, {}, {"export", "csv", "questions.dat", "-o", "questions.dat"}, "", 2,
                        "it is the input file itself"},
        NothingLostCase{"ReadOnlyOutput", {{"quiz.txt", std::string(AikenQuiz)}},
                        [](const fs::path &folder) { fs::permissions(folder / "questions.dat", fs::perms(0444)); },
                        {"import", "aiken", "quiz.txt", "-o", "questions.dat"}, "", 2,
                        "cannot write questions.dat: the file is read-only"}));

// A named pipe whose writer comes later is waited for, as cat waits: it is
// not read as an empty input.
TEST(ToolImport, NamedPipeInputWaitsForItsWriter)
{
    Workspace space;
    const std::string bank = TeachersBank();
    // Content that differs from AikenBank, so the last check passes only if the import wrote the
    // file.
    space.File("questions.dat", bank);
    const fs::path pipe = space.System() / "quiz.pipe";
    // The pipe must exist before either side opens it: the stream in the thread would otherwise
    // create a regular file of that name.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::thread writer([&pipe] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The stream is opened, written and closed in one statement. The close matters, since the
        // tool reads until every writer is gone.
        std::ofstream(pipe, std::ios::binary) << AikenQuiz;
    });
    const ToolRun run = space.Tool({"import", "aiken", "quiz.pipe", "-o", "questions.dat"});
    // Nothing between the start of the thread and this line may return early, because destroying a
    // thread that was not joined ends the whole test program.
    writer.join();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(space.Read("questions.dat"), AikenBank);
}

// Names of standard output are standard output: a file it is appended to
// gets the bank added, and is not replaced by it.
TEST(ToolImport, StandardOutputByNameIsWrittenIntoNotReplaced)
{
    // The tool resolves these names itself, in its own process, so they mean the child's
    // descriptor 1 and not that of the test.
    for (const std::string name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        SCOPED_TRACE(name);
        Workspace space;
        // The full path is needed: the child opens its streams before it changes to the workspace
        // folder.
        const std::string all = space.File("all.dat", "1~Kept?$a*b**\r\n");
        const ToolRun run =
            space.Tool({"import", "aiken", space.File("quiz.txt", AikenQuiz), "-o", name}, "/dev/null", all, true);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // The kept record comes first and the new ones after it. The view is made a std::string
        // because it cannot be added to one directly.
        EXPECT_EQ(space.Read("all.dat"), "1~Kept?$a*b**\r\n" + std::string(AikenBank));
        EXPECT_EQ(space.SystemFiles(), (std::set<std::string>{"all.dat", "quiz.txt"}));
    }
}

TEST(ToolImport, StandardOutputByNameIntoAPipe)
{
    Workspace space;
    const fs::path pipe = space.System() / "out.pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // Started before the tool, whose standard output is opened for writing on the pipe and waits
    // there for a reader. Reading in this thread after the run would leave both sides waiting.
    std::thread reader([&pipe, &received] { received = ReadAll(pipe); });
    const ToolRun run =
        space.Tool({"import", "aiken", space.File("quiz.txt", AikenQuiz), "-o", "/dev/stdout"}, "/dev/null", pipe.string());
    reader.join();
    EXPECT_EQ(run.status, 0) << run.err;
    // The bytes come from the thread, not from run.out, which stays empty when standard output is
    // given a path.
    EXPECT_EQ(received, AikenBank);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// An escape sequence in a file name or a text of the input reaches the
// terminal as "\x1b", in every command's messages: it could retitle or
// recolour the terminal otherwise.
TEST(ToolMessages, ControlBytesAreShownEscapedNeverRaw)
{
    Workspace space;
    // An escape sequence that sets a window title, ended by the BEL byte 07, as part of a file
    // name.
    const std::string csv = "quiz\x1b]0;owned\x07.csv";
    space.File(csv, "level,picture,question,answer1,answer2\n\x1b[31m,,q,a,b\n");
    const std::string bank = "bank\x1b[2J.dat";
    // The first record has the escape in its picture name and the second has it as its level. One
    // export thus shows both a warning and a load error with the byte in it.
    space.File(bank, "1~pic\x1b[5m^q$a*b**\r\n\x1b~q$a*b**\r\n");

    const ToolRun imported = space.Tool({"import", "csv", csv});
    const ToolRun exported = space.Tool({"export", "aiken", bank});
    const ToolRun checked = space.Tool({"check", bank});
    const ToolRun dumped = space.Tool({"dump", bank});
    // Here the bad text comes from the command line and not from a file.
    const ToolRun unknown = space.Tool({"import", "x\x1b[1m", csv});

    EXPECT_EQ(imported.status, 1);
    EXPECT_TRUE(Contains(imported.err, "quiz\\x1b]0;owned\\x07.csv:2:1: the level \"\\x1b[31m\" is not a whole number"))
        << imported.err;
    EXPECT_TRUE(Contains(exported.err, "bank\\x1b[2J.dat:1: warning: the picture 'pic\\x1b[5m' is left out"))
        << exported.err;
    EXPECT_TRUE(Contains(exported.err, "bank\\x1b[2J.dat:2: '\\x1b' is not a valid integer value")) << exported.err;
    // The check command reports its findings on standard output; the other four runs have their
    // messages on standard error.
    EXPECT_TRUE(Contains(checked.out, "bank\\x1b[2J.dat:2: error: '\\x1b' is not a valid integer value")) << checked.out;
    EXPECT_TRUE(Contains(dumped.err, "bank\\x1b[2J.dat:2: '\\x1b' is not a valid integer value")) << dumped.err;
    EXPECT_TRUE(Contains(unknown.err, "unknown format 'x\\x1b[1m'")) << unknown.err;
    // The checks above find the escaped form but would not notice a raw byte elsewhere, so both
    // streams of all five runs are searched for either byte.
    for (const ToolRun *run : {&imported, &exported, &checked, &dumped, &unknown}) {
        EXPECT_EQ(run->err.find_first_of("\x1b\x07"), std::string::npos) << run->err;
        EXPECT_EQ(run->out.find_first_of("\x1b\x07"), std::string::npos) << run->out;
    }
}

struct TroubleCase
{
    std::string name;
    std::vector<std::string> arguments;
    std::string expected; // part of standard error
};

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
    // One input of each kind, so that a case fails only for the path it names: a quiz, a bank, a
    // plain file and a folder. The name "none" is left without a file on purpose.
    space.File("quiz.txt", AikenQuiz);
    space.File("questions.dat", "1~q$a*b**\r\n");
    space.File("plain", "x");
    fs::create_directory(space.System() / "folder");
    const ToolRun run = space.Tool(GetParam().arguments);
    // No message is attached here; the text of standard error is shown by the check on its content
    // below.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, GetParam().expected)) << run.err;
    struct stat status {};
    // Stops the test if the device cannot be looked at, as the mode would then say nothing.
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_TRUE(fs::is_directory(space.System() / "folder"));
    EXPECT_EQ(space.SystemFiles(), (std::set<std::string>{"folder", "plain", "questions.dat", "quiz.txt"}));
}

// The failures come at different points: at opening a missing or wrong input, at opening an output
// below a missing folder or below a regular file, and at writing to /dev/full, which opens
// normally and then refuses the data. The output is named once with -o and once with --output=, so
// both spellings are covered.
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

// Standard output itself is the full device here, with no -o given, so the message speaks of the
// output and not of a file name.
TEST(ToolExchangeTrouble, FullStandardOutputIsReported)
{
    Workspace space;
    const std::string quiz = space.File("quiz.txt", AikenQuiz);
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"import", "aiken", quiz}, std::vector<std::string>{"export", "csv", space.File("questions.dat", AikenBank)}}) {
        const ToolRun run = space.Tool(arguments, "/dev/null", "/dev/full");
        // The first argument, import or export, tells which of the two passes failed.
        EXPECT_EQ(run.status, 2) << arguments[0];
        EXPECT_TRUE(Contains(run.err, "cannot write the output")) << run.err;
    }
}

struct UsageCase
{
    std::vector<std::string> arguments;
    int status;
    // Only a part of the text, so the rest of the help can change without touching these cases.
    std::string expected; // on standard output for help, else on standard error
};

// These cases have no name, so the command line itself, with a space after each word, is what a
// failure shows.
void PrintTo(const UsageCase &c, std::ostream *os)
{
    for (const auto &argument : c.arguments)
        *os << argument << ' ';
}

class ToolExchangeUsage : public ::testing::TestWithParam<UsageCase>
{
};

TEST_P(ToolExchangeUsage, ExitStatusAndMessage)
{
    Workspace space;
    // The input named in most cases exists, so that the run is refused for its options or format
    // and not for a missing file.
    space.File("a.txt", AikenQuiz);
    const ToolRun run = space.Tool(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    // Asking for help is a success and keeps standard error empty. A wrong command line is the
    // reverse: nothing on standard output, and a message that also points to --help.
    if (GetParam().status == 0) {
        EXPECT_TRUE(Contains(run.out, GetParam().expected)) << run.out;
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Contains(run.err, GetParam().expected)) << run.err;
        EXPECT_TRUE(Contains(run.err, "--help")) << run.err;
    }
}

// The numbers of operands are tried from both sides: none and one for import, one too many for
// export. "--level" is tried with a wrong value, with no value and with a command it does not
// belong to. "-o x --output y" counts as one option given twice, as both spellings set the same
// output.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ToolExchangeUsage,
    ::testing::Values(
        UsageCase{{"--help"}, 0, "  import FORMAT INPUT"}, UsageCase{{"--help"}, 0, "  export FORMAT BANK"},
        UsageCase{{"import", "--help"}, 0, "Usage: vantor-bank import FORMAT INPUT [-o OUTPUT] [--level 1|2]"},
        UsageCase{{"export", "-h"}, 0, "Usage: vantor-bank export FORMAT BANK [-o OUTPUT]"},
        UsageCase{{"import"}, 2, "import takes FORMAT and INPUT"},
        UsageCase{{"import", "aiken"}, 2, "import takes FORMAT and INPUT"},
        UsageCase{{"export", "csv", "a", "b"}, 2, "export takes FORMAT and BANK"},
        UsageCase{{"import", "xml", "a.txt"}, 2, "unknown format 'xml' (aiken, gift or csv)"},
        UsageCase{{"import", "aiken", "a.txt", "--level", "3"}, 2, "--level must be 1 or 2, not '3'"},
        UsageCase{{"import", "aiken", "a.txt", "--level"}, 2, "--level needs 1 or 2"},
        UsageCase{{"export", "csv", "a.txt", "--level=1"}, 2, "--level belongs to import"},
        UsageCase{{"import", "aiken", "a.txt", "-o"}, 2, "-o needs a file name"},
        UsageCase{{"import", "aiken", "a.txt", "-o", "x", "--output", "y"}, 2, "-o given twice"},
        UsageCase{{"import", "aiken", "a.txt", "--verbose"}, 2, "unknown option '--verbose'"}));

TEST(ToolExchangeUsage, OutputDashIsStandardOutput)
{
    Workspace space;
    const ToolRun run = space.Tool({"import", "aiken", space.File("quiz.txt", AikenQuiz), "-o", "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, AikenBank);
    // The dash must not be taken as a file name, which would leave a file called "-" in the
    // working folder.
    EXPECT_FALSE(fs::exists(space.System() / "-"));
}

TEST(ToolExchangeUsage, DoubleDashEndsOptions)
{
    Workspace space;
    // The name starts with a dash, so without the "--" before it the tool would take it for an
    // option.
    space.File("-quiz.txt", AikenQuiz);
    const ToolRun run = space.Tool({"import", "aiken", "--", "-quiz.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, AikenBank);
}

} // namespace
