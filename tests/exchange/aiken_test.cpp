// Aiken files in, bank lines out.

#include <gtest/gtest.h>

#include <algorithm>

#include "exchange_support.h"

namespace {

// Checks that Aiken text becomes the expected bank lines and that bank lines are written back as
// Aiken. A table of cases passes through one strict run, which compares the messages and the bank
// text and then asks whether the error count agrees with the messages. The tests after the table
// use the lenient rules, where a faulty question is skipped and the others come in, and try the
// level argument. A bank line reads level~question$right*wrong* with room for five answers; an
// empty answer ends the list, so two answers are written as $a*b**.
struct AikenCase
{
    std::string name;
    std::string input;
    // These are the bytes of a Windows-1252 bank: the input's two-byte degree sign C2 B0 is
    // expected here as the single byte B0.
    std::string bank;                  // expected output (empty when refused)
    // A finding starts with line and column, or with the line alone when it concerns the question
    // as a whole. The order is that of reporting, not of position: EveryFaultIsListed expects 4:1
    // before 1:7, the answer letter being reported before the texts.
    std::vector<std::string> findings; // in order
};

// GoogleTest finds this function through the argument's namespace, so it must stay beside
// AikenCase. A failing case is then shown by its name instead of a dump of the object's bytes.
void PrintTo(const AikenCase &c, std::ostream *os)
{
    *os << c.name;
}

// The instantiated cases run as Files/AikenImport, so the plain TEST(AikenImport, ...) tests
// further down can share the name without a clash of fixtures.
class AikenImport : public ::testing::TestWithParam<AikenCase>
{
};

TEST_P(AikenImport, GivesTheBankOrEveryFault)
{
    // Under strict rules one fault empties the bank: NoOptions has a well-formed second question
    // and still expects no output.
    const ImportRun run = RunStrictImport(ExchangeFormat::Aiken, GetParam().input);
    EXPECT_EQ(run.findings, GetParam().findings);
    EXPECT_EQ(run.bank, GetParam().bank);
    // With no findings any_of gives false, which demands zero errors. One finding without the mark
    // "warning:" is enough to demand an error; how many there are is not compared.
    const bool anyError = std::any_of(GetParam().findings.begin(), GetParam().findings.end(),
                                      [](const std::string &f) { return f.find("warning:") == std::string::npos; });
    EXPECT_EQ(run.totals.Errors > 0, anyError);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AikenImport,
    ::testing::Values(
        AikenCase{"CorrectOptionGoesFirstOthersKeepOrder",
                  "Which is a prime?\nA. 4\nB. 6\nC. 7\nD. 9\nANSWER: C\n",
                  "1~Which is a prime?$7*4*6*9**\r\n",
                  {}},
        AikenCase{"MultiLineQuestionJoinedWithOneSpace",
                  "  What is the boiling point   \n\tof water at sea level?\nA) 90 \xC2\xB0"
                  "C\nB) 100 \xC2\xB0"
                  "C\n"
                  "ANSWER: B\n",
                  "1~What is the boiling point of water at sea level?$100 \xB0"
                  "C*90 \xB0"
                  "C**\r\n",
                  {}},
        AikenCase{"BlankLinesSeparateQuestionsCrLfAndByteOrderMark",
                  "\xEF\xBB\xBFOne?\r\nA. a\r\nB. b\r\nANSWER: A\r\n\r\n\r\nTwo?\r\nA. c\r\nB. d\r\nC. e\r\nD. f\r\n"
                  "E. g\r\nANSWER: E",
                  "1~One?$a*b**\r\n1~Two?$g*c*d*e*f*\r\n",
                  {}},
        AikenCase{"AnswerLineEndsAQuestionWithoutBlankLine",
                  "One?\nA. a\nB. b\nANSWER: B\nTwo?\nA. c\nB. d\nANSWER: A\n",
                  "1~One?$b*a**\r\n1~Two?$c*d**\r\n",
                  {}},
        AikenCase{"LetterRunOnIsQuestionText",
                  "A.D. 1066 was the year of which battle?\nA. Hastings\nB. Agincourt\n"
                  "ANSWER: A\n",
                  "1~A.D. 1066 was the year of which battle?$Hastings*Agincourt**\r\n",
                  {}},
        // As platforms read them: options without a space after the mark,
        // the answer's letter in lower case.
        AikenCase{"RunOnOptionsAndLowerCaseAnswer",
                  "Capital of Italy?\nA)Roma\nB)Milano\nC.Napoli\nANSWER: a\n\n"
                  "A.D. 1066 was the year of?\nA.Hastings\nB.Agincourt\nANSWER: b\n",
                  "1~Capital of Italy?$Roma*Milano*Napoli**\r\n1~A.D. 1066 was the year of?$Agincourt*Hastings**\r\n",
                  {}},
        AikenCase{"SixOptions",
                  "Q?\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nANSWER: A\n",
                  "",
                  {"7:4: a question holds at most five answers; this one has 6: leave out 1 of the wrong ones"}},
        AikenCase{"OptionsOutOfOrder",
                  "Q?\nA. a\nC. c\nANSWER: A\n\nNext?\nA. x\nB. y\nANSWER: Z\n",
                  "",
                  {"3:1: option B expected here, not C",
                   "9:1: \"ANSWER:\" must give the letter of one of the options A to B, such as \"ANSWER: A\""}},
        AikenCase{"FirstOptionNotA", "Q?\nB. b\nC. c\nANSWER: B\n", "", {"2:1: the first option must be A, not B"}},
        AikenCase{"NoAnswerLine",
                  "Q?\nA. a\nB. b\n\nNext?\nA. x\nB. y\n",
                  "",
                  {"1: the question has no \"ANSWER:\" line: add \"ANSWER: \" and the right option's letter after the "
                   "options",
                   "5: the question has no \"ANSWER:\" line: add \"ANSWER: \" and the right option's letter after the "
                   "options"}},
        AikenCase{"NoOptions",
                  "Just a sentence.\n\nQ?\nA. a\nB. b\nANSWER: A\n",
                  "",
                  {"1: the question has no options: give them as lines \"A. text\", \"B. text\", then \"ANSWER: \" and "
                   "the right "
                   "option's letter"}},
        AikenCase{"AnswerLineBeforeOptions", "Q?\nANSWER: A\n", "", {"2:1: \"ANSWER:\" line before any option"}},
        AikenCase{
            "OptionWithoutQuestion", "A. a\nB. b\nANSWER: A\n", "", {"1:1: option A comes before any question text"}},
        AikenCase{"AnswerLineAlone", "ANSWER: A\n", "", {"1:1: \"ANSWER:\" line without a question"}},
        // As files are written: the keyword in any case.
        AikenCase{"AnswerKeywordInAnyCase",
                  "Q?\nA. a\nB. b\nAnswer: B\n\nR?\nA. c\nB. d\nanswer: a\n",
                  "1~Q?$b*a**\r\n1~R?$c*d**\r\n",
                  {}},
        AikenCase{"EmptyOption",
                  "Q?\nA. a\nB.\nC. c\nANSWER: A\n",
                  "",
                  {"3:1: answer 2 is empty: the question bank ends the answers at an empty one; give it a text or "
                   "leave it out"}},
        AikenCase{"OneOption",
                  "Q?\nA. a\nANSWER: A\n",
                  "",
                  {"1: a question needs at least two answers; this one has 1: add a wrong answer"}},
        // A wrong answer letter still lets the texts be checked, and the
        // next question is read as usual.
        AikenCase{"EveryFaultIsListed",
                  "Arrow \xE2\x86\x92?\nA. a\nB. b #2\nANSWER: C\n\nQ~2\nA. a\nB. b\nANSWER: B\n",
                  "",
                  {"4:1: \"ANSWER:\" must give the letter of one of the options A to B, such as \"ANSWER: A\"",
                   "1:7: \"\xE2\x86\x92\" cannot be stored in a Windows-1252 question bank",
                   "3:6: \"#\" cannot be part of a text: the question bank uses it to end a field",
                   "6:2: \"~\" cannot be part of a text: the question bank uses it to end a field"}},
        // Saved by a spreadsheet or an old editor: Western text is read as
        // Windows-1252; text of another code page is not UTF-8.
        AikenCase{"Windows1252Read",
                  "Caf\xE9?\nA. a\nB. \x93"
                  "b\x94\nANSWER: A\n",
                  "1~Caf\xE9?$a*\x93"
                  "b\x94**\r\n",
                  {}},
        AikenCase{"NotUtf8",
                  "\xC2\xEE\xEF\xF0\xEE\xF1?\nA. a\nB. b\nANSWER: A\n",
                  "",
                  {"1:1: not valid UTF-8 (byte 0xC2); save the file as UTF-8"}},
        AikenCase{"CarriageReturnsOnly",
                  "Q?\rA. a\rB. b\rANSWER: A\r",
                  "",
                  {"1: the lines end with carriage returns only, as old Mac files have them: save the file with LF or "
                   "CR LF line ends"}},
        AikenCase{"EmptyInput", "\n\n", "", {"the input holds no question to import"}}));

// Aiken files as teachers write them, in small files of our own: a fault
// skips its question, options beyond E are trimmed.
TEST(AikenImport, TeachersFilesGiveTheirQuestions)
{
    // The right answer is the sixth option, so cutting the list after E would lose it. This input
    // shows that the limit of five is met by dropping wrong answers only.
    const ImportRun run = RunImport(ExchangeFormat::Aiken, "Which letter is the sixth?\nA. a\nB. b\nC. c\nD. d\nE. e\n"
                                                           "F. f\nG. g\nANSWER: F\n\nBroken\nA. x\nANSWER: C\n\n"
                                                           "Which is warm?\nA) ice\nB) fire\nAnswer: b\n");
    // The right answer f comes first, then the first four wrong ones, a to d. The question between
    // the two leaves no trace in the bank.
    EXPECT_EQ(run.bank, "1~Which letter is the sixth?$f*a*b*c*d*\r\n1~Which is warm?$fire*ice**\r\n");
    // The first position, 6:4, is the text of option e, the first one left out. The second names
    // the range "A to A" because that question offers a single option.
    EXPECT_EQ(run.findings,
              (std::vector<std::string>{"6:4: warning: a question holds at most five answers; this one has 7: kept the "
                                        "right one and the first four wrong ones, left out \"e\" and \"g\"",
                                        "13:1: warning: skipped the question: \"ANSWER:\" must give the letter of one "
                                        "of the options A to A, such as \"ANSWER: A\""}));
    // A trimmed question counts as imported and not as skipped, so the three questions read make
    // two and one.
    EXPECT_EQ(run.totals.Questions, 2);
    EXPECT_EQ(run.totals.Skipped, 1);
    // With strict rules both refuse the file, as before.
    EXPECT_EQ(
        RunStrictImport(ExchangeFormat::Aiken, "Q\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nANSWER: A\n").totals.Errors, 1);
}

TEST(AikenImport, LevelOptionGivesEveryQuestionItsLevel)
{
    // Aiken has no place for a level. The last argument supplies it, where the other imports here
    // get level 1.
    const ImportRun run = RunImport(ExchangeFormat::Aiken, "Q?\nA. a\nB. b\nANSWER: A\n", 2);
    EXPECT_EQ(run.bank, "2~Q?$a*b**\r\n");
}

TEST(AikenExport, WritesQuestionOptionsAndAnswerLetter)
{
    // The bank keeps the right answer first and the export does not reorder, so both questions end
    // in "ANSWER: A". The second one fills all five places and needs the letters up to E.
    const ExportRun run = RunExport(ExchangeFormat::Aiken, "1~Boiling?$100\xB0" "C*90\xB0" "C**\r\n1~Five?$a*b*c*d*e*\r\n");
    // The text is UTF-8 with LF line ends, though the bank is Windows-1252 with CR LF. A blank
    // line follows each question, the last one included.
    EXPECT_EQ(run.text, "Boiling?\nA. 100\xC2\xB0" "C\nB. 90\xC2\xB0" "C\nANSWER: A\n\n"
                        "Five?\nA. a\nB. b\nC. c\nD. d\nE. e\nANSWER: A\n\n");
    EXPECT_TRUE(run.findings.empty());
}

} // namespace
