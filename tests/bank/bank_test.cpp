/*
 * Checks the bank reader from single fields up to whole files. ReadLevel and ParseQuestionLine are
 * driven by tables of cases; BankParser is fed blocks and collects through the sink of a Loaded;
 * LoadQuestions and ReadBank are given real files, pipes, sockets and folders made in a TempFolder
 * or on loopback. The error tests check two things together: the exception with its line number,
 * and the records delivered before it. Tests that change process state, such as the limit on open
 * files, restore it before they compare results.
 */
#include "bank/bank.h"
#include "base/error.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Answers = std::array<std::string, 5>;

// The degree sign as Windows-1252 writes it, one byte, which is what "?d?" in an answer becomes in
// these cases.
const std::string Degree = "\xB0";

// Makes owned strings of the views, so they can be compared with and printed beside the expected
// arrays. Both arrays have five elements, so the copy fills the result exactly.
Answers Texts(const std::array<std::string_view, 5> &answers)
{
    Answers texts;
    std::copy(answers.begin(), answers.end(), texts.begin());
    return texts;
}

struct Loaded
{
    TQuestionList records;
    std::vector<BankRecordInfo> infos;

    // Captures this, so the Loaded must not be moved or destroyed while a parser still holds the
    // sink.
    BankRecordSink Sink()
    {
        return [this](TQuestionObject &&record, const BankRecordInfo &info) {
            // The list keeps its own copy of the texts, so the record's views need not stay valid
            // after the sink returns.
            records.Append(record);
            infos.push_back(info);
        };
    }
    std::vector<std::string> Questions() const
    {
        std::vector<std::string> questions;
        for (const auto &record : records)
            questions.emplace_back(record.Question);
        return questions;
    }
    // Taken from the infos, not the records: a record itself does not carry its line number.
    std::vector<int> Lines() const
    {
        std::vector<int> lines;
        for (const auto &info : infos)
            lines.push_back(info.Line);
        return lines;
    }
};

Loaded Parse(std::string_view bytes)
{
    Loaded loaded;
    ParseBank(bytes, loaded.Sink());
    return loaded;
}

// A scratch folder of its own for each test, removed afterwards.
class TempFolder
{
public:
    TempFolder()
    {
        // The six X's are replaced in place by mkdtemp, which also creates the folder, so two
        // tests running at once get different ones.
        std::string pattern = (fs::temp_directory_path() / "vantor-bank-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string File(const std::string &name, std::string_view bytes) const
    {
        const std::string path = (path_ / name).string();
        // Binary mode writes the bytes unchanged. The unnamed stream is flushed and closed at the
        // semicolon, before a test opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Joins the names and creates nothing, which suits paths that must be missing or that a test
    // turns into a pipe, a socket or a link.
    std::string Path(const std::string &name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// ---------------------------------------------------------------------------
// Records built from one line

struct LineCase
{
    std::string line;
    std::string question;
    std::string image;
    // Stays 0 when the line closes no level field with "~".
    std::int32_t level;
    Answers answers;
    // Number of answers before the first empty one that a "*" closed, or 5 when there was none,
    // even if fewer than five answers are filled.
    std::int32_t answerCount;
    // Number of "*" on the line, counting those past the fifth answer.
    int answerMarkers;
};

void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << ::testing::PrintToString(c.line);
}

class QuestionLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(QuestionLine, BuildsTheRecord)
{
    const LineCase &c = GetParam();
    // A value no count can have, so a parser that leaves the marker count unset is noticed.
    int markers = -1;
    // A local copy, because the case is const; it also lives until the end of the test, while the
    // record's views are being compared.
    std::string line = c.line;
    const TQuestionObject record = ParseQuestionLine(line, &markers);
    EXPECT_EQ(record.Question, c.question);
    EXPECT_EQ(record.ImageName, c.image);
    EXPECT_EQ(record.Level, c.level);
    EXPECT_EQ(Texts(record.Answers), c.answers);
    EXPECT_EQ(record.AnswerCount, c.answerCount);
    EXPECT_EQ(markers, c.answerMarkers);
}

// In the second case the fourth "*" closes an empty answer, so AnswerCount is 3 with 4 markers. In
// the third, "#" discards "old wording", the "?d?" in the question stays as written, and "see
// notes" is lost because no marker closes it. No empty answer was closed there, so AnswerCount
// remains 5 although two answers are filled.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, QuestionLine,
    ::testing::Values(
        LineCase{"1~boil^At sea level, water boils at$100?d?C*90?d?C*110?d?C*120?d?C*80?d?C*",
                 "At sea level, water boils at", "boil", 1,
                 {"100" + Degree + "C", "90" + Degree + "C", "110" + Degree + "C", "120" + Degree + "C",
                  "80" + Degree + "C"},
                 5, 5},
        LineCase{"2~   Which of these is a unit of temperature?$kelvin*metre*second**",
                 "Which of these is a unit of temperature?", "", 2, {"kelvin", "metre", "second", "", ""}, 3, 4},
        LineCase{"old wording#^Ice melts at 0?d?C.$true*false*see notes", "Ice melts at 0?d?C.", "", 0,
                 {"true", "false", "", "", ""}, 5, 2}));

INSTANTIATE_TEST_SUITE_P(
    FieldRules, QuestionLine,
    ::testing::Values(
        // "?d?" is replaced left to right without overlap, case-sensitively,
        // and only in answers.
        LineCase{"?d?^?d?$?d?d?*?D?*a?d??d?b*", "?d?", "?d?", 0, {Degree + "d?", "?D?", "a" + Degree + Degree + "b", "", ""},
                 5, 3},
        // Leading blanks are every code up to 32; trailing ones stay.
        LineCase{"\t \x01\x1F Q  $", "Q  ", "", 0, {}, 5, 0},
        LineCase{" \x7F Q$", "\x7F Q", "", 0, {}, 5, 0},
        // A field closed twice keeps the later value.
        LineCase{"1~a^first$2~b^second$", "second", "b", 2, {}, 5, 0},
        // Only the first empty answer sets AnswerCount; "*" alone gives 0.
        LineCase{"*", "", "", 0, {}, 0, 1},
        LineCase{"Q$a**c**", "Q", "", 0, {"a", "", "c", "", ""}, 1, 4},
        // Sixth and later answers are dropped; the record keeps five.
        LineCase{"Q$a*b*c*d*e*f*g*", "Q", "", 0, {"a", "b", "c", "d", "e"}, 5, 7},
        LineCase{"Q$a*b*c*d*e***", "Q", "", 0, {"a", "b", "c", "d", "e"}, 5, 7},
        // A line of blanks yields all the defaults; text after the last
        // marker and discarded fields vanish.
        LineCase{"   ", "", "", 0, {}, 5, 0},
        LineCase{"x#Q$tail", "Q", "", 0, {}, 5, 0},
        // Markers are never part of a field; other bytes are kept as they are.
        LineCase{"caf\xE9 \x80$\xFC*", "caf\xE9 \x80", "", 0, {"\xFC", "", "", "", ""}, 5, 1}));

// ---------------------------------------------------------------------------
// Levels

struct LevelCase
{
    std::string field;
    std::int32_t value;
};

void PrintTo(const LevelCase &c, std::ostream *os)
{
    *os << ::testing::PrintToString(c.field) << " -> " << c.value;
}

class ValidLevel : public ::testing::TestWithParam<LevelCase>
{
};

TEST_P(ValidLevel, Reads)
{
    // An exception would fail the test as well, so this one line checks both that the field is
    // accepted and what it means.
    EXPECT_EQ(ReadLevel(GetParam().field), GetParam().value);
}

// Decimal fields must fit a signed 32-bit number, but hexadecimal ones may use all 32 bits and
// wrap: 0xFFFFFFFF is -1, and with a minus sign in front it becomes 1. Leading zeros do not count
// towards overflow, so a long run of them before 2147483647 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Levels, ValidLevel,
    ::testing::Values(LevelCase{"1", 1}, LevelCase{" 2", 2}, LevelCase{"   +7", 7}, LevelCase{"-3", -3},
                      LevelCase{"007", 7}, LevelCase{"0", 0}, LevelCase{"-0", 0},
                      LevelCase{"2147483647", 2147483647}, LevelCase{"-2147483648", INT32_MIN},
                      LevelCase{"00000000000000000002147483647", 2147483647}, LevelCase{"0x1F", 31},
                      LevelCase{"0XaB", 171}, LevelCase{"x10", 16}, LevelCase{"X0", 0},
                      LevelCase{"0xFFFFFFFF", -1}, LevelCase{"xFFFFFFFF", -1}, LevelCase{"0x80000000", INT32_MIN},
                      LevelCase{"0x7FFFFFFF", INT32_MAX}, LevelCase{"0x0000000000000002", 2},
                      LevelCase{"-0x1", -1}, LevelCase{"-xFFFFFFFF", 1}, LevelCase{" +X2", 2}));

class InvalidLevel : public ::testing::TestWithParam<std::string>
{
};

TEST_P(InvalidLevel, IsRejectedWithTheFieldAsItStood)
{
    try {
        ReadLevel(GetParam());
        // Reached when ReadLevel returns a value; the text names the field that should have been
        // refused.
        FAIL() << "accepted '" << GetParam() << "'";
    } catch (const VantorError &error) {
        // The quotes enclose the field untrimmed, so "2 " is shown with its blank.
        EXPECT_EQ(std::string(error.what()), "'" + GetParam() + "' is not a valid integer value");
    }
}

// The message is UTF-8: the field's Windows-1252 bytes are converted once,
// here, and control characters (a NUL, a tab, an escape) show as "\x00",
// neither ending the text nor reaching a terminal.
TEST(ReadLevel, MessageShowsTheWholeFieldInUnicode)
{
    // The lengths passed to std::string keep the NULs, at which a plain literal would be cut off.
    // Literals are split where the next character would extend an escape, as in "\x80" "5". A tab
    // before the digit makes the field invalid, although blanks there are allowed.
    const std::pair<std::string, std::string> cases[] = {
        {"\xB2", "'\u00B2' is not a valid integer value"},
        {"\xC3\xA9", "'\u00C3\u00A9' is not a valid integer value"}, // not "é"
        {"\x80" "5", "'\u20AC" "5' is not a valid integer value"},
        {std::string("1\0", 2), "'1\\x00' is not a valid integer value"},
        {std::string("\0" "1\0" "x", 4), "'\\x001\\x00x' is not a valid integer value"},
        {"\t2", "'\\x092' is not a valid integer value"},
        {"\x1B[31m1", "'\\x1b[31m1' is not a valid integer value"},
    };
    for (const auto &[field, message] : cases) {
        try {
            ReadLevel(field);
            // ADD_FAILURE does not return, so the remaining fields are still tried after one is
            // wrongly accepted.
            ADD_FAILURE() << "accepted " << ::testing::PrintToString(field);
        } catch (const VantorError &error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

// The limits are tested one step outside: 2147483648 and -2147483649 for decimal, 0x100000000 for
// hexadecimal. A sign or a prefix needs a digit after it, at most one sign is taken, and no blank
// may follow the sign or the number.
INSTANTIATE_TEST_SUITE_P(Levels, InvalidLevel,
                         ::testing::Values("", " ", "2 ", "x", "-", "+", "+-1", "- 1", "1a", "0x",
                                           "0x1G", "2147483648", "-2147483649", "99999999999999999999",
                                           "0x100000000", "x123456789", "$1", "1.0", "1e3", "0b1", "0xx1"));

// ---------------------------------------------------------------------------
// Lines of the file

struct FileCase
{
    std::string name;
    // May contain NULs, so a case that needs one builds the string with an explicit length.
    std::string bytes;
    std::vector<std::string> questions;
    std::vector<int> lines;
};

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
    // Five sizes are enough to let a block end at each place inside the short runs of CR, LF and
    // control-Z in the table.
    for (std::size_t size = 1; size <= 5; ++size) {
        Loaded loaded;
        BankParser parser(loaded.Sink());
        for (std::size_t at = 0; at < c.bytes.size(); at += size)
            parser.Feed(std::string_view(c.bytes).substr(at, size));
        // Without this call a text such as "a$\r" would leave its last line undelivered, since no
        // line feed ever comes.
        parser.Finish();
        EXPECT_EQ(loaded.Questions(), c.questions) << "block size " << size;
        EXPECT_EQ(loaded.Lines(), c.lines) << "block size " << size;
    }
}

// CRs are dropped wherever they stand, so "ab\rcd$" reads "abcd" and two of them before a line
// feed count as none. A line holding one blank is not empty and gives a record with an empty
// question, while a line of nothing but CRs gives none.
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
        FileCase{"ByteOrderMarkIsText", "\xEF\xBB\xBFq$\n", {"\xEF\xBB\xBFq"}, {1}},
        FileCase{"NulIsText", std::string("a\0b$\n", 5), {std::string("a\0b", 3)}, {1}},
        FileCase{"Empty", "", {}, {}},
        FileCase{"OnlyLineEnds", "\r\n\n\r", {}, {}}),
    [](const auto &info) { return info.param.name; });

// Markers are found wherever they fall within a word of the scan, next to
// bytes that differ from a marker only in their top bit.
TEST(QuestionLineScan, FindsMarkersAtEveryOffset)
{
    // "$" lands at offset n and "*" at 2n + 4, so 18 rounds shift both through the positions in a
    // word: n = 5 puts them at 5 and 14. The round with n = 0 also covers an empty question and no
    // tail.
    for (std::size_t n = 0; n <= 17; ++n) {
        const std::string question(n, '\xA4'); // '$' with the top bit set
        const std::string answer(n + 3, '\xAA'); // '*' likewise
        // The tail is "#" with its top bit set. It must be dropped as unclosed text and not be
        // taken for a marker.
        std::string line = question + "$" + answer + "*" + std::string(n, '\xA3');
        const TQuestionObject record = ParseQuestionLine(line);
        EXPECT_EQ(record.Question, question) << n;
        EXPECT_EQ(record.Answers[0], answer) << n;
        EXPECT_EQ(record.Answers[1], "") << n;
    }
}

TEST(BankParser, CountsAnswerMarkersPerRecord)
{
    // The last record has eight "*" but room for five answers; the count must tell of all eight.
    const Loaded loaded = Parse("q$a*b*\n\nq$*\nq$1*2*3*4*5*6*7*8*\n");
    ASSERT_EQ(loaded.infos.size(), 3u);
    EXPECT_EQ(loaded.infos[0].AnswerMarkers, 2);
    EXPECT_EQ(loaded.infos[1].AnswerMarkers, 1);
    EXPECT_EQ(loaded.infos[2].AnswerMarkers, 8);
}

// Every field of every record, for comparing whole banks.
std::vector<std::string> Describe(const TQuestionList &list)
{
    std::vector<std::string> described;
    for (const TQuestionObject &record : list) {
        // Joined with "|" into one string for each record, so two lists can be compared with a
        // single check and a difference shows the whole record.
        std::string text = std::string(record.Question) + "|" + std::string(record.ImageName) + "|" +
                           std::to_string(record.Level) + "|" + std::to_string(record.AnswerCount);
        for (const std::string_view answer : record.Answers)
            text += "|" + std::string(answer);
        described.push_back(std::move(text));
    }
    return described;
}

// ---------------------------------------------------------------------------
// The list that owns the bank

// Records are added one by one across many of the list's blocks; each must
// keep its place and its own copy of the texts, through a move of the list
// too (the engine and the windows hold on to the one list for the run).
TEST(QuestionList, KeepsCopiesInPlaceAsItGrows)
{
    constexpr std::size_t Count = 100'000;
    TQuestionList list;
    list.ReserveText(4); // too little: the first text needs a block of its own
    // Addresses of the stored records, noted as they are added. They are compared after all the
    // growth and the move, so a list that relocated its records would fail.
    std::vector<const TQuestionObject *> places;
    std::string text;
    for (std::size_t n = 0; n < Count; ++n) {
        text = "question " + std::to_string(n);
        TQuestionObject record;
        record.Question = text;
        // Skips the nine characters of "question ", leaving the number: a view into the middle of
        // the caller's text must be copied properly too.
        record.ImageName = std::string_view(text).substr(9);
        record.Level = static_cast<std::int32_t>(n);
        // Fills the last slot alone, so that the empty ones before it are seen to stay empty.
        record.Answers[4] = text;
        record.AnswerCount = static_cast<std::int32_t>(n % 6);
        list.Append(record);
        places.push_back(&list.back());
        // The length is unchanged, so the string overwrites its own buffer, and a record still
        // pointing there would now read "#" characters.
        text.assign(text.size(), '#'); // the caller's memory changes; the copy must not
    }
    const TQuestionList moved = std::move(list);
    // A list that has been moved from must report itself empty, not keep a count of records it no
    // longer owns.
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(moved.size(), Count);
    std::size_t n = 0;
    for (const TQuestionObject &record : moved) {
        // Adds the index to the report of a failing check, as the loop runs 100,000 times.
        SCOPED_TRACE(n);
        const std::string expected = "question " + std::to_string(n);
        ASSERT_EQ(&record, places[n]);
        // Indexing and iteration find a record by different routes; both must reach the address
        // noted when it was added.
        ASSERT_EQ(&moved[n], places[n]);
        ASSERT_EQ(record.Question, expected);
        ASSERT_EQ(record.ImageName, std::to_string(n));
        ASSERT_EQ(record.Answers[4], expected);
        ASSERT_EQ(record.Answers[0], "");
        ASSERT_EQ(record.Level, static_cast<std::int32_t>(n));
        ASSERT_EQ(record.AnswerCount, static_cast<std::int32_t>(n % 6));
        ++n;
    }
    EXPECT_EQ(n, Count);
    // The distance between the iterators must count records correctly across the list's blocks.
    EXPECT_EQ(moved.end() - moved.begin(), static_cast<std::ptrdiff_t>(Count));
}

// A pipe has no size to go by: the loader reads it into blocks of its own
// choosing, carrying a line that is cut at a block's end into the next, and
// must give what parsing the same bytes at once gives. The writer sends
// pieces of odd sizes; one line is longer than several blocks.
TEST(BankFile, PipeGivesWhatTheBytesGive)
{
    std::string bytes;
    for (int n = 0; n < 40'000; ++n) {
        // A line holds a lone CR, blanks before the question and a degree mark, and each fifth one
        // ends in empty answers, so a cut between blocks can fall into any of these rules.
        bytes += std::to_string(n % 3) + "~pic" + std::to_string(n % 7) + "^  Question " + std::to_string(n) +
                 "?$" + std::to_string(n) + "?d?C*b\r*" + (n % 5 == 0 ? "**" : "c*") + "\r\n";
        if (n == 20'000)
            bytes += "1~" + std::string(5'000'000, 'L') + "$long*\n";
    }
    // No line end follows, so this record appears only if the loader finishes the last line when
    // the pipe closes.
    bytes += "last$a*";

    TempFolder folder;
    const std::string path = folder.Path("pipe.dat");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Held open for writing before the loader opens it, so the loader cannot
    // meet a pipe without a writer and stop at once.
    const int writer = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    std::thread feeder([&bytes, writer] {
        // Sizes run 1, 8, 57, 400, 2801, 19608, 37254 and so on, so the cuts fall at ever
        // different places in the lines.
        std::size_t piece = 1;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t size = std::min(piece, bytes.size() - at);
            // Blocks while the pipe is full, which is why writing needs its own thread. It may
            // also take fewer bytes than offered, so the position moves by what was written.
            const ssize_t written = ::write(writer, bytes.data() + at, size);
            if (written <= 0)
                break;
            at += static_cast<std::size_t>(written);
            piece = piece * 7 % 100'003 + 1;
        }
        ::close(writer);
    });
    TQuestionList list;
    // An exception is turned into a failed check here; if it escaped, the running thread would be
    // destroyed unjoined and end the whole program.
    EXPECT_NO_THROW(LoadQuestions(path, list));
    feeder.join();

    TQuestionList expected;
    ParseBank(bytes, [&expected](TQuestionObject &&record, const BankRecordInfo &) { expected.Append(record); });
    // 40,000 generated lines, the long one and the last. The long line follows number 20,000,
    // which is the 20,001st record, so its index is 20,001.
    ASSERT_EQ(list.size(), 40'002u);
    EXPECT_EQ(list[20'001].Question.size(), 5'000'000u);
    EXPECT_EQ(Describe(list), Describe(expected));
}

// A 50 MB line spans hundreds of read blocks.
TEST(BankFile, AcceptsAVeryLongLine)
{
#ifdef VANTOR_SANITIZED
    GTEST_SKIP() << "a large case, run in the normal build";
#endif
    TempFolder folder;
    const std::string path = folder.Path("long.dat");
    constexpr std::size_t Size = 50 * 1000 * 1000;
    {
        // The inner block closes the stream before the load, so no part of the file is still in
        // its buffer.
        std::ofstream file(path, std::ios::binary);
        file << "1~";
        const std::string piece(1000, 'q');
        // Size is a multiple of the 1000-byte piece, so exactly 50,000 pieces are written and the
        // length check below can be exact.
        for (std::size_t written = 0; written < Size; written += piece.size())
            file << piece;
        file << "$a*\r\nnext$";
    }
    TQuestionList list;
    LoadQuestions(path, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Question.size(), Size);
    // Finds a wrong byte anywhere in the text without building a second 50 MB string or printing
    // one on failure.
    EXPECT_EQ(list[0].Question.find_first_not_of('q'), std::string::npos);
    EXPECT_EQ(list[0].Answers[0], "a");
    EXPECT_EQ(list[1].Question, "next");
}

// ---------------------------------------------------------------------------
// Invalid levels stop the loading

struct StopCase
{
    std::string name;
    std::string bytes;
    // Records from lines before the bad one; the bad line itself gives none, even if its other
    // fields are well formed.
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
        // Goes through a file and not Parse, so the line number and the kept records are checked
        // as a caller of the loader gets them.
        LoadQuestions(folder.File("questions.dat", c.bytes), list);
        FAIL() << "no error";
    } catch (const BankFileError &) {
        FAIL() << "reported as a file error";
    } catch (const BankError &error) {
        EXPECT_EQ(std::string(error.what()), c.message);
        EXPECT_EQ(error.Line(), c.line);
    }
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

// ---------------------------------------------------------------------------
// The file itself

TEST(BankFile, MissingFileOrFolderGivesEmptyBank)
{
    TempFolder folder;
    fs::create_directory(folder.Path("folder.dat"));
    // Four ways to have no bank: no such file, a folder in its place, a missing parent folder, and
    // a parent that is a plain file.
    for (const std::string &path : {folder.Path("missing.dat"), folder.Path("folder.dat"),
                                   folder.Path("missing/questions.dat"), folder.File("plain", "x") + "/sub.dat"}) {
        TQuestionList list;
        EXPECT_NO_THROW(LoadQuestions(path, list)) << path;
        EXPECT_TRUE(list.empty()) << path;
    }
}

TEST(BankFile, AppendsToTheList)
{
    TempFolder folder;
    TQuestionList list;
    // The list already holds one record, so the two loaded ones must come at indexes 1 and 2.
    list.Append(TQuestionObject{});
    LoadQuestions(folder.File("q.dat", "a$\r\nb$"), list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].Question, "b");
}

TEST(BankFile, FifoWithoutWriterDoesNotHang)
{
    TempFolder folder;
    const std::string path = folder.Path("fifo.dat");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    TQuestionList list;
    // A plain blocking open of a pipe for reading waits for a writer, and none ever comes here.
    // The load has to return by itself with nothing read.
    EXPECT_NO_THROW(LoadQuestions(path, list));
    EXPECT_TRUE(list.empty());
}

// Runs a load that should fail and returns its message, or "no error" if it succeeds. The checks
// that use FAIL or ASSERT can't be used in a function that returns a value, so the caller compares
// the text.
std::string OpenFailure(const std::string &path)
{
    try {
        TQuestionList list;
        LoadQuestions(path, list);
    } catch (const BankFileError &error) {
        EXPECT_EQ(error.Line(), 0);
        return error.what();
    }
    return "no error";
}

TEST(BankFile, SocketInPlaceOfFileIsAnIoError)
{
    TempFolder folder;
    const std::string path = folder.Path("socket.dat");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for a final NUL. The copy below does not write one; it comes from
    // the zeroed address.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    // bind has created the socket's entry in the folder, and opening such an entry as a file fails
    // with ENXIO.
    EXPECT_EQ(OpenFailure(path), "I/O error " + std::to_string(ENXIO));
    ::close(fd);
}

TEST(BankFile, TooManyOpenFiles)
{
    TempFolder folder;
    const std::string path = folder.File("q.dat", "a$\n");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Lowers the soft limit alone; the hard one is kept, so the process may raise the limit back
    // afterwards.
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    // Duplicates descriptor 0 until the limit refuses, which leaves none for the loader to open
    // the bank with.
    for (int fd; (fd = ::dup(0)) >= 0;)
        taken.push_back(fd);
    // Kept in a string and compared after the descriptors are freed and the limit is restored, so
    // a failed check can't leave the process without descriptors.
    const std::string message = OpenFailure(path);
    for (const int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(message, "Too many open files");
}

TEST(BankFile, SymlinkLoopIsAnIoError)
{
    TempFolder folder;
    // The link names itself as its target, so following it never arrives and the system gives
    // ELOOP. That must not be taken for a missing file, which would give an empty bank.
    fs::create_symlink(folder.Path("loop.dat"), folder.Path("loop.dat"));
    EXPECT_EQ(OpenFailure(folder.Path("loop.dat")), "I/O error " + std::to_string(ELOOP));
}

// A read that fails part-way: a loopback connection reset by its peer
// after sending two and a half lines.
TEST(BankFile, ReadErrorPartWayKeepsEarlierRecords)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    // The address was bound with port 0, so the system chose a free port; this reads it back for
    // the connection.
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    const int reader = ::socket(AF_INET, SOCK_STREAM, 0);
    // Completes before accept is called, because the listening socket queues the connection; one
    // thread can therefore play both ends.
    ASSERT_EQ(::connect(reader, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    const int writer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(writer, 0);
    const std::string sent = "1~a$x*\r\n1~b$y*\r\n1~c$";
    ASSERT_EQ(::write(writer, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    // Lingering switched on with a time of 0 makes close reset the connection, so the reader meets
    // an error and not an ordinary end of data.
    const linger reset{1, 0};
    ::setsockopt(writer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(writer);

    Loaded loaded;
    try {
        ReadBank(reader, loaded.Sink());
        FAIL() << "no error";
    } catch (const BankFileError &error) {
        EXPECT_EQ(std::string(error.what()), "I/O error " + std::to_string(ECONNRESET));
        // Two lines were complete, so the failure belongs to the third, the one being read.
        EXPECT_EQ(error.Line(), 3);
    }
    // "1~c$" arrived and its question was closed, but the line had not ended, so it must not be
    // delivered as a record.
    EXPECT_EQ(loaded.Questions(), (std::vector<std::string>{"a", "b"}));
    ::close(reader);
    ::close(listener);
}

TEST(BankFile, ReadingAFolderDescriptorIsAnIoError)
{
    TempFolder folder;
    // An empty name joined to the folder gives the folder itself. It can be opened for reading,
    // but read on it fails with EISDIR.
    const int fd = ::open(folder.Path("").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    Loaded loaded;
    try {
        ReadBank(fd, loaded.Sink());
        // Does not return, so the descriptor is still closed below.
        ADD_FAILURE() << "no error";
    } catch (const BankFileError &error) {
        EXPECT_EQ(std::string(error.what()), "I/O error " + std::to_string(EISDIR));
        // ReadBank reports the folder as an error where LoadQuestions gives an empty bank for one.
        // Reading had begun, so the line is 1 and not the 0 of a failed open.
        EXPECT_EQ(error.Line(), 1);
    }
    ::close(fd);
}

} // namespace
