// GIFT, the multiple-choice part: "//" comment lines, "$CATEGORY:" lines,
// an optional "::title::", a format tag, and an answer block "{ =right
// ~wrong }" anywhere in the question. Questions are separated by blank
// lines. Other question types are skipped with a warning.
//
// This file splits the input into questions and a question into its
// parts; giftblock.h holds the question's text and escapes, giftformat.h
// the format tags, giftanswers.h the answer block.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "base/encoding.h"
#include "base/utf8.h"
#include "exchange/giftanswers.h"
#include "exchange/giftblock.h"
#include "exchange/giftformat.h"
#include "exchange/htmlmarkup.h"
#include "exchange/reader.h"
#include "exchange/text.h"
#include "exchange/writer.h"

namespace {

// Where a question's text stands in for the answer block when text follows
// it, as learning platforms show a missing word.
constexpr std::string_view MissingWord = "_____";

// The bank's picture name for an <img> source such as
// "@@PLUGINFILE@@/boil%20point.jpg": the file's name without ".jpg", or
// none when it is not a ".jpg" file.
std::optional<std::string> PictureBaseName(std::string_view source)
{
    source = source.substr(0, source.find_first_of("?#"));
    if (const std::size_t slash = source.find_last_of("/\\"); slash != std::string_view::npos)
        source.remove_prefix(slash + 1);
    std::string name = PercentDecoded(source);
    if (name.size() <= 4 || FirstInvalidUtf8(name) != std::string::npos)
        return std::nullopt;
    if (!EqualsCaseless(std::string_view(name).substr(name.size() - 4), ".jpg"))
        return std::nullopt;
    name.resize(name.size() - 4);
    return name;
}

class GiftReader : public QuestionReader
{
public:
    GiftReader(QuestionSink sink, Diagnostics &diagnostics)
        : sink_(std::move(sink)), diagnostics_(diagnostics), answers_(block_, diagnostics)
    {
    }

    void TakeLine(std::string_view line, int number) override
    {
        std::string_view text = line;
        while (!text.empty() && IsBlank(text.front()))
            text.remove_prefix(1);
        if (text.empty()) {
            blankLine_ = number;
            EndBlock();
            blankLine_ = 0;
            return;
        }
        if (text.starts_with("//"))
            return;
        // A category line is one also straight after a question: it ends
        // the question, as learning platforms read it.
        if (text.starts_with("$CATEGORY:")) {
            sawGiftSigns_ = true;
            EndBlock();
            return;
        }
        block_.AddLine(line, number);
    }

    void Finish() override { EndBlock(); }

private:
    void EndBlock()
    {
        if (!block_.Empty())
            ParseBlock();
        block_.Clear();
    }

    void Fault(SourcePosition at, std::string message) { diagnostics_.Fault(question_.At, at, std::move(message)); }

    void Skip(const GiftSkip &type)
    {
        diagnostics_.Skipped({block_.FirstLine(), 0}, type.Kind,
                             "skipped " + std::string(type.Named) + ": the question bank holds multiple-choice "
                                                                    "questions only");
    }

    HtmlOutcome ReadText(std::size_t from, std::size_t to, GiftTextFormat format, SourceText &out)
    {
        return ReadGiftText(block_, from, to, format, out, scratch_, diagnostics_);
    }

    // A question whose markup says what the bank cannot show is left out
    // whole, said aloud with what would be lost; its one picture becomes
    // the question's.
    bool TakeMarkup(const HtmlOutcome &question, const HtmlOutcome &answers, const HtmlOutcome &after)
    {
        const HtmlOutcome *lost = nullptr;
        for (const HtmlOutcome *part : {&question, &answers, &after}) {
            if (!lost && !part->Lost.empty())
                lost = part;
        }
        std::vector<HtmlPicture> pictures = question.Pictures;
        pictures.insert(pictures.end(), after.Pictures.begin(), after.Pictures.end());
        std::string what = lost ? lost->Lost : std::string();
        SourcePosition at = lost ? lost->LostAt : SourcePosition{};
        if (what.empty() && pictures.size() > 1) {
            what = "a second picture ('" + pictures[1].Source + "'): a question shows one";
            at = pictures[1].At;
        }
        if (what.empty() && pictures.size() == 1) {
            const std::optional<std::string> name = PictureBaseName(pictures[0].Source);
            if (!name) {
                what = "the picture '" + pictures[0].Source + "': the program shows JPEG pictures named NAME.jpg";
                at = pictures[0].At;
            } else {
                question_.Picture.AppendStandIn(*name, pictures[0].At);
                question_.PictureMustBeThere = true;
            }
        }
        if (what.empty())
            return true;
        diagnostics_.Skipped(at, UnshowableQuestion, "skipped the question: the question bank cannot show " + what);
        return false;
    }

    void ParseBlock()
    {
        question_.Clear();
        question_.At = {block_.FirstLine(), 0};
        diagnostics_.SetQuestion(question_.At);
        const std::size_t end = block_.Size();
        std::size_t at = block_.SkipSpace(0, end);
        if (block_.Text().substr(at, 2) == "::") {
            const std::size_t title = block_.FindUnescapedRun<':'>("::", at + 2, end);
            if (title == std::string_view::npos) {
                Fault(block_.At(at), "the title is not closed with \"::\"");
                return;
            }
            sawGiftSigns_ = true;
            at = block_.SkipSpace(title + 2, end);
        }
        GiftTextFormat format = GiftTextFormat::Plain;
        const std::size_t text = at;
        at = ReadGiftFormatTag(block_, at, end, format);
        sawGiftSigns_ = sawGiftSigns_ || at != text;

        const std::size_t open = block_.FindUnescaped<'{', '}'>(at, end);
        if (open == std::string_view::npos) {
            // Text without answers in a file with titles or categories is
            // a description; in a file without, it may be another format.
            Skip(sawGiftSigns_ ? SkippedDescriptionInGift : SkippedDescription);
            return;
        }
        sawGiftSigns_ = true;
        const bool restOfOpenBlock = std::exchange(openBlockCut_, false);
        if (block_[open] == '}') {
            // The end of an answer block that a blank line cut off, already
            // reported with it.
            if (!restOfOpenBlock)
                Fault(block_.At(open), "\"}\" without \"{\" (write \\} for the character)");
            return;
        }
        if (IsEmbeddedAnswers(open, end)) {
            Skip(SkippedEmbeddedAnswers);
            return;
        }
        const std::size_t close = block_.FindUnescaped<'{', '}'>(open + 1, end);
        if (close == std::string_view::npos) {
            if (blankLine_ > 0) {
                Fault(block_.At(open), "the answer block is not closed before the blank line " +
                                           std::to_string(blankLine_) +
                                           ": blank lines separate questions, "
                                           "so remove the blank line inside { }, or close the block "
                                           "with \"}\"");
                openBlockCut_ = true;
            } else {
                Fault(block_.At(open), "the answer block is not closed: end it with \"}\"");
            }
            return;
        }
        if (block_[close] == '{') {
            // "{{ name }}", as templates write a placeholder, stands in the
            // text before the answer block.
            Fault(block_.At(open), close == open + 1
                                       ? "\"{{\" in the question text: a \"{\" starts the answer block, so "
                                         "write \\{ for each \"{\" and \\} for each \"}\" that is part of "
                                         "the text"
                                       : "\"{\" inside an answer block (write \\{ for the character)");
            return;
        }
        if (const std::size_t extra = block_.FindUnescaped<'{', '}'>(close + 1, end); extra != std::string_view::npos) {
            if (block_[extra] == '}')
                Fault(block_.At(extra), "\"}\" without \"{\" (write \\} for the character)");
            else if (StartsALine(close + 1, extra))
                Fault(block_.At(extra), "a second question without a blank line before it: separate questions with a "
                                        "blank line");
            else
                Fault(block_.At(extra), "a second answer block in the question: the question bank holds one answer "
                                        "block a question (write \\{ and \\} for braces that are part of the text)");
            return;
        }

        switch (answers_.Classify(open, close, question_.At)) {
        case GiftAnswerBlock::Outcome::Question:
            break;
        case GiftAnswerBlock::Outcome::Skipped:
            Skip(answers_.SkippedType());
            return;
        case GiftAnswerBlock::Outcome::Failed:
            return;
        }
        // In file order, so that positions are counted forwards only.
        const HtmlOutcome questionMarkup = ReadText(at, open, format, question_.Question);
        const HtmlOutcome answerMarkup = answers_.ReadAnswers(format, question_, scratch_);
        const HtmlOutcome afterMarkup = ReadText(close + 1, end, format, after_);
        if (!TakeMarkup(questionMarkup, answerMarkup, afterMarkup))
            return;
        if (!after_.Empty()) {
            if (!question_.Question.Empty())
                question_.Question.AppendStandIn(" ", block_.At(open));
            question_.Question.AppendStandIn(MissingWord, block_.At(open));
            question_.Question.AppendStandIn(" ", block_.At(open));
            question_.Question.AppendFrom(after_, 0, after_.Text().size());
        }
        sink_(question_);
    }

    // Whether the text from `from` to the brace at `brace` starts on a new
    // line with text of its own: a question of its own, lacking the blank
    // line before it.
    bool StartsALine(std::size_t from, std::size_t brace) const
    {
        const std::string_view between = block_.Text().substr(from, brace - from);
        const std::size_t lineEnd = between.find('\n');
        return lineEnd != std::string_view::npos &&
               between.find_first_not_of(" \t\n", lineEnd) != std::string_view::npos;
    }

    // "{1:MC:~=a~b}", "{:SHORTANSWER:=x}": a question with embedded answers
    // (Cloze), which a GIFT file may hold pasted in.
    bool IsEmbeddedAnswers(std::size_t open, std::size_t end) const
    {
        std::size_t at = open + 1;
        while (at < end && block_[at] >= '0' && block_[at] <= '9')
            ++at;
        if (at >= end || block_[at] != ':')
            return false;
        const std::size_t type = ++at;
        while (at < end && ((block_[at] >= 'A' && block_[at] <= 'Z') || block_[at] == '_'))
            ++at;
        return at > type && at < end && block_[at] == ':';
    }

    QuestionSink sink_;
    Diagnostics &diagnostics_;
    GiftBlock block_;
    bool sawGiftSigns_ = false; // a title, format tag, category line or answer block so far
    int blankLine_ = 0;         // the blank line that ends the block, if one does
    bool openBlockCut_ = false; // the last block's answer block was cut off by a blank line
    GiftAnswerBlock answers_;
    ImportedQuestion question_;
    SourceText after_;
    SourceText scratch_;
};

} // namespace

std::unique_ptr<QuestionReader> MakeGiftReader(QuestionSink sink, Diagnostics &diagnostics)
{
    return std::make_unique<GiftReader>(std::move(sink), diagnostics);
}

void WriteGiftQuestion(const ExportedQuestion &question, std::string &out)
{
    AppendGiftText(question.Question, true, out);
    out += question.Question.empty() ? "{\n" : " {\n";
    bool right = true;
    for (const std::string &answer : question.Answers) {
        out += right ? "\t=" : "\t~";
        right = false;
        AppendGiftText(answer, false, out);
        out += '\n';
    }
    out += "}\n\n";
}
