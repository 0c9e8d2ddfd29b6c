#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/encoding.h"
#include "base/messagetext.h"
#include "base/utf8.h"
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

// The one conversion of a bank's texts: by the bank's encoding.
TEST(BankTextTest, ConvertsByTheBanksEncoding)
{
    EXPECT_EQ(BankTextToUtf8("caf\xE9 \x80", TextEncoding::Windows1252), "caf\u00E9 \u20AC");
    EXPECT_EQ(BankTextToUtf8("\xC3\xA9", TextEncoding::Windows1252), "\u00C3\u00A9");
    EXPECT_EQ(BankTextToUtf8("\xC3\xA9 \xE4\xB8\xAD", TextEncoding::Utf8), "\u00E9 \u4E2D");
    EXPECT_EQ(BankTextToUtf8(std::string("a\0b", 3), TextEncoding::Utf8), std::string("a\0b", 3));

    EXPECT_EQ(BankTextForMessage("\xD7\xA9\xD7\x9C", TextEncoding::Utf8), "\u05E9\u05DC");
    EXPECT_EQ(BankTextForMessage(std::string("\xC5\x82\0", 3), TextEncoding::Utf8), "\u0142\u2400");
    EXPECT_EQ(BankTextForMessage("a\xFF", TextEncoding::Utf8), "a\uFFFD");
}

TEST(BankTextTest, Utf8GoesToWindows1252OnlyWhenEveryCharacterFits)
{
    EXPECT_EQ(Utf8ToCp1252("caf\u00E9 \u20AC\u00B0"), "caf\xE9 \x80\xB0");
    EXPECT_EQ(Utf8ToCp1252("\xC2\x81"), "\x81"); // undefined in the code page: kept as its C1 control
    EXPECT_EQ(Utf8ToCp1252(""), "");
    EXPECT_EQ(Utf8ToCp1252("\u0142"), std::nullopt);
    EXPECT_EQ(Utf8ToCp1252("caf\xE9"), std::nullopt); // not UTF-8
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << byte;
    }
}

// Bytes that come in pieces cut anywhere, even inside a character, are
// judged as a whole.
TEST(BankTextTest, Utf8EvidenceWhateverThePieces)
{
    const std::pair<std::string, bool> cases[] = {
        {"plain ASCII only", false},
        {"Zaż\u00F3łć gęślą jaźń", true},
        {"caf\xE9", false},          // Windows-1252
        {"\xC3\xA9t\xE9", false},    // mixed
        {"\u4E2D\u6587", true},
        {"end cut \xE4\xB8", false}, // a character cut off at the end
        {"", false},
    };
    for (const auto &[bytes, utf8] : cases) {
        for (std::size_t size = 1; size <= 4; ++size) {
            Utf8Evidence evidence;
            for (std::size_t at = 0; at < bytes.size(); at += size)
                evidence.Take(std::string_view(bytes).substr(at, size));
            EXPECT_EQ(evidence.LooksLikeUtf8(), utf8) << bytes << " in pieces of " << size;
        }
    }
    Utf8Evidence evidence;
    evidence.Take("a\xC5");
    evidence.Take("\x82" "b\xC3\xA9");
    EXPECT_EQ(evidence.FirstBeyondAscii(), "\u0142");
}

TEST(MessageTextTest, BankBytesAndPathsBecomeValidUtf8)
{
    const std::pair<std::string, std::string> bankTexts[] = {
        {"caf\xE9", "caf\u00E9"},
        {"\xC3\xA9", "\u00C3\u00A9"},
        {std::string("a\0b", 3), "a\u2400b"},
        {std::string("\0", 1), "\u2400"},
    };
    for (const auto &[in, out] : bankTexts)
        EXPECT_EQ(BankTextForMessage(in), out) << ::testing::PrintToString(in);

    const std::pair<std::string, std::string> paths[] = {
        {"/home/ana/caf\u00E9.jpg", "/home/ana/caf\u00E9.jpg"},
        {"/old/caf\xE9.jpg", "/old/caf\uFFFD.jpg"},
        {"\xC3", "\uFFFD"},                     // cut short
        {"\xC0\xAF", "\uFFFD\uFFFD"},           // overlong "/"
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},   // a surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, // four bytes, valid
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
    };
    for (const auto &[in, out] : paths)
        EXPECT_EQ(PathForMessage(in), out) << ::testing::PrintToString(in);
}

// Whatever a bank, a file name or an argument holds, what the bank tool
// prints is valid UTF-8 and never a control character a terminal would obey.
TEST(MessageTextTest, TerminalTextEscapesControlsAndInvalidBytes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"caf\u00E9 \u2400", "caf\u00E9 \u2400"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1B]0;owned\x07title", "\\x1b]0;owned\\x07title"}, // retitles a terminal
        {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
        {"del\x7F", "del\\x7f"},
        {"\xC2\x85next", "\\x85next"},                        // a C1 control written as UTF-8
        {"/old/caf\xE9.jpg", "/old/caf\\xe9.jpg"},            // not UTF-8
        {"\xC3", "\\xc3"},                                    // cut short
        {"\xC0\xAF", "\\xc0\\xaf"},                           // overlong "/"
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},                  // a surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},             // four bytes, valid
        {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},         // beyond U+10FFFF
        {"new\nline\x1B[2J.dat", "new\\x0aline\\x1b[2J.dat"}, // would forge lines or clear the screen
        // Bidirectional controls would show "photo\u202Egpj.exe\u202C" as
        // "photoexe.jpg", and turn the rest of a line around.
        {"photo\u202Egpj.exe\u202C.jpg", "photo\\u202egpj.exe\\u202c.jpg"},
        {"\u202A\u202B\u202D", "\\u202a\\u202b\\u202d"},
        {"\u2066a\u2067b\u2068c\u2069", "\\u2066a\\u2067b\\u2068c\\u2069"},
        {"\u200E\u200F", "\\u200e\\u200f"},
        {"\u2029\u200D\u2065\u206A\u05D0", "\u2029\u200D\u2065\u206A\u05D0"}, // not controls of order
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(TextForMessage(in), out) << ::testing::PrintToString(in);
}

// A file name in a window's sentence is isolated: whatever it holds, the
// isolate it opens is the one that closes after it.
TEST(MessageTextTest, IsolatedTextClosesWhatItOpens)
{
    const std::string fsi = "\u2068", pdi = "\u2069";
    const std::pair<std::string, std::string> cases[] = {
        {"/data/boil.jpg", fsi + "/data/boil.jpg" + pdi},
        {"", fsi + pdi},
        {"photo\u202Egpj.exe\u202C.jpg", fsi + "photo\u202Egpj.exe\u202C.jpg" + pdi}, // closed by the PDI
        {"a\u202Eb", fsi + "a\u202Eb" + pdi},                                         // never closed: the PDI ends it
        {"a" + pdi + "\u202Eb", fsi + "a\u202Eb" + pdi},              // a PDI of its own would end the isolate early
        {"\u2067a\u2066b", fsi + "\u2067a\u2066b" + pdi + pdi + pdi}, // isolates it leaves open are closed
        {"\u2067a" + pdi + pdi + "b", fsi + "\u2067a" + pdi + "b" + pdi},
        {"a\u202E\nb\u202Ec", fsi + "a\u202E" + pdi + "\n" + fsi + "b\u202Ec" + pdi}, // each paragraph apart
        {"\u2067a\u2029b", fsi + "\u2067a" + pdi + pdi + "\u2029" + fsi + "b" + pdi},
        {"caf\xE9", fsi + "caf\uFFFD" + pdi},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(IsolatedText(in), out) << ::testing::PrintToString(in);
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

// A UTF-8 bank names its pictures by their files' own names, with no
// second guess.
TEST(DataLocationTest, Utf8PictureNameIsTheFilesName)
{
    const std::string exe = "/opt/vantor/";
    EXPECT_EQ(PicturePath(exe, "\xC5\x82\xC3\xB3\x64\xC5\xBA", TextEncoding::Utf8),
              exe + "data/orvel/images/\u0142\u00F3d\u017A.jpg");
    EXPECT_EQ(PicturePath(exe, "caf\xC3\xA9", TextEncoding::Windows1252),
              exe + "data/orvel/images/caf\u00C3\u00A9.jpg");
}

TEST(DataLocationTest, ExecutableFolderIsThisProgramsFolderWithSlash)
{
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(std::filesystem::path(folder + "x").parent_path(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

} // namespace
