#pragma once

// The answer block of a GIFT question, "{ =right ~wrong }": which type of
// question it makes, and for a multiple choice or true/false question its
// answers, the right one first.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange.h"
#include "exchange/giftblock.h"
#include "exchange/giftformat.h"
#include "exchange/sourcetext.h"

// A type of question the bank cannot hold: its kind for counting, and how
// a warning names it.
struct GiftSkip
{
    QuestionKind Kind;
    std::string_view Named; // "an essay question"
};

inline constexpr GiftSkip SkippedDescription{{"description", "descriptions", true},
                                             "a description (text without answers)"};
inline constexpr GiftSkip SkippedDescriptionInGift{{"description", "descriptions"},
                                                   "a description (text without answers)"};
inline constexpr GiftSkip SkippedEmbeddedAnswers{{"question with embedded answers", "questions with embedded answers"},
                                                 "a question with embedded answers (Cloze)"};
inline constexpr GiftSkip SkippedEssay{{"essay question", "essay questions"}, "an essay question"};
inline constexpr GiftSkip SkippedNumerical{{"numerical question", "numerical questions"}, "a numerical question"};
inline constexpr GiftSkip SkippedMatching{{"matching question", "matching questions"}, "a matching question"};
inline constexpr GiftSkip SkippedShortAnswer{{"short answer question", "short answer questions"},
                                             "a short answer question"};
inline constexpr GiftSkip SkippedMultipleResponse{MultipleResponse,
                                                  "a multiple response question (answers with percentage weights)"};

class GiftAnswerBlock
{
public:
    enum class Outcome
    {
        Question, // a multiple-choice or true/false question
        Skipped,  // another type: SkippedType() names it
        Failed,   // a fault, reported
    };

    GiftAnswerBlock(GiftBlock &block, Diagnostics &diagnostics) : block_(block), diagnostics_(diagnostics) {}

    // Tells the question's type from the block between the braces at open
    // and close, and for a multiple choice finds its answers. Faults are
    // the question's, which begins at question.
    Outcome Classify(std::size_t open, std::size_t close, SourcePosition question);
    // The type of question, after Outcome::Skipped.
    const GiftSkip &SkippedType() const { return *skipped_; }

    // Adds the answers that Classify found to question, the right one
    // first, the wrong ones in their order. Answers without a format tag of
    // their own are in the question's. Returns what their markup loses, if
    // anything: an answer cannot show a picture either.
    HtmlOutcome ReadAnswers(GiftTextFormat questionFormat, ImportedQuestion &question, SourceText &scratch);

private:
    struct AnswerSpan
    {
        std::size_t Begin;     // offset of its first marker ("~" of "~=")
        std::size_t Marker;    // offset of "=" or "~"
        bool Right;            // marked "=", or the one answer of full weight
        std::size_t TextStart; // after the marker, the blanks and any weight
        std::size_t TextEnd;   // where its feedback or the next answer starts
    };

    Outcome Skip(const GiftSkip &type);
    Outcome Fault(SourcePosition at, std::string message);
    void WarnAboutDroppedWeights();
    bool MarkTheOneWithFullCredit();
    bool IsTrueFalse(std::size_t start, std::size_t end);

    GiftBlock &block_;
    Diagnostics &diagnostics_;
    std::vector<AnswerSpan> spans_;
    std::optional<bool> trueFalse_; // a true/false question: whether the right answer is "True"
    std::size_t trueFalseAt_ = 0;
    const GiftSkip *skipped_ = &SkippedEssay;
    SourcePosition question_;
};
