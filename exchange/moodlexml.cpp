// Moodle XML, as learning platforms export it and converters write it: a
// <quiz> of <question type="...">. Multiple-choice questions with one right
// answer and true/false questions come in; every other type is skipped by
// name, and categories are read past. Texts in every format become plain
// text, HTML by the rules of GIFT's [html]; a picture the file carries
// (<file encoding="base64">, shown by @@PLUGINFILE@@ in the text) goes with
// its question.
//
// The file is read as a stream by expat, so memory stays that of one
// question however large the file; each line is handed on with its line
// feed, so that expat's lines are the input's.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <expat.h>

#include "base/ascii.h"
#include "base/utf8.h"
#include "exchange/base64.h"
#include "exchange/html.h"
#include "exchange/htmlmarkup.h"
#include "exchange/reader.h"
#include "exchange/text.h"
#include "exchange/writer.h"

namespace {

// Lines are handed to expat in blocks of about this size: a call a line
// would cost more than the parsing of most lines.
constexpr std::size_t ParseBlockSize = 1 << 16;
// Question names are for messages only.
constexpr std::size_t NameLimit = 60;
// <single>, <image> and tags are short; a longer one is cut here.
constexpr std::size_t ShortTextLimit = 1000;

// What the elements that matter are, by where they stand.
enum class Part : unsigned char
{
    Quiz,
    Question,
    Name,
    NameText,
    QuestionText,
    QuestionTextText,
    QuestionFile,
    Answer,
    AnswerText,
    Single,
    Image,
    ImageBase64,
    Tags,
    Tag,
    TagText,
    Markup, // an element inside a text: HTML written as XML
    // Read past. The children of an Other are Other too, so the <text> inside an answer's
    // <feedback> is never taken for the answer's own.
    Other,
};

// A question type the bank cannot hold, named as a warning names it.
struct SkippedType
{
    // Type is compared with the type attribute exactly, case included. Named, with its article,
    // completes the message "skipped ...", while Kind may be shared by several types, as by cloze
    // and multianswer.
    std::string_view Type;
    std::string_view Named;
    QuestionKind Kind;
};

// A type not listed here is still skipped, as OtherType. "category" has no entry because
// EndQuestion passes over it before the table is searched.
constexpr SkippedType SkippedTypes[] = {
    {"shortanswer", "a short answer question", {"short answer question", "short answer questions"}},
    {"numerical", "a numerical question", {"numerical question", "numerical questions"}},
    {"matching", "a matching question", {"matching question", "matching questions"}},
    {"randomsamatch", "a random short-answer matching question", {"matching question", "matching questions"}},
    {"essay", "an essay question", {"essay question", "essay questions"}},
    {"cloze",
     "an embedded answers (Cloze) question",
     {"embedded answers (Cloze) question", "embedded answers (Cloze) questions"}},
    {"multianswer",
     "an embedded answers (Cloze) question",
     {"embedded answers (Cloze) question", "embedded answers (Cloze) questions"}},
    {"description", "a description (text without answers)", {"description", "descriptions"}},
    {"calculated", "a calculated question", {"calculated question", "calculated questions"}},
    {"calculatedsimple", "a simple calculated question", {"calculated question", "calculated questions"}},
    {"calculatedmulti", "a calculated multiple-choice question", {"calculated question", "calculated questions"}},
    {"ddwtos", "a drag and drop into text question", {"drag and drop question", "drag and drop questions"}},
    {"ddimageortext", "a drag and drop onto image question", {"drag and drop question", "drag and drop questions"}},
    {"ddmarker", "a drag and drop markers question", {"drag and drop question", "drag and drop questions"}},
    {"gapselect",
     "a select missing words question",
     {"select missing words question", "select missing words questions"}},
    {"random", "a random question", {"random question", "random questions"}},
};

constexpr QuestionKind OtherType{"question of a type the question bank cannot hold",
                                 "questions of types the question bank cannot hold"};
// Questions without a type are what another XML of questions reads as.
constexpr QuestionKind Untyped{"question without a type", "questions without a type", true};

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view TrimXmlSpace(std::string_view text)
{
    while (!text.empty() && IsXmlSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// expat gives attributes as name, value, name, value and a closing null, hence the step of two.
// The value belongs to expat and lasts only for the handler call, so callers copy what they keep.
const char *AttributeNamed(const XML_Char **attributes, std::string_view name)
{
    for (; attributes && *attributes; attributes += 2) {
        if (name == attributes[0])
            return attributes[1];
    }
    return nullptr;
}

// A fraction as written: "100", "33.333333333333336", "-20.0000", empty (0).
// As Moodle reads a number, what follows it is ignored.
double FractionValue(std::string_view text)
{
    text = TrimXmlSpace(text);
    // from_chars reads a minus sign but not a plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // Stays 0 when there is no number or it is out of range, so a missing fraction gives no
    // credit.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which would upset the comparisons in RightAnswer.
    return std::isfinite(value) ? value : 0;
}

// Moodle takes a multiple-choice question to have one answer unless
// <single> says false or 0 (or is empty); converters write "False" too.
bool IsSingle(std::string_view single)
{
    // Any other value, such as "true" or "1", means one answer. A missing <single> never gets
    // here: EndQuestion looks at sawSingle_ first.
    const std::string value = AsciiLowered(TrimXmlSpace(single));
    return !(value.empty() || value == "false" || value == "0");
}

// Text of the plain_text format, shown as written: only its line breaks and
// tabs (with the blanks around them) become one space, as a page shows
// them, and white space at its ends (around a CDATA section) goes.
void ReadPlainText(const SourceText &raw, SourceText &plain)
{
    // Takes words and runs of white space in turn. "A", a line feed, three blanks, "B", two
    // blanks, "C" gives "A B  C": the run with the line feed shrinks to one space, the run of
    // plain blanks is copied as it is.
    plain.Clear();
    const std::string_view text = raw.Text();
    std::size_t at = 0;
    while (at < text.size() && IsXmlSpace(text[at]))
        ++at;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && !IsXmlSpace(text[end]))
            ++end;
        plain.AppendFrom(raw, at, end);
        at = end;
        while (end < text.size() && IsXmlSpace(text[end]))
            ++end;
        // The text ends in white space: leave before anything is added for it.
        if (end == text.size())
            break;
        const std::string_view blanks = text.substr(at, end - at);
        if (blanks.find_first_of("\n\r\t") == std::string_view::npos)
            plain.AppendFrom(raw, at, end);
        else
            plain.AppendStandIn(" ", raw.PositionOf(at));
        at = end;
    }
}

constexpr std::string_view PluginFile = "@@PLUGINFILE@@/";

// Path and Name joined are what TakePicture compares with the address in the text, so Path must
// begin and end with a slash to match.
struct EmbeddedFile
{
    std::string Path; // "/" or "/folder/"
    std::string Name;
    std::string Bytes;
    bool Decoded = false; // the base64 was whole and well-formed
};

// An answer as read from the file. It is kept raw until the question closes, because which answer
// is right, and so goes first, is known only then. Fraction stays text so that warnings can quote
// it as written.
struct ReadAnswer
{
    SourcePosition At;
    SourceText Raw;
    bool Plain = false;
    std::string Fraction;
};

// Lines gather in block_ and go to expat, whose callbacks arrive at Start, Text and End. Start
// gives each element a Part by its parent, Text stores characters by the innermost Part, and End
// finishes what the element held. Nothing is judged before </question>: there EndQuestion skips
// the question or HandOnQuestion builds it and gives it to the sink. After an error of the file
// stopped_ is set, and the lines that follow are ignored until Finish makes the reader ready for
// another input.
class MoodleXmlReader : public QuestionReader
{
public:
    MoodleXmlReader(QuestionSink sink, Diagnostics &diagnostics)
        : sink_(std::move(sink)), diagnostics_(diagnostics), parser_(XML_ParserCreate("UTF-8"))
    {
        // expat returns null only when it has no memory.
        if (!parser_)
            throw std::bad_alloc();
        Prepare();
    }
    ~MoodleXmlReader() override { XML_ParserFree(parser_); }
    // The parser is owned through a plain handle and holds a pointer to this object, so a copy
    // would free it twice and call back into the wrong reader.
    MoodleXmlReader(const MoodleXmlReader &) = delete;
    MoodleXmlReader &operator=(const MoodleXmlReader &) = delete;

    void TakeLine(std::string_view line, int number) override
    {
        if (stopped_)
            return;
        // expat counts lines from 1 whatever the input's numbering, so the first number is kept
        // for Here.
        if (!started_) {
            started_ = true;
            firstLine_ = number;
        }
        sawText_ = sawText_ || !TrimXmlSpace(line).empty();
        block_.append(line);
        block_ += '\n';
        if (block_.size() >= ParseBlockSize)
            Parse(false);
    }

    void Finish() override
    {
        // An empty input is the import's to report.
        if (!stopped_ && sawText_)
            Parse(true);
        // The reset also drops the handlers and the user data, so Prepare has to set them again.
        XML_ParserReset(parser_, "UTF-8");
        Prepare();
    }

private:
    // Sets the state of a fresh input. The fields of a single question are not touched here, since
    // StartQuestion clears them.
    void Prepare()
    {
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &MoodleXmlReader::OnStart, &MoodleXmlReader::OnEnd);
        XML_SetCharacterDataHandler(parser_, &MoodleXmlReader::OnText);
        block_.clear();
        parts_.clear();
        names_.clear();
        blockStart_ = 0;
        started_ = false;
        sawText_ = false;
        stopped_ = false;
        inQuestion_ = false;
        text_ = nullptr;
    }

    // expat is a C library and calls plain functions; the user data set in Prepare leads back to
    // the reader.
    static void XMLCALL OnStart(void *reader, const XML_Char *name, const XML_Char **attributes)
    {
        static_cast<MoodleXmlReader *>(reader)->Start(name, attributes);
    }
    static void XMLCALL OnEnd(void *reader, const XML_Char *) { static_cast<MoodleXmlReader *>(reader)->End(); }
    // The text has no closing zero and may come in several calls for one element, so whatever
    // receives it has to append.
    static void XMLCALL OnText(void *reader, const XML_Char *text, int length)
    {
        static_cast<MoodleXmlReader *>(reader)->Text({text, static_cast<std::size_t>(length)});
    }

    SourcePosition Here() const
    {
        const auto clamp = [](XML_Size value) { return static_cast<int>(std::min<XML_Size>(value, INT32_MAX)); };
        return {clamp(XML_GetCurrentLineNumber(parser_) + static_cast<XML_Size>(firstLine_ - 1)),
                clamp(XML_GetCurrentColumnNumber(parser_) + 1)};
    }

    void Parse(bool last)
    {
        // expat takes lengths as int: a line longer than that goes in parts.
        std::string_view rest = block_;
        // Runs at least once even when block_ is empty: at the end of the input expat must still
        // be told so, or a file cut off between two blocks would pass unnoticed.
        do {
            // 1 << 30 bytes fits an int. Only the last part may carry the end mark, hence the test
            // of rest in the call.
            const std::string_view part = rest.substr(0, std::size_t{1} << 30);
            rest.remove_prefix(part.size());
            if (XML_Parse(parser_, part.data(), static_cast<int>(part.size()), last && rest.empty()) ==
                XML_STATUS_ERROR) {
                // XML_Parse fails as well when Start has stopped the parser on purpose; that error
                // has been reported already.
                if (!stopped_)
                    ReportNotWellFormed();
                stopped_ = true;
                break;
            }
            blockStart_ += static_cast<XML_Index>(part.size());
        } while (!rest.empty());
        // Not emptied earlier, since UndefinedEntity reads the faulty entity out of it.
        block_.clear();
    }

    // A file that is not well-formed XML is one error: nothing after the
    // fault can be read with certainty.
    void ReportNotWellFormed()
    {
        // Starts from expat's own wording and replaces it where the open elements or the block
        // allow a more helpful message.
        const XML_Error code = XML_GetErrorCode(parser_);
        std::string what = XML_ErrorString(code);
        switch (code) {
        case XML_ERROR_UNDEFINED_ENTITY:
            what = UndefinedEntity();
            break;
        case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
            what = "text after </" + (outermost_.empty() ? std::string("quiz") : outermost_) +
                   ">, where the file has ended: remove it";
            break;
        case XML_ERROR_TAG_MISMATCH:
            // End has not run for the wrong tag, so the last name is still the element left open.
            if (!names_.empty())
                what = "this closing tag does not match <" + names_.back() + ">, the element open here";
            break;
        case XML_ERROR_NO_ELEMENTS:
        case XML_ERROR_UNCLOSED_TOKEN:
            // The outermost open element is named, as its closing tag is sure to be missing. With
            // nothing open, expat's words stay.
            if (!names_.empty())
                what = "the file ends before </" + names_.front() + ">: it may be cut off";
            break;
        default:
            break;
        }
        diagnostics_.Error(Here(), "not well-formed XML: " + what);
    }

    // An HTML entity such as "&nbsp;" outside CDATA is the commonest fault of
    // files written by hand or by converters.
    std::string UndefinedEntity() const
    {
        const XML_Index at = XML_GetCurrentByteIndex(parser_) - blockStart_;
        if (at >= 0 && static_cast<std::size_t>(at) < block_.size()) {
            const std::string_view rest = std::string_view(block_).substr(static_cast<std::size_t>(at));
            const Reference reference = ReadReference(rest, 0);
            if (reference.Length > 0) {
                std::string message = "\"" + reference.Name + "\" is not an entity XML knows";
                // For "&nbsp;", whose character is number 160, the advice is to write "&#160;". A
                // name without a value is more likely a bare "&", so "&amp;" is advised.
                if (reference.Value != 0)
                    message += " (it is HTML's): write \"&#" + std::to_string(reference.Value) + ";\" for it";
                else
                    message += ": write \"&amp;\" for an \"&\"";
                return message + ", or put the HTML inside <![CDATA[ and ]]>";
            }
        }
        return "an entity XML does not know: write \"&amp;\" for an \"&\", or put the HTML inside <![CDATA[ and ]]>";
    }

    // Decides the element's Part. The order of the tests matters: text_ is looked at before
    // inQuestion_, so an element inside a text is Markup whatever its name, and an <answer>
    // written there opens no answer.
    void Start(const XML_Char *name, const XML_Char **attributes)
    {
        const std::string_view element = name;
        const Part parent = parts_.empty() ? Part::Other : parts_.back();
        Part part = Part::Other;
        if (parts_.empty()) {
            outermost_ = element;
            if (element == "quiz") {
                part = Part::Quiz;
            } else if (element == "question") {
                part = Part::Question; // a file of one question, as some write it
            } else {
                diagnostics_.Error(Here(), "not Moodle XML: the file's outermost element is <" + outermost_ +
                                               ">, where Moodle XML has <quiz>");
                // Set before the parser is stopped, so that Parse does not report the stop as a
                // second error.
                stopped_ = true;
                XML_StopParser(parser_, XML_FALSE);
                return;
            }
        } else if (parent == Part::Quiz && element == "question") {
            part = Part::Question;
        } else if (text_) {
            part = Part::Markup;
            AppendMarkup(element, attributes);
        } else if (inQuestion_) {
            part = PartWithin(parent, element, attributes);
        }
        // Before the push, so the question's fields are clear when its first child arrives.
        if (part == Part::Question)
            StartQuestion(attributes);
        // Both stacks grow here and shrink in End together, so the last entries of each describe
        // the same element.
        parts_.push_back(part);
        names_.emplace_back(element);
    }

    // Gives the Part of a child and prepares the field it fills. A text needs text_ set and base64
    // needs the decoder started before the first characters come.
    Part PartWithin(Part parent, std::string_view element, const XML_Char **attributes)
    {
        switch (parent) {
        case Part::Question:
            if (element == "name")
                return Part::Name;
            // The name is wanted even for a question that will be skipped, since the message
            // quotes it. The rest becomes Other, which also spares decoding its pictures.
            if (!holdable_)
                return Part::Other;
            if (element == "questiontext") {
                questionPlain_ = IsPlainFormat(attributes);
                return Part::QuestionText;
            }
            if (element == "answer") {
                StartAnswer(attributes);
                return Part::Answer;
            }
            if (element == "single") {
                // Cleared on each <single>, so the last one counts if there are several.
                single_.clear();
                sawSingle_ = true;
                return Part::Single;
            }
            if (element == "image")
                return Part::Image;
            if (element == "image_base64") {
                oldImage_.Bytes.clear();
                sawOldImageData_ = true;
                decoder_.Start();
                return Part::ImageBase64;
            }
            if (element == "tags")
                return Part::Tags;
            return Part::Other;
        case Part::Name:
            return element == "text" ? Part::NameText : Part::Other;
        case Part::QuestionText:
            if (element == "text") {
                // While text_ is set, each new element inside is Markup, so no answer can be
                // added. That keeps a pointer into answers_ valid, as only StartAnswer makes the
                // vector grow.
                text_ = &questionRaw_;
                return Part::QuestionTextText;
            }
            if (element == "file") {
                StartFile(attributes);
                return Part::QuestionFile;
            }
            return Part::Other;
        case Part::Answer:
            if (element == "text") {
                text_ = &answers_[answerCount_ - 1].Raw;
                return Part::AnswerText;
            }
            return Part::Other;
        case Part::Tags:
            return element == "tag" ? Part::Tag : Part::Other;
        case Part::Tag:
            if (element == "text") {
                tag_.clear();
                return Part::TagText;
            }
            return Part::Other;
        default:
            return Part::Other;
        }
    }

    // A format that is missing or anything else, such as "html" or "markdown", is read as HTML.
    static bool IsPlainFormat(const XML_Char **attributes)
    {
        const char *format = AttributeNamed(attributes, "format");
        return format && std::string_view(format) == "plain_text";
    }

    void End()
    {
        // After XML_StopParser expat may still report the end of an empty element, and the one
        // refused in Start was never pushed.
        if (parts_.empty())
            return;
        const Part part = parts_.back();
        // Taken before the pop, for the closing tag of Markup below.
        const std::string closed = std::move(names_.back());
        parts_.pop_back();
        names_.pop_back();
        switch (part) {
        case Part::Question:
            EndQuestion();
            break;
        case Part::QuestionFile:
            // The bytes went in as the text came; only here is it known whether the base64 was
            // complete.
            files_.back().Decoded = decoder_.Finish(files_.back().Bytes);
            break;
        case Part::ImageBase64:
            oldImage_.Decoded = decoder_.Finish(oldImage_.Bytes);
            break;
        case Part::TagText:
            TakeTag();
            break;
        case Part::QuestionTextText:
        case Part::AnswerText:
            text_ = nullptr;
            break;
        case Part::Markup:
            // text_ is still set: Markup exists only inside a text, and its elements close before
            // the text does.
            text_->AppendStandIn("</" + closed + ">", Here());
            break;
        default:
            break;
        }
    }

    // HTML that a file writes as XML elements inside a text, not escaped or
    // in CDATA: it is read as the HTML it is.
    void AppendMarkup(std::string_view element, const XML_Char **attributes)
    {
        std::string tag = "<" + std::string(element);
        for (; attributes && *attributes; attributes += 2) {
            tag += " " + std::string(attributes[0]) + "=\"";
            // expat has already resolved the references in the value, so quotes and ampersands are
            // escaped again for the HTML reader. An alt of "A &amp; B" arrives as "A & B" and
            // would be read differently if written back bare.
            for (const char c : std::string_view(attributes[1]))
                tag += c == '"' ? "&quot;" : c == '&' ? "&amp;" : std::string(1, c);
            tag += '"';
        }
        text_->AppendStandIn(tag + ">", Here());
    }

    void Text(std::string_view text)
    {
        // Text may come with no element open, as after a refused outermost element.
        if (parts_.empty())
            return;
        switch (parts_.back()) {
        case Part::NameText:
            // 240 bytes hold 60 characters of up to four bytes; Called shortens the name to its
            // final length.
            if (name_.size() < NameLimit * 4)
                name_.append(text.substr(0, NameLimit * 4 - name_.size()));
            break;
        case Part::QuestionTextText:
        case Part::AnswerText:
        case Part::Markup:
            // Words inside markup, as in <b>word</b>, go to the same text as those around it,
            // between the tags that AppendMarkup and End add.
            Append(text, *text_);
            break;
        case Part::QuestionFile:
            decoder_.Take(text, files_.back().Bytes);
            break;
        case Part::ImageBase64:
            decoder_.Take(text, oldImage_.Bytes);
            break;
        case Part::Single:
            AppendShort(text, single_);
            break;
        case Part::Image:
            AppendShort(text, oldImageName_);
            break;
        case Part::TagText:
            AppendShort(text, tag_);
            break;
        default:
            break;
        }
    }

    // Characters as they stand in the file are copied with their place; an
    // entity or character reference stands for the text it was.
    void Append(std::string_view text, SourceText &to) const
    {
        if (static_cast<std::size_t>(XML_GetCurrentByteCount(parser_)) == text.size())
            to.AppendCopied(text, Here());
        else
            to.AppendStandIn(text, Here());
    }

    static void AppendShort(std::string_view text, std::string &to)
    {
        if (to.size() < ShortTextLimit)
            to.append(text.substr(0, ShortTextLimit - to.size()));
    }

    // Clears all that a question can set, so that nothing of the one before shows through, such as
    // its level or picture.
    void StartQuestion(const XML_Char **attributes)
    {
        inQuestion_ = true;
        at_ = Here();
        const char *type = AttributeNamed(attributes, "type");
        // Tells a missing type from an empty one: type="" counts as an unknown type, no attribute
        // as a question without a type.
        typed_ = type != nullptr;
        type_ = type ? std::string(TrimXmlSpace(type)) : std::string();
        // Set at the opening tag because PartWithin uses it to pass over the contents of other
        // types.
        holdable_ = type_ == "multichoice" || type_ == "truefalse";
        name_.clear();
        questionRaw_.Clear();
        questionPlain_ = false;
        // The entries stay in answers_ for their memory. Loops must go by answerCount_: after a
        // question of five answers and one of three, the vector still has five entries.
        answerCount_ = 0;
        single_.clear();
        sawSingle_ = false;
        files_.clear();
        oldImageName_.clear();
        oldImage_ = {};
        sawOldImageData_ = false;
        level_.reset();
    }

    void StartAnswer(const XML_Char **attributes)
    {
        if (answerCount_ == answers_.size())
            answers_.emplace_back();
        // The entry may be left from an earlier question, so each of its fields is set afresh.
        ReadAnswer &answer = answers_[answerCount_++];
        answer.At = Here();
        answer.Raw.Clear();
        answer.Raw.SetStart(answer.At);
        answer.Plain = IsPlainFormat(attributes);
        const char *fraction = AttributeNamed(attributes, "fraction");
        answer.Fraction = fraction ? std::string(TrimXmlSpace(fraction)) : std::string();
    }

    void StartFile(const XML_Char **attributes)
    {
        EmbeddedFile &file = files_.emplace_back();
        const char *name = AttributeNamed(attributes, "name");
        const char *path = AttributeNamed(attributes, "path");
        file.Name = name ? name : "";
        // A file without a path lies at the top, where "/" + name is looked for.
        file.Path = path ? path : "/";
        decoder_.Start();
    }

    void TakeTag()
    {
        const std::string_view tag = TrimXmlSpace(tag_);
        if (!tag.starts_with(MoodleXmlLevelTag))
            return;
        const std::string_view number = tag.substr(MoodleXmlLevelTag.size());
        std::int32_t level = 0;
        const auto read = std::from_chars(number.data(), number.data() + number.size(), level);
        // The number must fill the rest of the tag and fit 32 bits: "3" sets the level, "3a" or a
        // number too large leaves it. A later level tag overrides an earlier one.
        if (read.ec == std::errc() && read.ptr == number.data() + number.size())
            level_ = level;
    }

    // "the question" in messages: its name when it has one.
    std::string Called() const
    {
        // Line breaks in the name become blanks so the message keeps to one line. The result
        // brings its own leading blank and is empty without a name, so it can be put straight
        // after "the question".
        std::string name;
        for (const char c : TrimXmlSpace(name_))
            name += IsXmlSpace(c) ? ' ' : c;
        name = Shortened(name, NameLimit);
        return name.empty() ? std::string() : " (\"" + name + "\")";
    }

    void Skip(const QuestionKind &kind, const std::string &named, const std::string &why)
    {
        diagnostics_.Skipped(at_, kind, "skipped " + named + Called() + ": " + why);
    }

    void EndQuestion()
    {
        inQuestion_ = false;
        // A category is no question, so it goes without a message and is not counted as skipped.
        if (type_ == "category")
            return;
        constexpr std::string_view OnlyMultipleChoice = "the question bank holds multiple-choice questions only";
        if (!typed_) {
            Skip(Untyped, "a question without a type",
                 "give its <question> type=\"multichoice\" or "
                 "type=\"truefalse\"");
            return;
        }
        if (!holdable_) {
            const auto known = std::find_if(std::begin(SkippedTypes), std::end(SkippedTypes),
                                            [this](const SkippedType &t) { return t.Type == type_; });
            if (known != std::end(SkippedTypes))
                Skip(known->Kind, std::string(known->Named), std::string(OnlyMultipleChoice));
            else
                Skip(OtherType, "a question of type \"" + type_ + "\"", std::string(OnlyMultipleChoice));
            return;
        }
        // <single> means something for multiple choice only; a true/false question is not judged
        // by it.
        if (type_ == "multichoice" && sawSingle_ && !IsSingle(single_)) {
            Skip(MultipleResponse, "a multiple response question",
                 "it lets one choose several answers "
                 "(<single>" +
                     std::string(TrimXmlSpace(single_)) +
                     "</single>), and the question bank holds questions "
                     "with one right answer");
            return;
        }
        HandOnQuestion();
    }

    // The answer that counts as right: the one at the top fraction, when it
    // gives credit and no other shares it.
    std::optional<std::size_t> RightAnswer()
    {
        if (answerCount_ == 0) {
            diagnostics_.Fault(at_, at_, "the question" + Called() + " has no answers: give it <answer> elements");
            return std::nullopt;
        }
        std::size_t right = 0;
        double top = FractionValue(answers_[0].Fraction);
        for (std::size_t i = 1; i < answerCount_; ++i) {
            const double value = FractionValue(answers_[i].Fraction);
            // The first of equal fractions stays; whether there are equals is counted below.
            if (value > top) {
                top = value;
                right = i;
            }
        }
        // Catches answers whose fractions are all missing or unreadable too, as those read as 0.
        if (top <= 0) {
            diagnostics_.Fault(at_, at_,
                               "no answer of the question" + Called() +
                                   " is right: give the right one "
                                   "fraction=\"100\"");
            return std::nullopt;
        }
        const auto atTop = [top](const ReadAnswer &answer) {
            // The tolerance grows with the value, so one third written to ten places and to
            // sixteen count as the same fraction. At 33.3 it is about 0.00000003.
            return std::fabs(FractionValue(answer.Fraction) - top) <= 1e-9 * std::max(1.0, std::fabs(top));
        };
        const auto tops =
            std::count_if(answers_.begin(), answers_.begin() + static_cast<std::ptrdiff_t>(answerCount_), atTop);
        if (tops > 1) {
            // Happens where <single> allows one answer, or is missing, but two answers carry 50
            // each, for instance.
            Skip(MultipleResponse, "a question with " + std::to_string(tops) + " right answers",
                 "the question bank holds one right answer a question");
            return std::nullopt;
        }
        // A weight below full is dropped, as is partial credit; a penalty
        // says nothing the quiz has.
        if (top < 100 - 1e-6)
            diagnostics_.Warning(answers_[right].At, RightAnswerWeightDropped(answers_[right].Fraction + "%"));
        // With fractions 100, 50 and 0 the second answer draws the warning and still comes in as a
        // wrong one.
        for (std::size_t i = 0; i < answerCount_; ++i) {
            if (i != right && FractionValue(answers_[i].Fraction) > 0)
                diagnostics_.Warning(answers_[i].At, PartialCreditDropped(answers_[i].Fraction + "%"));
        }
        return right;
    }

    HtmlOutcome ReadText(const SourceText &raw, bool plain, SourceText &out)
    {
        if (plain) {
            ReadPlainText(raw, out);
            // Plain text has no markup, so the outcome reports no pictures and nothing lost.
            return {};
        }
        HtmlOutcome outcome = HtmlToPlainText(raw, out, diagnostics_);
        return outcome;
    }

    // The question with its right answer first and the others in their
    // order, handed on unless its markup says what the bank cannot show.
    void HandOnQuestion()
    {
        question_.Clear();
        question_.At = at_;
        // Set before RightAnswer and the HTML reader, both of which may report on this question.
        diagnostics_.SetQuestion(at_);
        const std::optional<std::size_t> right = RightAnswer();
        if (!right)
            return;
        if (level_) {
            question_.Level = level_;
            question_.LevelAt = at_;
        }
        const HtmlOutcome text = ReadText(questionRaw_, questionPlain_, question_.Question);
        // An empty text has no place of its own; it gets the question's, so messages about it can
        // still point somewhere.
        if (question_.Question.Empty())
            question_.Question.SetStart(at_);
        if (Unshowable(text))
            return;
        // Only after the text has passed, so a question skipped for its markup draws no warnings
        // about its pictures.
        TakePicture(text.Pictures);
        // Two passes over the answers: the first takes the right one alone, the second the others.
        // With the third of four right, the order is 3, 1, 2, 4.
        for (const bool first : {true, false}) {
            for (std::size_t i = 0; i < answerCount_; ++i) {
                if ((i == *right) != first)
                    continue;
                const ReadAnswer &read = answers_[i];
                SourceText &answer = question_.AddAnswer();
                const HtmlOutcome markup = ReadText(read.Raw, read.Plain, answer);
                if (answer.Empty())
                    answer.SetStart(read.At);
                if (Unshowable(markup))
                    return;
                for (const HtmlPicture &picture : markup.Pictures)
                    diagnostics_.Warning(picture.At, "the picture \"" + picture.Source +
                                                         "\" in an answer is left out: "
                                                         "the question bank shows a picture with the question only");
                if (type_ == "truefalse")
                    NameTruthValue(answer);
            }
        }
        // question_ is cleared and filled again for the next question, so the sink has to take
        // what it needs during the call.
        sink_(question_);
    }

    bool Unshowable(const HtmlOutcome &markup)
    {
        if (markup.Lost.empty())
            return false;
        // Reports the skip itself, at the markup that caused it; on true the caller returns
        // without handing the question on.
        diagnostics_.Skipped(markup.LostAt, UnshowableQuestion,
                             "skipped the question" + Called() + ": the question bank cannot show " + markup.Lost);
        return true;
    }

    // A true/false question's answers are written "true" and "false".
    static void NameTruthValue(SourceText &answer)
    {
        // Compared without regard to case, so "TRUE" becomes "True". Another wording, as in a
        // translated file, stays as it is.
        const std::string value = AsciiLowered(answer.Text());
        if (value != "true" && value != "false")
            return;
        // Read before Clear, so that the new word keeps the place of the old.
        const SourcePosition at = answer.Start();
        answer.Clear();
        answer.AppendStandIn(value == "true" ? "True" : "False", at);
    }

    // The first picture shown in the text that the file carries becomes the
    // question's; what the bank cannot show is left out, said aloud.
    void TakePicture(const std::vector<HtmlPicture> &pictures)
    {
        const auto leftOut = [this](SourcePosition at, const std::string &picture, const std::string &why) {
            diagnostics_.Warning(at, "the picture \"" + picture + "\" is left out: " + why);
        };
        bool taken = false;
        const auto take = [&](EmbeddedFile &file, SourcePosition at, const std::string &shown) {
            // Tested before taken, so a damaged picture does not use up the one place and a later
            // whole one can still have it.
            if (!file.Decoded) {
                leftOut(at, shown, "its <file> is not whole base64");
            } else if (taken) {
                leftOut(at, shown, "a question shows one picture, and it has one already");
            } else {
                taken = true;
                question_.EmbeddedPictureName = file.Name;
                // Swapped rather than copied, as pictures can be large. The file's own bytes are
                // not used again: a second mention of it ends in the branch above.
                question_.EmbeddedPicture.swap(file.Bytes);
                question_.EmbeddedPictureAt = at;
            }
        };
        for (const HtmlPicture &picture : pictures) {
            const std::string &source = picture.Source;
            if (source.starts_with("data:")) {
                // A data: address carries the whole picture, so the message shows just its first
                // 30 bytes.
                leftOut(picture.At, source.substr(0, 30) + "...",
                        "a picture written into the text (a data: "
                        "address) is not kept");
                continue;
            }
            if (!source.starts_with(PluginFile)) {
                leftOut(picture.At, source, "it is not in the file (it lies on the web or on the learning platform)");
                continue;
            }
            // "@@PLUGINFILE@@/my%20map.png" becomes "/my map.png", which matches a file with path
            // "/" and name "my map.png".
            const std::string path = "/" + PercentDecoded(source.substr(PluginFile.size()));
            const auto file = std::find_if(files_.begin(), files_.end(),
                                           [&path](const EmbeddedFile &f) { return f.Path + f.Name == path; });
            if (file == files_.end())
                leftOut(picture.At, source, "the file holds no <file> of that name with the question");
            else
                take(*file, picture.At, source);
        }
        // Moodle 1.9 wrote a question's picture beside its text.
        const std::string shown(TrimXmlSpace(oldImageName_));
        // Comes after the pictures in the text, so it is taken only if none of those was. It has
        // no place recorded and is reported at the question's.
        if (sawOldImageData_) {
            oldImage_.Name = shown;
            take(oldImage_, at_, shown);
        } else if (!shown.empty()) {
            leftOut(at_, shown, "it is not in the file (<image> without <image_base64>)");
        }
    }

    QuestionSink sink_;
    Diagnostics &diagnostics_;
    XML_Parser parser_;
    Base64Decoder decoder_;
    std::string block_;        // lines not yet parsed
    XML_Index blockStart_ = 0; // where block_ begins in the file
    int firstLine_ = 1;
    bool started_ = false;
    bool sawText_ = false;
    // Set by an error that ends the reading; while it is set, TakeLine drops its lines and Finish
    // parses nothing more.
    bool stopped_ = false;
    std::vector<Part> parts_;
    std::vector<std::string> names_; // of the open elements, for messages
    std::string outermost_;
    SourceText *text_ = nullptr; // the text being read, within a <text>

    // The question being read.
    bool inQuestion_ = false;
    SourcePosition at_;
    bool typed_ = false;
    std::string type_;
    bool holdable_ = false;
    std::string name_;
    SourceText questionRaw_;
    bool questionPlain_ = false;
    std::vector<ReadAnswer> answers_; // reused: answerCount_ are this question's
    std::size_t answerCount_ = 0;
    std::string single_;
    bool sawSingle_ = false;
    std::vector<EmbeddedFile> files_;
    std::string oldImageName_;
    EmbeddedFile oldImage_;
    // Set by the element itself, so an empty <image_base64> still counts as a picture that came.
    bool sawOldImageData_ = false;
    std::string tag_;
    std::optional<std::int32_t> level_;
    ImportedQuestion question_;
};

} // namespace

// The reader keeps a reference to diagnostics, which must outlive it; the sink is moved in.
std::unique_ptr<QuestionReader> MakeMoodleXmlReader(QuestionSink sink, Diagnostics &diagnostics)
{
    return std::make_unique<MoodleXmlReader>(std::move(sink), diagnostics);
}
