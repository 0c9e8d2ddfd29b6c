// Runs the built vantor-bank binary's import and export commands for their
// command line (exit statuses, options, help) and for how their messages
// reach a terminal.

#include "exchange_workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An escape sequence in a file name or a text of the input reaches the
// terminal as "\x1b", in every command's messages: it could retitle or
// recolour the terminal otherwise.
TEST(ToolMessages, ControlBytesAreShownEscapedNeverRaw)
{
    Workspace space;
    // Escape, "]0;", a text and the byte 07 form the sequence that sets a terminal's title. In the
    // literal, "]" and "." end the hex escapes, as neither is a hex digit.
    const std::string csv = "quiz\x1b]0;owned\x07.csv";
    // The level of the only question is itself an escape sequence, so a warning that quotes it has
    // to escape it. The question is still imported, hence the status 0 below.
    space.File(csv, "level,picture,question,answer1,answer2\n\x1b[31m,,q,a,b\n");
    const std::string bank = "bank\x1b[2J.dat";
    // The first line has the sequence in its picture name, which the Aiken export leaves out with
    // a warning. The second has the escape byte where a number belongs, which makes the line
    // invalid.
    space.File(bank, "1~pic\x1b[5m^q$a*b**\r\n\x1b~q$a*b**\r\n");

    const ToolRun imported = space.Tool({"import", "csv", csv});
    const ToolRun exported = space.Tool({"export", "aiken", bank});
    const ToolRun checked = space.Tool({"check", bank});
    const ToolRun dumped = space.Tool({"dump", bank});
    // Here the hostile text comes from the command line, not from a file.
    const ToolRun unknown = space.Tool({"import", "x\x1b[1m", csv});

    EXPECT_EQ(imported.status, 0);
    // The doubled backslash stands for one printed backslash: the message must hold the four
    // characters \x1b, not the byte.
    EXPECT_TRUE(Contains(imported.err, "quiz\\x1b]0;owned\\x07.csv:2:1: warning: the level \"\\x1b[31m\" is "
                                       "neither a number nor a word such as easy or hard"))
        << imported.err;
    EXPECT_TRUE(Contains(exported.err, "bank\\x1b[2J.dat:1: warning: the picture 'pic\\x1b[5m' is left out"))
        << exported.err;
    EXPECT_TRUE(Contains(exported.err, "bank\\x1b[2J.dat:2: '\\x1b' is not a valid integer value")) << exported.err;
    // Check reports its findings on standard output, so this looks at out where the other commands
    // are tested on err.
    EXPECT_TRUE(Contains(checked.out, "bank\\x1b[2J.dat:2: error: '\\x1b' is not a valid integer value")) << checked.out;
    EXPECT_TRUE(Contains(dumped.err, "bank\\x1b[2J.dat:2: '\\x1b' is not a valid integer value")) << dumped.err;
    EXPECT_TRUE(Contains(unknown.err, "unknown format 'x\\x1b[1m'")) << unknown.err;
    // The checks above look for the escaped text, this one for the bytes themselves: npos means
    // that neither 1b nor 07 occurs anywhere in the stream.
    for (const ToolRun *run : {&imported, &exported, &checked, &dumped, &unknown}) {
        EXPECT_EQ(run->err.find_first_of("\x1b\x07"), std::string::npos) << run->err;
        EXPECT_EQ(run->out.find_first_of("\x1b\x07"), std::string::npos) << run->out;
    }
}

// Without a name field, as the arguments already tell the cases apart.
struct UsageCase
{
    std::vector<std::string> arguments;
    // Also decides which stream is tested: 0 stands for a help text, and the other cases are
    // refusals with 2.
    int status;
    std::string expected; // on standard output for help, else on standard error
};

// Writes the arguments as a command line, so a failing case can be repeated by hand.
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
    // The input exists, so a refusal of "a.txt" with a bad option comes from the command line and
    // not from a missing file.
    space.File("a.txt", AikenQuiz);
    const ToolRun run = space.Tool(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    // Help must leave standard error empty and a refusal standard output, so that a redirected
    // output never receives an error text.
    if (GetParam().status == 0) {
        EXPECT_TRUE(Contains(run.out, GetParam().expected)) << run.out;
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Contains(run.err, GetParam().expected)) << run.err;
        // Every refusal also has to point the user to the help.
        EXPECT_TRUE(Contains(run.err, "--help")) << run.err;
    }
}

// The cases cover missing and surplus operands, options without a value, wrong values, and options
// given to a command they do not belong to. A wrong value is quoted back, as in "not '3'".
// "--columns=" with nothing after the sign counts as a missing value.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ToolExchangeUsage,
    ::testing::Values(
        UsageCase{{"--help"}, 0, "  import FORMAT INPUT"}, UsageCase{{"--help"}, 0, "  export FORMAT BANK"},
        UsageCase{{"import", "--help"}, 0, "Usage: vantor-bank import FORMAT INPUT [-o OUTPUT] [--level 1|2]"},
        UsageCase{{"export", "-h"}, 0, "Usage: vantor-bank export FORMAT BANK [-o OUTPUT]"},
        UsageCase{{"import"}, 2, "import takes FORMAT and INPUT"},
        UsageCase{{"import", "aiken"}, 2, "import takes FORMAT and INPUT"},
        UsageCase{{"export", "csv", "a", "b"}, 2, "export takes FORMAT and BANK"},
        UsageCase{{"import", "xml", "a.txt"}, 2, "unknown format 'xml' (aiken, gift, csv or moodlexml)"},
        UsageCase{{"import", "aiken", "a.txt", "--level", "3"}, 2, "--level must be 1 or 2, not '3'"},
        UsageCase{{"import", "aiken", "a.txt", "--level"}, 2, "--level needs 1 or 2"},
        UsageCase{{"export", "csv", "a.txt", "--level=1"}, 2, "--level belongs to import"},
        UsageCase{{"import", "aiken", "a.txt", "-o"}, 2, "-o needs a file name"},
        UsageCase{{"import", "aiken", "a.txt", "-o", "x", "--output", "y"}, 2, "-o given twice"},
        UsageCase{{"import", "aiken", "a.txt", "--verbose"}, 2, "unknown option '--verbose'"},
        UsageCase{{"recode", "--help"}, 0, "Usage: vantor-bank recode --encoding utf-8|windows-1252 BANK [-o OUTPUT]"},
        UsageCase{{"--help"}, 0, "  recode --encoding utf-8|windows-1252 BANK"},
        UsageCase{{"recode", "a.txt"}, 2, "recode needs --encoding utf-8 or --encoding windows-1252"},
        UsageCase{{"recode", "--encoding", "utf-8"}, 2, "recode takes one BANK"},
        UsageCase{{"recode", "--encoding", "utf-8", "a.txt", "b.txt"}, 2, "recode takes one BANK"},
        UsageCase{
            {"recode", "--encoding", "latin-1", "a.txt"}, 2, "--encoding must be utf-8 or windows-1252, not 'latin-1'"},
        UsageCase{{"import", "aiken", "a.txt", "--encoding"}, 2, "--encoding needs utf-8 or windows-1252"},
        UsageCase{{"export", "csv", "a.txt", "--encoding", "utf-8"}, 2, "--encoding belongs to import and recode"},
        UsageCase{{"import", "--help"}, 0, "  --markers replace|skip"},
        UsageCase{
            {"import", "aiken", "a.txt", "--markers", "keep"}, 2, "--markers must be replace or skip, not 'keep'"},
        UsageCase{{"import", "aiken", "a.txt", "--markers"}, 2, "--markers needs replace or skip"},
        UsageCase{{"export", "csv", "a.txt", "--strict"}, 2, "--strict belongs to import"},
        UsageCase{{"import", "gift", "a.txt", "--columns", "question=1"}, 2, "--columns belongs to csv"},
        UsageCase{{"import", "csv", "a.txt", "--columns="}, 2, "--columns needs the columns"}));

TEST(ToolExchangeUsage, OutputDashIsStandardOutput)
{
    Workspace space;
    // The explicit "-" has to give the same bytes as leaving -o out, so the captured output is
    // compared with the whole bank.
    const ToolRun run = space.Tool({"import", "aiken", space.File("quiz.txt", AikenQuiz), "-o", "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, AikenBank);
    // The tool runs in this folder, so a "-" taken as a file name would have created the file
    // here.
    EXPECT_FALSE(fs::exists(space.System() / "-"));
}

TEST(ToolExchangeUsage, DoubleDashEndsOptions)
{
    Workspace space;
    // The leading dash makes the name look like an option. It is passed bare below, because the
    // full path File returns does not begin with a dash and would prove nothing.
    space.File("-quiz.txt", AikenQuiz);
    const ToolRun run = space.Tool({"import", "aiken", "--", "-quiz.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, AikenBank);
}

} // namespace
