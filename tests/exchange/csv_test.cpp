// CSV files in, bank lines out, and rows written back.

#include <gtest/gtest.h>

#include "exchange_support.h"

namespace {

constexpr std::string_view Header = "level,picture,question,answer1,answer2,answer3,answer4,answer5\r\n";

// A case is a whole file and not a row, since rows can settle each other's meaning: in
// NumbersFromZeroToldByTheFile the 1 of the first row means b only because the next row holds a 0.
// Cases are filled by position, so a new field belongs at the end with a default, as the last two
// have; elsewhere it would shift the values of the existing cases.
struct CsvCase
{
    // Shown by PrintTo when a case fails; nothing compares it.
    std::string name;
    std::string input;
    std::string bank;
    std::vector<std::string> findings;
    // Strict: any fault refuses the file, as before; else a faulty question
    // is skipped and the rest come in.
    bool strict = true;
    // The bank's; absent: chosen from the texts.
    std::optional<TextEncoding> encoding = TextEncoding::Windows1252;
};

// Must stay in the same namespace as CsvCase, where GoogleTest looks it up. Without it a failure
// would print the object's bytes and not tell which file was at fault.
void PrintTo(const CsvCase &c, std::ostream *os)
{
    *os << c.name;
}

// Instantiated twice, as Files and as Layouts. The two prefixes must differ, and they also keep
// these cases apart from the plain TEST(CsvImport, ...) tests below, which use no fixture.
class CsvImport : public ::testing::TestWithParam<CsvCase>
{
};

// Both tables run through this body, so a change here touches the strict cases and the lenient
// ones alike. The checks are EXPECT and not ASSERT: when the messages differ, the bank is still
// compared and both differences are shown.
TEST_P(CsvImport, GivesTheBankOrEveryFault)
{
    // Strict settings refuse the file for one error, so TooManyFields expects an empty bank. The
    // others skip the faulty question only: in QuizGameTemplate the second question has the right
    // answers "1,2" and is left out, while the first and third come in. Warnings refuse nothing in
    // either mode; LeadingSpacesOfQuestionDropped is strict and still gives its bank.
    ImportSettings settings =
        GetParam().strict ? StrictImportSettings(ExchangeFormat::Csv) : ImportSettingsFor(ExchangeFormat::Csv);
    // Set after the settings are built, since the line above fills the whole object. Fixing
    // Windows-1252 makes a character it lacks, such as the arrow in ErrorsOnManyRowsAllListed, an
    // error instead of a reason to choose UTF-8. The two degree cases pass no encoding and let the
    // import choose: the bytes C3 A9 in their texts would also read as UTF-8, but a lone B0 after
    // "100" cannot, so the bank is plainly Windows-1252.
    settings.Encoding = GetParam().encoding;
    const ImportRun run = RunImport(settings, GetParam().input);
    // Compares wording, positions and order, with warnings in the same list as errors. An empty
    // list therefore also claims that the import had nothing to warn about.
    EXPECT_EQ(run.findings, GetParam().findings);
    // Compared byte for byte, CR LF included, whatever line ends the input had. A level left empty
    // in the input, or without a column of its own, appears here as 1.
    EXPECT_EQ(run.bank, GetParam().bank);
}

// Columns in the messages count characters of the line and not fields: in "1,,q,a,b,c" the sixth
// field starts at character 10, hence 2:10. A fault in the quoting is placed at the quote or at
// what follows it: QuoteNeverClosed points to the opening quote at 2:4, and as the open field
// takes in the next row too, no second finding follows. The constant is wrapped in std::string
// because a string_view cannot be joined to a literal with +.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvImport,
    ::testing::Values(
        CsvCase{"FieldsAsWritten",
                std::string(Header) + "2,boil,\"At sea level, water boils at\",100\xC2\xB0"
                                      "C,90\xC2\xB0"
                                      "C,110\xC2\xB0"
                                      "C,"
                                      "120\xC2\xB0"
                                      "C,80\xC2\xB0"
                                      "C\r\n"
                                      "1,,\"Say \"\"hi\"\" \",\" a \",b,,,\r\n",
                "2~boil^At sea level, water boils at$100\xB0"
                "C*90\xB0"
                "C*110\xB0"
                "C*120\xB0"
                "C*80\xB0"
                "C*\r\n"
                "1~Say \"hi\" $ a *b**\r\n",
                {}},
        CsvCase{
            "LevelsAnyWholeNumberEmptyTakesTheDefault",
            "level,picture,question,answer1,answer2\n0,,a,x,y\n-3,,b,x,y\n,,c,x,y\n +2 ,,d,x,y\n",
            "0~a$x*y**\r\n-3~b$x*y**\r\n1~c$x*y**\r\n2~d$x*y**\r\n",
            {"2:1: warning: level 0 is neither 1 (easy) nor 2 (hard): the question is drawn at both difficulties",
             "3:1: warning: level -3 is neither 1 (easy) nor 2 (hard): the question is drawn at both difficulties"}},
        CsvCase{"HeaderAnyCaseAnswerColumnsMayStopEarly",
                " Level ,PICTURE,question,answer1,answer2\n1,,q,a,b\n",
                "1~q$a*b**\r\n",
                {}},
        CsvCase{"BlankRowsAndEmptyCellRowsSkipped",
                "\xEF\xBB\xBF" + std::string(Header) + "\r\n,,,,,,,\r\n1,,q,a,b\r\n\r\n",
                "1~q$a*b**\r\n",
                {}},
        CsvCase{"LastRowWithoutLineEnd", std::string(Header) + "1,,q,a,b", "1~q$a*b**\r\n", {}},
        CsvCase{"LeadingSpacesOfQuestionDropped",
                std::string(Header) + "1,,  q,a,b\r\n",
                "1~q$a*b**\r\n",
                {"2:4: warning: spaces at the start of the question are dropped, as the program drops them"}},
        // A header that tells no question's columns is one error showing it
        // and the --columns line to write; the rows below it are not read,
        // so no cascade follows.
        CsvCase{"NoHeader",
                "1,,q,a,b\n1,,r,a,b\n\"unclosed\n",
                "",
                {"1: the header \"1,,q,a,b\" does not say which column holds the question, the answers and the correct "
                 "one: name them in the header (question, A, B, C, D, answer; or the bank's own "
                 "\"level,picture,question,answer1,answer2,answer3,answer4,answer5\"), or give them, such as --columns "
                 "question=1,answers=4-5,correct=6"}},
        CsvCase{
            "MisspeltColumn",
            "level,picture,qestion,answer1,answer2\neasy,,q,,b\n",
            "",
            {"1: the header \"level,picture,qestion,answer1,answer2\" does not say which column holds the question, "
             "the answers and the correct one: name them in the header (question, A, B, C, D, answer; or the bank's "
             "own \"level,picture,question,answer1,answer2,answer3,answer4,answer5\"), or give them, such as "
             "--columns question=3,answers=4-5,correct=6,level=1,picture=2"}},
        CsvCase{"HeaderWithoutAnswers",
                "level,picture,question\n1,,q\n",
                "",
                {"1: the header \"level,picture,question\" does not say which column holds the question, the answers "
                 "and the correct one: name them in the header (question, A, B, C, D, answer; or the bank's own "
                 "\"level,picture,question,answer1,answer2,answer3,answer4,answer5\"), or give them, such as --columns "
                 "question=3,answers=4,correct=5,level=1,picture=2"}},
        // Columns the bank has no place for are read past, said once.
        CsvCase{"ColumnTooMany",
                "level,picture,question,answer1,answer2,answer3,answer4,answer5,notes\n1,,q,a,b,,,,x\n",
                "1~q$a*b**\r\n",
                {"1: warning: columns the question bank has no place for are read past: \"notes\""}},
        // What spreadsheets write in many locales: the header's separator
        // is the file's.
        CsvCase{"SemicolonsAsSpreadsheetsWriteThem",
                "Level;Picture;Question;Answer1;Answer2;Answer3\r\n1;;\"Pi, to two places?\";3,14;3,41;\"2;72\"\r\n",
                "1~Pi, to two places?$3,14*3,41*2;72**\r\n",
                {}},
        CsvCase{"TabsAsSpreadsheetsCopyThem",
                "level\tpicture\tquestion\tanswer1\tanswer2\n2\t\tA, B or C?\tA, B\tC\n",
                "2~A, B or C?$A, B*C**\r\n",
                {}},
        CsvCase{"TooManyFields",
                "level,picture,question,answer1,answer2\n1,,q,a,b,c\n",
                "",
                {"2:10: this row has 6 fields; the header has 5"}},
        CsvCase{
            "QuoteInsideUnquotedField",
            std::string(Header) + "1,,say \"hi\",a,b\n",
            "",
            {"2:8: a quote inside a field that does not start with one: put the field in quotes and double the quote",
             "2:11: a quote inside a field that does not start with one: put the field in quotes and double the "
             "quote"}},
        CsvCase{
            "TextAfterClosingQuote",
            std::string(Header) + "1,,\"q\"x,a,b\n",
            "",
            {"2:7: a closing quote must be followed by a comma or the end of the line: put the whole field in quotes "
             "and double the quotes inside it"}},
        CsvCase{"QuoteNeverClosed",
                std::string(Header) + "1,,\"q,a,b\n1,,r,a,b\n",
                "",
                {"2:4: the quoted field is not closed: end it with a quote"}},
        CsvCase{"LevelNotANumber",
                std::string(Header) + "easy,,q,a,b\n1,,r,a,b\n2.5,,s,a,b\nhard,,t,a,b\n",
                "",
                {"4:1: the level \"2.5\" is not a whole number, nor a word such as easy or hard"}},
        // Line breaks inside quotes join the lines with one space, blanks
        // around them and blank lines included.
        CsvCase{"LineBreaksInsideQuotesAreOneSpace",
                std::string(Header) + "1,,\"Which of these\r\n  is right? \r\n\r\n\",\"a\r\nb\",\"\"\"c\"\"\r\n\"\r\n",
                "1~Which of these is right?$a b*\"c\"**\r\n",
                {}},
        CsvCase{"OneAnswer",
                std::string(Header) + "1,,q,a,,,,\n",
                "",
                {"2: a question needs at least two answers; this one has 1: add a wrong answer"}},
        CsvCase{"ErrorsOnManyRowsAllListed",
                std::string(Header) + "1,,a\xE2\x86\x92,x,y\n1,,b,x,y\n1,,c,x,y~\n",
                "",
                {"2:5: \"\xE2\x86\x92\" cannot be stored in a Windows-1252 question bank",
                 "4:9: \"~\" cannot be part of a text: the question bank uses it to end a field"}}));

// The layouts spreadsheets and tools write, each in a small file of our
// own: the columns told by the header, the right answer in any of its forms.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CsvImport,
    ::testing::Values(
        // A quiz game's template: a title and instructions above the
        // header, a row-number column, numbers of right answers.
        CsvCase{"QuizGameTemplate",
                "Quiz template\n\n,Quiz: Rivers,,,,,,\n,Add questions,,,,,,\n,,,,,,,\n"
                "Question #,Question - max 120 characters,Answer 1 - max 75 characters,Answer 2 - max 75 characters,"
                "Answer 3 - max 75 characters,Answer 4 - max 75 characters,Time limit (sec) \u2013 5 to 240 secs,"
                "Correct answer(s) - choose at least one\n"
                "1,Longest river?,Nile,Rhine,Danube,Thames,20,1\n2,Which flow into the sea?,Nile,Rhine,,,20,\"1,2\"\n"
                "3,Is the Lena in Russia?,True,False,,,10,1\n",
                "1~Longest river?$Nile*Rhine*Danube*Thames**\r\n1~Is the Lena in Russia?$True*False**\r\n",
                {"1: warning: the rows above the header (line 6) are read past",
                 "6: warning: columns the question bank has no place for are read past: \"Question #\", \"Time limit "
                 "(sec) \u2013 5 to 240 secs\"",
                 "8:44: warning: skipped a question with several right answers (\"1,2\"): the question bank holds one"},
                false},
        // A Moodle CSV plug-in's: options A to D, "Answer 1" the right one's
        // letter, "Answer 2" a second right one.
        CsvCase{
            "MoodlePlugInLayout",
            "questionname,questiontext,A,B,C,D,Answer 1,Answer 2\nq1,Capital of Italy?,Milano,Roma,Napoli,Torino,B,\n"
            "q2,Primes?,2,3,4,6,A,B\n",
            "1~Capital of Italy?$Roma*Milano*Napoli*Torino**\r\n",
            {"1: warning: columns the question bank has no place for are read past: \"questionname\"",
             "3:22: warning: skipped a question with two right answers: the question bank holds one"},
            false},
        // German headers, semicolons, the right answer as a letter or as
        // its text, levels as words.
        CsvCase{"GermanHeaders",
                "Frage;Antwort A;Antwort B;Antwort C;Richtig;Schwierigkeit;Thema\n"
                "Hauptstadt von Frankreich?;Paris;Lyon;Nizza;A;leicht;Geographie\n"
                "Wie viele Beine hat eine Spinne?;6;8;10;8;schwer;Biologie\n",
                "1~Hauptstadt von Frankreich?$Paris*Lyon*Nizza**\r\n2~Wie viele Beine hat eine Spinne?$8*6*10**\r\n",
                {"1: warning: columns the question bank has no place for are read past: \"Thema\""},
                false},
        CsvCase{"RussianHeadersAnswerAsText",
                "\u0412\u043E\u043F\u0440\u043E\u0441,\u0412\u0430\u0440\u0438\u0430\u043D\u0442 1,"
                "\u0412\u0430\u0440\u0438\u0430\u043D\u0442 2,\u041E\u0442\u0432\u0435\u0442\nTwo?,one,two,two\n",
                "1~Two?$two*one**\r\n",
                {},
                false},
        CsvCase{"ChineseHeaders",
                "\u9898\u76EE,\u9009\u9879A,\u9009\u9879B,\u9009\u9879C,\u7B54\u6848\n2+2=?,3,4,5,B\n",
                "1~2+2=?$4*3*5**\r\n",
                {},
                false},
        CsvCase{"ItalianHeaders",
                "Domanda;Opzione 1;Opzione 2;Risposta corretta;Livello\nCapitale?;Roma;Milano;Roma;difficile\n",
                "2~Capitale?$Roma*Milano**\r\n",
                {},
                false},
        // One column of options, joined by "|" or by line breaks.
        CsvCase{"ChoicesInOneColumn",
                "question,choices,answer\nWhich colour is the sky?,red|blue|green,blue\n\"Which is a fruit?\",\"apple\n"
                "carrot\",apple\n",
                "1~Which colour is the sky?$blue*red*green**\r\n1~Which is a fruit?$apple*carrot**\r\n",
                {},
                false},
        // The right answer beside the wrong ones, not among them.
        CsvCase{"RightAnswerApart",
                "question,optionA,optionB,answer\nLongest?,Meter,Foot,Mile\nYear?,1914,1939,1945\n",
                "1~Longest?$Mile*Meter*Foot**\r\n1~Year?$1945*1914*1939**\r\n",
                {"2:21: warning: the correct answer \"Mile\" is none of the options: it is taken as the right answer "
                 "beside them, here and in the rows below"},
                false},
        CsvCase{"WrongAnswerColumns",
                "Question,Correct,Wrong 1,Wrong 2\nSky?,blue,red,green\n",
                "1~Sky?$blue*red*green**\r\n",
                {},
                false},
        // Numbers of right answers: a 0 below says they count from 0, so the
        // rows above it wait and are read so too.
        CsvCase{"NumbersFromZeroToldByTheFile",
                "question,option1,option2,option3,correct\nFirst?,a,b,c,1\nSecond?,d,e,f,0\n",
                "1~First?$b*a*c**\r\n1~Second?$d*e*f**\r\n",
                {},
                false},
        // Once a number as high as the options says they count from 1, a
        // later 0 is a fault of its row, not a change for the rows after it.
        CsvCase{"NumbersOnceToldStayTold",
                "question,A,B,C,D,answer\nQ1?,a1,b1,c1,d1,4\nQ2?,a2,b2,c2,d2,0\nQ3?,a3,b3,c3,d3,2\n",
                "1~Q1?$d1*a1*b1*c1**\r\n1~Q3?$b3*a3*c3*d3**\r\n",
                {"3:17: warning: skipped the question: the correct answer \"0\" names none of the 4 options: give its "
                 "letter, its number (1 is the first) or its text as written"},
                false},
        CsvCase{"IndexColumnCountsFromZero",
                "question,option1,option2,correct_index\nQ?,x,y,1\n",
                "1~Q?$y*x**\r\n",
                {},
                false},
        CsvCase{"NumberAndOptionTextDisagree",
                "question,option1,option2,option3,correct\nQ?,3,1,2,1\nR?,a,b,c,C\n",
                "1~R?$c*a*b**\r\n",
                {"2:10: warning: skipped the question: the correct answer \"1\" is both an option's text and another "
                 "option's number: give the letter instead"},
                false},
        // Saved in Windows-1252 by a spreadsheet: read as such.
        CsvCase{"Windows1252",
                "Frage,Richtig,Falsch 1\nCaf\xE9 oder Tee?,Tee,Kaffee\n",
                "1~Caf\xE9 oder Tee?$Tee*Kaffee**\r\n",
                {},
                false},
        // "?d?" in an answer is stored as the degree sign the program shows,
        // so that the bank is the one the sign itself gives. Kept as "?d?",
        // the texts' bytes here would all read as UTF-8, the bank would be
        // UTF-8, and its own export would come back a Windows-1252 bank.
        CsvCase{"Windows1252DegreeCode",
                "Topic,Question,Answer,Wrong 1,Wrong 2\n"
                "Text \x96 encodings,\"What is wrong with \"\"caf\xC3\xA9\"\"?\",UTF-8 read as Windows-1252,"
                "A typing error,Nothing\n"
                "Physics,\"At sea level, water boils at\",100?d?C,90?d?C,110?d?C\n",
                "1~What is wrong with \"caf\xC3\xA9\"?$UTF-8 read as Windows-1252*A typing error*Nothing**\r\n"
                "1~At sea level, water boils at$100\xB0"
                "C*90\xB0"
                "C*110\xB0"
                "C**\r\n",
                {"1: warning: columns the question bank has no place for are read past: \"Topic\"",
                 "3:43: warning: \"?d?\" in an answer is shown as a degree sign \"\xC2\xB0\"",
                 "3:50: warning: \"?d?\" in an answer is shown as a degree sign \"\xC2\xB0\"",
                 "3:58: warning: \"?d?\" in an answer is shown as a degree sign \"\xC2\xB0\""},
                false,
                std::nullopt},
        CsvCase{"Windows1252DegreeSign",
                "Topic,Question,Answer,Wrong 1,Wrong 2\n"
                "Text \x96 encodings,\"What is wrong with \"\"caf\xC3\xA9\"\"?\",UTF-8 read as Windows-1252,"
                "A typing error,Nothing\n"
                "Physics,\"At sea level, water boils at\",100\xB0"
                "C,90\xB0"
                "C,110\xB0"
                "C\n",
                "1~What is wrong with \"caf\xC3\xA9\"?$UTF-8 read as Windows-1252*A typing error*Nothing**\r\n"
                "1~At sea level, water boils at$100\xB0"
                "C*90\xB0"
                "C*110\xB0"
                "C**\r\n",
                {"1: warning: columns the question bank has no place for are read past: \"Topic\""},
                false,
                std::nullopt}));

// Three column lists are tried in turn: by number, by header name, and one that cannot be read.
TEST(CsvImport, ColumnsGivenForAFileWithoutHeader)
{
    // One settings object serves the three runs; only its column list is replaced between them, so
    // whatever else is set here holds for the later runs too.
    ImportSettings settings = ImportSettingsFor(ExchangeFormat::Csv);
    settings.Reading.Columns = "question=1,answers=2-4,correct=5";
    // Numbers count from 1, so 2-4 takes the three cities and 5 the letter. The first row is
    // already a question, and the semicolon is still recognised as the separator.
    const ImportRun run =
        RunImport(settings, "Capital of Spain?;Lisbon;Madrid;Porto;B\nCapital of Peru?;Lima;Cusco;Quito;A\n");
    // Both rows appear, so the first was not taken for a header. Letter B picks Madrid, which
    // moves ahead of Lisbon and Porto; letter A leaves Lima, Cusco and Quito as they stand.
    EXPECT_EQ(run.bank, "1~Capital of Spain?$Madrid*Lisbon*Porto**\r\n1~Capital of Peru?$Lima*Cusco*Quito**\r\n");
    // By header names, the header row then read past.
    settings.Reading.Columns = "question=Q,answers=one-three,correct=Key";
    // Columns are found by name wherever they stand: the key is the first column here, though it
    // is named last in the list. The range one-three runs from one header to the other. The key 2
    // counts from 1 and picks blue; counted from 0 it would have been green.
    const ImportRun named = RunImport(settings, "Key,Q,one,two,three\n2,Sky?,red,blue,green\n");
    EXPECT_EQ(named.bank, "1~Sky?$blue*red*green**\r\n");
    // The end of the range, "9x", is neither a number nor one of the headers a, b and c.
    settings.Reading.Columns = "question=1,answers=2-9x";
    // The message quotes only the part that cannot be read, not the whole list, and is the single
    // finding although the list names no correct column either.
    EXPECT_EQ(RunImport(settings, "a,b,c\n").findings,
              std::vector<std::string>{"1: --columns: \"answers=2-9x\" does not name a column by its number (1 is the "
                                       "first) or its header"});
}

// The flag tells how the input was read, which is a separate matter from the encoding of the bank
// that is written.
TEST(CsvImport, Windows1252InputIsSaid)
{
    // In UTF-8 the byte E9 opens a three-byte sequence, but a question mark follows it. The input
    // is thus not valid UTF-8 and is read as Windows-1252.
    EXPECT_TRUE(
        RunImport(ExchangeFormat::Csv, "Frage,Richtig,Falsch 1\nCaf\xE9?,Tee,Kaffee\n").totals.InputWindows1252);
    EXPECT_FALSE(
        RunImport(ExchangeFormat::Csv, "Frage,Richtig,Falsch 1\nCaf\u00E9?,Tee,Kaffee\n").totals.InputWindows1252);
}

// Two records cover the two ends of the format: one with a picture, awkward texts and places left
// empty, and one without a picture that fills all five answers.
TEST(CsvExport, HeaderRowsAndQuoting)
{
    // The first record holds what the export has to treat with care: commas in the question, the
    // code ?d? for a degree sign, an answer made of quotes, and one with leading spaces. The level
    // -7 is neither of the usual two.
    const ExportRun run = RunExport(ExchangeFormat::Csv, "2~boil^Water, at sea level, boils at$100?d?C*\"90\"*  x**\r\n"
                                                         "-7~Q$a*b*c*d*e*\r\n");
    // Quotes are doubled and the field is quoted in turn, so "90" comes out with three quotes on
    // each side. Leading spaces also put a field in quotes. The first record has three answers,
    // and two empty fields fill its row up to the header's eight. The code ?d? goes out as the
    // sign itself, in UTF-8.
    EXPECT_EQ(run.text, "level,picture,question,answer1,answer2,answer3,answer4,answer5\r\n"
                        "2,boil,\"Water, at sea level, boils at\",100\xC2\xB0"
                        "C,\"\"\"90\"\"\",\"  x\",,\r\n"
                        "-7,,Q,a,b,c,d,e\r\n");
    // An unusual level and a ?d? code each bring a warning on import, as the tables above show; on
    // export they pass without one.
    EXPECT_TRUE(run.findings.empty());
}

} // namespace
