#pragma once

// One GIFT question as written, its lines joined with "\n": what the parts
// of the GIFT reader share about it. Where an offset lies in the input,
// special characters that no backslash escapes, and texts with their
// escapes resolved and their lines joined.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange.h"
#include "exchange/sourcetext.h"

// Characters a backslash turns into themselves.
inline constexpr std::string_view GiftEscapable = "~=#{}:\\";

class GiftBlock : public InputPositions
{
public:
    void Clear();
    bool Empty() const { return text_.empty(); }
    // Appends the next line of the question; number is its line in the input.
    void AddLine(std::string_view line, int number);
    // The input line the question starts on.
    int FirstLine() const { return firstLine_; }

    std::string_view Text() const { return text_; }
    std::size_t Size() const { return text_.size(); }
    char operator[](std::size_t at) const { return text_[at]; }

    // The input position of an offset. Queries mostly move forwards, so the
    // column is counted on from the last one.
    SourcePosition At(std::size_t offset) const override;

    // The first offset from at on that is neither a blank nor a line break.
    std::size_t SkipSpace(std::size_t at, std::size_t end) const;

    // The first A or B in [from, to) that no backslash escapes, or npos.
    template <char A, char B>
    std::size_t FindUnescaped(std::size_t from, std::size_t to) const
    {
        for (auto mark = FirstMarkFrom(from); mark != marks_.end() && *mark < to; ++mark) {
            if (text_[*mark] == A || text_[*mark] == B)
                return *mark;
        }
        return std::string_view::npos;
    }

    // The first run (such as "::" or "####") in [from, to) whose first
    // character no backslash escapes, or npos.
    template <char First>
    std::size_t FindUnescapedRun(std::string_view run, std::size_t from, std::size_t to) const
    {
        for (std::size_t i = FindUnescaped<First, First>(from, to); i != std::string_view::npos;
             i = FindUnescaped<First, First>(i + 1, to)) {
            if (std::string_view(text_).substr(i, std::min(run.size(), to - i)) == run)
                return i;
        }
        return std::string_view::npos;
    }

    // The text of [from, to): escapes resolved, lines (also those broken by
    // "\n") joined with one space, blanks trimmed at both ends.
    void ExtractText(std::size_t from, std::size_t to, SourceText &out) const;

private:
    struct LineStart
    {
        std::size_t Offset;
        int Number;
    };

    std::vector<std::size_t>::const_iterator FirstMarkFrom(std::size_t offset) const;

    std::string text_;
    std::vector<LineStart> lines_;
    // The offsets of what the reader looks for, found as the lines come:
    // line breaks, backslashes that escape, and the characters of GIFT's
    // syntax that none escapes.
    std::vector<std::size_t> marks_;
    int firstLine_ = 0;
    mutable std::size_t cacheLine_ = std::string_view::npos;
    mutable std::size_t cacheOffset_ = 0;
    mutable int cacheColumn_ = 1;
};
