#pragma once

// The answer block of a GIFT question, "{ =right ~wrong }": which type of
// question it makes, and for a multiple choice or true/false question its
// answers, the right one first.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "exchange/exchange.h"
#include "exchange/giftblock.h"
#include "exchange/giftformat.h"
#include "exchange/sourcetext.h"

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
    // and close, and for a multiple choice finds its answers.
    Outcome Classify(std::size_t open, std::size_t close);
    // "a short answer question" and the like, after Outcome::Skipped.
    std::string_view SkippedType() const { return skipped_; }

    // Adds the answers that Classify found to question, the right one
    // first, the wrong ones in their order. Answers without a format tag of
    // their own are in the question's.
    void ReadAnswers(GiftTextFormat questionFormat, ImportedQuestion &question, SourceText &scratch);

private:
    struct AnswerSpan
    {
        std::size_t Marker;  // offset of "=" or "~"
        std::size_t TextEnd; // where its feedback or the next answer starts
    };

    Outcome Skip(std::string_view type);
    bool IsTrueFalse(std::size_t start, std::size_t end);

    GiftBlock &block_;
    Diagnostics &diagnostics_;
    std::vector<AnswerSpan> spans_;
    std::optional<bool> trueFalse_; // a true/false question: whether the right answer is "True"
    std::size_t trueFalseAt_ = 0;
    std::string_view skipped_;
};
