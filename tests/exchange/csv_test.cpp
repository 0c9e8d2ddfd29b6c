// CSV files in, bank lines out, and rows written back.

#include <gtest/gtest.h>

#include "exchange_support.h"

namespace {

constexpr std::string_view Header = "level,picture,question,answer1,answer2,answer3,answer4,answer5\r\n";

struct CsvCase
{
    std::string name;
    std::string input;
    std::string bank;
    std::vector<std::string> findings;
};

void PrintTo(const CsvCase &c, std::ostream *os)
{
    *os << c.name;
}

class CsvImport : public ::testing::TestWithParam<CsvCase>
{
};

TEST_P(CsvImport, GivesTheBankOrEveryFault)
{
    const ImportRun run = RunStrictImport(ExchangeFormat::Csv, GetParam().input);
    EXPECT_EQ(run.findings, GetParam().findings);
    EXPECT_EQ(run.bank, GetParam().bank);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvImport,
    ::testing::Values(
        CsvCase{"FieldsAsWritten",
                std::string(Header) + "2,boil,\"At sea level, water boils at\",100\xC2\xB0" "C,90\xC2\xB0" "C,110\xC2\xB0" "C,"
                                      "120\xC2\xB0" "C,80\xC2\xB0" "C\r\n"
                                      "1,,\"Say \"\"hi\"\" \",\" a \",b,,,\r\n",
                "2~boil^At sea level, water boils at$100\xB0" "C*90\xB0" "C*110\xB0" "C*120\xB0" "C*80\xB0" "C*\r\n"
                "1~Say \"hi\" $ a *b**\r\n",
                {}},
        CsvCase{"LevelsAnyWholeNumberEmptyTakesTheDefault",
                "level,picture,question,answer1,answer2\n0,,a,x,y\n-3,,b,x,y\n,,c,x,y\n +2 ,,d,x,y\n",
                "0~a$x*y**\r\n-3~b$x*y**\r\n1~c$x*y**\r\n2~d$x*y**\r\n",
                {"2:1: warning: level 0 is neither 1 (easy) nor 2 (hard): the question is drawn at both difficulties",
                 "3:1: warning: level -3 is neither 1 (easy) nor 2 (hard): the question is drawn at both difficulties"}},
        CsvCase{"HeaderAnyCaseAnswerColumnsMayStopEarly", " Level ,PICTURE,question,answer1,answer2\n1,,q,a,b\n",
                "1~q$a*b**\r\n", {}},
        CsvCase{"BlankRowsAndEmptyCellRowsSkipped",
                "\xEF\xBB\xBF" + std::string(Header) + "\r\n,,,,,,,\r\n1,,q,a,b\r\n\r\n", "1~q$a*b**\r\n", {}},
        CsvCase{"LastRowWithoutLineEnd", std::string(Header) + "1,,q,a,b", "1~q$a*b**\r\n", {}},
        CsvCase{"LeadingSpacesOfQuestionDropped", std::string(Header) + "1,,  q,a,b\r\n", "1~q$a*b**\r\n",
                {"2:4: warning: spaces at the start of the question are dropped, as the program drops them"}},
        // A header that tells no question's columns is one error showing it
        // and the --columns line to write; the rows below it are not read,
        // so no cascade follows.
        CsvCase{"NoHeader", "1,,q,a,b\n1,,r,a,b\n\"unclosed\n", "",
                {"1: the header \"1,,q,a,b\" does not say which column holds the question, the answers and the correct "
                 "one: name them in the header (question, A, B, C, D, answer; or the bank's own "
                 "\"level,picture,question,answer1,answer2,answer3,answer4,answer5\"), or give them, such as --columns "
                 "question=1,answers=4-5,correct=6"}},
        CsvCase{"MisspeltColumn", "level,picture,qestion,answer1,answer2\neasy,,q,,b\n", "",
                {"1: the header \"level,picture,qestion,answer1,answer2\" does not say which column holds the question, "
                 "the answers and the correct one: name them in the header (question, A, B, C, D, answer; or the bank's "
                 "own \"level,picture,question,answer1,answer2,answer3,answer4,answer5\"), or give them, such as "
                 "--columns question=3,answers=4-5,correct=6,level=1,picture=2"}},
        CsvCase{"HeaderWithoutAnswers", "level,picture,question\n1,,q\n", "",
                {"1: the header \"level,picture,question\" does not say which column holds the question, the answers "
                 "and the correct one: name them in the header (question, A, B, C, D, answer; or the bank's own "
                 "\"level,picture,question,answer1,answer2,answer3,answer4,answer5\"), or give them, such as --columns "
                 "question=3,answers=4,correct=5,level=1,picture=2"}},
        // Columns the bank has no place for are read past, said once.
        CsvCase{"ColumnTooMany", "level,picture,question,answer1,answer2,answer3,answer4,answer5,notes\n1,,q,a,b,,,,x\n",
                "1~q$a*b**\r\n", {"1: warning: columns the question bank has no place for are read past: \"notes\""}},
        // What spreadsheets write in many locales: the header's separator
        // is the file's.
        CsvCase{"SemicolonsAsSpreadsheetsWriteThem",
                "Level;Picture;Question;Answer1;Answer2;Answer3\r\n1;;\"Pi, to two places?\";3,14;3,41;\"2;72\"\r\n", 
                "1~Pi, to two places?$3,14*3,41*2;72**\r\n", {}},
        CsvCase{"TabsAsSpreadsheetsCopyThem", "level\tpicture\tquestion\tanswer1\tanswer2\n2\t\tA, B or C?\tA, B\tC\n",
                "2~A, B or C?$A, B*C**\r\n", {}},
        CsvCase{"TooManyFields", "level,picture,question,answer1,answer2\n1,,q,a,b,c\n", "",
                {"2:10: this row has 6 fields; the header has 5"}},
        CsvCase{"QuoteInsideUnquotedField", std::string(Header) + "1,,say \"hi\",a,b\n", "",
                {"2:8: a quote inside a field that does not start with one: put the field in quotes and double the quote",
                 "2:11: a quote inside a field that does not start with one: put the field in quotes and double the quote"}},
        CsvCase{"TextAfterClosingQuote", std::string(Header) + "1,,\"q\"x,a,b\n", "",
                {"2:7: a closing quote must be followed by a comma or the end of the line: put the whole field in quotes "
                 "and double the quotes inside it"}},
        CsvCase{"QuoteNeverClosed", std::string(Header) + "1,,\"q,a,b\n1,,r,a,b\n", "",
                {"2:4: the quoted field is not closed: end it with a quote"}},
        CsvCase{"LevelNotANumber", std::string(Header) + "easy,,q,a,b\n1,,r,a,b\n2.5,,s,a,b\nhard,,t,a,b\n", "",
                {"4:1: the level \"2.5\" is not a whole number, nor a word such as easy or hard"}},
        // Line breaks inside quotes join the lines with one space, blanks
        // around them and blank lines included.
        CsvCase{"LineBreaksInsideQuotesAreOneSpace",
                std::string(Header) + "1,,\"Which of these\r\n  is right? \r\n\r\n\",\"a\r\nb\",\"\"\"c\"\"\r\n\"\r\n",
                "1~Which of these is right?$a b*\"c\"**\r\n", {}},
        CsvCase{"OneAnswer", std::string(Header) + "1,,q,a,,,,\n", "",
                {"2: a question needs at least two answers; this one has 1: add a wrong answer"}},
        CsvCase{"ErrorsOnManyRowsAllListed",
                std::string(Header) + "1,,a\xE2\x86\x92,x,y\n1,,b,x,y\n1,,c,x,y~\n", "",
                {"2:5: \"\xE2\x86\x92\" cannot be stored in a Windows-1252 question bank",
                 "4:9: \"~\" cannot be part of a text: the question bank uses it to end a field"}}));

TEST(CsvExport, HeaderRowsAndQuoting)
{
    const ExportRun run = RunExport(ExchangeFormat::Csv, "2~boil^Water, at sea level, boils at$100?d?C*\"90\"*  x**\r\n"
                                                         "-7~Q$a*b*c*d*e*\r\n");
    EXPECT_EQ(run.text, "level,picture,question,answer1,answer2,answer3,answer4,answer5\r\n"
                        "2,boil,\"Water, at sea level, boils at\",100\xC2\xB0" "C,\"\"\"90\"\"\",\"  x\",,\r\n"
                        "-7,,Q,a,b,c,d,e\r\n");
    EXPECT_TRUE(run.findings.empty());
}

} // namespace
