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

#include "base/encoding.h"
#include "base/utf8.h"
#include "exchange/giftanswers.h"
#include "exchange/giftblock.h"
#include "exchange/giftformat.h"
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
    std::string name;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '%' && i + 2 < source.size() && HexDigitValue(source[i + 1]) >= 0 && HexDigitValue(source[i + 2]) >= 0) {
            name += static_cast<char>(HexDigitValue(source[i + 1]) * 16 + HexDigitValue(source[i + 2]));
            i += 2;
        } else {
            name += source[i];
        }
    }
    if (name.size() <= 4 || FirstInvalidUtf8(name) != std::string::npos)
        return std::nullopt;
    std::string ending = name.substr(name.size() - 4);
    for (char &c : ending)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (ending != ".jpg")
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
        if (block_.Empty() && text.starts_with("$CATEGORY:"))
            return;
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
        const std::size_t end = block_.Size();
        std::size_t at = block_.SkipSpace(0, end);
        if (block_.Text().substr(at, 2) == "::") {
            const std::size_t title = block_.FindUnescapedRun<':'>("::", at + 2, end);
            if (title == std::string_view::npos) {
                diagnostics_.Error(block_.At(at), "the title is not closed with \"::\"");
                return;
            }
            at = block_.SkipSpace(title + 2, end);
        }
        GiftTextFormat format = GiftTextFormat::Plain;
        at = ReadGiftFormatTag(block_, at, end, format);

        const std::size_t open = block_.FindUnescaped<'{', '}'>(at, end);
        if (open == std::string_view::npos) {
            Skip(SkippedDescription);
            return;
        }
        const bool restOfOpenBlock = std::exchange(openBlockCut_, false);
        if (block_[open] == '}') {
            // The end of an answer block that a blank line cut off, already
            // reported with it.
            if (!restOfOpenBlock)
                diagnostics_.Error(block_.At(open), "\"}\" without \"{\" (write \\} for the character)");
            return;
        }
        const std::size_t close = block_.FindUnescaped<'{', '}'>(open + 1, end);
        if (close == std::string_view::npos) {
            if (blankLine_ > 0) {
                diagnostics_.Error(block_.At(open), "the answer block is not closed before the blank line " +
                                                        std::to_string(blankLine_) + ": blank lines separate questions, "
                                                        "so remove the blank line inside { }, or close the block "
                                                        "with \"}\"");
                openBlockCut_ = true;
            } else {
                diagnostics_.Error(block_.At(open), "the answer block is not closed: end it with \"}\"");
            }
            return;
        }
        if (block_[close] == '{') {
            diagnostics_.Error(block_.At(close), "\"{\" inside an answer block (write \\{ for the character)");
            return;
        }
        if (const std::size_t extra = block_.FindUnescaped<'{', '}'>(close + 1, end); extra != std::string_view::npos) {
            diagnostics_.Error(block_.At(extra), block_[extra] == '{'
                                                     ? "a second answer block: separate questions with a blank line"
                                                     : "\"}\" without \"{\" (write \\} for the character)");
            return;
        }

        switch (answers_.Classify(open, close)) {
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

    QuestionSink sink_;
    Diagnostics &diagnostics_;
    GiftBlock block_;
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
