#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "base/encoding.h"
#include "bank/pictures.h"
#include "utility/utility.h"

namespace {

TEST(Cp1252ToUtf8Test, ConvertsEveryKindOfByte)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Plain ASCII ~", "Plain ASCII ~"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"\x80", "\u20AC"},         // euro sign
        {"\x96", "\u2013"},         // en dash
        {"\x99", "\u2122"},         // trade mark
        {"\x9F", "\u0178"},         // Y with diaeresis
        {"\xB0", "\u00B0"},         // degree sign, the loader's own byte
        {"\xE9\xFC", "\u00E9\u00FC"},
        {"\xA0", "\u00A0"},
        {"\xFF", "\u00FF"},
        // The five bytes Windows-1252 leaves undefined keep their code point.
        {"\x81", "\xC2\x81"},
        {"\x8D", "\xC2\x8D"},
        {"\x8F", "\xC2\x8F"},
        {"\x90", "\xC2\x90"},
        {"\x9D", "\xC2\x9D"},
        {"100\xB0" "C \x80" "5", "100\u00B0C \u20AC" "5"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(Cp1252ToUtf8(in), out) << in;
}

// Whatever a bank or a file name holds, a message shows valid UTF-8 and
// never a control character that a terminal would obey.
TEST(MessageTextTest, BankBytesAndPathsBecomeValidUtf8WithControlsEscaped)
{
    const std::pair<std::string, std::string> bankTexts[] = {
        {"caf\xE9", "caf\u00E9"},
        {"\xC3\xA9", "\u00C3\u00A9"},
        {std::string("a\0b", 3), "a\\x00b"},
        {std::string("\0", 1), "\\x00"},
        {"\x1B]0;owned\x07title", "\\x1b]0;owned\\x07title"}, // retitles a terminal
        {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
        {"del\x7F \x81\x9D", "del\\x7f \\x81\\x9d"},    // DEL, and undefined bytes as C1 controls
        {"\x80 \x9F", "\u20AC \u0178"},                      // defined ones are characters
    };
    for (const auto &[in, out] : bankTexts)
        EXPECT_EQ(BankTextForMessage(in), out) << ::testing::PrintToString(in);

    const std::pair<std::string, std::string> paths[] = {
        {"/home/ana/caf\u00E9.jpg", "/home/ana/caf\u00E9.jpg"},
        {"/old/caf\xE9.jpg", "/old/caf\\xe9.jpg"},
        {"\xC3", "\\xc3"},                             // cut short
        {"\xC0\xAF", "\\xc0\\xaf"},                    // overlong "/"
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},         // four bytes, valid
        {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}, // beyond U+10FFFF
        {"new\nline\x1B[2J.dat", "new\\x0aline\\x1b[2J.dat"}, // a name that would forge lines or clear the screen
        {"\xC2\x85next", "\\x85next"},                   // a C1 control written as UTF-8
    };
    for (const auto &[in, out] : paths)
        EXPECT_EQ(PathForMessage(in), out) << ::testing::PrintToString(in);
}

TEST(ErrorReportTextTest, AppendsAFullStopOnlyAfterCharactersAboveIt)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Disk full", "Disk full."},
        {"I/O error 21", "I/O error 21."},  // digits sort above "."
        {"Ends with slash/", "Ends with slash/."},
        {"Already.", "Already."},
        {"Question?", "Question?."},        // "?" sorts above "."
        {"Wow!", "Wow!"},
        {"Dash-", "Dash-"},
        {"Comma,", "Comma,"},
        {"Space ", "Space "},
        {"Caf\xE9", "Caf\xE9."},            // high bytes count as above
        {"", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(ErrorReportText(in), out) << in;
}

TEST(ApplicationTitleTest, FileNameCutAtFirstDotWithLowerCaseTail)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/vantor/vantor", "vantor"},
        {"/opt/VANTOR.EXE", "Vantor"},
        {"/a.b/MyQuiz.v2.bin", "Myquiz"},
        {"relative/QUIZ", "Quiz"},
        {"NoFolder", "Nofolder"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(ApplicationTitle(in), out) << in;
}

TEST(DataLocationTest, AppendFixedRelativePathsToTheProgramFolder)
{
    for (const std::string exe : {"/opt/vantor/", "/"}) {
        EXPECT_EQ(BankFilePath(exe), exe + "data/orvel/system/questions.dat");
        EXPECT_EQ(PicturePath(exe, "clock 3"), exe + "data/orvel/images/clock 3.jpg");
        EXPECT_EQ(ReportFilePath(exe), exe + "data/orvel/temp/orvel.txt");
    }
}

// Picture names are Windows-1252 and file names UTF-8: the UTF-8 file wins,
// a file named by the raw bytes (from an old archive) is the fallback.
TEST(DataLocationTest, PictureIsFoundByItsUtf8NameOrElseItsRawBytes)
{
    const std::string name = "caf\xE9";
    const std::string unicodeFile = "caf\u00E9.jpg";
    const std::string rawFile = "caf\xE9.jpg";
    struct Case
    {
        const char *what;
        std::vector<std::string> present;
        std::string expected;
    };
    const Case cases[] = {
        {"UTF-8 file only", {unicodeFile}, unicodeFile},
        {"raw-bytes file only", {rawFile}, rawFile},
        {"both", {unicodeFile, rawFile}, unicodeFile},
        {"neither: the natural name for the message", {}, unicodeFile},
    };
    for (const Case &c : cases) {
        const auto root = std::filesystem::temp_directory_path() / "vantor-picture-lookup";
        std::filesystem::remove_all(root);
        const auto images = root / "data/orvel/images";
        std::filesystem::create_directories(images);
        for (const std::string &file : c.present)
            std::ofstream(images / file) << "jpeg";
        const std::string exe = root.string() + "/";
        EXPECT_EQ(PicturePath(exe, name), exe + "data/orvel/images/" + c.expected) << c.what;
        EXPECT_EQ(PictureFileIn(images.string() + "/", name), images.string() + "/" + c.expected) << c.what;
        std::filesystem::remove_all(root);
    }
}

TEST(DataLocationTest, ExecutableFolderIsThisProgramsFolderWithSlash)
{
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(std::filesystem::path(folder + "x").parent_path(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

TEST(ShellOpenTest, GoesToTheInstalledOpenerWhichCanBeRestored)
{
    std::vector<std::string> first, second;
    const ShellOpener original = SetShellOpener([&](const std::string &p) { first.push_back(p); });
    ShellOpen("/tmp/a.txt");
    const ShellOpener previous = SetShellOpener([&](const std::string &p) { second.push_back(p); });
    ShellOpen("mailto:someone@example.org");
    SetShellOpener(previous);
    ShellOpen("http://example.org/");
    SetShellOpener(original);
    EXPECT_EQ(first, (std::vector<std::string>{"/tmp/a.txt", "http://example.org/"}));
    EXPECT_EQ(second, std::vector<std::string>{"mailto:someone@example.org"});
}

} // namespace
