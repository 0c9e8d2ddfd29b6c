// Runs the built vantor-bank binary on banks made here and checks what it
// prints and how it exits.

#include "jpegwriter.h"
#include "tool_run.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <jerror.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Splits at '\n' and drops no blank line inside the text, but a newline at the end adds no empty
// last entry. Output of "a\nb\n" therefore gives 2 lines, which lets the tests compare the line
// count with the record count.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Gives a test its own temporary folder, with the bank and images folders side by side, because
// check looks for pictures in ../images seen from the bank. The captured output has a folder
// outside bank/, so a test that lists bank/ sees nothing that the test run itself wrote there.
class Workspace
{
public:
    Workspace()
    {
        std::string pattern = (fs::temp_directory_path() / "vantor-bank-tool-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, so the pattern has to be a
        // writable string and not a literal.
        root_ = ::mkdtemp(pattern.data());
        fs::create_directories(root_ / "bank" / "system");
        fs::create_directories(root_ / "bank" / "images");
        fs::create_directories(root_ / "captured");
    }
    // Removes the whole tree, so paths returned by Bank or Root must not be used after the
    // Workspace is gone.
    ~Workspace() { fs::remove_all(root_); }

    // A bank file in bank/system/, so that pictures sit in bank/images/.
    std::string Bank(std::string_view bytes, const std::string &name = "questions.dat") const
    {
        const fs::path path = root_ / "bank" / "system" / name;
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the tool starts. Writing a string_view puts out its full length, including zero
        // bytes, which the UTF-16 and NUL tests need.
        std::ofstream(path, std::ios::binary) << bytes;
        // Callers join this path with the expected message text, since the tool repeats the file
        // name as it was given on the command line.
        return path.string();
    }
    // A real JPEG picture, as check reads its size.
    void Picture(const std::string &name, JpegWriteOptions options = {.Width = 40, .Height = 30}) const
    {
        // The default size of 40 x 30 lies well inside the 281 x 176 picture box, so a picture
        // made without options draws no note from check.
        WriteJpeg(PicturePath(name), options, SolidColour(20, 120, 200));
    }
    // Stores any bytes under a .jpg name, for a file whose content does not match its ending.
    void PictureBytes(const std::string &name, std::string_view bytes) const
    {
        std::ofstream(PicturePath(name), std::ios::binary) << bytes;
    }
    fs::path Root() const { return root_; }

    // Runs the tool with its standard output going to stdoutPath (captured
    // unless given) and the bank folder as working folder.
    ToolRun Tool(const std::vector<std::string> &arguments, const std::string &stdoutPath = "") const
    {
        // With the bank folder as working folder a test can pass a bare name such as questions.dat
        // and expect it back unchanged in messages.
        return RunTool(arguments, (root_ / "bank" / "system").string(),
                       {"/dev/null", stdoutPath, (root_ / "captured" / "stdout").string(),
                        (root_ / "captured" / "stderr").string()});
    }

private:
    // The name goes into the path byte for byte, so a test can create a file whose name is not
    // valid UTF-8, such as "old" followed by 0xE9.
    std::string PicturePath(const std::string &name) const
    {
        return (root_ / "bank" / "images" / (name + ".jpg")).string();
    }

    fs::path root_;
};

// ---------------------------------------------------------------------------
// dump

TEST(ToolDump, PrintsOneJsonObjectPerRecordWithTheKeysInOrder)
{
    Workspace space;
    // Three records with a blank line between the first two, which takes no index. The literal is
    // split after \x80 because a hexadecimal escape runs on through each following hex digit and
    // would take in the 5. The bytes 0x80, 0x96 and 0x81 must come out as the euro sign, an en
    // dash and U+0081.
    const std::string bank = space.Bank("1~boil^At sea level, water boils at$100?d?C*90?d?C*110?d?C*120?d?C*80?d?C*\r\n"
                                        "\r\n"
                                        "2~   Caf\xE9 for \x80" "5 \x96 \x81?$kelvin*metre*second**\r\n"
                                        "old wording#^Ice melts at 0?d?C.$true*false*see notes");
    const ToolRun run = space.Tool({"dump", bank});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // ASSERT stops the test here on a wrong count, as the lines are indexed below.
    ASSERT_EQ(lines.size(), 3u);
    // Compared as text because the order of the keys is part of the check. Parsing would lose it:
    // nlohmann::json keeps an object's keys sorted. The later records are parsed, since their
    // values are what matters.
    EXPECT_EQ(lines[0], R"({"index":0,"question":"At sea level, water boils at","image":"boil","level":1,)"
                        R"("answers":["100°C","90°C","110°C","120°C","80°C"],"answer_count":5})");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["index"], 1);
    // The three spaces before the question are gone, and each Windows-1252 byte has become one
    // Unicode character.
    EXPECT_EQ(second["question"], "Caf\u00E9 for \u20AC5 \u2013 \u0081?");
    // The array has five entries even when fewer answers are given; the empty field made by "**"
    // ends the count at 3, and the rest are empty strings.
    EXPECT_EQ(second["answers"], nlohmann::json::array({"kelvin", "metre", "second", "", ""}));
    EXPECT_EQ(second["answer_count"], 3);
    const auto third = nlohmann::json::parse(lines[2]);
    // The ?d? marker becomes a degree sign in answers, as in the first record, but stays as
    // written in a question.
    EXPECT_EQ(third["question"], "Ice melts at 0?d?C.");
    // This record has no '~', so it gets level 0, and the text before '^' does not turn up as a
    // picture name.
    EXPECT_EQ(third["level"], 0);
    EXPECT_EQ(third["image"], "");
    // No empty field ends these answers, so all five slots count, filled or not.
    EXPECT_EQ(third["answer_count"], 5);
}

TEST(ToolDump, LoadErrorPrintsEarlierRecordsThenFileLineMessage)
{
    Workspace space;
    const std::string bank = space.Bank("1~a$x*\r\n\r\n1~b$y*\r\nx~c$z*\r\n1~d$w*\r\n");
    const ToolRun run = space.Tool({"dump", bank});
    // Status 1 means that the bank was read but holds an error; 2 is kept for files that cannot be
    // read, failed output and wrong arguments.
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["question"], "b");
    EXPECT_EQ(run.err, bank + ":4: 'x' is not a valid integer value\n");
}

TEST(ToolDump, ErrorMessageIsUtf8)
{
    Workspace space;
    // The single byte 0xE9 is not valid UTF-8, so the bank is read as Windows-1252, and the
    // message must carry the two-byte UTF-8 form of the letter instead of the raw byte.
    const std::string bank = space.Bank("\xE9~q$");
    const ToolRun run = space.Tool({"dump", bank});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, bank + ":1: '\u00E9' is not a valid integer value\n");
}

// ---------------------------------------------------------------------------
// Files that are not there or cannot be read, for both commands

struct FileTrouble
{
    // Given to the tool as it stands, so it is relative to the bank folder.
    std::string name;
    std::string expected; // part of the message on standard error
};

class ToolFileTrouble : public ::testing::TestWithParam<FileTrouble>
{
};

// Sets up a folder and a socket next to each other in every run, whichever name the parameter
// picks. Standard output must stay empty, so check may not print its totals for a file it could
// not read.
TEST_P(ToolFileTrouble, ExitsWithStatusTwo)
{
    Workspace space;
    const fs::path system = space.Root() / "bank" / "system";
    fs::create_directory(system / "folder.dat");
    const std::string socketPath = (system / "socket.dat").string();
    // A bound socket leaves an entry in the file system that exists and is not a folder, yet
    // cannot be opened as a file. It fails in the open itself, with ENXIO, which is 6 on Linux.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy writes no terminator. The last byte of sun_path stays zero because the structure was
    // zeroed, so the path has to fit in one byte less than the array.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);

    for (const std::string command : {"dump", "check"}) {
        const ToolRun run = space.Tool({command, GetParam().name});
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << command << ": " << run.err;
    }
    ::close(listener);
}

// The second name lies in a folder that does not exist and must be reported as a missing file too.
// The expected texts are fragments, so the words around them are free to change.
INSTANTIATE_TEST_SUITE_P(Files, ToolFileTrouble,
                         ::testing::Values(FileTrouble{"missing.dat", "missing.dat: no such file"},
                                           FileTrouble{"none/questions.dat", "no such file"},
                                           FileTrouble{"folder.dat", "folder.dat: is a folder"},
                                           FileTrouble{"socket.dat", "cannot read socket.dat: I/O error 6"}));

// /dev/full opens normally and then refuses each write with "no space left", so the tool has to
// notice the failed write itself. It must then exit with 2, even though the bank has no errors;
// otherwise a cut-off dump would pass for a complete one.
TEST(ToolOutput, FailedWriteOfStandardOutputIsReported)
{
    Workspace space;
    const std::string bank = space.Bank("1~a$x*\n");
    for (const std::string command : {"dump", "check"}) {
        const ToolRun run = space.Tool({command, bank}, "/dev/full");
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_NE(run.err.find("cannot write"), std::string::npos) << command;
    }
}

// ---------------------------------------------------------------------------
// check

TEST(ToolCheck, CleanBankHasNoFindingsAndExitsZero)
{
    Workspace space;
    // Needed for the zero count below: without the file, check would warn that the picture is
    // missing.
    space.Picture("clock");
    // The two ways to end answers without a warning: "**" after two answers, and five answers that
    // fill each slot, where no empty field is needed.
    const std::string bank = space.Bank("1~clock^What time is it?$3 o'clock*4 o'clock**\r\n"
                                        "2~Hard one?$a*b*c*d*e*\r\n");
    const ToolRun run = space.Tool({"check", bank});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The colons tell a finding apart from the closing totals, which contain the word "warnings"
    // even when there are none.
    EXPECT_FALSE(Contains(run.out, ": warning:")) << run.out;
    EXPECT_TRUE(Contains(run.out, "questions:      2\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "easy (level 1): 1\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "hard (level 2): 1\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "other levels:   0\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "with pictures:  1\n")) << run.out;
    // The leading newline ties the match to the start of a line, so "10 errors" could not pass for
    // "0 errors".
    EXPECT_TRUE(Contains(run.out, "\n0 errors, 0 warnings\n")) << run.out;
}

// A question of 400 words, too long for the box at any size.
std::string LongQuestion()
{
    // The words with their spaces make 3090 characters: 400 times 5 for "Word" and the space, plus
    // 1090 digits. Five lines of 745 pixels would need more than 600 characters each. The spaces
    // leave places to wrap, so it is the number of lines that runs out and not the width of one
    // word.
    std::string question;
    for (int word = 0; word < 400; ++word)
        question += "Word" + std::to_string(word) + " ";
    return question;
}

// The line is one bank record without its line ending, and the warning is the whole text expected
// after "questions.dat:3: warning: ".
struct WarningCase
{
    std::string line;
    std::string warning;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// WarningCase. It names a failed case by its warning; the bank line may be thousands of characters
// long or hold bytes that are not UTF-8.
void PrintTo(const WarningCase &c, std::ostream *os)
{
    *os << c.warning;
}

class ToolCheckWarning : public ::testing::TestWithParam<WarningCase>
{
};

// Each surprising line after a clean first line draws its warning with its
// own line number, and warnings alone do not fail the check.
TEST_P(ToolCheckWarning, NamesTheLine)
{
    Workspace space;
    // No case names this picture, so the images folder is not empty when the picture "absent" is
    // looked for.
    space.Picture("present");
    space.Bank("1~Clean?$yes*no**\r\n\r\n" + GetParam().line + "\r\n");
    const std::string bank = "questions.dat"; // relative to the working folder
    const ToolRun run = space.Tool({"check", bank});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(run.out);
    std::vector<std::string> warnings;
    for (const std::string &line : lines) {
        if (Contains(line, "warning:"))
            warnings.push_back(line);
    }
    // Exactly one warning is wanted, so a case must not set off a second one. This is why most
    // lines end their answers with "**" even when they test something else.
    ASSERT_EQ(warnings.size(), 1u) << run.out;
    EXPECT_EQ(warnings[0], bank + ":3: warning: " + GetParam().warning);
    // A count of one takes the singular form, unlike the "0 warnings" of other tests.
    EXPECT_TRUE(Contains(run.out, "0 errors, 1 warning\n")) << run.out;
}

// Levels above 2 are never drawn, while 0 is below both limits and so is drawn at both
// difficulties. "$a*b*" leaves slots 3 to 5 as empty choices, and "$*" has no answer at all. The
// two wide answers give the same 417 pixels, the width of the row and not of the text. Pictures
// are reported under "./../images/" because the bank is named without a folder.
INSTANTIATE_TEST_SUITE_P(
    Warnings, ToolCheckWarning,
    ::testing::Values(
        WarningCase{"1~No answers?$*", "the question has no answers, so it is never drawn"},
        WarningCase{"1~Six?$a*b*c*d*e*f*", "6 answer markers: only the first 5 answers are kept"},
        WarningCase{"7~Level?$a**", "level 7 is neither 1 (easy) nor 2 (hard): the question is never drawn"},
        WarningCase{"0~Level?$a**",
                    "level 0 is neither 1 (easy) nor 2 (hard): the question is drawn at both difficulties"},
        WarningCase{"1~   $a**", "the question text is empty"},
        WarningCase{"1~Open?$a*b*",
                    "empty answers 3, 4, 5 are shown as choices (end the answers with an empty field, \"**\", "
                    "to leave the rest out)"},
        WarningCase{"1~Gap?$a*b*c*d*",
                    "empty answer 5 is shown as a choice (end the answers with an empty field, \"**\", "
                    "to leave the rest out)"},
        WarningCase{"1~absent^Pic?$a**", "picture 'absent' not found (./../images/absent.jpg)"},
        // Only UTF-8 is printed, the name in its Unicode form.
        WarningCase{"1~na\xEFve^Pic?$a**", "picture 'na\u00EFve' not found (./../images/na\u00EFve.jpg)"},
        WarningCase{"1~Clean?$yes*no**", "the same question as line 1"},
        WarningCase{"1~" + LongQuestion() + "$a*b**",
                    "the question may not fit its box even at the least size (11 pixels), 5 lines of 745 pixels; "
                    "shorten it"},
        WarningCase{"1~Wide?$a*" + std::string(60, 'W') + "**",
                    "answer 2 may not fit its row even at the least size (11 pixels), 417 pixels wide; shorten it"},
        // Counted in the bank's encoding's characters: 0xC9 is one "\u00C9".
        WarningCase{"1~Wide?$a*" + std::string(60, '\xC9') + "**",
                    "answer 2 may not fit its row even at the least size (11 pixels), 417 pixels wide; "
                    "shorten it"}));

// Texts that fill their boxes, as long as the estimate lets pass, draw no
// warning; the window's own test shows them whole (textroom_faces_test).
TEST(ToolCheck, TextsThatFitTheirBoxesAtTheLeastSizePass)
{
    Workspace space;
    // 40 times "Question " makes 360 characters, against the 3090 of the question that draws a
    // warning.
    std::string question;
    for (int word = 0; word < 40; ++word)
        question += "Question ";
    // 30 W's pass where 60 draw a warning, and 100 i's pass although they are more characters than
    // that: the estimate goes by the width of the letters, not by their number.
    space.Bank("1~" + question + "$" + std::string(30, 'W') + "*" + std::string(100, 'i') + "**\r\n");
    const ToolRun run = space.Tool({"check", "questions.dat"});
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(Contains(run.out, ": warning:")) << run.out;
}

// Bidirectional controls turn text around on the screen: "erawtfos" behind
// a right-to-left override reads "software", and "photo" U+202E "gpj.exe"
// reads "photoexe.jpg". check warns about each text that holds one, and the
// tool's output never carries one raw, from the bank or from a file name.
TEST(ToolCheck, WarnsAboutBidirectionalControlsAndShowsThemEscaped)
{
    Workspace space;
    const std::string rlo = "\u202E", pdf = "\u202C";
    // The control stands in the file name as well, so each message that names the bank is tested
    // for escaping.
    const std::string bank = "bank" + rlo + "tad.txt";
    // The mark makes the bank UTF-8, so the controls are read as single characters. It is a
    // literal of its own because the 1 after it would otherwise be read as part of the last
    // hexadecimal escape.
    space.Bank("\xEF\xBB\xBF"
               "1~photo" +
                   rlo + "gpj.exe" + pdf + "^Is this " + rlo +
                   "erawtfos?$yes*no\u200F**\r\n"
                   "1~Plain?$\u2067a\u2069*\u202Ab\u202C**\r\n",
               bank);

    const ToolRun run = space.Tool({"check", bank});

    EXPECT_EQ(run.status, 0);
    // A backslash and the letters u202e as plain text. The escaped form uses lower-case digits,
    // while the explanations write U+202E in capitals.
    const std::string shownBank = "bank\\u202etad.txt";
    // The ending for a text with a single control. With several, the first is named and the others
    // are counted: the picture name holds an override and the control that closes it, so it reads
    // "and 1 more".
    const std::string one =
        ", an invisible control that shows the text around it in another order than it is written\n";
    const std::string more = " more, invisible controls that show the text around them in another order than it is "
                             "written\n";
    EXPECT_TRUE(Contains(run.out, shownBank + ":1: warning: picture 'photo\\u202egpj.exe\\u202c' not found"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, shownBank + ":1: warning: the question holds U+202E (right-to-left override)" + one))
        << run.out;
    EXPECT_TRUE(Contains(run.out, shownBank +
                                      ":1: warning: the picture name holds U+202E (right-to-left override) "
                                      "and 1" +
                                      more))
        << run.out;
    EXPECT_TRUE(Contains(run.out, shownBank + ":1: warning: answer 2 holds U+200F (right-to-left mark)" + one))
        << run.out;
    EXPECT_TRUE(
        Contains(run.out, shownBank + ":2: warning: answer 1 holds U+2067 (right-to-left isolate) and 1" + more))
        << run.out;
    EXPECT_TRUE(
        Contains(run.out, shownBank + ":2: warning: answer 2 holds U+202A (left-to-right embedding) and 1" + more))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "0 errors, 6 warnings\n")) << run.out;
    // Searches for the raw UTF-8 form of the marks, embeddings, overrides and isolates, those not
    // used in this bank included, and on both output streams.
    for (const std::string control : {"\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066",
                                      "\u2067", "\u2068", "\u2069"}) {
        EXPECT_FALSE(Contains(run.out, control)) << run.out;
        EXPECT_FALSE(Contains(run.err, control)) << run.err;
    }
}

// A bank saved as "Unicode" by a Windows editor is UTF-16: the program's
// message stays as the loader gives it, and check says what the file is
// and how to save it so that the program reads it.
TEST(ToolCheck, Utf16BankIsNamedWithHowToSaveItAsUtf8)
{
    Workspace space;
    const std::string line = "1~Question?$yes*no**\r\n";
    // The little-endian text starts with its byte order mark and the big-endian one has none, so
    // each has to be recognised in a different way.
    std::string little = "\xFF\xFE", big;
    for (const char c : line) {
        // The braces append two characters, the zero among them. A literal "\0" would append
        // nothing, because it ends at its first zero.
        little += {c, '\0'};
        big += {'\0', c};
    }
    struct Case
    {
        std::string bank;
        std::string level; // as the loader's message shows it
        std::string form;  // how check knows the file
    };
    // The level is whatever stands before the byte '~'. Little-endian, that is FF FE 31 00, shown
    // as two accented letters, 1 and the symbol for NUL; big-endian, it is 00 31 00, shown as
    // symbol, 1, symbol.
    const Case cases[] = {
        {space.Bank(little, "little.dat"), "\u00FF\u00FE1\u2400", "it begins with the bytes FF FE, the mark of UTF-16"},
        {space.Bank(big, "big.dat"), "\u24001\u2400", "every other byte of its start is zero"},
    };
    for (const Case &c : cases) {
        const ToolRun run = space.Tool({"check", c.bank});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(Contains(run.out, c.bank + ":1: error: '" + c.level + "' is not a valid integer value\n"))
            << run.out;
        // This finding concerns the file as a whole, so no line number follows the name. It comes
        // in addition to the loader's error and does not replace it.
        EXPECT_TRUE(Contains(run.out, c.bank + ": warning: the file is UTF-16 (" + c.form +
                                          "), which the program does not read: open it in a text editor and save it "
                                          "as \"UTF-8 with BOM\" (UTF-8 with the bytes EF BB BF at its start)\n"))
            << run.out;
        EXPECT_TRUE(Contains(run.out, "1 error, 1 warning\n")) << run.out;
    }
    // A Windows-1252 or UTF-8 bank draws no such warning.
    const ToolRun plain = space.Tool({"check", space.Bank(line, "plain.dat")});
    EXPECT_TRUE(Contains(plain.out, "0 errors, 0 warnings\n")) << plain.out;
}

// The picture is looked for as the program looks for it: by the UTF-8 form
// of the Windows-1252 name, else by the raw bytes.
TEST(ToolCheck, FindsPicturesByTheirUtf8NameOrRawBytes)
{
    Workspace space;
    // The two files are named differently on disk: the first ends in the bytes C3 A9, the second
    // in the single byte E9. The bank writes E9 for both, so the first is found through the UTF-8
    // form and the second through the raw bytes.
    space.Picture("caf\u00E9");
    space.Picture("old\xE9");
    space.Bank("1~caf\xE9^Coffee?$yes*no**\r\n1~old\xE9^Old?$yes*no**\r\n");
    const ToolRun run = space.Tool({"check", "questions.dat"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Contains(run.out, "\n0 errors, 0 warnings\n")) << run.out;
}

// A picture larger than its box is shown scaled down, which check notes
// with the size it is shown at (upright, as the camera's mark turns it); one
// the program cannot show at all, such as a PNG file named .jpg, is a
// warning. A picture that fits draws nothing.
TEST(ToolCheck, NotesPicturesLargerThanTheBoxAndWarnsAboutOthersThanJpeg)
{
    Workspace space;
    // Exactly the size of the box, which does not count as larger, so no note is due.
    space.Picture("fits", {.Width = 281, .Height = 176});
    // The height sets the scale, as 176/3000 is less than 281/4000: 4000 * 176 / 3000 is 234.7,
    // shown as 235. The low quality keeps such a large file small.
    space.Picture("photo", {.Width = 4000, .Height = 3000, .Quality = 20});
    // Orientation 6 is a quarter turn, so width and height change places to 3000 x 4000 and the
    // width becomes 3000 * 176 / 4000 = 132.
    space.Picture("upright", {.Width = 4000, .Height = 3000, .Quality = 20, .ExifOrientation = 6});
    // The length is given because the bytes contain zeros, at which a plain literal would end. The
    // 16 bytes are the 8 of the PNG signature, 4 of a length and the 4 letters IHDR.
    space.PictureBytes("drawing", std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    space.Bank("1~fits^Fits?$a**\r\n1~photo^Photo?$a**\r\n1~upright^Upright?$a**\r\n1~drawing^Drawing?$a**\r\n");
    const ToolRun run = space.Tool({"check", "questions.dat"});
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> findings;
    for (const std::string &line : Lines(run.out)) {
        if (line.starts_with("questions.dat:"))
            findings.push_back(line);
    }
    // The JPEG error number comes from the library's header because it is a position in an
    // enumeration, which can differ between versions of the library.
    const std::vector<std::string> expected{
        "questions.dat:2: note: picture 'photo' is 4000 x 3000 pixels, larger than its 281 x 176 box: it is shown "
        "scaled down to 235 x 176",
        "questions.dat:3: note: picture 'upright' is 3000 x 4000 pixels, larger than its 281 x 176 box: it is shown "
        "scaled down to 132 x 176",
        "questions.dat:4: warning: picture 'drawing' is not a JPEG picture the program can show (JPEG error #" +
            std::to_string(JERR_NO_SOI) + ")",
    };
    EXPECT_EQ(findings, expected) << run.out;
    // The two notes are left out of the counts and do not affect the exit status.
    EXPECT_TRUE(Contains(run.out, "\n0 errors, 1 warning\n")) << run.out;
}

TEST(ToolCheck, NulInALevelShowsAsASymbol)
{
    Workspace space;
    // The length of 20 keeps the zero byte in the string: 9 bytes for the first line, 2 for "1"
    // and the zero, 9 for the rest. The literal is split because "\02" would be read as one octal
    // escape.
    space.Bank(std::string("1~a$x**\r\n1\0" "2~b$y**\r\n", 20));
    const ToolRun check = space.Tool({"check", "questions.dat"});
    EXPECT_EQ(check.status, 1);
    EXPECT_TRUE(Contains(check.out, "questions.dat:2: error: '1\u2400" "2' is not a valid integer value\n"))
        << check.out;
    // dump words the same error without "error:" and sends it to standard error, while check lists
    // it among its findings on standard output.
    const ToolRun dump = space.Tool({"dump", "questions.dat"});
    EXPECT_EQ(dump.err, "questions.dat:2: '1\u2400" "2' is not a valid integer value\n");
}

TEST(ToolCheck, SameTextWithOtherPictureIsNotADuplicate)
{
    Workspace space;
    space.Picture("square");
    space.Picture("circle");
    // The questions and answers are equal and the pictures differ, so the picture must be part of
    // what makes two questions the same.
    const std::string bank = space.Bank("1~square^Which shape?$a**\n1~circle^Which shape?$a**\n");
    const ToolRun run = space.Tool({"check", bank});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Contains(run.out, "0 errors, 0 warnings")) << run.out;
}

TEST(ToolCheck, ErrorReportsLineAndTotalsOfRecordsBefore)
{
    Workspace space;
    const std::string bank = space.Bank("1~a$x**\n2~b$y**\n2 ~c$z**\n1~d$w**\n");
    const ToolRun run = space.Tool({"check", bank});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.out, bank + ":3: error: '2 ' is not a valid integer value\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "the program keeps the 2 questions before this line")) << run.out;
    EXPECT_TRUE(Contains(run.out, "questions:      2\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "1 error, 0 warnings")) << run.out;
}

// Easy quizzes draw levels up to 1, hard ones up to 2; questions without
// answers are never drawn.
TEST(ToolCheck, QuizLengthsServedPerDifficulty)
{
    // The bank holds 20 questions of level 1, 5 of level -1, 50 of level 2, one of level 1 without
    // answers and one of level 3, 77 in all.
    Workspace space;
    std::string bank;
    for (int i = 0; i < 20; ++i)
        bank += "1~Easy " + std::to_string(i) + "?$a**\n";
    for (int i = 0; i < 5; ++i)
        bank += "-1~Low " + std::to_string(i) + "?$a**\n";
    for (int i = 0; i < 50; ++i)
        bank += "2~Hard " + std::to_string(i) + "?$a**\n";
    bank += "1~Mute?$*\n3~High?$a**\n";
    const ToolRun run = space.Tool({"check", space.Bank(bank)});
    EXPECT_EQ(run.status, 0);
    // 20 of level 1 and 5 of level -1 make 25, which is just enough for a quiz of 25. The 50 of
    // level 2 raise this to 75 for hard quizzes.
    EXPECT_TRUE(Contains(run.out, "  Easy: 25 questions can be drawn; 25 yes 50 no 75 no 150 no\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "  Hard: 75 questions can be drawn; 25 yes 50 yes 75 yes 150 no\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "questions:      77\n")) << run.out;
    // The totals count records whether or not they can be drawn, so the one without answers makes
    // this 21. The other levels are the five at -1 and the one at 3, and 21 + 50 + 6 gives the 77
    // above.
    EXPECT_TRUE(Contains(run.out, "easy (level 1): 21\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "hard (level 2): 50\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "other levels:   6\n")) << run.out;
}

TEST(ToolCheck, WritesNoFiles)
{
    // Lists the paths below bank/ before and after both commands. The first listing has to come
    // after the bank is written. It would show a file added or removed, but not a change inside
    // the bank itself.
    Workspace space;
    const std::string bank = space.Bank("1~a$x**\n");
    std::set<fs::path> before;
    for (const auto &entry : fs::recursive_directory_iterator(space.Root() / "bank"))
        before.insert(entry.path());
    space.Tool({"check", bank});
    space.Tool({"dump", bank});
    std::set<fs::path> after;
    for (const auto &entry : fs::recursive_directory_iterator(space.Root() / "bank"))
        after.insert(entry.path());
    EXPECT_EQ(after, before);
}

// ---------------------------------------------------------------------------
// Command line

struct UsageCase
{
    std::vector<std::string> arguments;
    int status;
    // True when the help is expected on standard output with nothing on standard error; false when
    // the arguments are refused and the streams are the other way round.
    bool helpOnStdout;
};

// Names a failed case by its arguments. The case without arguments prints as nothing.
void PrintTo(const UsageCase &c, std::ostream *os)
{
    for (const auto &argument : c.arguments)
        *os << argument << ' ';
}

class ToolUsage : public ::testing::TestWithParam<UsageCase>
{
};

TEST_P(ToolUsage, ExitStatusAndStreams)
{
    Workspace space;
    const ToolRun run = space.Tool(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    if (GetParam().helpOnStdout) {
        EXPECT_TRUE(Contains(run.out, "Usage: vantor-bank")) << run.out;
        EXPECT_EQ(run.err, "");
    } else {
        // An unreadable file also ends with status 2, so the pointer to --help is what shows that
        // the arguments themselves were refused.
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Contains(run.err, "--help")) << run.err;
    }
}

// Help wins even where a command lacks its file. Refused are: no command, an unknown command, a
// missing file name, one file too many, and an unknown option before a valid name. The .dat files
// need not exist, as the arguments are refused first.
INSTANTIATE_TEST_SUITE_P(CommandLine, ToolUsage,
                         ::testing::Values(UsageCase{{"--help"}, 0, true}, UsageCase{{"-h"}, 0, true},
                                           UsageCase{{"dump", "--help"}, 0, true},
                                           UsageCase{{"check", "-h"}, 0, true}, UsageCase{{}, 2, false},
                                           UsageCase{{"verify", "x.dat"}, 2, false},
                                           UsageCase{{"dump"}, 2, false},
                                           UsageCase{{"check", "a.dat", "b.dat"}, 2, false},
                                           UsageCase{{"dump", "--verbose", "a.dat"}, 2, false}));

TEST(ToolUsage, CommandHelpIsSpecific)
{
    // Each command must show its own usage line, where the table above accepts any text with
    // "Usage: vantor-bank".
    Workspace space;
    EXPECT_TRUE(Contains(space.Tool({"dump", "--help"}).out, "Usage: vantor-bank dump FILE"));
    EXPECT_TRUE(Contains(space.Tool({"check", "--help"}).out, "Usage: vantor-bank check FILE"));
}

TEST(ToolUsage, DoubleDashEndsOptions)
{
    Workspace space;
    // The name starts with a dash and is passed without its folder; the full path would start with
    // a slash and never look like an option.
    space.Bank("1~a$x**\n", "-odd.dat");
    const ToolRun run = space.Tool({"dump", "--", "-odd.dat"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 1u);
}

// ---------------------------------------------------------------------------
// UTF-8 banks

const std::string Mark = "\xEF\xBB\xBF";

TEST(ToolDump, Utf8BankTextsAsWritten)
{
    Workspace space;
    // The mark must not become part of the level, which still reads as 1. The ?d? marker works at
    // the end of an answer too, with no letter behind it.
    const std::string bank =
        space.Bank(Mark + "1~\xE5\x9C\x96^\xE4\xB8\xAD\xE6\x96\x87?$\xCE\xB1?d?*\xD7\xA9\xD7\x9C**\r\n");
    const ToolRun run = space.Tool({"dump", bank});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, R"({"index":0,"question":"中文?","image":"圖","level":1,)"
                       R"("answers":["α°","של","","",""],"answer_count":2})"
                       "\n");
}

TEST(ToolCheck, Utf8BankFindsPicturesByTheirNamesAndStopsAtInvalidBytes)
{
    Workspace space;
    space.Picture("\u0142\u00F3d\u017A");
    const std::string good = space.Bank(Mark + "1~\u0142\u00F3d\u017A^Gdzie?$tu*tam**\r\n", "good.dat");
    const ToolRun clean = space.Tool({"check", good});
    EXPECT_EQ(clean.status, 0);
    EXPECT_TRUE(Contains(clean.out, "\n0 errors, 0 warnings\n")) << clean.out;

    // With the mark present, a byte that is not UTF-8 is an error and does not switch the bank to
    // Windows-1252. Columns count from 1, so in "1~Caf" and 0xE9 the byte stands at column 6.
    const std::string bad = space.Bank(Mark + "1~a$x*y**\r\n1~Caf\xE9$x*y**\r\n", "bad.dat");
    const ToolRun broken = space.Tool({"check", bad});
    EXPECT_EQ(broken.status, 1);
    EXPECT_TRUE(Contains(broken.out, bad + ":2: error: Line 2 of the question bank is not valid UTF-8: byte 0xE9 "
                                           "at column 6\n"))
        << broken.out;
    EXPECT_TRUE(Contains(broken.out, "the program keeps the 1 question before this line")) << broken.out;
}

// A bank without the mark whose bytes are all UTF-8, as Linux editors save
// it, is read as UTF-8: its picture found by its name as written, the
// author told how it is read and what the mark would add. A Windows-1252
// bank, a marked one and an ASCII one are read as ever, without a note.
TEST(ToolCheck, NotesThatAnUnmarkedUtf8BankIsReadAsUtf8)
{
    Workspace space;
    space.Picture("\u017Cubr");
    // The first character beyond ASCII is the first letter of the picture name, which is the one
    // the note has to quote.
    const std::string unmarked = space.Bank("1~\u017Cubr^Za\u017C\u00F3\u0142\u0107?$a*b**\r\n", "unmarked.dat");
    const ToolRun run = space.Tool({"check", unmarked});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Contains(run.out, unmarked + ": note: the bank has no UTF-8 mark, but its bytes are all UTF-8 (the "
                                             "first character beyond ASCII: \"\u017C\"), so it is read as UTF-8; "
                                             "with the mark, which 'vantor-bank recode --encoding utf-8' adds, a "
                                             "byte of another encoding added later is reported instead of turning "
                                             "the whole bank into Windows-1252\n"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "0 errors, 0 warnings\n")) << run.out;

    // In the first of these banks the stray byte 0xE9 comes before any UTF-8 letter, so it also
    // draws no warning about a mixed bank; the next test has the letters first. The second is
    // UTF-8 but marked, and the third has nothing beyond ASCII to judge by.
    for (const std::string &quiet :
         {space.Bank("1~Caf\xE9?$a*b**\r\n1~Za\u017C\u00F3\u0142\u0107?$a*b**\r\n", "cp1252.dat"),
          space.Bank(Mark + "1~Za\u017C\u00F3\u0142\u0107?$a*b**\r\n", "marked.dat"),
          space.Bank("1~Plain?$a*b**\r\n", "ascii.dat")}) {
        const ToolRun check = space.Tool({"check", quiet});
        EXPECT_FALSE(Contains(check.out, "note:")) << quiet << check.out;
        EXPECT_TRUE(Contains(check.out, "0 errors, 0 warnings\n")) << quiet << check.out;
    }
}

// A bank of UTF-8 letters with one byte of Windows-1252 pasted in is read
// as Windows-1252, its other letters garbled: check names the byte's line.
TEST(ToolCheck, WarnsOfAByteThatTurnsAUtf8BankIntoWindows1252)
{
    Workspace space;
    const std::string bank = space.Bank(
        "1~Gr\u00FC\u00DFe?$a*b**\r\n1~Caf\xE9 au lait?$a*b**\r\n1~Stra\u00DFe?$c\xE0t*d**\r\n", "stray.dat");
    const ToolRun run = space.Tool({"check", bank});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Contains(run.out, bank + ":2: warning: byte 0xE9 in the question is not UTF-8, though the letters "
                                         "before it are, so the whole bank is read as Windows-1252, where "
                                         "\"\u00FC\" shows as \"\u00C3\u00BC\"; type that character again in an "
                                         "editor that saves UTF-8\n"))
        << run.out;
    // Once: the later stray byte adds nothing to what to do.
    EXPECT_TRUE(Contains(run.out, "0 errors, 1 warning\n")) << run.out;
}

} // namespace
