#include "exchange/giftanswers.h"

#include <algorithm>
#include <array>
#include <string>

#include "exchange/text.h"

namespace {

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

} // namespace

GiftAnswerBlock::Outcome GiftAnswerBlock::Skip(const GiftSkip &type)
{
    skipped_ = &type;
    return Outcome::Skipped;
}

GiftAnswerBlock::Outcome GiftAnswerBlock::Classify(std::size_t open, std::size_t close)
{
    trueFalse_.reset();
    spans_.clear();
    const std::size_t start = block_.SkipSpace(open + 1, close);
    std::size_t end = block_.FindUnescapedRun<'#'>("####", start, close); // general feedback follows
    if (end == std::string_view::npos)
        end = close;
    if (start == end)
        return Skip(SkippedEssay);
    if (block_[start] == '#')
        return Skip(SkippedNumerical);
    if (IsTrueFalse(start, end))
        return Outcome::Question;

    for (std::size_t i = block_.FindUnescaped<'=', '~'>(start, end); i != std::string_view::npos;
         i = block_.FindUnescaped<'=', '~'>(i + 1, end))
        spans_.push_back({i, 0});
    if (spans_.empty() || spans_.front().Marker != start) {
        diagnostics_.Error(block_.At(start), spans_.empty() ? "the answer block holds no answers: start each answer "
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
        span.TextEnd = std::min(block_.FindUnescaped<'#', '#'>(span.Marker + 1, next), next);
        const std::size_t textStart = block_.SkipSpace(span.Marker + 1, span.TextEnd);
        const std::string_view text = block_.Text().substr(textStart, span.TextEnd - textStart);
        weighted = weighted || IsWeight(text);
        if (block_[span.Marker] == '=') {
            if (++rights == 2)
                secondRight = span.Marker;
            arrow = arrow || text.find("->") != std::string_view::npos;
        } else {
            ++wrongs;
        }
    }
    if (wrongs == 0)
        return Skip(arrow ? SkippedMatching : SkippedShortAnswer);
    if (weighted)
        return Skip(SkippedMultipleResponse);
    if (rights == 0) {
        diagnostics_.Error(block_.At(open), "a multiple-choice question needs one right answer marked \"=\"");
        return Outcome::Failed;
    }
    if (rights > 1) {
        diagnostics_.Error(block_.At(secondRight), "a multiple-choice question has one right answer; this one has " +
                                                       std::to_string(rights) + " marked \"=\"");
        return Outcome::Failed;
    }
    return Outcome::Question;
}

void GiftAnswerBlock::ReadAnswers(GiftTextFormat questionFormat, ImportedQuestion &question, SourceText &scratch)
{
    if (trueFalse_) {
        const SourcePosition at = block_.At(trueFalseAt_);
        for (const std::string_view answer : *trueFalse_ ? std::array{"True", "False"} : std::array{"False", "True"})
            question.AddAnswer().AppendStandIn(answer, at);
        return;
    }
    for (const bool right : {true, false}) {
        for (const AnswerSpan &span : spans_) {
            if ((block_[span.Marker] == '=') != right)
                continue;
            GiftTextFormat format = questionFormat;
            const std::size_t textStart =
                ReadGiftFormatTag(block_, block_.SkipSpace(span.Marker + 1, span.TextEnd), span.TextEnd, format);
            SourceText &answer = question.AddAnswer();
            ReadGiftText(block_, textStart, span.TextEnd, format, answer, scratch, diagnostics_);
            if (answer.Empty())
                answer.SetStart(block_.At(span.Marker));
        }
    }
}

// {T}, {TRUE}, {F} or {FALSE}, with any feedback.
bool GiftAnswerBlock::IsTrueFalse(std::size_t start, std::size_t end)
{
    if (const char first = static_cast<char>(block_[start] & ~0x20); first != 'T' && first != 'F')
        return false;
    const std::size_t wordEnd = std::min(block_.FindUnescaped<'#', '#'>(start, end), end);
    std::size_t last = wordEnd;
    while (last > start && (IsBlank(block_[last - 1]) || block_[last - 1] == '\n'))
        --last;
    const std::string_view word = block_.Text().substr(start, last - start);
    const bool isTrue = EqualsCaseless(word, "T") || EqualsCaseless(word, "TRUE");
    if (!isTrue && !EqualsCaseless(word, "F") && !EqualsCaseless(word, "FALSE"))
        return false;
    trueFalse_ = isTrue;
    trueFalseAt_ = start;
    return true;
}
