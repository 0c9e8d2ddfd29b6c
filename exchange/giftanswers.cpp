/*
 * Tells what type of question the text between two braces makes, and hands over its answers.
 * Classify settles essay, numerical and true/false questions first, then cuts the text into spans
 * at the unescaped "=" and "~" and decides by their counts and weights. ReadAnswers works from
 * what the latest Classify left in spans_ or trueFalse_, so it belongs after an Outcome::Question.
 * The spans are offsets into block_, whose text must stay the same between the two calls.
 */
#include "exchange/giftanswers.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/ascii.h"
#include "exchange/text.h"

namespace {

// The weight "%50%" or "%-33.3%" at the start of an answer's text: its
// length (0 when there is none) and its number as written.
struct Weight
{
    std::size_t Length = 0;
    std::string_view Number;
};

// "%50%half" gives Length 4 and Number "50"; "%-33.3%" keeps its minus sign. Number is a view of
// text, so it lasts only as long as the block's own text.
Weight ReadWeight(std::string_view text)
{
    if (text.size() < 3 || text.front() != '%')
        return {};
    const std::size_t end = text.find('%', 1);
    if (end == std::string_view::npos || end == 1)
        return {};
    const std::string_view number = text.substr(1, end - 1);
    std::string_view digits = number;
    if (digits.front() == '-')
        digits.remove_prefix(1);
    // "%-%" leaves no digits, and all_of is true for an empty range, so emptiness has to be tested
    // as well.
    const bool isNumber = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    });
    return isNumber ? Weight{end + 1, number} : Weight{};
}

// Whether a weight as written gives credit: above zero.
bool GivesCredit(std::string_view number)
{
    // One digit other than 0 is enough, so "0.5" gives credit while "0.00" and "-50" do not.
    return !number.starts_with('-') && number.find_first_of("123456789") != std::string_view::npos;
}

// Compares characters, not a rounded number: "100" and "100.00" are full credit, "99.9" and
// "100.5" are not.
bool IsFullCredit(std::string_view number)
{
    std::string_view whole = number.substr(0, number.find('.'));
    while (whole.starts_with('0'))
        whole.remove_prefix(1);
    const std::string_view fraction = number.size() > whole.size() ? number.substr(number.find('.') + 1) : "";
    return whole == "100" && fraction.find_first_not_of('0') == std::string_view::npos;
}

} // namespace

GiftAnswerBlock::Outcome GiftAnswerBlock::Skip(const GiftSkip &type)
{
    // Keeps only the address, so type has to live on after the call, as the constants in the
    // header do.
    skipped_ = &type;
    return Outcome::Skipped;
}

GiftAnswerBlock::Outcome GiftAnswerBlock::Fault(SourcePosition at, std::string message)
{
    diagnostics_.Fault(question_, at, std::move(message));
    return Outcome::Failed;
}

GiftAnswerBlock::Outcome GiftAnswerBlock::Classify(std::size_t open, std::size_t close, SourcePosition question)
{
    question_ = question;
    // The object serves one question after another, and ReadAnswers looks at trueFalse_ first: a
    // value left from an earlier question would replace the new one's answers.
    trueFalse_.reset();
    spans_.clear();
    const std::size_t start = block_.SkipSpace(open + 1, close);
    std::size_t end = block_.FindUnescapedRun<'#'>("####", start, close); // general feedback follows
    if (end == std::string_view::npos)
        end = close;
    // Holds for "{}" and also for "{####Thanks}", where start and end both lie on the first "#".
    // The test for "#" below would call the latter numerical, so this one has to come first.
    if (start == end)
        return Skip(SkippedEssay);
    if (block_[start] == '#')
        return Skip(SkippedNumerical);
    // Must come before the search for markers: "{T}" has none and would end as a fault.
    if (IsTrueFalse(start, end))
        return Outcome::Question;

    const std::size_t first = block_.FindUnescaped<'=', '~'>(start, end);
    if (first != start)
        return Fault(block_.At(start), first == std::string_view::npos
                                           ? "the answer block holds no answers: start each answer with \"=\" "
                                             "(right) or \"~\" (wrong)"
                                           : "text before the first answer: start each answer with \"=\" (right) or "
                                             "\"~\" (wrong)");
    for (std::size_t i = first; i != std::string_view::npos; i = block_.FindUnescaped<'=', '~'>(i + 1, end)) {
        // "~=right", marked both wrong and right, is a right answer, as
        // learning platforms read it.
        if (block_[i] == '=' && !spans_.empty() && block_[spans_.back().Marker] == '~' &&
            block_.SkipSpace(spans_.back().Marker + 1, i) == i) {
            // Begin stays on the "~", so that the answer before this one ends there and does not
            // take the "~" into its text.
            spans_.back().Marker = i;
            spans_.back().Right = true;
            continue;
        }
        spans_.push_back({i, i, block_[i] == '=', 0, 0});
    }
    int rights = 0;
    int wrongs = 0;
    bool weighted = false;
    bool arrow = false;
    std::size_t secondRight = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        AnswerSpan &span = spans_[i];
        const std::size_t next = i + 1 < spans_.size() ? spans_[i + 1].Begin : end;
        // Without feedback the search gives npos, the largest value, and std::min falls back to
        // next. In "~%50%half#ok", with "~" at offset 0, TextEnd is 9, and TextStart moves from 1
        // to 5 once the weight of length 4 is passed.
        span.TextEnd = std::min(block_.FindUnescaped<'#', '#'>(span.Marker + 1, next), next);
        span.TextStart = block_.SkipSpace(span.Marker + 1, span.TextEnd);
        const Weight weight = ReadWeight(block_.Text().substr(span.TextStart, span.TextEnd - span.TextStart));
        weighted = weighted || weight.Length > 0;
        span.TextStart = block_.SkipSpace(span.TextStart + weight.Length, span.TextEnd);
        const std::string_view text = block_.Text().substr(span.TextStart, span.TextEnd - span.TextStart);
        if (block_[span.Marker] == '=') {
            if (++rights == 2)
                secondRight = span.Marker;
            arrow = arrow || text.find("->") != std::string_view::npos;
        } else {
            ++wrongs;
        }
    }
    // Decided before the weights are looked at, so answers all marked "=" are never multiple
    // response, even with weights.
    if (wrongs == 0)
        return Skip(arrow ? SkippedMatching : SkippedShortAnswer);
    // Learning platforms read a question with an "=" answer as single
    // answer whatever the weights, and one whose only answer with credit
    // has all of it ("~%100%right ~%-100%wrong"); others with weights are
    // multiple response.
    if (rights == 0 && weighted) {
        if (!MarkTheOneWithFullCredit())
            return Skip(SkippedMultipleResponse);
        // The loop counted written markers, and this answer's is still "~", so the count is set by
        // hand to pass the next check.
        rights = 1;
    }
    if (rights == 0)
        return Fault(block_.At(open), "a multiple-choice question needs one right answer: mark it with \"=\" "
                                      "instead of \"~\"");
    if (rights > 1)
        return Fault(block_.At(secondRight), "a multiple-choice question has one right answer; this one has " +
                                                 std::to_string(rights) +
                                                 " marked \"=\" (write \\= for an "
                                                 "\"=\" that is part of an answer)");
    if (weighted)
        WarnAboutDroppedWeights();
    return Outcome::Question;
}

// Wants exactly one answer with credit: "~%100%a ~%-50%b" marks a, while "~%50%a ~%50%b" fails at
// its first answer and "~%100%a ~%100%b" at its second. On failure no span is changed.
bool GiftAnswerBlock::MarkTheOneWithFullCredit()
{
    AnswerSpan *full = nullptr;
    for (AnswerSpan &span : spans_) {
        // TextStart already lies behind the weight, so the weight is read again from the marker.
        const std::size_t start = block_.SkipSpace(span.Marker + 1, span.TextEnd);
        const Weight weight = ReadWeight(block_.Text().substr(start, span.TextEnd - start));
        if (weight.Length == 0 || !GivesCredit(weight.Number))
            continue;
        if (full || !IsFullCredit(weight.Number))
            return false;
        full = &span;
    }
    if (!full)
        return false;
    full->Right = true;
    return true;
}

// The bank knows one right answer and wrong ones: credit that a weight
// gave is said to be gone.
void GiftAnswerBlock::WarnAboutDroppedWeights()
{
    for (const AnswerSpan &span : spans_) {
        const std::size_t start = block_.SkipSpace(span.Marker + 1, span.TextEnd);
        const Weight weight = ReadWeight(block_.Text().substr(start, span.TextEnd - start));
        if (weight.Length == 0)
            continue;
        const std::string percent = std::string(weight.Number) + "%";
        // "=%50%a" and "~%25%b" are each warned about. "=%100%a" loses nothing, and "~%-100%b" had
        // no credit to lose.
        if (span.Right && !IsFullCredit(weight.Number))
            diagnostics_.Warning(block_.At(start), RightAnswerWeightDropped(percent));
        else if (!span.Right && GivesCredit(weight.Number))
            diagnostics_.Warning(block_.At(start), PartialCreditDropped(percent));
    }
}

HtmlOutcome GiftAnswerBlock::ReadAnswers(GiftTextFormat questionFormat, ImportedQuestion &question,
                                         SourceText &scratch)
{
    HtmlOutcome lost;
    if (trueFalse_) {
        const SourcePosition at = block_.At(trueFalseAt_);
        for (const std::string_view answer : *trueFalse_ ? std::array{"True", "False"} : std::array{"False", "True"})
            question.AddAnswer().AppendStandIn(answer, at);
        return lost;
    }
    // Two passes put the right answer first and keep the order of the wrong ones: "~a =b ~c" is
    // added as b, a, c.
    for (const bool right : {true, false}) {
        for (const AnswerSpan &span : spans_) {
            if (span.Right != right)
                continue;
            // Copied anew for each answer, so that a format tag in one does not carry over to the
            // next.
            GiftTextFormat format = questionFormat;
            const std::size_t textStart = ReadGiftFormatTag(block_, span.TextStart, span.TextEnd, format);
            SourceText &answer = question.AddAnswer();
            HtmlOutcome outcome = ReadGiftText(block_, textStart, span.TextEnd, format, answer, scratch, diagnostics_);
            // Only the first loss is kept, in the order the answers are added; within one answer,
            // lost markup goes before a picture.
            if (lost.Lost.empty() && !outcome.Lost.empty()) {
                lost.Lost = std::move(outcome.Lost);
                lost.LostAt = outcome.LostAt;
            } else if (lost.Lost.empty() && !outcome.Pictures.empty()) {
                lost.Lost = "a picture in an answer ('" + outcome.Pictures.front().Source + "')";
                lost.LostAt = outcome.Pictures.front().At;
            }
            if (answer.Empty())
                answer.SetStart(block_.At(span.Marker));
        }
    }
    return lost;
}

// {T}, {TRUE}, {F} or {FALSE}, with any feedback.
bool GiftAnswerBlock::IsTrueFalse(std::size_t start, std::size_t end)
{
    // Clearing bit 0x20 turns "t" into "T". Reading block_[start] needs start below end, which
    // Classify has made sure of.
    if (const char first = static_cast<char>(block_[start] & ~0x20); first != 'T' && first != 'F')
        return false;
    const std::size_t wordEnd = std::min(block_.FindUnescaped<'#', '#'>(start, end), end);
    std::size_t last = wordEnd;
    while (last > start && (IsBlank(block_[last - 1]) || block_[last - 1] == '\n'))
        --last;
    const std::string_view word = block_.Text().substr(start, last - start);
    const bool isTrue = EqualsCaseless(word, "T") || EqualsCaseless(word, "TRUE");
    // "{Tokyo}" passes the first-letter test but stops here, and Classify then reports a block
    // without answers.
    if (!isTrue && !EqualsCaseless(word, "F") && !EqualsCaseless(word, "FALSE"))
        return false;
    trueFalse_ = isTrue;
    trueFalseAt_ = start;
    return true;
}
