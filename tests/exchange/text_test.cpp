// Character rules: UTF-8 checking, the Windows-1252 code page both ways,
// positions through escapes and trimming, and what a bank line cannot hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/cp1252.h"
#include "base/utf8.h"
#include "exchange/sourcetext.h"
#include "exchange/text.h"
#include "exchange_support.h"

namespace {

namespace fs = std::filesystem;

// One sequence and the place where checking it must stop. The offset is that of the byte that
// starts the bad sequence, not of the byte that gives it away: in "ab\xE0\x80\xAF" it is 2,
// although only the byte after E0 shows the form to be overlong.
struct Utf8Case
{
    std::string bytes;
    std::size_t firstInvalid; // npos: valid
};

class Utf8Check : public ::testing::TestWithParam<Utf8Case>
{
};

TEST_P(Utf8Check, FindsTheFirstBadByte)
{
    EXPECT_EQ(FirstInvalidUtf8(GetParam().bytes), GetParam().firstInvalid);
}

// Has to equal what FirstInvalidUtf8 returns for a string without faults, as the two are compared
// directly.
constexpr std::size_t Valid = std::string_view::npos;

// Two cases sit around the eighth byte: "abcdefgh\xE9" has its fault right after eight good bytes,
// and "abcdefg\xE2\x82" starts one at offset 7 that runs across that mark. The NUL case passes its
// length, since a string made from the bare literal would end after "a".
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Check,
    ::testing::Values(Utf8Case{"plain ascii, longer than eight bytes", Valid},
                      Utf8Case{"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", Valid},
                      Utf8Case{"abcdefgh\xE9", 8},                 // Windows-1252 e acute
                      Utf8Case{"ab\xC0\x80", 2},                   // overlong NUL
                      Utf8Case{"ab\xE0\x80\xAF", 2},               // overlong three-byte
                      Utf8Case{"ab\xED\xA0\x80", 2},               // surrogate
                      Utf8Case{"ab\xF4\x90\x80\x80", 2},           // past U+10FFFF
                      Utf8Case{"ab\xF5\x80\x80\x80", 2},           // no such lead byte
                      Utf8Case{"ab\x80", 2},                       // stray continuation
                      Utf8Case{"abcdefg\xE2\x82", 7},              // cut off at the end
                      Utf8Case{std::string("a\0b", 3), Valid}));   // NUL is a character

// Every byte of the bank's code page comes back from the code point the
// program shows it as, the five undefined bytes included.
TEST(Cp1252, EveryByteRoundTripsThroughTheProgramsConversion)
{
    // The counter is an int because an 8-bit one could not reach 256, and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(b)));
        std::size_t at = 0;
        const char32_t cp = DecodeUtf8(utf8, at);
        // Decoding moves `at` past one character, so reaching the end proves that the byte became
        // exactly one code point. Byte 0x80, for example, becomes the euro sign, and `at` ends at
        // 3.
        ASSERT_EQ(at, utf8.size());
        const auto back = Cp1252Byte(cp);
        // Stops the test here, as the next line reads the optional's value.
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
    // Characters outside the code page are refused rather than replaced by a similar one: A with
    // macron must not turn into a plain A.
    EXPECT_FALSE(Cp1252Byte(0x2192).has_value()); // an arrow
    EXPECT_FALSE(Cp1252Byte(0x0100).has_value()); // A with macron
}

TEST(SourceTextPositions, CountCharactersThroughStandInsAndTrimming)
{
    SourceText text;
    // The two leading blanks take columns 5 and 6, so the first e acute is at 7, t at 8, the
    // second e acute at 9 and the last blank at 10.
    text.AppendCopied("  \xC3\xA9t\xC3\xA9 ", SourcePosition{3, 5}); // columns 5..10
    // One character of text here covers two of the source, columns 12 and 13, which is why the
    // next piece starts at 14.
    text.AppendStandIn("~", SourcePosition{3, 12});                  // an escape "\~" at 12
    text.AppendCopied("ab", SourcePosition{3, 14});
    // Only the two blanks in front go. The one after the word is now inside the text and stays, at
    // byte 5.
    text.TrimBlanks();
    EXPECT_EQ(text.Text(), "\xC3\xA9t\xC3\xA9 ~ab");
    EXPECT_EQ(text.Start().Column, 7);
    // PositionOf takes a byte offset into the trimmed text and gives a column counted in
    // characters. The bytes are: e acute 0-1, t 2, e acute 3-4, blank 5, "~" 6, a 7, b 8.
    EXPECT_EQ(text.PositionOf(0).Column, 7);  // first e acute
    EXPECT_EQ(text.PositionOf(2).Column, 8);  // t, after a two-byte character
    EXPECT_EQ(text.PositionOf(6).Column, 12); // the escaped marker
    EXPECT_EQ(text.PositionOf(8).Column, 15); // b
    EXPECT_EQ(text.PositionOf(8).Line, 3);

    SourceText copy;
    // The text is nine bytes long, so this takes its last three. The copy numbers its bytes from 0
    // but keeps the source columns, including the jump from 12 to 14 behind the escape.
    copy.AppendFrom(text, 6, 9);
    EXPECT_EQ(copy.Text(), "~ab");
    EXPECT_EQ(copy.PositionOf(0).Column, 12);
    EXPECT_EQ(copy.PositionOf(2).Column, 15);
}

// The rules of the bank line, met through CSV, whose fields arrive exactly
// as written: the row is "1,PICTURE,QUESTION,ANSWER1,ANSWER2" on line 2.
struct FieldCase
{
    std::string name;
    // Without its line end, which the test adds.
    std::string row;
    // Each is "line:column: message", compared in order and in full. A row whose findings are only
    // warnings still imports.
    std::vector<std::string> findings;
    // In Windows-1252 bytes, not UTF-8, and empty when the row is refused.
    std::string bank; // when the row imports
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FieldCase. Without it a failure would show the case as raw bytes.
void PrintTo(const FieldCase &c, std::ostream *os)
{
    *os << c.name;
}

class BankLineRules : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(BankLineRules, ReportEachFaultAtItsColumn)
{
    const ImportRun run =
        RunStrictImport(ExchangeFormat::Csv, "level,picture,question,answer1,answer2\n" + GetParam().row + "\n");
    EXPECT_EQ(run.findings, GetParam().findings);
    EXPECT_EQ(run.bank, GetParam().bank);
}

// Columns count characters of the whole row: in "1,,Go \xE2\x86\x92 there" the question starts at
// 4 and the arrow is at 7. Literals are split before a "C" or "b" because a hex escape would take
// that letter as another digit; the octal \260 stops after three digits and needs no split. The
// NUL row gives its length, 9, to keep what follows the NUL.
INSTANTIATE_TEST_SUITE_P(
    Rules, BankLineRules,
    ::testing::Values(
        FieldCase{"Windows1252Characters", "1,,\xE2\x82\xAC 5 \xE2\x80\x93 caf\xC3\xA9 \xC2\xBD,100\xC2\xB0" "C,\xE2\x80\x9Cx\xE2\x80\x9D", {},
                  "1~\x80 5 \x96 caf\xE9 \xBD$100\xB0" "C*\x93x\x94**\r\n"},
        FieldCase{"ArrowCannotBeStored", "1,,Go \xE2\x86\x92 there,a,b",
                  {"2:7: \"\xE2\x86\x92\" cannot be stored in a Windows-1252 question bank"}, ""},
        FieldCase{"InvisibleCharacterIsNamedByNumber", "1,,a\xE2\x80\x8B" "b,a,b",
                  {"2:5: invisible character U+200B cannot be stored in a Windows-1252 question bank"}, ""},
        FieldCase{"MoreFaultsInOneTextAreCounted", "1,,\xCE\xB1\xCE\xB2\xCE\xB3,a,b",
                  {"2:4: \"\xCE\xB1\" cannot be stored in a Windows-1252 question bank (and 2 more in this text)"}, ""},
        FieldCase{"LevelMarker", "1,,a~b,a,b",
                  {"2:5: \"~\" cannot be part of a text: the question bank uses it to end a field"}, ""},
        FieldCase{"PictureMarker", "1,,q,a^,b",
                  {"2:7: \"^\" cannot be part of a text: the question bank uses it to end a field"}, ""},
        FieldCase{"QuestionMarker", "1,,q,a,$5",
                  {"2:8: \"$\" cannot be part of a text: the question bank uses it to end a field"}, ""},
        FieldCase{"AnswerMarker", "1,,2*3,a,b",
                  {"2:5: \"*\" cannot be part of a text: the question bank uses it to end a field"}, ""},
        FieldCase{"DiscardMarker", "1,,#1,a,b",
                  {"2:4: \"#\" cannot be part of a text: the question bank uses it to end a field"}, ""},
        FieldCase{"Tab", "1,,a\tb,a,b", {"2:5: a tab cannot be part of a text in a question bank (use spaces)"}, ""},
        FieldCase{"Nul", std::string("1,,q,a\0,b", 9),
                  {"2:7: control character U+0000 cannot be part of a text in a question bank"}, ""},
        FieldCase{"ControlZWouldEndTheBank", "1,,q\x1A,a,b",
                  {"2:5: control character U+001A cannot be part of a text in a question bank"}, ""},
        FieldCase{"UndefinedByteAsC1Control", "1,,q\xC2\x81,a,b",
                  {"2:5: control character U+0081 cannot be part of a text in a question bank"}, ""},
        FieldCase{"Delete", "1,,q,a,b\x7F", {"2:9: control character U+007F cannot be part of a text in a question bank"}, ""},
        FieldCase{"LineBreakInQuotedFieldIsOneSpace", "1,,\"two\nlines\",a,b", {}, "1~two lines$a*b**\r\n"},
        FieldCase{"DegreeCodeInAnswerWarnsAndIsStoredAsTheSign", "1,,Ice melts at 0?d?C,0?d?C,4?d?C",
                  {"2:24: warning: \"?d?\" in an answer is shown as a degree sign \"\xC2\xB0\"",
                   "2:30: warning: \"?d?\" in an answer is shown as a degree sign \"\xC2\xB0\""},
                  "1~Ice melts at 0?d?C$0\260C*4\260C**\r\n"},
        FieldCase{"PictureWithSlash", "1,sub/pic,q,a,b",
                  {"2:3: picture name \"sub/pic\" must be a plain file name, without \"/\" or \"\\\""}, ""},
        FieldCase{"PictureWithBackslash", "1,sub\\pic,q,a,b",
                  {"2:3: picture name \"sub\\pic\" must be a plain file name, without \"/\" or \"\\\""}, ""},
        FieldCase{"PictureWithDots", "1,..pic,q,a,b",
                  {"2:3: picture name \"..pic\" must be a plain file name, without \"..\""}, ""},
        FieldCase{"PictureWithColon", "1,c:pic,q,a,b",
                  {"2:3: picture name \"c:pic\" must be a plain file name, without \":\""}, ""},
        FieldCase{"PictureWithOuterSpace", "1,pic ,q,a,b",
                  {"2:3: picture name \"pic \" must be a plain file name, without spaces at its ends"}, ""},
        FieldCase{"EmptyAnswerBeforeAnother", "1,,q,,b",
                  {"2:6: answer 1 is empty: the question bank ends the answers at an empty one; give it a text or leave it out"},
                  ""}));

// A plain TEST may share the fixture's name, since the parameterized tests are registered as
// "Rules/BankLineRules".
TEST(BankLineRules, PictureLookedUpBesideTheBank)
{
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("vantor-exchange-pictures-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The stream is a temporary, so the file is written and closed before the import looks for it.
    std::ofstream(folder / "present.jpg") << "jpeg";
    std::ofstream(folder / "caf\xC3\xA9.jpg") << "jpeg";
    const PictureFolder pictures(folder.string() + "/");
    const ImportRun run = RunImport(ExchangeFormat::Csv,
                                    "level,picture,question,answer1,answer2\n"
                                    "1,present,q1,a,b\n"
                                    "1,absent,q2,a,b\n"
                                    "1,caf\xC3\xA9,q3,a,b\n"
                                    "1,present.jpg,q4,a,b\n",
                                    1, &pictures);
    fs::remove_all(folder);
    EXPECT_EQ(run.findings,
              (std::vector<std::string>{"3:3: warning: picture 'absent' not found (" + (folder / "absent.jpg").string() + ")",
                                        "5:3: warning: picture 'present.jpg' not found (" +
                                            (folder / "present.jpg.jpg").string() + "); give the name without \".jpg\""}));
    EXPECT_EQ(run.totals.Errors, 0);
    // The name is looked up in UTF-8, as the file was created, but stored in the bank as the
    // single byte E9.
    EXPECT_NE(run.bank.find("1~caf\xE9^q3$a*b**\r\n"), std::string::npos) << run.bank;
}

} // namespace
