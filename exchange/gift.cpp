// GIFT, the multiple-choice part: "//" comment lines, "$CATEGORY:" lines,
// an optional "::title::", a format tag, and an answer block "{ =right
// ~wrong }" anywhere in the question. Questions are separated by blank
// lines. Other question types are skipped with a warning.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "exchange/html.h"
#include "exchange/reader.h"
#include "exchange/scan.h"
#include "exchange/text.h"
#include "exchange/writer.h"

namespace {

enum class TextFormat
{
    Plain, // also [moodle] and [markdown]: the characters as written
    Html,
};

struct FormatTag
{
    std::string_view Tag;
    TextFormat Format;
};

constexpr std::array FormatTags = {FormatTag{"[plain]", TextFormat::Plain}, FormatTag{"[moodle]", TextFormat::Plain},
                                   FormatTag{"[markdown]", TextFormat::Plain}, FormatTag{"[html]", TextFormat::Html}};

// Characters a backslash turns into themselves.
constexpr std::string_view Escapable = "~=#{}:\\";

// Where a question's text stands in for the answer block when text follows
// it, as learning platforms show a missing word.
constexpr std::string_view MissingWord = "_____";

bool EqualsCaseless(std::string_view text, std::string_view word)
{
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? a - 'a' + 'A' : a) == b;
           });
}

// "%50%" or "%-33.3%": a weight, which only multiple-response questions and
// short answers carry.
bool IsWeight(std::string_view text)
{
    if (text.size() < 3 || text.front() != '%')
        return false;
    const std::size_t end = text.find('%', 1);
    if (end == std::string_view::npos || end == 1)
        return false;
    std::string_view number = text.substr(1, end - 1);
    if (number.front() == '-')
        number.remove_prefix(1);
    return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    });
}

class GiftReader : public QuestionReader
{
public:
    GiftReader(QuestionSink sink, Diagnostics &diagnostics) : sink_(std::move(sink)), diagnostics_(diagnostics) {}

    void TakeLine(std::string_view line, int number) override
    {
        std::string_view text = line;
        while (!text.empty() && IsBlank(text.front()))
            text.remove_prefix(1);
        if (text.empty()) {
            EndBlock();
            return;
        }
        if (text.starts_with("//"))
            return;
        if (block_.empty() && text.starts_with("$CATEGORY:"))
            return;
        if (block_.empty())
            blockLine_ = number;
        else
            block_ += '\n';
        lines_.push_back({block_.size(), number});
        block_.append(line);
    }

    void Finish() override { EndBlock(); }

private:
    struct LineStart
    {
        std::size_t Offset;
        int Number;
    };

    enum class Outcome
    {
        Question, // a multiple-choice or true/false question
        Skipped,  // another type, warned about
        Failed,   // a fault, reported
    };

    void EndBlock()
    {
        if (!block_.empty())
            ParseBlock();
        block_.clear();
        lines_.clear();
        cacheLine_ = std::string_view::npos;
    }

    // The input position of an offset in block_ (lines joined by "\n").
    // Queries mostly move forwards, so the column is counted on from the
    // last one.
    SourcePosition At(std::size_t offset)
    {
        offset = std::min(offset, block_.size());
        const auto nextStart = [this](std::size_t line) {
            return line + 1 < lines_.size() ? lines_[line + 1].Offset : block_.size() + 1;
        };
        if (cacheLine_ == std::string_view::npos || offset < cacheOffset_ || offset >= nextStart(cacheLine_)) {
            const auto after = std::upper_bound(lines_.begin(), lines_.end(), offset,
                                                [](std::size_t o, const LineStart &l) { return o < l.Offset; });
            cacheLine_ = static_cast<std::size_t>(after - lines_.begin()) - 1;
            cacheOffset_ = lines_[cacheLine_].Offset;
            cacheColumn_ = 1;
        }
        cacheColumn_ += static_cast<int>(Utf8Length(std::string_view(block_).substr(cacheOffset_, offset - cacheOffset_)));
        cacheOffset_ = offset;
        return {lines_[cacheLine_].Number, cacheColumn_};
    }

    std::size_t SkipSpace(std::size_t at, std::size_t end) const
    {
        while (at < end && (IsBlank(block_[at]) || block_[at] == '\n'))
            ++at;
        return at;
    }

    // The first A or B in [from, to) that no backslash escapes, or npos.
    template <char A, char B>
    std::size_t FindUnescaped(std::size_t from, std::size_t to) const
    {
        for (std::size_t i = from; i < to; i += 2) {
            i = scan::FindAny<'\\', A, B>(block_, i, to);
            if (i == std::string_view::npos || block_[i] != '\\')
                return i;
        }
        return std::string_view::npos;
    }

    template <char First>
    std::size_t FindUnescapedRun(std::string_view run, std::size_t from, std::size_t to) const
    {
        for (std::size_t i = FindUnescaped<First, First>(from, to); i != std::string_view::npos;
             i = FindUnescaped<First, First>(i + 1, to)) {
            if (std::string_view(block_).substr(i, std::min(run.size(), to - i)) == run)
                return i;
        }
        return std::string_view::npos;
    }

    // Skips a format tag at block_[at], if there is one.
    std::size_t ReadFormatTag(std::size_t at, std::size_t end, TextFormat &format) const
    {
        if (at >= end || block_[at] != '[')
            return at;
        for (const FormatTag &tag : FormatTags) {
            if (std::string_view(block_).substr(at, std::min(tag.Tag.size(), end - at)) == tag.Tag) {
                format = tag.Format;
                return SkipSpace(at + tag.Tag.size(), end);
            }
        }
        return at;
    }

    // The text of block_[from, to): escapes resolved, lines joined with one
    // space, blanks trimmed at both ends.
    void ExtractText(std::size_t from, std::size_t to, SourceText &out)
    {
        out.Clear();
        out.SetStart(At(from));
        std::size_t run = from;
        const auto flush = [&](std::size_t end, bool trimEnd) {
            std::string_view piece = std::string_view(block_).substr(run, end - run);
            if (trimEnd)
                while (!piece.empty() && IsBlank(piece.back()))
                    piece.remove_suffix(1);
            if (!piece.empty())
                out.AppendCopied(piece, At(run));
        };
        for (std::size_t i = from; i < to;) {
            i = scan::FindAny<'\\', '\n'>(block_, i, to);
            if (i == std::string_view::npos)
                break;
            const char c = block_[i];
            if (c == '\\' && i + 1 < to && (Escapable.find(block_[i + 1]) != std::string_view::npos || block_[i + 1] == 'n')) {
                flush(i, false);
                const char escaped = block_[i + 1];
                out.AppendStandIn(escaped == 'n' ? std::string_view("\n") : std::string_view(&block_[i + 1], 1), At(i));
                i += 2;
                run = i;
                continue;
            }
            if (c == '\n') {
                flush(i, true);
                const std::size_t lineEnd = i;
                ++i;
                while (i < to && IsBlank(block_[i]))
                    ++i;
                if (!out.Empty())
                    out.AppendStandIn(" ", At(lineEnd));
                run = i;
                continue;
            }
            ++i;
        }
        flush(to, false);
        out.TrimBlanks();
    }

    // ExtractText, then the HTML of a text marked [html] made plain.
    void ReadText(std::size_t from, std::size_t to, TextFormat format, SourceText &out)
    {
        if (format == TextFormat::Plain) {
            ExtractText(from, to, out);
            return;
        }
        ExtractText(from, to, scratch_);
        HtmlToPlainText(scratch_, out, diagnostics_);
        if (out.Empty())
            out.SetStart(scratch_.Start());
    }

    void Skip(std::string_view type)
    {
        diagnostics_.Warning({blockLine_, 0}, "skipped " + std::string(type) +
                                                   ": the question bank holds multiple-choice questions only");
    }

    void ParseBlock()
    {
        question_.Clear();
        question_.At = {blockLine_, 0};
        const std::size_t end = block_.size();
        std::size_t at = SkipSpace(0, end);
        if (block_.compare(at, 2, "::") == 0) {
            const std::size_t title = FindUnescapedRun<':'>("::", at + 2, end);
            if (title == std::string_view::npos) {
                diagnostics_.Error(At(at), "the title is not closed with \"::\"");
                return;
            }
            at = SkipSpace(title + 2, end);
        }
        TextFormat format = TextFormat::Plain;
        at = ReadFormatTag(at, end, format);

        const std::size_t open = FindUnescaped<'{', '}'>(at, end);
        if (open == std::string_view::npos) {
            Skip("a description (text without answers)");
            return;
        }
        if (block_[open] == '}') {
            diagnostics_.Error(At(open), "\"}\" without \"{\" (write \\} for the character)");
            return;
        }
        const std::size_t close = FindUnescaped<'{', '}'>(open + 1, end);
        if (close == std::string_view::npos) {
            diagnostics_.Error(At(open), "the answer block is not closed with \"}\"");
            return;
        }
        if (block_[close] == '{') {
            diagnostics_.Error(At(close), "\"{\" inside an answer block (write \\{ for the character)");
            return;
        }
        if (const std::size_t extra = FindUnescaped<'{', '}'>(close + 1, end); extra != std::string_view::npos) {
            diagnostics_.Error(At(extra), block_[extra] == '{'
                                              ? "a second answer block: separate questions with a blank line"
                                              : "\"}\" without \"{\" (write \\} for the character)");
            return;
        }

        if (ClassifyAnswerBlock(open, close) != Outcome::Question)
            return;
        // In file order, so that positions are counted forwards only.
        ReadText(at, open, format, question_.Question);
        ReadAnswers(format);
        ReadText(close + 1, end, format, after_);
        if (!after_.Empty()) {
            if (!question_.Question.Empty())
                question_.Question.AppendStandIn(" ", At(open));
            question_.Question.AppendStandIn(MissingWord, At(open));
            question_.Question.AppendStandIn(" ", At(open));
            question_.Question.AppendFrom(after_, 0, after_.Text().size());
        }
        sink_(question_);
    }

    struct AnswerSpan
    {
        std::size_t Marker; // offset of "=" or "~"
        std::size_t TextEnd; // where its feedback or the next answer starts
    };

    // Tells the question's type from its answer block, and for a multiple
    // choice finds its answers.
    Outcome ClassifyAnswerBlock(std::size_t open, std::size_t close)
    {
        trueFalse_.reset();
        spans_.clear();
        const std::size_t start = SkipSpace(open + 1, close);
        std::size_t end = FindUnescapedRun<'#'>("####", start, close); // general feedback follows
        if (end == std::string_view::npos)
            end = close;
        if (start == end) {
            Skip("an essay question");
            return Outcome::Skipped;
        }
        if (block_[start] == '#') {
            Skip("a numerical question");
            return Outcome::Skipped;
        }
        if (IsTrueFalse(start, end))
            return Outcome::Question;

        for (std::size_t i = FindUnescaped<'=', '~'>(start, end); i != std::string_view::npos;
             i = FindUnescaped<'=', '~'>(i + 1, end))
            spans_.push_back({i, 0});
        if (spans_.empty() || spans_.front().Marker != start) {
            diagnostics_.Error(At(start), spans_.empty() ? "the answer block holds no answers: start each answer "
                                                           "with \"=\" (right) or \"~\" (wrong)"
                                                         : "text before the first answer: start each answer with "
                                                           "\"=\" (right) or \"~\" (wrong)");
            return Outcome::Failed;
        }
        int rights = 0;
        int wrongs = 0;
        bool weighted = false;
        bool arrow = false;
        std::size_t secondRight = 0;
        for (std::size_t i = 0; i < spans_.size(); ++i) {
            AnswerSpan &span = spans_[i];
            const std::size_t next = i + 1 < spans_.size() ? spans_[i + 1].Marker : end;
            span.TextEnd = std::min(FindUnescaped<'#', '#'>(span.Marker + 1, next), next);
            const std::size_t textStart = SkipSpace(span.Marker + 1, span.TextEnd);
            const std::string_view text = std::string_view(block_).substr(textStart, span.TextEnd - textStart);
            weighted = weighted || IsWeight(text);
            if (block_[span.Marker] == '=') {
                if (++rights == 2)
                    secondRight = span.Marker;
                arrow = arrow || text.find("->") != std::string_view::npos;
            } else {
                ++wrongs;
            }
        }
        if (wrongs == 0) {
            Skip(arrow ? "a matching question" : "a short answer question");
            return Outcome::Skipped;
        }
        if (weighted) {
            Skip("a multiple response question (answers with percentage weights)");
            return Outcome::Skipped;
        }
        if (rights == 0) {
            diagnostics_.Error(At(open), "a multiple-choice question needs one right answer marked \"=\"");
            return Outcome::Failed;
        }
        if (rights > 1) {
            diagnostics_.Error(At(secondRight), "a multiple-choice question has one right answer; this one has " +
                                                    std::to_string(rights) + " marked \"=\"");
            return Outcome::Failed;
        }
        return Outcome::Question;
    }

    void ReadAnswers(TextFormat questionFormat)
    {
        if (trueFalse_) {
            const SourcePosition at = At(trueFalseAt_);
            for (const std::string_view answer : *trueFalse_ ? std::array{"True", "False"} : std::array{"False", "True"})
                question_.AddAnswer().AppendStandIn(answer, at);
            return;
        }
        // The right answer first, the wrong ones in their order.
        for (const bool right : {true, false}) {
            for (const AnswerSpan &span : spans_) {
                if ((block_[span.Marker] == '=') != right)
                    continue;
                TextFormat format = questionFormat;
                const std::size_t textStart = ReadFormatTag(SkipSpace(span.Marker + 1, span.TextEnd), span.TextEnd, format);
                SourceText &answer = question_.AddAnswer();
                ReadText(textStart, span.TextEnd, format, answer);
                if (answer.Empty())
                    answer.SetStart(At(span.Marker));
            }
        }
    }

    // {T}, {TRUE}, {F} or {FALSE}, with any feedback.
    bool IsTrueFalse(std::size_t start, std::size_t end)
    {
        if (const char first = static_cast<char>(block_[start] & ~0x20); first != 'T' && first != 'F')
            return false;
        const std::size_t wordEnd = std::min(FindUnescaped<'#', '#'>(start, end), end);
        std::size_t last = wordEnd;
        while (last > start && (IsBlank(block_[last - 1]) || block_[last - 1] == '\n'))
            --last;
        const std::string_view word = std::string_view(block_).substr(start, last - start);
        const bool isTrue = EqualsCaseless(word, "T") || EqualsCaseless(word, "TRUE");
        if (!isTrue && !EqualsCaseless(word, "F") && !EqualsCaseless(word, "FALSE"))
            return false;
        trueFalse_ = isTrue;
        trueFalseAt_ = start;
        return true;
    }

    QuestionSink sink_;
    Diagnostics &diagnostics_;
    std::string block_;
    std::vector<LineStart> lines_;
    int blockLine_ = 0;
    std::size_t cacheLine_ = std::string_view::npos;
    std::size_t cacheOffset_ = 0;
    int cacheColumn_ = 1;
    std::vector<AnswerSpan> spans_;
    std::optional<bool> trueFalse_; // a true/false question: whether the right answer is "True"
    std::size_t trueFalseAt_ = 0;
    ImportedQuestion question_;
    SourceText after_;
    SourceText scratch_;
};

void AppendGiftEscaped(std::string_view text, std::string &out)
{
    for (const char c : text) {
        if (Escapable.find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
}

// A text that would otherwise read as a format tag or a comment keeps its
// characters behind an explicit [plain].
void AppendGiftText(std::string_view text, bool lineStart, std::string &out)
{
    const bool looksLikeTag = std::any_of(FormatTags.begin(), FormatTags.end(),
                                          [text](const FormatTag &tag) { return text.starts_with(tag.Tag); });
    if (looksLikeTag || (lineStart && text.starts_with("//")))
        out += "[plain]";
    AppendGiftEscaped(text, out);
}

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
