#include "textroom/textroom.h"

#include "base/utf8.h"
#include "textroom/advances.h"

#include <vector>

namespace {

constexpr int Em = LeastTextPixels;

bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int AdvanceAtMost(char32_t c)
{
    for (const AdvanceRange &range : Advances) {
        if (c >= range.First && c - range.First < range.Widths.size()) {
            const char digit = range.Widths[c - range.First];
            return digit <= '9' ? digit - '0' : digit - 'a' + 10;
        }
    }
    return IsWide(c) ? Em : 2 * Em;
}

std::vector<char32_t> Characters(std::string_view text)
{
    std::vector<char32_t> characters;
    for (std::size_t at = 0; at < text.size();)
        characters.push_back(DecodeUtf8(text, at));
    return characters;
}

// The lines a text takes wrapped into a box of the width, as Qt wraps it
// (its breaks only at spaces, so no fewer lines than Qt's): a word that
// does not fit on the line goes to the next; one wider than a line starts
// a line and breaks where each line is full. Spaces take room only before
// a word on the same line.
int LinesAtMost(const std::vector<char32_t> &text, int width)
{
    int lines = 1;
    int used = 0;   // the line so far, up to its last word
    int spaces = 0; // the spaces since
    std::vector<int> word;
    const auto place = [&] {
        int wordWidth = 0;
        for (const int advance : word)
            wordWidth += advance;
        if (used + spaces + wordWidth <= width) {
            used += spaces + wordWidth;
        } else if (wordWidth <= width) {
            ++lines;
            used = wordWidth;
        } else {
            if (used > 0)
                ++lines;
            used = 0;
            for (const int advance : word) {
                if (used + advance > width) {
                    ++lines;
                    used = 0;
                }
                used += advance;
            }
        }
        word.clear();
        spaces = 0;
    };
    for (const char32_t c : text) {
        if (c == U' ') {
            if (!word.empty())
                place();
            spaces += AdvanceAtMost(c);
        } else {
            word.push_back(AdvanceAtMost(c));
        }
    }
    if (!word.empty())
        place();
    return lines;
}

} // namespace

int WidthAtMost(std::string_view text)
{
    int width = 0;
    for (const char32_t c : Characters(text))
        width += AdvanceAtMost(c);
    return width;
}

bool QuestionFitsAtLeastSize(std::string_view text)
{
    return LinesAtMost(Characters(text), QuestionBoxWidth) <= QuestionLinesAtLeastSize;
}

bool AnswerFitsAtLeastSize(std::string_view text)
{
    return WidthAtMost(text) <= AnswerRowWidth;
}
