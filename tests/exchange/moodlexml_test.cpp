// Moodle XML files in, bank lines out: each construct that real files hold,
// in a small file of our own; the pictures such a file carries; and the
// export that a learning platform imports, read back whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <stdlib.h>

#include "exchange/base64.h"
#include "exchange/incomingpictures.h"
#include "exchange_support.h"
#include "picture/jpegpicture.h"
#include "picturebytes.h"

namespace fs = std::filesystem;

namespace {

// The declaration and <quiz> take lines 1 and 2: the questions begin on
// line 3.
std::string Quiz(std::string_view questions)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + std::string(questions) + "</quiz>\n";
}

// The encoding chosen, as the tool chooses it.
ImportSettings XmlSettings(IncomingPictures *incoming = nullptr)
{
    ImportSettings settings = ImportSettingsFor(ExchangeFormat::MoodleXml);
    // Clears the format's preset encoding, so a bank comes out in Windows-1252 or, when a text
    // needs more than that, in UTF-8 with a byte order mark. The expected banks of the cases show
    // both.
    settings.Encoding.reset();
    // A null pointer means that there is no pictures folder, and pictures are then left out with a
    // warning. Otherwise the object stays the caller's, who has to keep it alive during the import
    // and calls Commit afterwards to write the files.
    settings.Incoming = incoming;
    return settings;
}

ImportRun ImportXml(std::string_view input, IncomingPictures *incoming = nullptr)
{
    // Uses the default rules and not the strict ones, so a faulty question is skipped with a
    // warning and its neighbours come in. XML that is not well-formed still refuses the whole
    // file.
    return RunImport(XmlSettings(incoming), input);
}

struct XmlCase
{
    // More than a label: BlocksOfAnySizeReadTheSame leaves out each case whose name contains
    // "well-formed", so a new case with broken XML needs those words in its name.
    std::string name;
    std::string input; // the questions, or a whole file when it starts with "<?xml"
    // The exact bytes again, starting with a byte order mark where a look-alike made the bank
    // UTF-8.
    std::string bank;
    std::vector<std::string> findings;
};

// The name is seen only through this function, because the tests are called "case" and a number.
void PrintTo(const XmlCase &c, std::ostream *os)
{
    *os << c.name;
}

class MoodleXmlImportCase : public ::testing::TestWithParam<XmlCase>
{
};

TEST_P(MoodleXmlImportCase, GivesItsQuestionsAndSaysWhatItSkips)
{
    const XmlCase &c = GetParam();
    const ImportRun run = ImportXml(c.input.starts_with("<?xml") ? c.input : Quiz(c.input));
    EXPECT_EQ(run.findings, c.findings);
    EXPECT_EQ(run.bank, c.bank);
}

// Objects at namespace scope in one source file are initialised in the order of their definitions.
// Mars and MarsLine have to stay above Cases, which copies them while it is built. The question
// takes eight lines, and the positions expected for whatever follows it are counted from that.
const std::string Mars = R"(<question type="multichoice">
<name><text>Red planet</text></name>
<questiontext format="html"><text><![CDATA[<p>Which planet is called the red planet?</p>]]></text></questiontext>
<single>true</single>
<answer fraction="0" format="html"><text><![CDATA[<p>Venus</p>]]></text><feedback format="html"><text>No, Venus is yellowish.</text></feedback></answer>
<answer fraction="100" format="html"><text><![CDATA[<p>Mars<br></p>]]></text></answer>
<answer fraction="0" format="html"><text><![CDATA[<p>Jupiter</p>]]></text></answer>
</question>
)";

// The right answer moves to the front and the wrong ones keep their order, so Venus, Mars, Jupiter
// becomes Mars, Venus, Jupiter. The name of the question and the feedback are not kept.
const std::string MarsLine = "1~Which planet is called the red planet?$Mars*Venus*Jupiter**\r\n";

// The answers of a question with the given fractions and <single>, for the
// cases about weights.
std::string Weighted(std::string_view single, std::initializer_list<std::string_view> fractions)
{
    std::string question = "<question type=\"multichoice\">\n<name><text>Weights</text></name>\n"
                           "<questiontext><text>Pick one.</text></questiontext>\n" +
                           std::string(single);
    // The letters follow the order of the fractions, so the bank line shows which fraction won:
    // "0" and "100" give "b*a".
    char letter = 'a';
    for (const std::string_view fraction : fractions)
        question += "\n<answer fraction=\"" + std::string(fraction) + "\"><text>" + std::string(1, letter++) +
                    "</text></answer>";
    return question + "\n</question>\n";
}

// The highest fraction marks the right answer, and it does not have to be 100. With 25, 75, 0 and
// -33.3 the second answer is right, 75 and 25 each get a warning, and 0 and the negative one pass
// in silence. Two answers that share the top, or no fraction above 0, skip the question. An empty
// fraction counts as no credit. A <single> of false skips the question even if just one answer has
// credit, since the choice of several is what the bank cannot hold.
const std::vector<XmlCase> Cases = {
    {"html in CDATA, the right answer anywhere", Mars, MarsLine, {}},
    {"HTML escaped with entities instead of CDATA",
     R"(<question type="multichoice"><questiontext format="html"><text>&lt;p&gt;Which gas do plants take in?&lt;br&gt;&lt;/p&gt;</text></questiontext>
<answer fraction="100"><text>carbon dioxide</text></answer><answer fraction="0"><text>helium</text></answer></question>
)",
     "1~Which gas do plants take in?$carbon dioxide*helium**\r\n",
     {}},
    {"a tag written as text inside the HTML",
     R"(<question type="multichoice"><questiontext format="html"><text><![CDATA[<p>Which tag opens PHP code?</p><p>&lt;?php</p>]]></text></questiontext>
<answer fraction="100"><text><![CDATA[&lt;?php]]></text></answer><answer fraction="0"><text>&amp;lt;%</text></answer></question>
)",
     "1~Which tag opens PHP code? <?php$<?php*<%**\r\n",
     {}},
    {"white space and line breaks around CDATA",
     "<question type=\"multichoice\">\n\t<questiontext format=\"html\">\n\t\t<text>\n\t\t\t<![CDATA[ <p "
     "class=\"Normal\">What does "
     "a  thermometer measure?</p> ]]>\n\t\t</text>\n\t</questiontext>\n"
     "\t<answer fraction=\"100\">\n\t\t<text>\n\t\t\t<![CDATA[ <p>temperature</p> ]]>\n\t\t</text>\n\t</answer>\n"
     "\t<answer fraction=\"0\"><text> <![CDATA[ <p>pressure</p> ]]> </text></answer>\n</question>\n",
     "1~What does a thermometer measure?$temperature*pressure**\r\n",
     {}},
    {"plain_text shown as written: tags kept, lines joined",
     "<question type=\"multichoice\">\n<questiontext format=\"plain_text\">\n  <text "
     "xmlns:xsi=\"http://www.w3.org/2001/"
     "XMLSchema-instance\" xsi:type=\"xs:string\">\n    <![CDATA[Which tag makes  <b> bold\n    in HTML?]]></text>\n"
     "</questiontext>\n<answer fraction=\"100\" format=\"plain_text\"><text><![CDATA[<strong> and "
     "<b>]]></text></answer>\n"
     "<answer fraction=\"0\" format=\"plain_text\"><text><![CDATA[<i>]]></text></answer>\n</question>\n",
     "1~Which tag makes  <b> bold in HTML?$<strong> and <b>*<i>**\r\n",
     {}},
    {"moodle_auto_format and no format are HTML too",
     R"(<question type="multichoice"><questiontext format="moodle_auto_format"><text>Which is a noble gas?&lt;br /&gt;Choose one.</text></questiontext>
<answer fraction="100" format="moodle_auto_format"><text>neon</text></answer><answer fraction="0"><text>&lt;b&gt;oxygen&lt;/b&gt;</text></answer></question>
)",
     "1~Which is a noble gas? Choose one.$neon*oxygen**\r\n",
     {}},
    {"HTML written as XML elements inside a text",
     R"(<question type="multichoice"><questiontext format="html"><text>Which line is first?<br/><pre>A. one</pre></text></questiontext>
<answer fraction="100"><text><b>A</b></text></answer><answer fraction="0"><text>B</text></answer></question>
)",
     "1~Which line is first? A. one$A*B**\r\n",
     {}},
    {"<single> true, 1 or left out: one answer",
     Weighted("<single>1</single>", {"0", "100"}) + Weighted("", {"100", "0"}),
     "1~Pick one.$b*a**\r\n1~Pick one.$a*b**\r\n",
     {}},
    {"<single> false, False or 0: several answers, skipped",
     Weighted("<single>false</single>", {"100", "0"}) + Weighted("<single>False</single>", {"50", "50"}) +
         Weighted("<single>0</single>", {"100", "0"}),
     "",
     {"3:1: warning: skipped a multiple response question (\"Weights\"): it lets one choose several answers "
      "(<single>false</single>), and the question bank holds questions with one right answer",
      "10:1: warning: skipped a multiple response question (\"Weights\"): it lets one choose several answers "
      "(<single>False</single>), and the question bank holds questions with one right answer",
      "17:1: warning: skipped a multiple response question (\"Weights\"): it lets one choose several answers "
      "(<single>0</single>), and the question bank holds questions with one right answer",
      "no question to import: 3 questions skipped (3 multiple response questions)"}},
    {"fractions as real files write them",
     Weighted("", {"-20.0000", "100.000000000", "", "0.0"}),
     "1~Pick one.$b*a*c*d**\r\n",
     {}},
    {"a right answer below 100 and partial credit: the weights are dropped",
     Weighted("<single>true</single>", {"25", "75", "0", "-33.333333333333336"}),
     "1~Pick one.$b*a*c*d**\r\n",
     {"8:1: warning: the weight 75% of the right answer is dropped: the question bank counts it as fully right",
      "7:1: warning: partial credit 25% is dropped: the question bank holds one right answer, so this one counts as "
      "wrong"}},
    {"two answers at the top: several right answers, skipped",
     Weighted("", {"100", "100", "0"}) + Mars,
     MarsLine,
     {"3:1: warning: skipped a question with 2 right answers (\"Weights\"): the question bank holds one right answer a "
      "question"}},
    {"no answer gives credit: the question is skipped, the rest come in",
     Weighted("", {"0", "-50"}) + Mars,
     MarsLine,
     {"3:1: warning: skipped the question: no answer of the question (\"Weights\") is right: give the right one "
      "fraction=\"100\""}},
    {"true/false, either answer right, any case",
     R"(<question type="truefalse"><questiontext format="html"><text><![CDATA[<p>The Moon is a planet.</p>]]></text></questiontext>
<answer fraction="0" format="moodle_auto_format"><text>true</text></answer><answer fraction="100" format="moodle_auto_format"><text>false</text></answer></question>
<question type="truefalse"><questiontext><text>Ice floats on water.</text></questiontext>
<answer fraction="100"><text>True</text></answer><answer fraction="0"><text>False</text></answer></question>
)",
     "1~The Moon is a planet.$False*True**\r\n1~Ice floats on water.$True*False**\r\n",
     {}},
    {"categories, comments and other elements are read past",
     "<!-- question: 0  -->\n<question type=\"category\"><category><text>$course$/top/Space</text></category>"
     "<info format=\"markdown\"><text>**Planets**</text></info></question>\n"
     "<question type=\"category\"><name><text>Space/Planets</text></name></question>\n"
     "<!-- question: 12  -->\n" +
         Mars,
     MarsLine,
     {}},
    {"one question as the whole file",
     "<?xml version=\"1.0\"?>\n<question type=\"truefalse\"><questiontext><text>Fire is hot.</text></questiontext>"
     "<answer fraction=\"100\"><text>true</text></answer><answer "
     "fraction=\"0\"><text>false</text></answer></question>\n",
     "1~Fire is hot.$True*False**\r\n",
     {}},
    {"the level an export gives it",
     R"(<question type="truefalse"><questiontext><text>Fire is hot.</text></questiontext>
<answer fraction="100"><text>true</text></answer><answer fraction="0"><text>false</text></answer>
<tags><tag><text>exam</text></tag><tag><text>vantor-level-2</text></tag></tags></question>
)",
     "2~Fire is hot.$True*False**\r\n",
     {}},
    {"other types are skipped by name, type and line",
     R"(<question type="shortanswer"><name><text>Capital</text></name><questiontext><text>Capital of Peru?</text></questiontext><answer fraction="100"><text>Lima</text></answer></question>
<question type="essay"><name><text>Holidays</text></name></question>
<question type="cloze"><name><text>Gaps</text></name></question>
<question type="description"><name><text>Read this</text></name></question>
<question type="kprime"><name><text>Four statements</text></name></question>
<question><name><text>Untyped</text></name></question>
)" + Mars,
     MarsLine,
     {"3:1: warning: skipped a short answer question (\"Capital\"): the question bank holds multiple-choice questions "
      "only",
      "4:1: warning: skipped an essay question (\"Holidays\"): the question bank holds multiple-choice questions only",
      "5:1: warning: skipped an embedded answers (Cloze) question (\"Gaps\"): the question bank holds multiple-choice "
      "questions only",
      "6:1: warning: skipped a description (text without answers) (\"Read this\"): the question bank holds "
      "multiple-choice questions only",
      "7:1: warning: skipped a question of type \"kprime\" (\"Four statements\"): the question bank holds "
      "multiple-choice questions only",
      "8:1: warning: skipped a question without a type (\"Untyped\"): give its <question> type=\"multichoice\" or "
      "type=\"truefalse\""}},
    {"preformatted text: one line comes in, lines that matter are lost",
     R"(<question type="multichoice"><questiontext><text><![CDATA[<pre style="font-family: inherit;">Is HTML a programming language?</pre>]]></text></questiontext>
<answer fraction="0"><text>yes</text></answer><answer fraction="100"><text>no</text></answer></question>
<question type="multichoice"><name><text>Loop</text></name><questiontext><text><![CDATA[What does it print?<pre>for i in 1 2
  do echo $i</pre>]]></text></questiontext>
<answer fraction="100"><text>1 2</text></answer><answer fraction="0"><text>3</text></answer></question>
)",
     "1~Is HTML a programming language?$no*yes**\r\n",
     {"5:125: warning: skipped the question (\"Loop\"): the question bank cannot show preformatted text with its line "
      "breaks or spacing (<pre>)"}},
    {"markers, empty texts and stray tags",
     R"(<question type="multichoice"><questiontext><text><![CDATA[</p><p>How is momentum measured?]]></text></questiontext>
<answer fraction="100"><text>kg * m/s</text></answer><answer fraction="0"><text>kg / s</text></answer></question>
<question type="multichoice"><questiontext><text><![CDATA[<p dir="ltr" style="text-align: left;"></p>]]></text></questiontext>
<answer fraction="100"><text>A</text></answer><answer fraction="0"><text>B</text></answer></question>
)",
     "\xEF\xBB\xBF"
     "1~How is momentum measured?$kg \xEF\xBC\x8A m/s*kg / s**\r\n1~$A*B**\r\n",
     {"4:33: warning: the question bank cannot hold \"*\" in a text, so it is replaced by the look-alike "
      "\"\xEF\xBC\x8A\" "
      "(--markers skip skips such questions; export gives the markers back)",
      "5:1: warning: the question text is empty"}},
    {"not well-formed: an attribute without quotes",
     "<question type=multichoice>\n<questiontext><text>Why?</text></questiontext></question>\n",
     "",
     {"3:16: not well-formed XML: not well-formed (invalid token)"}},
    {"not well-formed: an HTML entity XML does not know",
     Mars + "<question type=\"truefalse\"><questiontext><text>Tea&nbsp;or coffee?</text></questiontext></question>\n",
     "",
     {"11:51: not well-formed XML: \"&nbsp;\" is not an entity XML knows (it is HTML's): write \"&#160;\" for it, or "
      "put "
      "the HTML inside <![CDATA[ and ]]>"}},
    {"not well-formed: text after the quiz",
     Quiz(Mars) + "extra\n",
     "",
     {"12:1: not well-formed XML: text after </quiz>, where the file has ended: remove it"}},
    {"not well-formed: cut off",
     Quiz(Mars).substr(0, 120),
     "",
     {"5:1: not well-formed XML: the file ends before </quiz>: it may be cut off"}},
    {"XML of another kind",
     "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<test "
     "title=\"Logic\">\n<question><text>Why?</text></question>\n</test>\n",
     "",
     {"2:1: not Moodle XML: the file's outermost element is <test>, where Moodle XML has <quiz>"}},
};

// The third argument names the tests by number, since gtest accepts only letters, digits and
// underscores in a test name and the case names are sentences.
INSTANTIATE_TEST_SUITE_P(Constructs, MoodleXmlImportCase, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<XmlCase> &info) {
                             // The number is the position in Cases, so a case added in the middle
                             // renames the tests of all cases behind it.
                             return "case" + std::to_string(info.index);
                         });

// The same file read in blocks of any size gives what one block gives.
TEST(MoodleXmlImport, BlocksOfAnySizeReadTheSame)
{
    std::string input;
    // Joins the cases that are bare questions into one long quiz. Whole files would put a second
    // declaration and a second outer element into it, and a case that is not well-formed would
    // refuse everything, leaving little to compare.
    for (const XmlCase &c : Cases)
        input +=
            c.input.starts_with("<") && !c.input.starts_with("<?xml") && c.name.find("well-formed") == std::string::npos
                ? c.input
                : "";
    input = Quiz(input);
    // The reading in one piece is the yardstick. The case tests check that such a reading is
    // right; this one only checks that the blocks make no difference.
    const ImportRun whole = ImportXml(input);
    // Size 1 cuts every tag, entity and CDATA mark at each possible place, and 2 and 7 cut them at
    // shifting places. 64 and 4096 leave many of them whole and cut a few.
    for (const std::size_t size : {1, 2, 7, 64, 4096}) {
        // Declared before the import that writes to it, so it is destroyed after it and the
        // references in the sinks stay valid. It starts out empty for each size.
        ImportRun blocks;
        // Drives BankImport directly, because ImportFromBytes takes the input as a whole and gives
        // no say over the blocks.
        BankImport run(
            XmlSettings(), [&blocks](std::string_view b) { blocks.bank += b; },
            [&blocks](const Diagnostic &d) { blocks.findings.push_back(Describe(d)); });
        // substr shortens the last block to what is left, so the length need not be a multiple of
        // size.
        for (std::size_t at = 0; at < input.size(); at += size)
            run.Feed(std::string_view(input).substr(at, size));
        // The end of the input has to be announced after the last block. The results are compared
        // only then, when nothing more can arrive in the sinks.
        run.Finish();
        // The block size is added to the message, as a failure of the loop would otherwise not
        // tell which round it was.
        EXPECT_EQ(blocks.bank, whole.bank) << size;
        EXPECT_EQ(blocks.findings, whole.findings) << size;
    }
    // Two empty results would be equal as well. This makes sure that the joined quiz was really
    // read and not refused as a whole.
    EXPECT_GT(whole.totals.Questions, 10);
}

} // namespace

namespace {

// A folder of its own for each test, removed after it: data/system for the
// bank, data/images for the pictures, as beside the program.
class MoodleXmlPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vantor-moodlexml-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        // Only the folder for the bank is made. The one for the pictures is left out on purpose of
        // the checks that Commit creates it and that Undo takes it away again.
        fs::create_directories(root_ / "system");
    }
    // gtest also calls this after a failed ASSERT in the test body, so the folder does not stay
    // behind.
    void TearDown() override { fs::remove_all(root_); }

    // Ends in a slash, the form in which both IncomingPictures and PictureFolder are given their
    // folder here. The folder itself need not exist yet.
    std::string Pictures() const { return (root_ / "images").string() + "/"; }
    // The extension is appended to the name and not set through the path, so a name with a dot in
    // it keeps the part behind the dot.
    fs::path PicturePath(const std::string &name) const { return root_ / "images" / (name + ".jpg"); }
    // Returns an empty string when the picture is not there, so comparing it with real bytes fails
    // without a check of its own.
    std::string ReadPicture(const std::string &name) const
    {
        std::ifstream file(PicturePath(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Creates the pictures folder when needed, so a test that expects no such folder cannot put a
    // picture there first. The temporary stream closes the file before the function returns.
    void PutPicture(const std::string &name, const std::string &bytes) const
    {
        fs::create_directories(root_ / "images");
        std::ofstream(PicturePath(name), std::ios::binary) << bytes;
    }
    std::vector<std::string> PictureFiles() const
    {
        std::vector<std::string> names;
        // A folder that does not exist counts as empty, since directory_iterator would throw for
        // it.
        if (fs::exists(root_ / "images"))
            for (const auto &entry : fs::directory_iterator(root_ / "images"))
                names.push_back(entry.path().filename().string());
        // The order of a directory listing is not specified. Sorting goes by bytes: "Group 29.jpg"
        // comes before the small letters, and "image-2.jpg" before "image.jpg", because "-" is
        // less than ".".
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root_;
};

std::string File(std::string_view name, std::string_view bytes)
{
    // The name is put into the attribute as it is, so it must not hold a quotation mark or "&". It
    // also keeps its spaces, while the address in the HTML writes them as "%20"; the import has to
    // match the two.
    return "<file name=\"" + std::string(name) + "\" path=\"/\" encoding=\"base64\">" + Base64Encoded(bytes) +
           "</file>";
}

std::string TrueFalse(std::string_view text, std::string_view extra = "")
{
    return "<question type=\"truefalse\"><questiontext format=\"html\"><text><![CDATA[" + std::string(text) +
           "]]></text>" + std::string(extra) +
           "</questiontext>\n<answer fraction=\"100\"><text>true</text></answer>"
           "<answer fraction=\"0\"><text>false</text></answer></question>\n";
}

// The three pictures cover the ways in which one is stored: a PNG that is converted and made
// smaller, a GIF that is converted at its size, and a JPEG that is kept byte for byte.
const std::string RedPng = PngBytes(400, 300, PngKind::Rgb, Solid({220, 30, 40, 255}));
const std::string BlueGif = GifBytes(120, 90, {Solid({20, 40, 200, 255})});
const std::string SmallJpeg = JpegBytes({.Width = 100, .Height = 80}, SolidColour(30, 160, 60));

PictureSize SizeOf(const std::string &jpeg)
{
    return DecodeJpegPicture(jpeg, QuestionPictureBox).Size;
}

// Each picture goes with its question under its file's name, made unique;
// what the bank cannot show is left out, said aloud; nothing is in the
// folder until the bank is written.
TEST_F(MoodleXmlPictures, ComeWithTheirQuestions)
{
    // The import only hands its pictures to this object and takes a name back for each. The files
    // are written by Commit, which the test calls once it has looked at the bank.
    IncomingPictures incoming(Pictures(), false);
    const std::string input = Quiz(
        TrueFalse("<p>Is this red?</p><p><img src=\"@@PLUGINFILE@@/Group%2029.png\" alt=\"red\"></p>",
                  File("Group 29.png", RedPng)) +
        "<question type=\"truefalse\"><questiontext>" + File("image.png", BlueGif) +
        "<text><![CDATA[<img src=\"@@PLUGINFILE@@/image.png\"/>]]></text></questiontext>\n"
        "<answer fraction=\"100\"><text>true</text></answer><answer "
        "fraction=\"0\"><text>false</text></answer></question>\n" +
        TrueFalse("Green?<img src=\"@@PLUGINFILE@@/image.png\">", File("image.png", SmallJpeg)) +
        TrueFalse("Blue again?<img src=\"@@PLUGINFILE@@/image.png\">", File("image.png", BlueGif)) +
        TrueFalse(
            "Many?<img src=\"data:image/png;base64,iVBORw0KGgo=\"><img src=\"https://example.org/a.png\">"
            "<img src=\"@@PLUGINFILE@@/gone.png\"><img src=\"@@PLUGINFILE@@/a.gif\"><img src=\"@@PLUGINFILE@@/b.gif\">",
            File("a.gif", BlueGif) + File("b.gif", BlueGif)) +
        TrueFalse("Broken?<img src=\"@@PLUGINFILE@@/note.png\">", File("note.png", "not a picture")) +
        "<question type=\"multichoice\"><name><text>Flags</text></name><questiontext><text>Which "
        "flag?</text></questiontext>\n"
        "<image>flags/old.gif</image><image_base64>\n" +
        Base64Encoded(BlueGif) +
        "\n</image_base64>\n"
        "<answer fraction=\"100\"><text><![CDATA[this <img src=\"@@PLUGINFILE@@/x.png\">]]></text>" +
        File("x.png", RedPng) +
        "</answer>\n<answer fraction=\"0\"><text><![CDATA[<img "
        "src=\"@@PLUGINFILE@@/y.png\">]]></text></answer></question>\n" +
        "<question type=\"multichoice\"><questiontext><text>Which one?</text></questiontext>\n"
        "<image>flags/old.gif</image><image_base64>\n" +
        Base64Encoded(BlueGif) +
        "\n</image_base64>\n"
        "<answer fraction=\"100\"><text><![CDATA[this <img src=\"@@PLUGINFILE@@/x.png\">]]></text></answer>\n"
        "<answer fraction=\"0\"><text>that</text></answer></question>\n");
    const ImportRun run = ImportXml(input, &incoming);
    // A picture left out costs only a warning as long as text remains: "this" survives without
    // x.png. An answer that was nothing but y.png is empty afterwards, and since an empty answer
    // ends the list in the bank, that question is skipped. Its <image> gives no finding of its
    // own. The unreadable note.png is named by its file, the others by the address in the text.
    EXPECT_EQ(
        run.findings,
        (std::vector<std::string>{
            "11:76: warning: the picture \"data:image/png;base64,iVBORw0K...\" is left out: a picture written into "
            "the text (a data: address) is not kept",
            "11:122: warning: the picture \"https://example.org/a.png\" is left out: it is not in the file (it lies on "
            "the web or on the learning platform)",
            "11:159: warning: the picture \"@@PLUGINFILE@@/gone.png\" is left out: the file holds no <file> of that "
            "name with the question",
            "11:226: warning: the picture \"@@PLUGINFILE@@/b.gif\" is left out: a question shows one picture, and it "
            "has one already",
            "13:78: warning: the picture \"note.png\" is left out: it is not a PNG, GIF or JPEG picture",
            "19:44: warning: the picture \"@@PLUGINFILE@@/x.png\" in an answer is left out: the question bank shows "
            "a picture with the question only",
            "20:37: warning: the picture \"@@PLUGINFILE@@/y.png\" in an answer is left out: the question bank shows "
            "a picture with the question only",
            "20:1: warning: skipped the question: answer 2 is empty: the question bank ends the answers at an empty "
            "one; give it a text or leave it out",
            "25:44: warning: the picture \"@@PLUGINFILE@@/x.png\" in an answer is left out: the question bank shows "
            "a picture with the question only"}));
    const std::vector<RecordText> records = LoadRecords(run.bank);
    // ASSERT and not EXPECT: with fewer records the indexes below would read past the end. Seven
    // of the eight questions are left, as Flags was skipped.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].picture, "Group 29");
    EXPECT_EQ(records[0].question, "Is this red?");
    EXPECT_EQ(records[1].picture, "image");
    // A question that is a picture alone is complete for the bank, so it comes in with an empty
    // text and without the warning about one.
    EXPECT_EQ(records[1].question, "");
    EXPECT_EQ(records[1].answers[0], "True");
    // The same file name with other bytes gets a number, so that the green picture does not
    // overwrite the blue one.
    EXPECT_EQ(records[2].picture, "image-2");
    // The blue picture comes a second time with the same bytes and shares the name of the first.
    // Names are settled by content, not counted up at each use.
    EXPECT_EQ(records[3].picture, "image");
    // The first picture that can be had wins. The three before it were left out, so a.gif is
    // taken, and b.gif is then one too many.
    EXPECT_EQ(records[4].picture, "a");
    // The file was there but was no picture, so the question loses the picture and keeps its text.
    EXPECT_EQ(records[5].picture, "");
    EXPECT_EQ(records[5].question, "Broken?");
    // The folder and the extension of "flags/old.gif" are dropped. The skipped question before it
    // carried the same picture, and that does not make this one "old-2".
    EXPECT_EQ(records[6].picture, "old");
    EXPECT_EQ(records[6].question, "Which one?");
    // The space that stood before the picture is trimmed once the picture is gone.
    EXPECT_EQ(records[6].answers[0], "this");
    EXPECT_EQ(records[6].answerCount, 2);

    // All or nothing: the folder is made and written when the bank is.
    EXPECT_FALSE(fs::exists(root_ / "images"));
    incoming.Commit();
    // Pictures from answers and b.gif are not among the files, although the import read past them:
    // only what a question took is written.
    EXPECT_EQ(PictureFiles(),
              (std::vector<std::string>{"Group 29.jpg", "a.jpg", "image-2.jpg", "image.jpg", "old.jpg"}));
    // Six records have a picture, and two of them share "image", which makes five files.
    EXPECT_EQ(incoming.Written(), 5);
    // The PNG is 400 wide and too large for the box in which a question shows its picture, so it
    // is made smaller. The GIF, 120 wide, keeps its size in the next check.
    EXPECT_EQ(SizeOf(ReadPicture("Group 29")).Width, 235);
    EXPECT_EQ(SizeOf(ReadPicture("image")).Width, 120);
    // A JPEG that fits is stored as it came. Encoding it again would lose quality and would also
    // make it impossible to recognise by its bytes later.
    EXPECT_EQ(ReadPicture("image-2"), SmallJpeg);
    // Takes back what Commit did, including the folder, because Commit was the one that made it.
    incoming.Undo();
    EXPECT_FALSE(fs::exists(root_ / "images"));
}

// Without a bank file there is no pictures folder: pictures are left out,
// and a question that is its picture alone goes with it.
TEST_F(MoodleXmlPictures, LeftOutWithoutABankFile)
{
    // No IncomingPictures is passed, which stands for an import to standard output. The two
    // questions differ only in whether any text is left without the picture.
    const ImportRun run = ImportXml(Quiz(TrueFalse("Red?<img src=\"@@PLUGINFILE@@/r.png\">", File("r.png", RedPng)) +
                                         TrueFalse("<img src=\"@@PLUGINFILE@@/r.png\">", File("r.png", RedPng))));
    // The second question gives one finding and not two: the reason why the picture is left out is
    // built into the message about the skipped question.
    EXPECT_EQ(
        run.findings,
        (std::vector<std::string>{
            "3:75: warning: the picture \"r.png\" is left out: pictures are written into the pictures folder beside "
            "a bank file: give -o OUTPUT",
            "5:71: warning: skipped the question: it is its picture only, and the picture \"r.png\" is left out: "
            "pictures are written into the pictures folder beside a bank file: give -o OUTPUT"}));
    EXPECT_EQ(run.bank, "1~Red?$True*False**\r\n");
}

// A picture of the name already in the folder is never replaced: the same
// picture (as it came, or converted) is taken as it is, another gets a
// name of its own.
TEST_F(MoodleXmlPictures, NeverReplaceAPictureThere)
{
    // These bytes are not a picture at all. A file that cannot be read as one still keeps its name
    // from being used.
    PutPicture("map", "someone else's picture");
    PutPicture("green", SmallJpeg);
    IncomingPictures incoming(Pictures(), false);
    // Nothing has been written yet, so the name has to be settled against the folder and against
    // the names given out earlier in the same import.
    EXPECT_EQ(incoming.Take("map.png", RedPng).Name, "map-2");
    // The bytes are equal to those of green.jpg, so the picture there is used and no second copy
    // is planned.
    EXPECT_EQ(incoming.Take("green.jpeg", SmallJpeg).Name, "green");
    // The same bytes under the same name get the name they were given before, not "map-3".
    EXPECT_EQ(incoming.Take("map.png", RedPng).Name, "map-2");
    // Other bytes: "map" is taken in the folder and "map-2" by this import, so the next free
    // number is used. The extension plays no part, because all pictures end up as .jpg.
    EXPECT_EQ(incoming.Take("map.gif", BlueGif).Name, "map-3");
    incoming.Commit();
    EXPECT_EQ(ReadPicture("map"), "someone else's picture");
    EXPECT_EQ(PictureFiles(), (std::vector<std::string>{"green.jpg", "map-2.jpg", "map-3.jpg", "map.jpg"}));
    // map-2 and map-3. Taking the red picture twice still writes it once.
    EXPECT_EQ(incoming.Written(), 2);
    // Only green.jpg was there before. The repeated map.png is not counted, as it was found in
    // this import and not in the folder.
    EXPECT_EQ(incoming.Found(), 1);
    incoming.Undo();
    // Undo removes just its own two files. The folder stays this time, because it held pictures
    // before Commit.
    EXPECT_EQ(PictureFiles(), (std::vector<std::string>{"green.jpg", "map.jpg"}));
}

TEST(BankPictureName, HoldsWhatABankNameMay)
{
    EXPECT_EQ(BankPictureName("Group 29.png"), "Group 29");
    // Both kinds of slash end a folder name, whatever system the file comes from. Only the last
    // extension is dropped, so the dot in "boil.point" stays.
    EXPECT_EQ(BankPictureName("folder/sub\\boil.point.jpeg"), "boil.point");
    // These five characters are markers of the bank and would end or split a field there; each
    // becomes one underscore.
    EXPECT_EQ(BankPictureName("a$b*c#d^e~f.png"), "a_b_c_d_e_f");
    // Characters that Windows does not allow in file names are replaced too. The five that follow
    // the "y" give five underscores.
    EXPECT_EQ(BankPictureName("x<y>:\"|?.gif"), "x_y_____");
    // Without ".png" a single dot is left, and a dot at the end of a name is replaced, so the
    // result is "_" and not an empty name.
    EXPECT_EQ(BankPictureName("..png"), "_");
    EXPECT_EQ(BankPictureName("end..png"), "end_");
    // Of two dots in a row the second is replaced, so ".." cannot stay in a name.
    EXPECT_EQ(BankPictureName("a..b.png"), "a._b");
    EXPECT_EQ(BankPictureName("  spaced  .png"), "spaced");
    // What stands before the dot is empty, so ".png" is taken as the name itself and not as an
    // extension. Its leading dot is then replaced.
    EXPECT_EQ(BankPictureName(".png"), "_png");
    // An empty name falls back to a fixed word, since a picture needs some name in the bank.
    EXPECT_EQ(BankPictureName(""), "picture");
    EXPECT_EQ(BankPictureName("caf\xC3\xA9 \xE5\x9B\xBE.png"), "caf\xC3\xA9 \xE5\x9B\xBE");
    // With true, a character outside Windows-1252 is replaced, while the "\xC3\xA9" is in that set
    // and stays in UTF-8. The three bytes of the other character give one underscore, as
    // characters are counted and not bytes.
    EXPECT_EQ(BankPictureName("caf\xC3\xA9 \xE5\x9B\xBE.png", true), "caf\xC3\xA9 _");
    // A byte that is not valid UTF-8 is replaced like a character that is not allowed.
    EXPECT_EQ(BankPictureName("bad\xFF.png"), "bad_");
}

// Export writes what import reads back whole: levels, pictures, markers and
// degree signs; a learning platform reads the same file.
TEST_F(MoodleXmlPictures, ExportReadsBackTheSameBank)
{
    // A UTF-8 bank, with the look-alikes that stand in for markers.
    const std::string bank = "\xEF\xBB\xBF"
                             "1~boil^At sea level, water boils at$100?d?C*90?d?C**\r\n"
                             "2~big^Which costs \xEF\xBC\x84"
                             "5 & more: <a> or \xEF\xBC\x8A"
                             "b\xEF\xBC\x8A?$<a>*b**\r\n"
                             "-3~Fire is hot.$True*False**\r\n";
    // 600 by 300 does not fit the box, unlike the small picture, so the way back has one picture
    // to keep and one to scale.
    const std::string largeJpeg = JpegBytes({.Width = 600, .Height = 300}, SolidColour(200, 100, 0));
    PutPicture("boil", SmallJpeg);
    PutPicture("big", largeJpeg);
    const PictureFolder folder(Pictures());
    ExportRun exported;
    // Calls ExportFromBytes directly because RunExport has no parameter for a pictures folder.
    exported.totals = ExportFromBytes(
        bank, ExchangeFormat::MoodleXml, [&exported](std::string_view b) { exported.text += b; },
        [&exported](const Diagnostic &d) { exported.findings.push_back(Describe(d)); }, &folder);
    // Compared with an empty list instead of asking empty(), so a failure prints all the findings.
    EXPECT_EQ(exported.findings, std::vector<std::string>{});
    EXPECT_EQ(exported.totals.Questions, 3);
    EXPECT_TRUE(exported.text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"));
    EXPECT_TRUE(exported.text.ends_with("</quiz>\n"));
    EXPECT_NE(exported.text.find("<![CDATA[Which costs $5 &amp; more: &lt;a&gt; or *b*?<br><img "
                                 "src=\"@@PLUGINFILE@@/big.jpg\" alt=\"\">]]>"),
              std::string::npos);

    // Into a bank beside another pictures folder: the pictures come along,
    // the one larger than the box scaled to fit.
    fs::path other = root_ / "other";
    // Lies under root_, so TearDown removes it too. Its images folder is not made here; that is
    // left to Commit.
    fs::create_directories(other);
    IncomingPictures incoming((other / "images").string() + "/", false);
    const ImportRun back = ImportXml(exported.text, &incoming);
    // Records are compared and not bytes, so the spelling of the bank may differ as long as level,
    // picture name, texts and answers agree. The level -3 is the one that would be lost if only
    // positive levels were carried.
    EXPECT_EQ(LoadRecords(back.bank), LoadRecords(bank));
    incoming.Commit();
    std::ifstream boil(other / "images" / "boil.jpg", std::ios::binary);
    // Read with a stream of its own, as ReadPicture looks only in the fixture's own images folder.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(boil), std::istreambuf_iterator<char>()), SmallJpeg);
    // Only its presence is checked: the picture was scaled, so its bytes are no longer those of
    // largeJpeg.
    EXPECT_TRUE(fs::exists(other / "images" / "big.jpg"));

    // Into the bank's own folder: its pictures are there already.
    IncomingPictures same(Pictures(), false);
    // The records agree only if the pictures keep their names. If they were not recognised as
    // those in the folder, they would come back as "boil-2" and "big-2".
    EXPECT_EQ(LoadRecords(ImportXml(exported.text, &same).bank), LoadRecords(bank));
    same.Commit();
    // Also holds for the large picture: it is compared as it came before it would be scaled, and
    // so it matches the file it was exported from.
    EXPECT_EQ(same.Written(), 0);
    EXPECT_EQ(same.Found(), 2);
}

// What Moodle XML cannot carry as the bank has it is said by its bank line.
TEST(MoodleXmlExport, SaysWhatWouldNotComeBack)
{
    // A folder that does not exist is treated like one without the picture: the export goes on and
    // only warns.
    const PictureFolder nowhere("/nonexistent-vantor/images/");
    ExportRun run;
    // The bank line has two spaces in the question and spaces around the answers. Moodle XML
    // carries the texts as HTML, where a run of spaces reads as one and those at the ends are
    // dropped.
    ExportFromBytes(
        "1~gone^Two  spaces$ a* b **\r\n", ExchangeFormat::MoodleXml, [&run](std::string_view b) { run.text += b; },
        [&run](const Diagnostic &d) { run.findings.push_back(Describe(d)); }, &nowhere);
    // Both findings start with "1", the line in the bank, as a bank line has no better place to
    // name. The second gathers the differences of the question and both answers, so one line of
    // the bank gives one such warning.
    EXPECT_EQ(run.findings,
              (std::vector<std::string>{
                  "1: warning: the picture 'gone' is left out: it is not in the pictures folder "
                  "(/nonexistent-vantor/images/gone.jpg)",
                  "1: warning: will not import back the same: the question would come back as \"Two spaces\"; answer 1 "
                  "would come back as \"a\"; answer 2 would come back as \"b\""}));
}

} // namespace
