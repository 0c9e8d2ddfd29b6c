// One line of a bank into a record, and the level field read as the
// program reads it.

#include "bank/bank.h"
#include "base/error.h"
#include "bank_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace {

const std::string Degree = "\xB0";

// ---------------------------------------------------------------------------
// Records built from one line

struct LineCase
{
    std::string line;
    std::string question;
    std::string image;
    std::int32_t level;
    Answers answers;
    std::int32_t answerCount;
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
    int markers = -1;
    std::string line = c.line;
    const TQuestionObject record = ParseQuestionLine(line, &markers);
    EXPECT_EQ(record.Question, c.question);
    EXPECT_EQ(record.ImageName, c.image);
    EXPECT_EQ(record.Level, c.level);
    EXPECT_EQ(record.Answers, c.answers);
    EXPECT_EQ(record.AnswerCount, c.answerCount);
    EXPECT_EQ(markers, c.answerMarkers);
}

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
    EXPECT_EQ(ReadLevel(GetParam().field), GetParam().value);
}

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
        FAIL() << "accepted '" << GetParam() << "'";
    } catch (const VantorError &error) {
        EXPECT_EQ(std::string(error.what()), "'" + GetParam() + "' is not a valid integer value");
    }
}

// The message is UTF-8: the field's Windows-1252 bytes are converted once,
// here, and a NUL shows as a symbol instead of ending the text.
TEST(ReadLevel, MessageShowsTheWholeFieldInUnicode)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\xB2", "'\u00B2' is not a valid integer value"},
        {"\xC3\xA9", "'\u00C3\u00A9' is not a valid integer value"}, // not "é"
        {"\x80" "5", "'\u20AC" "5' is not a valid integer value"},
        {std::string("1\0", 2), "'1\u2400' is not a valid integer value"},
        {std::string("\0" "1\0" "x", 4), "'\u2400" "1\u2400" "x' is not a valid integer value"},
    };
    for (const auto &[field, message] : cases) {
        try {
            ReadLevel(field);
            ADD_FAILURE() << "accepted " << ::testing::PrintToString(field);
        } catch (const VantorError &error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, InvalidLevel,
                         ::testing::Values("", " ", "2 ", "\t2", "x", "-", "+", "+-1", "- 1", "1a", "0x",
                                           "0x1G", "2147483648", "-2147483649", "99999999999999999999",
                                           "0x100000000", "x123456789", "$1", "1.0", "1e3", "0b1", "0xx1"));

// ---------------------------------------------------------------------------
// The scan for markers

// Markers are found at every offset, next to bytes that differ from a
// marker only in their top bit.
TEST(QuestionLineScan, FindsMarkersAtEveryOffset)
{
    for (std::size_t n = 0; n <= 17; ++n) {
        const std::string question(n, '\xA4'); // '$' with the top bit set
        const std::string answer(n + 3, '\xAA'); // '*' likewise
        std::string line = question + "$" + answer + "*" + std::string(n, '\xA3');
        const TQuestionObject record = ParseQuestionLine(line);
        EXPECT_EQ(record.Question, question) << n;
        EXPECT_EQ(record.Answers[0], answer) << n;
        EXPECT_EQ(record.Answers[1], "") << n;
    }
}

} // namespace
