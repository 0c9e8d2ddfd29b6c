// A bank's bytes into lines and records: line ends, the end mark, UTF-8
// banks, and the invalid level that stops the loading.

#include "bank/bank.h"
#include "base/error.h"
#include "bank_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Lines of the file

struct FileCase
{
    // Becomes the test's name through the lambda that ends the suite below, so it must be unique
    // within the suite and hold just letters, digits and underscores, as GoogleTest demands.
    std::string name;
    std::string bytes;
    std::vector<std::string> questions;
    std::vector<int> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FileCase. PrintToString escapes control bytes, which keeps a CR or ^Z visible in a failure.
void PrintTo(const FileCase &c, std::ostream *os)
{
    *os << ::testing::PrintToString(c.bytes);
}

class BankLines : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(BankLines, SplitsAsTheByteRulesSay)
{
    const FileCase &c = GetParam();
    const Loaded loaded = Parse(c.bytes);
    EXPECT_EQ(loaded.Questions(), c.questions);
    EXPECT_EQ(loaded.Lines(), c.lines);
}

// Feeding the bytes in blocks of any size gives the same records: no rule
// may depend on where a block ends (a CR LF or a ^Z split between blocks).
TEST_P(BankLines, SameInBlocksOfAnySize)
{
    const FileCase &c = GetParam();
    // Size 1 puts a block end between any two bytes; the larger sizes move the cuts about.
    // "a$\r\nb$\r\n" in threes is "a$\r", "\nb$", "\r\n", so its first CR LF is split and its
    // second is not.
    for (std::size_t size = 1; size <= 5; ++size) {
        Loaded loaded;
        // The encoding is worked out from all the bytes beforehand, since the parser is told it
        // before its first block. A new parser and a new Loaded for each size keep one run's state
        // out of the next.
        BankParser parser(loaded.Sink(), EncodingOf(c.bytes));
        for (std::size_t at = 0; at < c.bytes.size(); at += size)
            parser.Feed(std::string_view(c.bytes).substr(at, size));
        // A last line without an end, as in "a$\nb$", is known to be complete only now. For the
        // empty bank the loop above feeds nothing and this is the parser's only call.
        parser.Finish();
        EXPECT_EQ(loaded.Questions(), c.questions) << "block size " << size;
        EXPECT_EQ(loaded.Lines(), c.lines) << "block size " << size;
    }
}

// In ControlZMidLine the text before the ^Z still counts as a line: "b$c" gives question b, the
// unclosed c is dropped, and e on the next line is not reached. "\x1A" "b$\n" is written as two
// literals because b is a hex digit and would be taken into the escape. NulIsText passes its
// length of 5, as a string built from the bare literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    ByteRules, BankLines,
    ::testing::Values(
        FileCase{"LineFeed", "a$\nb$\n", {"a", "b"}, {1, 2}},
        FileCase{"CrLfSameAsLf", "a$\r\nb$\r\n", {"a", "b"}, {1, 2}},
        FileCase{"LoneCrVanishes", "ab\rcd$\n", {"abcd"}, {1}},
        FileCase{"CrCrLf", "a$\r\r\nb$", {"a", "b"}, {1, 2}},
        FileCase{"CrAtEnd", "a$\r", {"a"}, {1}},
        FileCase{"LastLineWithoutEnd", "a$\nb$", {"a", "b"}, {1, 2}},
        FileCase{"EmptyLinesTakeNoIndex", "a$\n\n\r\n\rb$\n\n", {"a", "b"}, {1, 4}},
        FileCase{"BlankLineIsARecord", "a$\n \nb$", {"a", "", "b"}, {1, 2, 3}},
        FileCase{"ControlZMidLine", "a$\nb$c\x1A$d$\ne$\n", {"a", "b"}, {1, 2}},
        FileCase{"ControlZAtLineStart", "a$\n\x1A" "b$\n", {"a"}, {1}},
        FileCase{"ControlZAfterCr", "a$\r\x1A\nb$", {"a"}, {1}},
        // The UTF-8 mark starts a UTF-8 bank and is no part of its first
        // line; anywhere else its bytes are text.
        FileCase{"ByteOrderMarkMarksUtf8", "\xEF\xBB\xBFq$\n", {"q"}, {1}},
        FileCase{"OnlyTheMark", "\xEF\xBB\xBF", {}, {}},
        FileCase{"MarkThenLineEnd", "\xEF\xBB\xBF\r\nq$", {"q"}, {2}},
        FileCase{"MarkOnTheSecondLineIsText", "q$\n\xEF\xBB\xBFr$", {"q", "\xEF\xBB\xBFr"}, {1, 2}},
        FileCase{"HalfAMarkIsText", "\xEF\xBBq$", {"\xEF\xBBq"}, {1}},
        FileCase{"ControlZInsideTheMark", "\xEF\xBB$\x1A\xBFq$", {"\xEF\xBB"}, {1}},
        FileCase{"Utf8LinesSplitAsEver", "\xEF\xBB\xBF" "ł$\r\n\r\nα\rβ$\n\x1A\xFF", {"ł", "αβ"}, {1, 3}},
        FileCase{"NulIsText", std::string("a\0b$\n", 5), {std::string("a\0b", 3)}, {1}},
        FileCase{"Empty", "", {}, {}},
        FileCase{"OnlyLineEnds", "\r\n\n\r", {}, {}}),
    [](const auto &info) { return info.param.name; });

TEST(BankParser, CountsAnswerMarkersPerRecord)
{
    const Loaded loaded = Parse("q$a*b*\n\nq$*\nq$1*2*3*4*5*6*7*8*\n");
    ASSERT_EQ(loaded.infos.size(), 3u);
    EXPECT_EQ(loaded.infos[0].AnswerMarkers, 2);
    EXPECT_EQ(loaded.infos[1].AnswerMarkers, 1);
    EXPECT_EQ(loaded.infos[2].AnswerMarkers, 8);
}

// ---------------------------------------------------------------------------
// UTF-8 banks

const std::string Mark = "\xEF\xBB\xBF";

// The same line read from banks of each kind: the texts are the file's
// bytes either way, and only the degree sign is made in the bank's own
// encoding. A bank without the mark is UTF-8 when all its bytes are, with
// a character beyond ASCII, even when the byte that settles it comes last.
TEST(Utf8Bank, RecordsKeepTheBytesAndMakeTheDegreeSignInTheBanksEncoding)
{
    // "?d?d?" shares its middle question mark between two possible matches; the first is replaced
    // and "d?" stays as text. The closing "**" ends that answer and then adds an empty fourth one.
    // "\xC4\x99" stands apart from "cie" because c would be read as another hex digit.
    const std::string line = "1~zdj\xC4\x99" "cie^  Pytanie \xC5\x82$100?d?C*\xCE\xB1?d?*?d?d?**\r\n";
    struct Case
    {
        const char *name;
        std::string bytes;
        TextEncoding encoding;
    };
    // The third bank starts with the same valid UTF-8 line as the others, yet the lone 0xE9 on its
    // last line makes the whole bank Windows-1252, the first record included.
    const Case cases[] = {
        {"marked", Mark + line, TextEncoding::Utf8},
        {"unmarked, all UTF-8", line + line, TextEncoding::Utf8},
        {"unmarked, a Windows-1252 letter on the last line", line + "1~Caf\xE9$a*", TextEncoding::Windows1252},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Parse(c.bytes);
        ASSERT_GE(loaded.records.size(), 1u);
        const TQuestionObject &record = loaded.records[0];
        // One expectation serves all three banks, since the bytes of a text are not converted even
        // where the bank counts as Windows-1252.
        EXPECT_EQ(record.Question, "Pytanie \xC5\x82");
        EXPECT_EQ(record.ImageName, "zdj\xC4\x99" "cie");
        if (c.encoding == TextEncoding::Utf8)
            EXPECT_EQ(record.Answers, (Answers{"100\u00B0C", "\u03B1\u00B0", "\u00B0d?", "", ""}));
        else
            EXPECT_EQ(record.Answers, (Answers{"100\xB0" "C", "\xCE\xB1\xB0", "\xB0" "d?", "", ""}));
        // The first empty answer sets the count to the number of answers before it, here the
        // fourth with three before it.
        EXPECT_EQ(record.AnswerCount, 3);
        // Records parsed ahead of the byte that settles the encoding must carry the final answer
        // too, not a provisional one.
        for (const BankRecordInfo &info : loaded.infos)
            EXPECT_EQ(info.Encoding, c.encoding);
    }
    // An ASCII bank stays Windows-1252: its degree sign is the one byte.
    const Loaded ascii = Parse("1~Boils at$100?d?C*90?d?C**\r\n");
    EXPECT_EQ(ascii.records[0].Answers[0], "100\xB0" "C");
    EXPECT_EQ(ascii.infos[0].Encoding, TextEncoding::Windows1252);
}

struct ProbeCase
{
    std::string name;
    std::string bytes;
    TextEncoding encoding;
    // True only if the bank starts with the whole three-byte mark. Half a mark, or a mark on the
    // second line, leaves it false.
    bool marked = false;
};

void PrintTo(const ProbeCase &c, std::ostream *os)
{
    *os << ::testing::PrintToString(c.bytes);
}

class EncodingProbe : public ::testing::TestWithParam<ProbeCase>
{
};

// Whatever the blocks: the mark or the cut sequence may fall across them.
TEST_P(EncodingProbe, TellsTheEncodingInBlocksOfAnySize)
{
    const ProbeCase &c = GetParam();
    // The upper bound is one past the length so that the empty bank gets a run as well: size 1,
    // with a probe that is never fed and must still answer Windows-1252.
    for (std::size_t size = 1; size <= c.bytes.size() + 1; ++size) {
        BankEncodingProbe probe;
        for (std::size_t at = 0; at < c.bytes.size(); at += size)
            if (!probe.Feed(std::string_view(c.bytes).substr(at, size)))
                break;
        // The probe is not told that the bytes have ended, so Encoding() itself must count a
        // sequence still open as invalid. CutAtTheEnd, whose last byte is 0xC3, depends on this.
        EXPECT_EQ(probe.Encoding(), c.encoding) << "block size " << size;
        EXPECT_EQ(probe.Marked(), c.marked) << "block size " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Banks, EncodingProbe,
    ::testing::Values(
        ProbeCase{"Marked", Mark + "1~Caf\xE9$", TextEncoding::Utf8, true},
        ProbeCase{"OnlyTheMark", Mark, TextEncoding::Utf8, true},
        ProbeCase{"UnmarkedUtf8", "1~F\u00FCr$\u0401\u0436*\n", TextEncoding::Utf8},
        ProbeCase{"FourByteCharacter", "q$\U0001F600*", TextEncoding::Utf8},
        ProbeCase{"Ascii", "1~For$a*b**\r\n", TextEncoding::Windows1252},
        ProbeCase{"Empty", "", TextEncoding::Windows1252},
        ProbeCase{"Windows1252", "1~Caf\xE9$a*", TextEncoding::Windows1252},
        ProbeCase{"InvalidOnTheLastLine", "1~F\u00FCr$a*\r\n1~Caf\xE9$a*", TextEncoding::Windows1252},
        ProbeCase{"CutAtTheEnd", "1~F\u00FCr$a*\xC3", TextEncoding::Windows1252},
        ProbeCase{"CutByALineEnd", "F\xC3\n\xBCr$", TextEncoding::Windows1252},
        ProbeCase{"CutByTheControlZ", "F\u00FCr\xC3\x1A\xBC", TextEncoding::Windows1252},
        ProbeCase{"NothingAfterTheControlZCounts", "F\u00FCr$\x1A\xE9", TextEncoding::Utf8},
        ProbeCase{"OnlyAfterTheControlZ", "For$\x1A\u00FC", TextEncoding::Windows1252},
        ProbeCase{"Overlong", "F\xC0\xAFr$\u00FC", TextEncoding::Windows1252},
        ProbeCase{"Surrogate", "\xED\xA0\x80$\u00FC", TextEncoding::Windows1252},
        ProbeCase{"HalfAMark", "\xEF\xBB", TextEncoding::Windows1252},
        ProbeCase{"HalfAMarkThenText", "\xEF\xBBq$", TextEncoding::Windows1252},
        ProbeCase{"MarkOnTheSecondLine", "q$\n\xEF\xBB\xBFr$", TextEncoding::Utf8}),
    [](const auto &info) { return info.param.name; });

struct InvalidUtf8Case
{
    std::string name;
    // Stands without its line end, which the test appends; CutByTheLineEnd needs that CR LF to
    // break off its sequence.
    std::string line; // line 2 of the bank
    std::string message;
};

void PrintTo(const InvalidUtf8Case &c, std::ostream *os)
{
    *os << c.name;
}

class InvalidUtf8 : public ::testing::TestWithParam<InvalidUtf8Case>
{
};

// A byte that is not part of valid UTF-8 stops the loading at its line,
// wherever on the line it stands, in blocks of any size; the lines before
// stay loaded and the message names the line.
TEST_P(InvalidUtf8, StopsTheLoadingAtItsLine)
{
    const InvalidUtf8Case &c = GetParam();
    // The faulty line stands between two good ones, so the test sees both that the earlier record
    // stays and that the later one is not loaded.
    const std::string bytes = Mark + "1~First$a*b**\r\n" + c.line + "\r\n1~Third$a*b**\r\n";
    // With the whole bank in one block, the third line is already in the parser's hands when the
    // fault is met, and must still give no record. The small sizes split the mark and the
    // multi-byte sequences.
    for (const std::size_t size : {bytes.size(), std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
        SCOPED_TRACE(size);
        Loaded loaded;
        BankParser parser(loaded.Sink(), TextEncoding::Utf8);
        try {
            for (std::size_t at = 0; at < bytes.size(); at += size)
                parser.Feed(std::string_view(bytes).substr(at, size));
            parser.Finish();
            // ADD_FAILURE lets the remaining block sizes run, where FAIL would leave the test at
            // the first one.
            ADD_FAILURE() << "loaded";
        } catch (const BankFileError &) {
            // Handlers are tried in order, so a BankFileError ends here as a failure before the
            // BankError handler below is considered.
            ADD_FAILURE() << "reported as a file error";
        } catch (const BankError &error) {
            EXPECT_EQ(std::string(error.what()), c.message);
            EXPECT_EQ(error.Line(), 2);
        }
        EXPECT_EQ(loaded.Questions(), std::vector<std::string>{"First"});
    }
}

// Columns count characters from 1, not bytes: in "1~\xC5\x82\x82" the first two bytes after the
// tilde are one character, column 3, so the stray 0x82 is at column 4 though it is the fifth byte.
// A sequence cut short is reported by its first byte. A lone CR is dropped from the text, yet it
// does not join the bytes on either side of it into a character.
INSTANTIATE_TEST_SUITE_P(
    Utf8Bank, InvalidUtf8,
    ::testing::Values(
        InvalidUtf8Case{"Windows1252Letter", "1~Caf\xE9$a*",
                        "Line 2 of the question bank is not valid UTF-8: byte 0xE9 at column 6"},
        InvalidUtf8Case{"StrayContinuation", "1~\xC5\x82\x82$a*",
                        "Line 2 of the question bank is not valid UTF-8: byte 0x82 at column 4"},
        InvalidUtf8Case{"Overlong", "1~q$\xC0\xAF*",
                        "Line 2 of the question bank is not valid UTF-8: byte 0xC0 at column 5"},
        InvalidUtf8Case{"Surrogate", "1~q$a*\xED\xA0\x80*",
                        "Line 2 of the question bank is not valid UTF-8: byte 0xED at column 7"},
        InvalidUtf8Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80",
                        "Line 2 of the question bank is not valid UTF-8: byte 0xF4 at column 1"},
        InvalidUtf8Case{"CutByTheLineEnd", "1~q$a*\xE2\x82",
                        "Line 2 of the question bank is not valid UTF-8: byte 0xE2 at column 7"},
        InvalidUtf8Case{"InADiscardedNote", "note \xFF#1~q$a*",
                        "Line 2 of the question bank is not valid UTF-8: byte 0xFF at column 6"},
        InvalidUtf8Case{"CutByALoneCarriageReturn", "1~q\xC5\r\x82$a*",
                        "Line 2 of the question bank is not valid UTF-8: byte 0xC5 at column 4"}),
    [](const auto &info) { return info.param.name; });

// Bytes after the control-Z that ends a bank are never read, valid or not.
TEST(Utf8Bank, BytesAfterTheEndAreNotChecked)
{
    const Loaded loaded = Parse(Mark + "1~q$a*\r\n\x1A\xFF\xFE");
    EXPECT_EQ(loaded.Questions(), std::vector<std::string>{"q"});
}

TEST(Utf8Bank, LevelMessageShowsTheFieldAsWritten)
{
    try {
        // 0xD9 0xA2 is U+0662, a digit outside ASCII, which a level may not use. The message must
        // show it as that one character; converted as Windows-1252 the two bytes would come out as
        // two.
        Parse(Mark + "1~ok$a*\n\xD9\xA2~q$a*\n");
        FAIL() << "loaded";
    } catch (const BankError &error) {
        EXPECT_STREQ(error.what(), "'\u0662' is not a valid integer value");
        EXPECT_EQ(error.Line(), 2);
    }
}

TEST(Utf8Bank, TheLoadedListKnowsItsEncoding)
{
    TempFolder folder;
    for (const auto &[bytes, encoding] : {std::pair{Mark + "1~\xC3\xA9$a*\r\n", TextEncoding::Utf8},
                                          std::pair{std::string("1~\xE9$a*\r\n"), TextEncoding::Windows1252}}) {
        TQuestionList list; // set to the other encoding, which the load must replace
        list.SetEncoding(encoding == TextEncoding::Utf8 ? TextEncoding::Windows1252 : TextEncoding::Utf8);
        LoadQuestions(folder.File("questions.dat", bytes), list);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list.Encoding(), encoding);
        // Both banks hold the same letter, as two bytes or as one, and must meet in the same UTF-8
        // text. With the wrong encoding the bytes 0xC3 0xA9 would turn into two characters.
        EXPECT_EQ(BankTextToUtf8(list[0].Question, list.Encoding()), "\u00E9");
        // The texts are bare bytes that can be read only with their encoding, so a move has to
        // take it along with the records.
        const TQuestionList moved = std::move(list);
        EXPECT_EQ(moved.Encoding(), encoding);
    }
}

// ---------------------------------------------------------------------------
// Invalid levels stop the loading

struct StopCase
{
    std::string name;
    std::string bytes;
    std::vector<std::string> kept;
    std::string message;
    int line;
};

void PrintTo(const StopCase &c, std::ostream *os)
{
    *os << c.name;
}

class InvalidLevelInBank : public ::testing::TestWithParam<StopCase>
{
};

TEST_P(InvalidLevelInBank, KeepsEarlierRecordsAndStops)
{
    const StopCase &c = GetParam();
    TempFolder folder;
    TQuestionList list;
    try {
        // This goes through a real file and LoadQuestions, so it covers what the caller's list
        // holds after a throw, not just what the parser hands out.
        LoadQuestions(folder.File("questions.dat", c.bytes), list);
        FAIL() << "no error";
    } catch (const BankFileError &) {
        FAIL() << "reported as a file error";
    } catch (const BankError &error) {
        EXPECT_EQ(std::string(error.what()), c.message);
        EXPECT_EQ(error.Line(), c.line);
    }
    // Reached after the exception was caught: records are in the caller's list by then and must
    // not be taken back.
    std::vector<std::string> questions;
    for (const auto &record : list)
        questions.emplace_back(record.Question);
    EXPECT_EQ(questions, c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, InvalidLevelInBank,
    ::testing::Values(
        StopCase{"SecondOfThree", "1~a$x*\r\nx~b$y*\r\n1~c$z*\r\n", {"a"}, "'x' is not a valid integer value", 2},
        StopCase{"TrailingSpace", "1~a$\n\n2 ~b$\n", {"a"}, "'2 ' is not a valid integer value", 3},
        StopCase{"EmptyField", "~a$\n1~b$\n", {}, "'' is not a valid integer value", 1},
        StopCase{"PendingTextAsItStood", "1~a$\nb$ 3x~\n", {"a"}, "' 3x' is not a valid integer value", 2},
        StopCase{"AfterLongLine", std::string(300000, ' ') + "$\nq$\n1x~\n", {"", "q"},
                 "'1x' is not a valid integer value", 3}),
    [](const auto &info) { return info.param.name; });

} // namespace
