// Runs the built vantor-bank binary's import, export and recode commands on
// files made here: the banks and files they write, all or nothing, in
// either of the bank's encodings, and banks that the tool's own check
// accepts.

#include "exchange_workspace.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Without -o the bank goes to standard output and the summary to standard error, so output piped
// into a file holds records and nothing else. The tests below keep to that split: they compare the
// exit status, the bank bytes and the messages separately.
TEST(ToolImport, WritesTheBankToStandardOutput)
{
    Workspace space;
    const ToolRun run = space.Tool({"import", "aiken", space.File("quiz.txt", AikenQuiz)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, AikenBank);
    EXPECT_EQ(run.err, "vantor-bank: 2 questions written, 0 skipped, 0 warnings\n");
}

// A "-" in place of the input name reads standard input, which the second argument of Tool
// supplies here. Messages then call the input <stdin>, as there is no file name to give.
TEST(ToolImport, ReadsStandardInputAndNamesIt)
{
    Workspace space;
    // Aiken text carries no level, so --level sets the one written before the "~" of the record.
    const ToolRun good = space.Tool({"import", "aiken", "-", "--level", "2"}, space.File("quiz.txt", AikenQuiz));
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out.substr(0, 2), "2~");
    // Both answers are marked wrong with "~", so the only question is skipped. With no question
    // left the import fails with status 1 and an empty output, although the message itself is just
    // a warning. Column 3 is the opening brace of "Q {".
    const ToolRun bad = space.Tool({"import", "gift", "-"}, space.File("quiz.gift", "Q {~a ~b}\n"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_TRUE(Contains(bad.err, "<stdin>:1:3: warning: skipped the question: a multiple-choice question needs one "
                                  "right answer"))
        << bad.err;
}

// A CSV with faulty rows after more than one output block of good ones,
// so that some of the new bank has been written when they are found.
std::string CsvWithFaultsAtTheEnd()
{
    std::string csv = "level,picture,question,answer1,answer2\n";
    for (int i = 0; i < 20000; ++i)
        csv += "1,,Question number " + std::to_string(i) + "?,yes,no\n";
    // One fault of each kind: a character outside Windows-1252, the "#" that ends a field in the
    // bank, and an empty answer 1 before a filled answer 2. Their columns are 10, 7 and 6: in
    // "1,,q,a#,b" the "#" is the seventh character.
    return csv + "1,,Arrow \xE2\x86\x92,a,b\n1,,q,a#,b\n1,,q,,b\n";
}

// With --strict an existing bank survives a faulty input byte for byte,
// with no temporary file left beside it, and every fault is listed.
TEST(ToolImport, FailedImportLeavesTheOutputAsItWas)
{
    Workspace space;
    const std::string existing = "1~Old question?$a*b**\r\n";
    space.File("questions.dat", existing);
    space.File("quiz.csv", CsvWithFaultsAtTheEnd());
    // The listing is taken after both inputs are made, so any name that differs after the run was
    // added or removed by the tool.
    const std::set<std::string> before = space.SystemFiles();

    const ToolRun run = space.Tool({"import", "csv", "quiz.csv", "-o", "questions.dat", "--encoding", "windows-1252",
                                    "--strict", "--markers", "skip"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // All three faults are expected, which shows that the import reads on to the end after the
    // first one. Under --strict they count as errors rather than warnings, and the summary says
    // that nothing was written.
    EXPECT_EQ(run.err, "quiz.csv:20002:10: \"\xE2\x86\x92\" cannot be stored in a Windows-1252 question bank\n"
                       "quiz.csv:20003:7: \"#\" cannot be part of a text: the question bank uses it to end a field\n"
                       "quiz.csv:20004:6: answer 1 is empty: the question bank ends the answers at an empty one; give "
                       "it a text or leave it out\n"
                       "vantor-bank: 3 errors, 0 skipped, 0 warnings; nothing written\n");
    EXPECT_EQ(space.Read("questions.dat"), existing);
    EXPECT_EQ(space.SystemFiles(), before);
}

// Without it each faulty question is skipped with what to change, and the
// rest of the file comes in.
TEST(ToolImport, FaultyQuestionsAreSkippedAndTheRestWritten)
{
    Workspace space;
    space.File("quiz.csv", CsvWithFaultsAtTheEnd());
    const ToolRun run = space.Tool(
        {"import", "csv", "quiz.csv", "-o", "questions.dat", "--encoding", "windows-1252", "--markers", "skip"});
    // Skipped questions do not make the run fail as long as some question is written, so a script
    // has to read the summary to learn of them.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "quiz.csv:20002:10: warning: skipped the question: \"\xE2\x86\x92\" cannot be stored in a "
                       "Windows-1252 question bank\n"
                       "quiz.csv:20003:7: warning: skipped the question: \"#\" cannot be part of a text: the question "
                       "bank uses it to end a field\n"
                       "quiz.csv:20004:6: warning: skipped the question: answer 1 is empty: the question bank ends the "
                       "answers at an empty one; give it a text or leave it out\n"
                       "vantor-bank: 20000 questions written, 3 skipped, 3 warnings\n");
    // The bank is counted again by the check command, so the 20000 in the summary is not taken on
    // the import's word.
    const ToolRun check = space.Tool({"check", "questions.dat"});
    EXPECT_TRUE(Contains(check.out, "questions:      20000\n")) << check.out;
}

// A spreadsheet without a header comes in by --columns; one with a header
// the import does not know is one error with the line to write.
TEST(ToolImport, ColumnsReadASpreadsheetOfAnyLayout)
{
    Workspace space;
    // The first row is already data and the separator is a semicolon, so no header can say which
    // column is which. The last column gives the right answer as a letter.
    space.File("quiz.csv", "Capital of Spain?;Lisbon;Madrid;Porto;B\r\nCapital of Peru?;Lima;Cusco;Quito;A\r\n");
    const ToolRun refused = space.Tool({"import", "csv", "quiz.csv", "-o", "questions.dat"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Contains(refused.err, "--columns question=1,answers=2-4,correct=5")) << refused.err;
    const ToolRun run = space.Tool(
        {"import", "csv", "quiz.csv", "-o", "questions.dat", "--columns", "question=1,answers=2-4,correct=5"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The bank holds the right answer first. Letter B picks the second of columns 2 to 4, so
    // Madrid moves ahead and Lisbon and Porto keep their order; letter A leaves Lima where it was.
    // There is no level column, and the records get level 1. The doubled star is the end of the
    // last answer followed by the empty answer that closes the list.
    EXPECT_EQ(space.Read("questions.dat"), "1~Capital of Spain?$Madrid*Lisbon*Porto**\r\n"
                                           "1~Capital of Peru?$Lima*Cusco*Quito**\r\n");
    EXPECT_EQ(run.err, "vantor-bank: 2 questions written, 0 skipped, 0 warnings\n");
}

// Joins three things that must agree: the picture in the folder beside the bank, the picture name
// in the CSV, and the check command, which must find nothing to report in the new bank. The old
// content of questions.dat is replaced by the import.
TEST(ToolImport, OutputPassesCheckWithPicturesBesideIt)
{
    Workspace space;
    space.Picture("boil");
    space.File("questions.dat", "old");
    // The quoted question holds a comma that must not split the field. The empty cells after the
    // last answer are plain padding and no fault, unlike an empty answer with a filled one after
    // it. The literals are broken before "C" because C is a hex digit and would otherwise be read
    // as part of the \xB0 escape.
    space.File("quiz.csv", "level,picture,question,answer1,answer2,answer3,answer4,answer5\r\n"
                           "1,boil,\"At sea level, water boils at\",100 \xC2\xB0" "C,90 \xC2\xB0" "C,,,\r\n"
                           "2,,Which is a unit of temperature?,kelvin,metre,second,,\r\n");
    const ToolRun run = space.Tool({"import", "csv", "quiz.csv", "-o", "questions.dat"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "vantor-bank: 2 questions written, 0 skipped, 0 warnings\n");
    const ToolRun check = space.Tool({"check", "questions.dat"});
    EXPECT_EQ(check.status, 0);
    EXPECT_TRUE(Contains(check.out, "\n0 errors, 0 warnings\n")) << check.out;
    EXPECT_TRUE(Contains(check.out, "questions:      2\n")) << check.out;
}

// Pictures are looked for in ../images relative to the folder of the output bank, so the lookup
// needs an -o name. In both runs a picture that cannot be confirmed costs a message, not the
// question.
TEST(ToolImport, MissingPictureWarnsBesideOutputAndIsNotLookedUpForStandardOutput)
{
    Workspace space;
    space.File("quiz.csv", "level,picture,question,answer1,answer2\n1,absent,q,a,b\n");
    const ToolRun toFile = space.Tool({"import", "csv", "quiz.csv", "-o", "questions.dat"});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.err, "quiz.csv:2:3: warning: picture 'absent' not found (./../images/absent.jpg)\n"
                          "vantor-bank: 1 question written, 0 skipped, 1 warning\n");
    const ToolRun toOut = space.Tool({"import", "csv", "quiz.csv"});
    EXPECT_EQ(toOut.status, 0);
    // The picture name stays in the record even though nobody looked for the file.
    EXPECT_EQ(toOut.out, "1~absent^q$a*b**\r\n");
    EXPECT_TRUE(Contains(toOut.err, "pictures are not looked up when the bank goes to standard output")) << toOut.err;
}

// Each format out and back in through the binary: CSV and Moodle XML give
// every record back exactly; Aiken and GIFT their questions and answers.
TEST(ToolRoundTrip, ExportThenImportGivesTheSameDump)
{
    Workspace space;
    // The texts hold characters that the formats use themselves: quotes and a comma for CSV,
    // braces, "=", ":" and a backslash for GIFT. The first record has five answers and ends in a
    // single star, the others have two and end in a double one. All records are level 1 without a
    // picture, as Aiken would drop anything else with a warning.
    const std::string bank = space.File("questions.dat",
                                        "1~At sea level, water boils at$100?d?C*90?d?C*110?d?C*120?d?C*80?d?C*\r\n"
                                        "1~Caf\xE9 for \x80" "5, \"cheap\"?$yes*no**\r\n"
                                        "1~Which is written {x}: a = b?$a = b*\\ and :**\r\n");
    const std::string dump = space.Tool({"dump", bank}).out;
    for (const std::string format : {"csv", "aiken", "gift", "moodlexml"}) {
        const ToolRun exported = space.Tool({"export", format, bank, "-o", "out." + format});
        EXPECT_EQ(exported.status, 0) << format << exported.err;
        // An export that leaves nothing out prints no summary, so any text here means that
        // something was lost on the way.
        EXPECT_EQ(exported.err, "") << format;
        const ToolRun imported = space.Tool({"import", format, "out." + format, "-o", "back.dat"});
        EXPECT_EQ(imported.status, 0) << format << imported.err;
        // The comparison is between what the tool reads from the two banks, not between their
        // bytes.
        EXPECT_EQ(space.Tool({"dump", "back.dat"}).out, dump) << format;
    }
}

// Covers a loss within a question, which is still written, and a question that cannot be written
// at all. Both leave the status at 0, and the summary counts them apart: three warnings, but one
// question left out.
TEST(ToolExport, WarningsNameTheBankLineAndTheRestIsWritten)
{
    Workspace space;
    const std::string bank = space.File("questions.dat", "1~q1$a*b**\r\n\r\n2~pic^q2$c*d**\r\n1~q3$*\r\n");
    const ToolRun run = space.Tool({"export", "aiken", bank});
    EXPECT_EQ(run.status, 0);
    // The right answer is first in the bank and the export keeps the order, so each question ends
    // in ANSWER: A.
    EXPECT_EQ(run.out, "q1\nA. a\nB. b\nANSWER: A\n\nq2\nA. c\nB. d\nANSWER: A\n\n");
    EXPECT_EQ(run.err, bank + ":3: warning: the picture 'pic' is left out: Aiken has no pictures\n" + bank +
                           ":3: warning: level 2 is left out: Aiken has no levels\n" + bank +
                           ":4: warning: not written: the question has no answers\n"
                           "vantor-bank: 2 questions written, 1 left out, 3 warnings\n");
}

// A level that is not a number makes the whole bank unloadable, unlike a question that merely does
// not suit the format. The good first record is therefore not exported either, and the earlier
// out.csv stays with no temporary file beside it.
TEST(ToolExport, BankThatCannotLoadWritesNothing)
{
    Workspace space;
    space.File("out.csv", "kept");
    const std::string bank = space.File("questions.dat", "1~a$x*y**\r\nx~b$x*y**\r\n");
    const ToolRun run = space.Tool({"export", "csv", bank, "-o", "out.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, bank + ":2: 'x' is not a valid integer value\n"
                              "vantor-bank: the program cannot load this bank; nothing written\n");
    EXPECT_EQ(space.Read("out.csv"), "kept");
    EXPECT_EQ(space.SystemFiles(), (std::set<std::string>{"out.csv", "questions.dat"}));
}

// One input file with everything the import must make of it. The messages are the complete
// standard error, compared exactly, so a new or reworded warning has to be added here as well.
struct RealExportCase
{
    std::string name;
    // Serves both as the format argument and as the file extension, so the messages name the input
    // export.gift, export.csv and so on.
    std::string format;
    std::string file; // the export as a platform or spreadsheet writes it
    std::string bank;
    std::string messages;
};

// GoogleTest finds this overload through the namespace of the parameter type and uses it to show a
// failing case by its name. Without it the struct would be printed as raw bytes.
void PrintTo(const RealExportCase &c, std::ostream *os)
{
    *os << c.name;
}

// The fixture has no state of its own; it only ties the parameter type to the TEST_P below.
class ToolRealExports : public ::testing::TestWithParam<RealExportCase>
{
};

// Files of the kinds learning platforms and spreadsheets write, through
// the tool into a bank beside the sample pictures folder.
TEST_P(ToolRealExports, BecomeTheBank)
{
    Workspace space;
    // Two of the cases name this picture. Without it their imports would add a warning and the
    // exact comparison of the messages would fail.
    space.Picture("boil point");
    space.File("export." + GetParam().format, GetParam().file);
    const ToolRun run = space.Tool({"import", GetParam().format, "export." + GetParam().format, "-o", "questions.dat"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, GetParam().messages);
    EXPECT_EQ(space.Read("questions.dat"), GetParam().bank);
    EXPECT_EQ(space.Tool({"check", "questions.dat"}).status, 0);
}

// GIFT: markup is stripped, a superscript 2 becomes \xB2, "boil%20point.jpg" becomes the name
// "boil point", and a tab counts as one column, which puts "%50%" at 6:3. CSV: the UTF-8 mark is
// passed over, a line break inside quotes becomes a space, 3,14 stays whole because the separator
// is a semicolon, and the row of bare separators is ignored without a message. Aiken: "A)" without
// a space and a lower-case answer letter are accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, ToolRealExports,
    ::testing::Values(
        RealExportCase{
            "GiftFromALearningPlatform", "gift",
            "// question: 101  name: Capital\n$CATEGORY: $course$/top/Geography\n\n"
            "::Capital::[html]<p>Which city is the capital of Italy?</p>{\n"
            "\t=%100%Roma#Right.\n\t~%50%Rome#In English.\n\t~%0%Milano\n}\n\n"
            "::Boil::[html]<p><img src\\=\"@@PLUGINFILE@@/boil%20point.jpg\" alt\\=\"\" /></p>"
            "<p>Water boils at 10<sup>2</sup> \u00B0C.<br>True?</p>{TRUE}\n\n"
            "::Old::[html]<p>The <s>old</s> answer?</p>{=a ~b}\n",
            "1~Which city is the capital of Italy?$Roma*Rome*Milano**\r\n"
            "1~boil point^Water boils at 10\xB2 \xB0"
            "C. True?$True*False**\r\n",
            "export.gift:6:3: warning: partial credit 50% is dropped: the question bank holds one right "
            "answer, so this one counts as wrong\n"
            "export.gift:12:21: warning: skipped the question: the question bank cannot show struck-out text "
            "(<s>)\n"
            "vantor-bank: 2 questions written, 1 skipped, 2 warnings\n"},
        RealExportCase{"CsvFromASpreadsheetInAEuropeanLocale", "csv",
                       "\xEF\xBB\xBFlevel;picture;question;answer1;answer2;answer3\r\n"
                       "1;boil point;\"At sea level,\r\nwater boils at\";100 \u00B0C;90 \u00B0C;\r\n"
                       "2;;Pi?;3,14;3,41;\"2;72\"\r\n;;;;;\r\n",
                       "1~boil point^At sea level, water boils at$100 \xB0"
                       "C*90 \xB0"
                       "C**\r\n"
                       "2~Pi?$3,14*3,41*2;72**\r\n",
                       "vantor-bank: 2 questions written, 0 skipped, 0 warnings\n"},
        RealExportCase{"AikenAsPlatformsReadIt", "aiken",
                       "Which city is the capital of Italy?\r\nA)Roma\r\nB)Milano\r\nC)Napoli\r\nANSWER: a\r\n",
                       "1~Which city is the capital of Italy?$Roma*Milano*Napoli**\r\n",
                       "vantor-bank: 1 question written, 0 skipped, 0 warnings\n"}));

// ---------------------------------------------------------------------------
// UTF-8 banks

const std::string Mark = "\xEF\xBB\xBF";
constexpr std::string_view PolishQuiz = "Gdzie le\xC5\xBCy \xC5\x81\xC3\xB3\x64\xC5\xBA?\nA. W Polsce\nB. 100 \xC2\xB0" "C\n"
                                        "ANSWER: A\n";
// Built from Mark when the program starts, so it must stay below Mark: objects at this level in
// one source file are initialised in the order in which they are defined.
const std::string PolishBank = Mark + "1~Gdzie le\xC5\xBCy \xC5\x81\xC3\xB3\x64\xC5\xBA?$W Polsce*100 \xC2\xB0" "C**\r\n";

// A bank whose texts all fit Windows-1252 is written as it always was
// (WritesTheBankToStandardOutput); one text that does not makes the whole
// bank UTF-8 with its mark, which the tool's own loader reads back.
TEST(ToolImport, TextBeyondWindows1252GivesAMarkedUtf8Bank)
{
    Workspace space;
    const ToolRun wider = space.Tool({"import", "aiken", space.File("polish.txt", PolishQuiz), "-o", "polish.dat"});
    EXPECT_EQ(wider.status, 0) << wider.err;
    EXPECT_EQ(space.Read("polish.dat"), PolishBank);
    // The note follows the summary because the tool chose UTF-8 by itself. A run that asks for
    // UTF-8 with --encoding gets no such note.
    EXPECT_EQ(wider.err, "vantor-bank: 1 question written, 0 skipped, 0 warnings\n"
                         "vantor-bank: note: some texts need more than Windows-1252 holds, so the bank is UTF-8 "
                         "(marked as such at its start)\n");
    const ToolRun dump = space.Tool({"dump", "polish.dat"});
    EXPECT_TRUE(Contains(dump.out, "\"question\":\"Gdzie le\u017Cy \u0141\u00F3d\u017A?\"")) << dump.out;
}

// Three requests: UTF-8 for texts that would fit Windows-1252, which still get the mark;
// Windows-1252 by name, which equals the default for this quiz; and Windows-1252 for a text that
// does not fit, which must not fall back to UTF-8. The name may be in capitals, and the value may
// follow a space or "=".
TEST(ToolImport, EncodingAsAsked)
{
    Workspace space;
    const std::string quiz = space.File("quiz.txt", AikenQuiz);
    const ToolRun utf8 = space.Tool({"import", "aiken", quiz, "--encoding", "UTF-8"});
    EXPECT_EQ(utf8.status, 0) << utf8.err;
    EXPECT_EQ(utf8.out, Mark + "1~Which planet is largest?$Jupiter*Mars*Venus**\r\n"
                               "1~Water boils at sea level at$100 \xC2\xB0" "C*90 \xC2\xB0" "C**\r\n");
    EXPECT_EQ(utf8.err, "vantor-bank: 2 questions written, 0 skipped, 0 warnings\n");

    const ToolRun cp1252 = space.Tool({"import", "aiken", quiz, "--encoding=windows-1252"});
    EXPECT_EQ(cp1252.out, AikenBank);

    space.File("out.dat", "kept");
    const ToolRun refused =
        space.Tool({"import", "aiken", space.File("polish.txt", PolishQuiz), "--encoding", "windows-1252", "-o", "out.dat"});
    // Even without --strict this run fails, because its only question is skipped and no bank
    // remains to be written. The earlier out.dat is kept.
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Contains(refused.err, "polish.txt:1:9: warning: skipped the question: \"\u017C\" cannot be stored in a "
                                      "Windows-1252 question bank"))
        << refused.err;
    EXPECT_EQ(space.Read("out.dat"), "kept");
}

TEST(ToolExport, ReadsAUtf8Bank)
{
    Workspace space;
    // The appended record is right-to-left text at level 2, so the export has to carry both a
    // second script and a level other than 1.
    const std::string bank = space.File("questions.dat", PolishBank + "2~\xD7\x9E\xD7\x94?$\xD7\x9B\xD7\x9F*\xD7\x9C\xD7\x90**\r\n");
    const ToolRun run = space.Tool({"export", "csv", bank});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Contains(run.out, "1,,Gdzie le\u017Cy \u0141\u00F3d\u017A?,W Polsce,100 \u00B0C")) << run.out;
    EXPECT_TRUE(Contains(run.out, "2,,\u05DE\u05D4?,\u05DB\u05DF,\u05DC\u05D0")) << run.out;

    // Out and back in: the same bank, byte for byte.
    ASSERT_EQ(space.Tool({"export", "csv", bank, "-o", "out.csv"}).status, 0);
    // No --encoding is given: the texts do not fit Windows-1252, so the import picks UTF-8 and
    // adds the mark again, which the byte comparison needs.
    const ToolRun back = space.Tool({"import", "csv", "out.csv", "-o", "back.dat"});
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(space.Read("back.dat"), space.Read("questions.dat"));
}

// Both ways without loss: notes, lone carriage returns, line ends and what
// follows a control-Z come back as they were.
TEST(ToolRecode, ConvertsBothWaysWithoutLoss)
{
    Workspace space;
    // Holds the awkward cases together: a note before "#", the byte \x81, which has no printable
    // character, a lone carriage return inside an answer, mixed line ends, and two bytes after the
    // control-Z that are not valid UTF-8.
    const std::string cp1252 = "note \xA7#1~Caf\xE9 \x80" "5?$100?d?C*\x81\r*\x96**\r\n\n2~q$a*b**\n\x1A\xFF\xC3";
    space.File("questions.dat", cp1252);
    const ToolRun toUtf8 = space.Tool({"recode", "--encoding", "utf-8", "questions.dat", "-o", "utf8.dat"});
    EXPECT_EQ(toUtf8.status, 0) << toUtf8.err;
    EXPECT_EQ(toUtf8.err, "");
    // \x81 becomes U+0081 rather than an error, so that it can be turned back. The bytes after
    // \x1A are copied as they are: converted, \xFF would have become two bytes.
    EXPECT_EQ(space.Read("utf8.dat"), Mark + "note \u00A7#1~Caf\u00E9 \u20AC" "5?$100?d?C*\xC2\x81\r*\u2013**\r\n\n"
                                             "2~q$a*b**\n\x1A\xFF\xC3");
    EXPECT_EQ(space.Tool({"dump", "utf8.dat"}).out, space.Tool({"dump", "questions.dat"}).out);

    const ToolRun back = space.Tool({"recode", "utf8.dat", "--encoding", "windows-1252"});
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.out, cp1252);

    // In place, and a second time to the same encoding changes nothing.
    ASSERT_EQ(space.Tool({"recode", "--encoding", "utf-8", "questions.dat", "-o", "questions.dat"}).status, 0);
    EXPECT_EQ(space.Read("questions.dat"), space.Read("utf8.dat"));
    const ToolRun again = space.Tool({"recode", "--encoding", "utf-8", "questions.dat"});
    EXPECT_EQ(again.out, space.Read("utf8.dat"));
    EXPECT_EQ(again.err, "vantor-bank: note: the bank was UTF-8 already; written unchanged\n");
}

TEST(ToolRecode, AllOrNothing)
{
    Workspace space;
    space.File("out.dat", "kept");
    std::string bank = Mark;
    for (int i = 0; i < 20000; ++i)
        bank += "1~Question " + std::to_string(i) + "?$yes*no**\r\n";
    bank += "1~\xC5\x81\xC3\xB3\x64\xC5\xBA$a*b**\r\n1~q$\xE2\x80\x8B*\xFF**\r\n";
    space.File("questions.dat", bank);
    const ToolRun run = space.Tool({"recode", "--encoding", "windows-1252", "questions.dat", "-o", "out.dat"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "questions.dat:20001:3: \"\u0141\" cannot be stored in a Windows-1252 question bank\n"
                       "questions.dat:20002:5: invisible character U+200B cannot be stored in a Windows-1252 question "
                       "bank\n"
                       "vantor-bank: the bank cannot be converted to Windows-1252; nothing written\n");
    EXPECT_EQ(space.Read("out.dat"), "kept");
    EXPECT_EQ(space.SystemFiles(), (std::set<std::string>{"out.dat", "questions.dat"}));

    // A marked bank with bytes that are not UTF-8 is refused by the program,
    // so it is an error to either encoding, never "written unchanged".
    const std::string bad = space.File("bad.dat", Mark + "1~\xC3\xA9$a*\r\n2~q\xFF$a*\r\n");
    for (const std::string encoding : {"windows-1252", "utf-8"}) {
        SCOPED_TRACE(encoding);
        const ToolRun invalid = space.Tool({"recode", "--encoding", encoding, "bad.dat", "-o", "out.dat"});
        EXPECT_EQ(invalid.status, 1);
        EXPECT_EQ(invalid.err, "bad.dat:2:4: not valid UTF-8 (byte 0xFF)\nvantor-bank: the bank cannot be converted "
                               "to " +
                                   std::string(encoding == "utf-8" ? "UTF-8" : "Windows-1252") + "; nothing written\n");
        EXPECT_EQ(space.Read("out.dat"), "kept");
    }
}

// Replacing a file gives the new bank to the name given only: the user is
// told how many names the file had and that the others keep the old one.
TEST(ToolRecode, InPlaceOfAFileWithHardLinksSaysTheOthersKeepTheOldBank)
{
    Workspace space;
    const std::string old = "1~Caf\xE9?$a*b**\r\n";
    space.File("questions.dat", old);
    // With these two links the file has three names. The new bank takes over only the name given
    // with -o, and the other two go on pointing at the old content.
    std::filesystem::create_hard_link(space.System() / "questions.dat", space.System() / "copy.dat");
    std::filesystem::create_hard_link(space.System() / "questions.dat", space.System() / "backup.dat");

    const ToolRun run = space.Tool({"recode", "--encoding", "utf-8", "questions.dat", "-o", "questions.dat"});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "vantor-bank: warning: questions.dat had 3 hard links: the other 2 names still hold the old "
                       "file, and only questions.dat the new one\n");
    EXPECT_EQ(space.Read("questions.dat"), Mark + "1~Caf\u00E9?$a*b**\r\n");
    EXPECT_EQ(space.Read("copy.dat"), old);
    EXPECT_EQ(space.Read("backup.dat"), old);

    // The old file now has two names: one other.
    const ToolRun back = space.Tool({"recode", "--encoding", "windows-1252", "copy.dat", "-o", "copy.dat"});
    EXPECT_TRUE(Contains(back.err, "copy.dat had 2 hard links: the other name still holds the old file")) << back.err;
}

// Each kind of bank to each encoding: read as the program reads it, so no
// text is converted twice (an unmarked UTF-8 bank gets the mark, its bytes
// kept), and recoding the result to the same encoding changes nothing.
TEST(ToolRecode, ReadsEveryBankAsTheProgramDoesAndNeverConvertsTwice)
{
    const std::string utf8 = "1~F\u00FCr wen?$f\u00FCr dich*100?d?C*\r\n";
    const std::string cp1252 = "1~F\xFCr wen?$f\xFCr dich*100?d?C*\r\n";
    const std::string ascii = "1~For whom?$for you*100?d?C*\r\n";
    // Left without a line end because it is finished in two ways: with the words about the added
    // mark when the target is UTF-8, and with a bare line end when it is Windows-1252.
    const std::string readAsUtf8 = "vantor-bank: note: the bank has no UTF-8 mark, but its bytes are all UTF-8, so it "
                                   "was read as UTF-8";
    const std::string unchangedUtf8 = "vantor-bank: note: the bank was UTF-8 already; written unchanged\n";
    const std::string unchangedCp1252 = "vantor-bank: note: the bank was Windows-1252 already; written unchanged\n";
    // The target encoding, the exact bytes expected and the complete standard error; an empty note
    // means that the run must be silent.
    struct Direction
    {
        const char *to;
        std::string bank;
        std::string note;
    };
    struct Case
    {
        const char *name;
        std::string bank;
        Direction toUtf8;
        Direction toCp1252;
    };
    const std::vector<Case> cases{
        {"marked UTF-8", Mark + utf8, {"utf-8", Mark + utf8, unchangedUtf8}, {"windows-1252", cp1252, ""}},
        {"unmarked UTF-8",
         utf8,
         {"utf-8", Mark + utf8, readAsUtf8 + "; the mark is added, the text unchanged\n"},
         {"windows-1252", cp1252, readAsUtf8 + "\n"}},
        {"Windows-1252", cp1252, {"utf-8", Mark + utf8, ""}, {"windows-1252", cp1252, unchangedCp1252}},
        {"ASCII", ascii, {"utf-8", Mark + ascii, ""}, {"windows-1252", ascii, unchangedCp1252}},
    };
    Workspace space;
    for (const Case &c : cases) {
        for (const Direction &d : {c.toUtf8, c.toCp1252}) {
            SCOPED_TRACE(std::string(c.name) + " to " + d.to);
            // Written afresh for each direction, because the in-place runs below leave the
            // converted bank under this name.
            space.File("questions.dat", c.bank);
            const ToolRun run = space.Tool({"recode", "--encoding", d.to, "questions.dat"});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, d.bank);
            EXPECT_EQ(run.err, d.note);
            // In place, twice: the second run finds the bank in its encoding.
            for (int time = 1; time <= 2; ++time) {
                // The second pass starts from the result of the first, so equal bytes after both
                // show that the result is recognised as being in the target encoding.
                const ToolRun inPlace =
                    space.Tool({"recode", "--encoding", d.to, "questions.dat", "-o", "questions.dat"});
                EXPECT_EQ(inPlace.status, 0) << inPlace.err;
                EXPECT_EQ(space.Read("questions.dat"), d.bank) << "time " << time;
            }
        }
    }
}

// A 3 x 2 PNG of our own, as a Moodle XML file carries it.
constexpr std::string_view RedDot =
    "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAEElEQVR4nGM4IScHQQxwFgBBAAYZPEVBlgAAAABJRU5ErkJggg==";

std::string PictureQuiz(std::string_view more = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
           "<question type=\"truefalse\"><questiontext format=\"html\"><text><![CDATA[Is the dot red?"
           "<img src=\"@@PLUGINFILE@@/red%20dot.png\">]]></text><file name=\"red dot.png\" path=\"/\" "
           "encoding=\"base64\">" +
           std::string(RedDot) +
           "</file></questiontext>\n<answer fraction=\"100\"><text>true</text></answer><answer fraction=\"0\">"
           "<text>false</text></answer></question>\n" +
           std::string(more) + "</quiz>\n";
}

// The pictures a Moodle XML file carries go into the pictures folder beside
// the bank, and only when the bank is written.
TEST(ToolImport, MoodleXmlPicturesGoBesideTheBankWithIt)
{
    Workspace space;
    space.File("quiz.xml", PictureQuiz());
    const ToolRun run = space.Tool({"import", "moodlexml", "quiz.xml", "-o", "questions.dat"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "vantor-bank: 1 question written, 0 skipped, 0 warnings\n"
                       "vantor-bank: 1 picture written into ./../images/\n");
    EXPECT_EQ(space.Read("questions.dat"), "1~red dot^Is the dot red?$True*False**\r\n");
    const std::filesystem::path picture = space.System() / ".." / "images" / "red dot.jpg";
    // The picture arrives as a PNG and is stored under a .jpg name. These three bytes open a JPEG
    // file, so the test shows that the image was converted and not just renamed.
    EXPECT_EQ(ReadAll(picture).substr(0, 3), "\xFF\xD8\xFF");
    const ToolRun check = space.Tool({"check", "questions.dat"});
    EXPECT_TRUE(Contains(check.out, "\n0 errors, 0 warnings\n")) << check.out;

    // The same picture again is the one already there.
    const ToolRun again = space.Tool({"import", "moodlexml", "quiz.xml", "-o", "again.dat"});
    // The existing picture is reused under the same name, and so the second bank is identical to
    // the first.
    EXPECT_EQ(again.err, "vantor-bank: 1 question written, 0 skipped, 0 warnings\n"
                         "vantor-bank: 0 pictures written into ./../images/ (1 more were there already)\n");
    EXPECT_EQ(space.Read("again.dat"), space.Read("questions.dat"));
}

// A file that is not written writes no picture either; and a bank on
// standard output has no pictures folder.
TEST(ToolImport, MoodleXmlPicturesOnlyWithTheirBank)
{
    Workspace space;
    space.File("questions.dat", "kept");
    // &nbsp; belongs to HTML and is not predefined in XML. Such a fault spoils the whole input,
    // including the sound question before it, and needs no --strict to do so.
    space.File("broken.xml", PictureQuiz("<question type=\"truefalse\"><questiontext><text>Tea&nbsp;?</text>"
                                         "</questiontext></question>\n"));
    // Well-formed, but its only answer has fraction 0, so this question alone is at fault. It
    // stops the import under --strict and is skipped without it.
    space.File("faulty.xml", PictureQuiz("<question type=\"truefalse\"><questiontext><text>None?</text></questiontext>"
                                         "<answer fraction=\"0\"><text>true</text></answer></question>\n"));
    const ToolRun broken = space.Tool({"import", "moodlexml", "broken.xml", "-o", "questions.dat"});
    EXPECT_EQ(broken.status, 1);
    EXPECT_TRUE(Contains(broken.err, "broken.xml:5:51: not well-formed XML: \"&nbsp;\" is not an entity XML knows"))
        << broken.err;
    const ToolRun strict = space.Tool({"import", "moodlexml", "faulty.xml", "-o", "questions.dat", "--strict"});
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(space.Read("questions.dat"), "kept");
    // The sound first question carries a picture, so an import that stored pictures while reading
    // would leave one here. is_empty throws on a missing path, so the folder has to exist already.
    EXPECT_TRUE(std::filesystem::is_empty(space.System() / ".." / "images"));

    const ToolRun out = space.Tool({"import", "moodlexml", "faulty.xml"});
    EXPECT_EQ(out.status, 0);
    // The record loses its picture name, as the image has nowhere to go. The CSV import above
    // keeps the name in the same situation, because there it refers to a file the user has.
    EXPECT_EQ(out.out, "1~Is the dot red?$True*False**\r\n");
    EXPECT_EQ(out.err,
              "faulty.xml:3:86: warning: the picture \"red dot.png\" is left out: pictures are written into "
              "the pictures folder beside a bank file: give -o OUTPUT\n"
              "faulty.xml:5:1: warning: skipped the question: no answer of the question is right: give the right "
              "one fraction=\"100\"\n"
              "vantor-bank: 1 question written, 1 skipped, 2 warnings\n");
}

// The sample bank out as Moodle XML, pictures and levels inside it, and in
// again beside another pictures folder: the same records, every picture
// there.
TEST(ToolRoundTrip, SampleBankThroughMoodleXml)
{
    // Two workspaces keep the picture folders apart: the second gets no copy of the samples, so
    // what its bank shows must have come through the XML.
    Workspace from;
    Workspace to;
    // The sample path is joined to the macro as adjacent string literals, so the build has to
    // define VANTOR_SAMPLE_DATA as a quoted string.
    std::filesystem::copy(VANTOR_SAMPLE_DATA "/images", from.System() / ".." / "images",
                          std::filesystem::copy_options::recursive);
    const std::string bank = from.File("questions.dat", ReadAll(VANTOR_SAMPLE_DATA "/system/questions.dat"));
    const ToolRun exported = from.Tool({"export", "moodlexml", bank, "-o", to.System() / "sample.xml"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    const ToolRun imported = to.Tool({"import", "moodlexml", "sample.xml", "-o", "questions.dat"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    // Equal dumps cover the records, levels and picture names; the check after it looks at the new
    // bank where it stands, beside its own pictures folder.
    EXPECT_EQ(to.Tool({"dump", "questions.dat"}).out, from.Tool({"dump", bank}).out);
    const ToolRun check = to.Tool({"check", "questions.dat"});
    EXPECT_TRUE(Contains(check.out, "\n0 errors, 0 warnings\n")) << check.out;
}

} // namespace
