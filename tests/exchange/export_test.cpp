// Banks out to the exchange formats: what each format cannot carry is a
// warning at the bank line, and what it can carry comes back through import.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "exchange_support.h"

namespace {

// The loops over this array cover a format only when it is listed here.
const ExchangeFormat AllFormats[] = {ExchangeFormat::Aiken, ExchangeFormat::Gift, ExchangeFormat::Csv};

// Records that every format carries whole.
constexpr std::string_view PlainBank =
    "1~At sea level, water boils at$100?d?C*90?d?C*110?d?C*120?d?C*80?d?C*\r\n"
    "1~Caf\xE9 costs \x80" "5 \x96 or \x93" "less\x94?$yes*no**\r\n"
    "1~Which is written {x}: a = b?$a = b*\\ and :**\r\n";

TEST(ExportRoundTrip, CsvGivesBackEveryRecordExactly)
{
    // The lines hold things that are easy to lose: a picture name, leading spaces, a line without
    // a level, a negative level, quotes, spaces at both ends of an answer, a level written in hex,
    // and the bytes 0xB0 and 0xFF.
    const std::string bank = "1~boil^At sea level, water boils at$100?d?C*90?d?C*110?d?C*120?d?C*80?d?C*\r\n"
                             "2~   Which of these is a unit of temperature?$kelvin*metre*second**\r\n"
                             "old wording#^Ice melts at 0?d?C.$true*false*maybe*never*always*\r\n"
                             "-5~q, with \"quotes\"$ spaced *tail   **\r\n"
                             "0x7FFFFFFF~x$\xB0*\xFF**\r\n";
    const ExportRun exported = RunExport(ExchangeFormat::Csv, bank);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is reached
    // only with a finding in the list.
    ASSERT_TRUE(exported.findings.empty()) << exported.findings.front();
    const ImportRun imported = RunImport(ExchangeFormat::Csv, exported.text);
    ASSERT_EQ(imported.totals.Errors, 0) << imported.findings.front();
    // Loaded records are compared, not bank bytes: a level given in hex or left out may be spelled
    // differently on return as long as its value is the same.
    EXPECT_EQ(LoadRecords(imported.bank), LoadRecords(bank));
}

TEST(ExportRoundTrip, SampleBankThroughEveryFormat)
{
    std::ifstream file(VANTOR_SAMPLE_BANK, std::ios::binary);
    const std::string bank{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::vector<RecordText> records = LoadRecords(bank);
    // A sample that could not be opened reads as an empty string, and the loops below would then
    // have nothing to compare and pass. Asking for more than 100 records rules that out.
    ASSERT_GT(records.size(), 100u);
    for (const ExchangeFormat format : AllFormats) {
        // The export's findings are left unchecked, because Aiken and GIFT warn about the levels
        // and pictures they leave out.
        const ExportRun exported = RunExport(format, bank);
        const ImportRun imported = RunImport(format, exported.text);
        ASSERT_EQ(imported.totals.Errors, 0) << ExchangeFormatTitle(format) << ": " << imported.findings.front();
        std::vector<RecordText> back = LoadRecords(imported.bank);
        // Fatal on purpose: the loop below indexes back with the positions of records, which holds
        // only for equal sizes.
        ASSERT_EQ(back.size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            RecordText expected = records[i];
            // Level 1 is expected because RunImport gives that level by default to questions whose
            // format has none. CSV must return level and picture unchanged.
            if (format != ExchangeFormat::Csv) { // they carry questions and answers only
                expected.level = 1;
                expected.picture.clear();
            }
            EXPECT_EQ(back[i], expected) << ExchangeFormatTitle(format) << " record " << i;
        }
    }
}

TEST(ExportRoundTrip, AikenAndGiftCarryQuestionsAndAnswersBothWays)
{
    for (const ExchangeFormat format : {ExchangeFormat::Aiken, ExchangeFormat::Gift}) {
        const ExportRun exported = RunExport(format, PlainBank);
        EXPECT_TRUE(exported.findings.empty()) << exported.findings.front();
        const ImportRun imported = RunImport(format, exported.text);
        EXPECT_TRUE(imported.findings.empty()) << imported.findings.front();
        // Whole records can be equal here, unlike with the sample bank, because PlainBank has
        // level 1 throughout, the import's default, and no pictures.
        EXPECT_EQ(LoadRecords(imported.bank), LoadRecords(PlainBank)) << ExchangeFormatTitle(format);
    }
}

// One bank line with the warnings its export must give and whether it still reaches the output.
struct ExportWarningCase
{
    std::string name;
    ExchangeFormat format;
    std::string line; // the bank's second line; the first is clean
    std::vector<std::string> findings;
    // Independent of findings: a line can be written with a warning, written without one, or
    // skipped with one.
    bool written;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in place of the raw
// bytes of the struct.
void PrintTo(const ExportWarningCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExportWarning : public ::testing::TestWithParam<ExportWarningCase>
{
};

TEST_P(ExportWarning, NamesTheBankLine)
{
    // The clean line in front puts the tested line second, which is why the expected findings
    // start with "2: ". It also shows that a skipped question does not take its neighbour with it.
    const ExportRun run = RunExport(GetParam().format, "1~Clean?$a*b**\r\n" + GetParam().line + "\r\n");
    EXPECT_EQ(run.findings, GetParam().findings);
    // Even a question that is not written counts as skipped, not as an error, so the export itself
    // succeeds.
    EXPECT_EQ(run.totals.Errors, 0);
    // The clean question accounts for one. A written case gives 2 questions and 0 skipped, an
    // unwritten one 1 and 1.
    EXPECT_EQ(run.totals.Questions, GetParam().written ? 2 : 1);
    EXPECT_EQ(run.totals.Skipped, GetParam().written ? 0 : 1);
}

// An empty answer ends the list in a bank line, so "q$a*b**" has two answers, while "q$a*b*" lacks
// that end and counts five, three of them empty; CSV would return only two, hence the first
// warning. Lines that still give usable output are written with a warning about the difference.
// Aiken and GIFT leave a question out when its text would not read back as that question: "A.
// first" looks like an Aiken option line, and an empty question leaves option A with nothing
// before it.
INSTANTIATE_TEST_SUITE_P(
    Records, ExportWarning,
    ::testing::Values(
        ExportWarningCase{"CsvCountedEmptyAnswers", ExchangeFormat::Csv, "1~q$a*b*",
                          {"2: warning: will not import back the same: it would come back with 2 answers instead of 5"}, true},
        ExportWarningCase{"CsvEmptyAnswerBetween", ExchangeFormat::Csv, "1~q$a**c*d*e*f*",
                          {"2: warning: will not import back the same: the answers after answer 1 are not in use and are "
                           "left out; a question needs at least two answers; this one has 1: add a wrong answer"},
                          true},
        ExportWarningCase{"CsvNoAnswers", ExchangeFormat::Csv, "1~q$*",
                          {"2: warning: will not import back the same: a question needs at least two answers; this one "
                           "has 0: add a wrong answer"},
                          true},
        ExportWarningCase{"CsvNoLevelFieldIsLevelZero", ExchangeFormat::Csv, "q$a*b**", {}, true},
        ExportWarningCase{"CsvUndefinedByte", ExchangeFormat::Csv, "1~q\x81$a*b**",
                          {"2: warning: will not import back the same: control character U+0081 cannot be part of a "
                           "text in a question bank"},
                          true},
        ExportWarningCase{"CsvTab", ExchangeFormat::Csv, "1~q$a\tb*c**",
                          {"2: warning: will not import back the same: a tab cannot be part of a text in a question bank "
                           "(use spaces)"},
                          true},
        ExportWarningCase{"CsvPictureInAFolder", ExchangeFormat::Csv, "1~sub/pic^q$a*b**",
                          {"2: warning: will not import back the same: picture name \"sub/pic\" must be a plain file name, "
                           "without \"/\" or \"\\\""},
                          true},
        ExportWarningCase{"AikenPictureAndLevel", ExchangeFormat::Aiken, "2~pic^q$a*b**",
                          {"2: warning: the picture 'pic' is left out: Aiken has no pictures",
                           "2: warning: level 2 is left out: Aiken has no levels"},
                          true},
        ExportWarningCase{"GiftLevelZero", ExchangeFormat::Gift, "q$a*b**",
                          {"2: warning: level 0 is left out: GIFT has no levels"}, true},
        ExportWarningCase{"AikenNoAnswers", ExchangeFormat::Aiken, "1~q$*",
                          {"2: warning: not written: the question has no answers"}, false},
        ExportWarningCase{"GiftNoAnswers", ExchangeFormat::Gift, "1~q$**",
                          {"2: warning: not written: the question has no answers"}, false},
        ExportWarningCase{"AikenQuestionReadAsAnOption", ExchangeFormat::Aiken, "1~A. first$a*b**",
                          {"2: warning: not written: option A comes before any question text"}, false},
        ExportWarningCase{"AikenEmptyQuestion", ExchangeFormat::Aiken, "1~$a*b**",
                          {"2: warning: not written: option A comes before any question text"}, false},
        ExportWarningCase{"AikenSpacesTrimmed", ExchangeFormat::Aiken, "1~q $ a*b**",
                          {"2: warning: will not import back the same: the question would come back as \"q\"; answer 1 "
                           "would come back as \"a\""},
                          true},
        ExportWarningCase{"GiftOneAnswer", ExchangeFormat::Gift, "1~q$a**",
                          {"2: warning: not written: it would not read back as one question"}, false}));

TEST(Export, BankThatCannotLoadIsAnErrorAndNothingIsWritten)
{
    for (const ExchangeFormat format : AllFormats) {
        // Two good lines come before the bad one, so an export that wrote while it read would
        // already have delivered text by the time it met the fault.
        const ExportRun run = RunExport(format, "1~a$x*y**\r\n1~b$x*y**\r\nx~c$x*y**\r\n");
        EXPECT_EQ(run.text, "") << ExchangeFormatTitle(format);
        // Without "warning: " after the line number this is an error. No column is given, so
        // Describe prints the line alone.
        EXPECT_EQ(run.findings, std::vector<std::string>{"3: 'x' is not a valid integer value"});
        EXPECT_EQ(run.totals.Errors, 1);
    }
}

// The loader's message already holds the bank's Windows-1252 text as UTF-8:
// export converts it once, as check does ("é", not "Ã©").
TEST(Export, LoaderMessageIsConvertedOnce)
{
    // In Windows-1252 the byte 0xE9 is é and 0x80 is the euro sign. Latin-1 has no euro sign
    // there, so the second byte also tells the two encodings apart.
    const ExportRun run = RunExport(ExchangeFormat::Csv, "1~a$x*y**\r\n\xE9\x80~b$x*y**\r\n");
    EXPECT_EQ(run.findings, std::vector<std::string>{"2: '\u00E9\u20AC' is not a valid integer value"});
}

} // namespace
