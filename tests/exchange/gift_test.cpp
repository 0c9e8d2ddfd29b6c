// GIFT files in, bank lines out: the multiple-choice part, and the other
// question types skipped with a warning.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <stdlib.h>

#include "exchange_support.h"

namespace {

// A file shaped like the ones learning platforms export: every question
// type, categories, titles, comments, feedback and escapes.
constexpr std::string_view PlatformExport = R"(// question: 1001  name: Boiling
$CATEGORY: $course$/top/Physics

// a comment before the question
::Boiling::[html]At sea level, water boils at {
	=<b>100</b> &deg;C#Right.
	~90 &deg;C#Too low.
	~110 &deg;C
	####Pure water at normal air pressure.
}

::Sun:: The Sun is a star.{TRUE#Wrong, it is.#Yes.}

::Moon::The Moon is a planet. {F}

::Word::Water freezes at {=0 °C ~10 °C ~-10 °C} under normal pressure.

::Escapes::Which of these is written \{ \}\: with \\ in it? {
	=a \= sign
	~one \~ \# two
}

::Short::Two plus two? {=four =4}

::Match::Match them. {
	=cat -> meow
	=dog -> woof
}

::Number::Pi to two places? {#3.14:0.005}

::Essay::Write about the sea. {}

::Text::Read this before the next questions.

::Multi::Which are primes? {
	~%50%2
	~%50%3
	~%-100%4
}

[markdown]Which is _stressed_? {=this ~that}
)";

// Runs twelve questions in one file under the default rules, where a type that the bank cannot
// hold costs only that question. Six have to come out as bank lines and six as warnings, both in
// the order of the source, so a question that disturbs the ones behind it shows as well.
TEST(GiftImport, PlatformExportGivesItsMultipleChoiceQuestions)
{
    std::string input(PlatformExport);
    // The answer with the escaped "~" and "#" is made plain, because both are markers of the bank
    // even when GIFT escapes them; EscapedMarkersAreStillFaults uses the unchanged text. The 13 is
    // the length of the searched text: 3 letters, a space, 2 characters for "\~", a space, 2 for
    // "\#", a space and 3 letters. If PlatformExport no longer holds that text, find returns npos
    // and replace throws std::out_of_range, which fails the test here.
    input.replace(input.find("one \\~ \\# two"), 13, "one two");
    // Level 2 differs from the default of 1, so the "2~" at the start of each expected line shows
    // that the level passed in is used.
    const ImportRun run = RunImport(ExchangeFormat::Gift, input, 2);
    // A bank line is the level, "~", the question, "$", and then the answers with the right one
    // first and a "*" behind each. With fewer than five answers one more "*" follows, the empty
    // answer that ends them, so two answers end in "**". An answer block in the middle of a
    // sentence leaves "_____" in its place, as in the line about freezing. The literals are split
    // behind "\xB0" because a hex escape takes in every hex digit that follows, and "C" is one.
    EXPECT_EQ(run.bank, "2~At sea level, water boils at$100 \xB0" "C*90 \xB0" "C*110 \xB0" "C**\r\n"
                        "2~The Sun is a star.$True*False**\r\n"
                        "2~The Moon is a planet.$False*True**\r\n"
                        "2~Water freezes at _____ under normal pressure.$0 \xB0" "C*10 \xB0" "C*-10 \xB0" "C**\r\n"
                        "2~Which of these is written { }: with \\ in it?$a = sign*one two**\r\n"
                        "2~Which is _stressed_?$this*that**\r\n");
    // Each skipped question gives one warning that names its line but no column, because the type
    // as a whole is the reason and not a character in it. The answer block decides the type: only
    // "=" answers make a short answer question, "->" a matching one, a leading "#" a numerical
    // one, "{}" an essay, and no block at all a description. A line added to PlatformExport moves
    // all the numbers behind it.
    EXPECT_EQ(run.findings,
              (std::vector<std::string>{
                  "23: warning: skipped a short answer question: the question bank holds multiple-choice questions only",
                  "25: warning: skipped a matching question: the question bank holds multiple-choice questions only",
                  "30: warning: skipped a numerical question: the question bank holds multiple-choice questions only",
                  "32: warning: skipped an essay question: the question bank holds multiple-choice questions only",
                  "34: warning: skipped a description (text without answers): the question bank holds multiple-choice "
                  "questions only",
                  "36: warning: skipped a multiple response question (answers with percentage weights): the question "
                  "bank holds multiple-choice questions only"}));
    // Six lines are written and six questions skipped; the total does not add the two up to
    // twelve.
    EXPECT_EQ(run.totals.Questions, 6);
}

// An escaped marker is still a marker of the bank: one fault, and nothing
// of the file is written.
TEST(GiftImport, EscapedMarkersAreStillFaults)
{
    // Takes the unchanged PlatformExport. Four good questions stand before the faulty one, so an
    // empty bank shows that a strict import holds its output back instead of writing questions as
    // it reads them.
    const ImportRun run = RunStrictImport(ExchangeFormat::Gift, PlatformExport);
    EXPECT_EQ(run.bank, "");
    // The faulty answer holds two markers, "\~" and "\#", but faults are counted by text: the
    // first is reported and the second only adds "(and 1 more in this text)".
    EXPECT_EQ(run.totals.Errors, 1);
    // The column is that of the backslash, not of the "~" behind it: a tab, the "~" that starts
    // the answer, "one" and a space fill columns 1 to 6. at() throws if there are no findings,
    // where [] would read past the end of the vector.
    EXPECT_EQ(run.findings.at(0),
              "20:7: \"~\" cannot be part of a text: the question bank uses it to end a field (and 1 more in this text)");
}

// One import with its whole expected outcome. The members are filled by position, so strict has to
// stay last for the cases that leave it out and take its default.
struct GiftCase
{
    // Appears only where gtest prints the parameter; the tests themselves are numbered, as neither
    // suite passes a name generator.
    std::string name;
    std::string input;
    // The exact bytes, with CRLF line ends and characters in Windows-1252. It is empty where a
    // strict import refuses the file or where no question is left to write.
    std::string bank;
    // The full list in order, warnings included, so an extra finding fails a case just as a
    // missing one does.
    std::vector<std::string> findings;
    // Strict: any fault refuses the file, as before; else a faulty question
    // is skipped and the rest come in.
    bool strict = true;
};

// gtest finds this function by argument-dependent lookup, so it has to stay in the namespace of
// GiftCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const GiftCase &c, std::ostream *os)
{
    *os << c.name;
}

// Holds no state of its own. Two suites, Questions and Constructs, feed the same test body through
// it.
class GiftImportCase : public ::testing::TestWithParam<GiftCase>
{
};

TEST_P(GiftImportCase, GivesTheBankOrEveryFault)
{
    // The two ways differ in what a fault does. "Q {~a ~b}" read strictly gives the bare message
    // and an empty bank; read by the default rules, the same fault becomes "warning: skipped the
    // question: ..." and the other questions come in. The strict way does not pass a level, so the
    // "1~" in its expected lines is the default of ImportSettingsFor, while RunImport passes 1
    // itself.
    const ImportRun run = GetParam().strict ? RunStrictImport(ExchangeFormat::Gift, GetParam().input)
                                            : RunImport(ExchangeFormat::Gift, GetParam().input);
    // Both checks are EXPECT, so a failing case shows its findings and its bank together, and the
    // findings often explain the bank.
    EXPECT_EQ(run.findings, GetParam().findings);
    EXPECT_EQ(run.bank, GetParam().bank);
}

// These cases leave strict at true, so an error empties the bank, while a warning lets the file
// in: WeightsWithoutRightAnswerAreMultipleResponse skips one question and still writes the next.
// Columns point at the place to change. In "Q {=x=2 ~c}" the second "=" is character 6, hence
// "1:6"; in "Q {=a ~b ~c ~d ~e ~f}" the sixth answer's text is character 20, hence "1:20". A fault
// of the block as a whole, such as no right answer, points at its "{", character 3 in "Q {~a ~b}".
INSTANTIATE_TEST_SUITE_P(
    Questions, GiftImportCase,
    ::testing::Values(
        GiftCase{"AnswersOnOneLineRightFirst", "Pick one {~a ~b =c ~d}", "1~Pick one$c*a*b*d**\r\n", {}},
        GiftCase{"MultiLineQuestionAndAnswers",
                 "A question\n  on two lines {\n  =the right\n   answer\n  ~wrong\n}\n",
                 "1~A question on two lines$the right answer*wrong**\r\n",
                 {}},
        GiftCase{"TitleOnlyIsDropped", "::T::{=a ~b}", "1~$a*b**\r\n", {"1: warning: the question text is empty"}},
        GiftCase{"TrueFalseWords",
                 "One {T}\n\nTwo {true}\n\nThree {FALSE#fb}",
                 "1~One$True*False**\r\n"
                 "1~Two$True*False**\r\n"
                 "1~Three$False*True**\r\n",
                 {}},
        GiftCase{"HtmlTagsDroppedEntitiesDecodedSpaceCollapsed",
                 "[html]<p>Which   <span class=\"x\">is</span>\n\\n<i>right</i>&#63;</p> {=[plain]<b> ~x &lt; y}",
                 "1~Which is right?$<b>*x < y**\r\n",
                 {"2:34: warning: HTML <b> in a text without [html] is kept as written: put [html] before the question "
                  "to read it as HTML, or remove the tag"}},
        GiftCase{"AnswerTagOverridesQuestionTag",
                 "[html]Q {=[plain]a &amp; b ~[html]a &amp; b}",
                 "1~Q$a &amp; b*a & b**\r\n",
                 {}},
        GiftCase{"HtmlBreakOnlyAtTheEndsIsDropped", "[html]<br>Q<br/> {=a ~b}", "1~Q$a*b**\r\n", {}},
        GiftCase{"HtmlBreaksAndParagraphsAreOneSpace",
                 "[html]<p>Two<br>lines</p><p>and<br />more</p> {=a<br/>b ~c}",
                 "1~Two lines and more$a b*c**\r\n",
                 {}},
        GiftCase{"LessThanBeforeALetterOpensATag",
                 "[html]if a<b then {=a ~b}",
                 "",
                 {"1:11: the HTML tag is not closed with \">\" (write &lt; for a \"<\")"}},
        GiftCase{"UnknownEntity",
                 "[html]a &bogus; b {=a ~b}",
                 "",
                 {"1:9: unknown HTML character reference \"&bogus;\" (write &amp; for an \"&\")"}},
        GiftCase{"EscapedNewlineIsOneSpace", "Line\\nbreak {=a ~b}", "1~Line break$a*b**\r\n", {}},
        // A backslash that ends a line escapes the line break: the next
        // line's "{" opens the block, and the backslash stays text.
        GiftCase{"BackslashAtTheEndOfALine", "Q \\\n{=a ~b}", "1~Q \\$a*b**\r\n", {}},
        // Columns count characters, on the question's later lines and past
        // escapes, as a message names them.
        GiftCase{"ColumnsOnALaterLine",
                 "Gr\u00F6\u00DFe\n  n\u00E4chste Zeile {=\u00E4 10$ ~\u00F6}",
                 "",
                 {"2:23: \"$\" cannot be part of a text: the question bank uses it to end a field"}},
        GiftCase{"ColumnsPastEscapes",
                 "::T\u00EFtle::Gr\u00F6\u00DFe \\{x\\}\n  n\u00E4chste Zeile {=\u00E4 ~\u00F6 \\= x ~}",
                 "",
                 {"2:29: answer 3 is empty: the question bank ends the answers at an empty one; give it a text or leave "
                  "it out"}},
        GiftCase{"NoRightAnswer",
                 "Q {~a ~b}",
                 "",
                 {"1:3: a multiple-choice question needs one right answer: mark it with \"=\" instead of \"~\""}},
        GiftCase{"TwoRightAnswers",
                 "Q {=x=2 ~c}",
                 "",
                 {"1:6: a multiple-choice question has one right answer; this one has 2 marked \"=\" (write \\= for "
                  "an \"=\" that is part of an answer)"}},
        // A blank line inside { } is one error that says what to do; the
        // rest of the cut block is not a second one.
        GiftCase{"BlankLineInsideTheAnswerBlock",
                 "Q {\n=a\n\n~b\n}\n\nNext {=c ~d}",
                 "",
                 {"1:3: the answer block is not closed before the blank line 3: blank lines separate questions, so "
                  "remove the blank line inside { }, or close the block with \"}\""}},
        GiftCase{"BlockNotClosedAtTheEnd", "Q {=a ~b", "", {"1:3: the answer block is not closed: end it with \"}\""}},
        GiftCase{"ClosingBraceAlone", "Q } {=a ~b}", "", {"1:3: \"}\" without \"{\" (write \\} for the character)"}},
        GiftCase{"TwoQuestionsWithoutBlankLine",
                 "One {=a ~b}\nTwo {=c ~d}",
                 "",
                 {"2:5: a second question without a blank line before it: separate questions with a blank line"}},
        GiftCase{"TitleNotClosed", "::Title {=a ~b}", "", {"1:1: the title is not closed with \"::\""}},
        GiftCase{"TextBeforeFirstAnswer",
                 "Q {oops =a ~b}",
                 "",
                 {"1:4: text before the first answer: start each answer with \"=\" (right) or \"~\" (wrong)"}},
        GiftCase{"EmptyAnswer",
                 "Q {=a ~ ~b}",
                 "",
                 {"1:7: answer 2 is empty: the question bank ends the answers at an empty one; give it a text or leave "
                  "it out"}},
        GiftCase{"SixAnswers",
                 "Q {=a ~b ~c ~d ~e ~f}",
                 "",
                 {"1:20: a question holds at most five answers; this one has 6: leave out 1 of the wrong ones"}},
        // As learning platforms export single-answer questions: weights on
        // every answer, partial credit on some.
        GiftCase{"WeightsOnASingleAnswerQuestion",
                 "Capital of Italy? {=%100%Roma ~%0%Milano ~%-50%Napoli}",
                 "1~Capital of Italy?$Roma*Milano*Napoli**\r\n",
                 {}},
        GiftCase{"PartialCreditDroppedWithAWarning",
                 "Capital of Italy? {\n=Roma\n~%50%Rome\n~ %33.3% Milano #close\n}",
                 "1~Capital of Italy?$Roma*Rome*Milano**\r\n",
                 {"3:2: warning: partial credit 50% is dropped: the question bank holds one right answer, so this one "
                  "counts as wrong",
                  "4:3: warning: partial credit 33.3% is dropped: the question bank holds one right answer, so this "
                  "one counts as wrong"}},
        GiftCase{"RightAnswerWeightBelowFull",
                 "Q {=%50%a ~b}\n\nR {=%100.0%c ~d}",
                 "1~Q$a*b**\r\n1~R$c*d**\r\n",
                 {"1:5: warning: the weight 50% of the right answer is dropped: the question bank counts it as fully "
                  "right"}},
        GiftCase{"WeightsWithoutRightAnswerAreMultipleResponse",
                 "Primes? {~%50%2 ~%50%3 ~%-100%4}\n\nOk {=a ~b}",
                 "1~Ok$a*b**\r\n",
                 {"1: warning: skipped a multiple response question (answers with percentage weights): the question "
                  "bank holds multiple-choice questions only"}},
        // HTML as platforms export it.
        GiftCase{"SuperscriptAndSubscriptDigits",
                 "[html]<p>10<sup>2</sup> m<sup>3</sup> = ?</p> {=10<sup>2</sup> ~x<sup>1</sup>}\n\n"
                 "[html]x<sup>a</sup> {=a ~b}",
                 "1~10\xB2 m\xB3 = ?$10\xB2*x\xB9**\r\n",
                 {"3:8: warning: skipped the question: the question bank cannot show the superscript \"a\" (only "
                  "digits and signs can be raised or lowered)"}},
        GiftCase{"MeaningTheBankCannotShowSkipsThatQuestionOnly",
                 "[html]Which is <s>wrong</s> right? {=a ~b}\n\n"
                 "[html]Listen: <a href=\"@@PLUGINFILE@@/bird.mp3\">song</a> {=a ~b}\n\n"
                 "[html]<ul><li>one</li></ul> {=a ~b}\n\n"
                 "[html]<span style=\"text-decoration: line-through\">old</span> {=a ~b}\n\n"
                 "[html]See <a href=\"https://example.org/\">this</a>, <span class=\"x\">plainly</span>. {=a ~b}",
                 "1~See this, plainly.$a*b**\r\n",
                 {"1:16: warning: skipped the question: the question bank cannot show struck-out text (<s>)",
                  "3:15: warning: skipped the question: the question bank cannot show a link to the sound or film "
                  "\"@@PLUGINFILE@@/bird.mp3\"",
                  "5:7: warning: skipped the question: the question bank cannot show a list (<ul>)",
                  "7:7: warning: skipped the question: the question bank cannot show struck-out text (<span style>)"}},
        GiftCase{"PictureThatIsNotAJpegFile",
                 "[html]<img src=\"@@PLUGINFILE@@/map.png\"> Where? {=a ~b}\n\nOk {=a ~b}",
                 "1~Ok$a*b**\r\n",
                 {"1:7: warning: skipped the question: the question bank cannot show the picture "
                  "'@@PLUGINFILE@@/map.png': the program shows JPEG pictures named NAME.jpg"}},
        // Inside an answer block an "=" is escaped, as platforms export it.
        GiftCase{"PictureInAnAnswer",
                 "[html]Which? {=<img src\\=\"a.jpg\"> ~b}\n\nOk {=a ~b}",
                 "1~Ok$a*b**\r\n",
                 {"1:16: warning: skipped the question: the question bank cannot show a picture in an answer "
                  "('a.jpg')"}},
        GiftCase{"PictureWithoutAPicturesFolder",
                 "[html]<img src=\"boil.jpg\"> Boils at? {=100 ~90}\n\nOk {=a ~b}",
                 "1~Ok$a*b**\r\n",
                 {"1:7: warning: skipped the question: its picture 'boil.jpg' is not looked up when the bank goes to "
                  "standard output; give -o OUTPUT, with the picture in the ../images/ folder beside it"}},
        GiftCase{"ColumnsCountCharactersNotBytes",
                 "\xC3\xA9t\xC3\xA9 \xE2\x86\x92 {=a ~b}",
                 "",
                 {"1:5: \"\xE2\x86\x92\" cannot be stored in a Windows-1252 question bank"}}));

// An <img> whose file is in the pictures folder becomes the question's
// picture; one that is not there leaves its question out, said aloud.
TEST(GiftImport, PictureInTheQuestionFromThePicturesFolder)
{
    // mkdtemp overwrites the six X in place, so it needs a writable string that ends in them. Each
    // run gets a new folder, and tests that run at the same time do not meet in it.
    std::string pattern = (std::filesystem::temp_directory_path() / "vantor-gift-pictures-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the import looks for it. Its four bytes are no JPEG picture and the question still
    // comes in: here the import needs the file to be there, not to be readable as a picture.
    std::ofstream(folder / "boil point.jpg") << "jpeg";
    // The folder is passed with its closing slash; the expected message below names the missing
    // file with one slash between folder and name.
    const PictureFolder pictures(folder.string() + "/");
    // The "=" of each attribute is escaped as "\=", since a bare one in GIFT starts an answer. In
    // the source the picture is written with "%20", which has to be decoded to find "boil
    // point.jpg" on disk. The level is passed only because the pictures argument stands behind it.
    const ImportRun run = RunImport(ExchangeFormat::Gift,
                                    "::Boiling::[html]<p><img src\\=\"@@PLUGINFILE@@/boil%20point.jpg\" alt\\=\"\"></p>"
                                    "<p>At sea level, water boils at</p>{=100 \u00B0C ~90 \u00B0C}\n\n"
                                    "[html]<img src\\=\"gone.jpg\">Which? {=a ~b}\n",
                                    1, &pictures);
    // The folder goes before the checks, so a failing one leaves nothing behind. run holds text
    // only, and folder is still good as a name for the expected message.
    std::filesystem::remove_all(folder);
    // The picture stands before "^" without its extension and without the platform's
    // "@@PLUGINFILE@@/" prefix. The degree sign goes in as UTF-8 and comes out as the single byte
    // B0.
    EXPECT_EQ(run.bank, "1~boil point^At sea level, water boils at$100 \xB0" "C*90 \xB0" "C**\r\n");
    EXPECT_EQ(run.findings, std::vector<std::string>{"3:7: warning: skipped the question: its picture 'gone.jpg' is not in "
                                                     "the pictures folder (" + folder.string() + "/gone.jpg); put it "
                                                     "there and import again"});
}

// What teachers' files hold, each construct in a small file of our own: a
// fault of one question skips that question only, with what to change.
INSTANTIATE_TEST_SUITE_P(
    Constructs, GiftImportCase,
    ::testing::Values(
        GiftCase{"TildeEqualsIsTheRightAnswer",
                 "Which planet is largest? {\n  ~Mars\n  ~=Jupiter\n  ~Venus\n}\n",
                 "1~Which planet is largest?$Jupiter*Mars*Venus**\r\n",
                 {},
                 false},
        GiftCase{
            "OneFaultSkipsItsQuestionOnly",
            "First {=a ~b}\n\nSecond has no right one {~c ~d}\n\nThird {=e ~f}\n",
            "1~First$a*b**\r\n1~Third$e*f**\r\n",
            {"3:25: warning: skipped the question: a multiple-choice question needs one right answer: mark it with "
             "\"=\" instead of \"~\""},
            false},
        GiftCase{"CategoryLineStraightAfterAQuestion",
                 "::One::First {=a ~b}\n$CATEGORY: $course$/top/Next\n::Two::Second {=c ~d}\n",
                 "1~First$a*b**\r\n1~Second$c*d**\r\n",
                 {},
                 false},
        GiftCase{
            "ClozePastedIn",
            "Rivers: the longest is {1:MC:~=Nile~Rhine} and the coldest {1:MC:~Amazon~=Lena}.\n\nOk {=a ~b}\n",
            "1~Ok$a*b**\r\n",
            {"1: warning: skipped a question with embedded answers (Cloze): the question bank holds multiple-choice "
             "questions only"},
            false},
        GiftCase{
            "BracesInTheQuestionText",
            "Dear {{ name }}, pick one {=a ~b}\n\nPick {=a ~b} or pick {=c ~d}\n\nOk {=a ~b}\n",
            "1~Ok$a*b**\r\n",
            {"1:6: warning: skipped the question: \"{{\" in the question text: a \"{\" starts the answer block, so "
             "write \\{ for each \"{\" and \\} for each \"}\" that is part of the text",
             "3:22: warning: skipped the question: a second answer block in the question: the question bank holds "
             "one answer block a question (write \\{ and \\} for braces that are part of the text)"},
            false},
        GiftCase{"MoodleFormatReadAsHtml",
                 "[moodle]Which is a prime?<br>Pick one. {=7 ~8}\n",
                 "1~Which is a prime? Pick one.$7*8**\r\n",
                 {},
                 false},
        GiftCase{"MoreThanFiveAnswersKeepTheRightAndFourWrong",
                 "Count them {~one ~two =three ~four ~five ~six ~seven}\n",
                 "1~Count them$three*one*two*four*five*\r\n",
                 {"1:43: warning: a question holds at most five answers; this one has 7: kept the right one and the "
                  "first four wrong ones, left out \"six\" and \"seven\""},
                 false},
        GiftCase{"OneAnswerWithFullCreditAndNoEquals",
                 "Which verb collocates? {\n  ~%-100%raise\n  ~%100%increase\n}\n",
                 "1~Which verb collocates?$increase*raise**\r\n",
                 {},
                 false},
        // Titles make it GIFT: no hint that the format may be another.
        GiftCase{"DescriptionsOnly",
                 "::Intro::Read the text below.\n\n::Notes::Then answer.\n",
                 "",
                 {"1: warning: skipped a description (text without answers): the question bank holds multiple-choice "
                  "questions only",
                  "3: warning: skipped a description (text without answers): the question bank holds multiple-choice "
                  "questions only",
                  "no question to import: 2 questions skipped (2 descriptions)"},
                 false}));

// Markers in texts come in as look-alikes in a UTF-8 bank, said once a
// question; export gives the markers back, so the source comes round.
TEST(GiftImport, MarkersBecomeLookAlikesAndExportGivesThemBack)
{
    ImportSettings settings = ImportSettingsFor(ExchangeFormat::Gift);
    // With no encoding set, the import chooses one by what the texts need. The look-alike of "$"
    // is not in Windows-1252, so the bank becomes UTF-8 and starts with a byte order mark.
    settings.Encoding.reset();
    // Spelt exactly as export writes GIFT: tabs before the answers, a blank line at the end, and a
    // backslash only before "~" and "#", as "$", "^" and "*" mean nothing to GIFT here. Any other
    // spelling would make the comparison with the exported text fail although nothing was lost.
    const std::string source = "Which prints the path, echo $PATH or \\~/bin^2? {\n\t=C\\#\n\t~C* and **bold**\n}\n\n";
    const ImportRun run = RunImport(settings, source);
    // A plain "*" in the expected line is a separator of the bank, and each one that belonged to
    // an answer is now U+FF0A. That difference is what lets the bank be read back without cutting
    // the answer short.
    EXPECT_EQ(run.bank, "\xEF\xBB\xBF"
                        "1~Which prints the path, echo \uFF04PATH or \u02DC/bin\u02C6"
                        "2?$C\uFF03*C\uFF0A and "
                        "\uFF0A\uFF0A"
                        "bold\uFF0A\uFF0A**\r\n");
    // One warning covers the question and its answers. It stands at the first marker, the "$" in
    // column 29, and names the five kinds in the order in which they first appear; the "*" occurs
    // five times in the answer and is named once.
    EXPECT_EQ(run.findings, std::vector<std::string>{
                                "1:29: warning: the question bank cannot hold \"$\" in a text, so it is replaced "
                                "by the look-alike \"\uFF04\", \"~\" in a text, so it is replaced by the "
                                "look-alike \"\u02DC\", \"^\" in a text, so it is replaced by the look-alike "
                                "\"\u02C6\", \"#\" in a text, so it is replaced by the look-alike \"\uFF03\" and "
                                "\"*\" in a text, so it is replaced by the look-alike \"\uFF0A\" (--markers skip "
                                "skips such questions; export gives the markers back)"});
    const ExportRun exported = RunExport(ExchangeFormat::Gift, run.bank);
    // Export works on the bank alone, so the look-alikes are all it has to go by. It turns them
    // into markers first and escapes those that GIFT needs escaped, which brings the backslashes
    // back as well.
    EXPECT_EQ(exported.text, "Which prints the path, echo $PATH or \\~/bin^2? {\n\t=C\\#\n\t~C* and **bold**\n}\n\n");
    // gtest evaluates the streamed part only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(exported.findings.empty()) << exported.findings.front();

    // The same settings are used again, with the encoding still left to the import; only the rule
    // for markers changes.
    settings.Markers = MarkerRule::Skip;
    // source ends with a blank line, so the added text starts a question of its own and shows that
    // the skipped one does not take its neighbour along.
    const ImportRun skipped = RunImport(settings, source + "Plain {=a ~b}\n");
    // No byte order mark this time: what is left is plain ASCII, and the skipped question has no
    // say in the choice of encoding.
    EXPECT_EQ(skipped.bank, "1~Plain$a*b**\r\n");
    // The question text holds "$", "~" and "^", which makes one reported and two more. The markers
    // in the answers are not part of this count, because it is kept by text.
    EXPECT_EQ(skipped.findings.at(0),
              "1:29: warning: skipped the question: \"$\" cannot be part of a text: the question "
              "bank uses it to end a field (and 2 more in this text)");
}

// Two kinds of protection are needed. A backslash covers single characters with a meaning in GIFT,
// and a leading "[plain]" covers a text whose start would be taken for something else: a format
// tag, a comment or a weight.
TEST(GiftExport, EscapesAndGuardsTexts)
{
    // The first line holds the characters that need a backslash, the other three a start that
    // needs the guard. None uses a marker or a look-alike, so the difference between bank and GIFT
    // comes from escaping alone.
    const std::string bank = "1~Is 1 = 1: {yes}?$a = b*c \\ d**\r\n"
                             "1~[html]looks like a tag$x*y**\r\n"
                             "1~//looks like a comment$x*y**\r\n"
                             "1~Looks like weights$%50%*%-5% off**\r\n";
    const ExportRun run = RunExport(ExchangeFormat::Gift, bank);
    // Without the guard, "=%50%" would be read as a weight with no answer text behind it, and
    // "//looks like a comment" would be dropped as a comment. The guard is set by answer as well
    // as by question: the last question text needs none, while both of its answers do.
    EXPECT_EQ(run.text, "Is 1 \\= 1\\: \\{yes\\}? {\n\t=a \\= b\n\t~c \\\\ d\n}\n\n"
                        "[plain][html]looks like a tag {\n\t=x\n\t~y\n}\n\n"
                        "[plain]//looks like a comment {\n\t=x\n\t~y\n}\n\n"
                        "Looks like weights {\n\t=[plain]%50%\n\t~[plain]%-5% off\n}\n\n");
    EXPECT_TRUE(run.findings.empty()) << run.findings.front();
    // And each comes back as it was.
    EXPECT_EQ(RunImport(ExchangeFormat::Gift, run.text).bank, bank);
}

} // namespace
