// The width estimate that vantor-bank check and the window agree on: sums
// of the table's widths, a question wrapped at its spaces into the box's
// lines, an answer on its row.

#include "textroom/advances.h"
#include "textroom/textroom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// n times the text.
std::string Times(int n, const std::string &text)
{
    std::string repeated;
    for (int i = 0; i < n; ++i)
        repeated += text;
    return repeated;
}

} // namespace

TEST(TextRoom, WidthIsTheSumOfTheCharactersWidths)
{
    EXPECT_EQ(WidthAtMost(""), 0);
    EXPECT_EQ(WidthAtMost("WW"), 2 * WidthAtMost("W"));
    EXPECT_EQ(WidthAtMost("Wi"), WidthAtMost("W") + WidthAtMost("i"));
    EXPECT_LT(WidthAtMost("i"), WidthAtMost("W"));
    // Characters of scripts beyond the table: an em for Chinese, Japanese
    // and Korean, two for anything else.
    EXPECT_EQ(WidthAtMost("\xE6\xB0\xB4"), LeastTextPixels);         // 水
    EXPECT_EQ(WidthAtMost("\xE0\xB8\x81"), 2 * LeastTextPixels);     // ก (Thai)
    EXPECT_EQ(WidthAtMost("\xF0\x9F\x98\x80"), 2 * LeastTextPixels); // an emoji
}

TEST(TextRoom, TableCoversItsRangesWithDigits)
{
    for (std::size_t i = 0; i < Advances.size(); ++i) {
        EXPECT_EQ(Advances[i].First, AdvanceRanges[i].first);
        EXPECT_EQ(Advances[i].Widths.size(), AdvanceRanges[i].second - AdvanceRanges[i].first + 1);
        EXPECT_EQ(Advances[i].Widths.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string_view::npos);
    }
}

TEST(TextRoom, AnswerFitsItsRowUpToItsWidth)
{
    const int w = WidthAtMost("W");
    const int fitting = AnswerRowWidth / w;
    EXPECT_TRUE(AnswerFitsAtLeastSize(Times(fitting, "W")));
    EXPECT_FALSE(AnswerFitsAtLeastSize(Times(fitting + 1, "W")));
    EXPECT_TRUE(AnswerFitsAtLeastSize(""));
}

// Words that fill lines: a word of n W's is n * w wide, a space s.
TEST(TextRoom, QuestionWrapsAtSpacesIntoItsLines)
{
    const int w = WidthAtMost("W");
    const int s = WidthAtMost(" ");
    // Words as wide as half a line less a space: two to a line.
    const int perWord = (QuestionBoxWidth - s) / 2 / w;
    const std::string word = Times(perWord, "W");
    std::string fiveLines;
    for (int i = 0; i < 2 * QuestionLinesAtLeastSize; ++i)
        fiveLines += (i ? " " : "") + word;
    EXPECT_TRUE(QuestionFitsAtLeastSize(fiveLines));
    EXPECT_FALSE(QuestionFitsAtLeastSize(fiveLines + " " + word));
    // Spaces at a line's end take no room, however many, as in Qt's
    // layout; between two words on a line they do.
    EXPECT_TRUE(QuestionFitsAtLeastSize(fiveLines + std::string(QuestionBoxWidth / s * 2, ' ')));
    std::string spaced = fiveLines;
    spaced.replace(spaced.find(' '), 1, std::string(perWord * w / s + 2, ' '));
    EXPECT_FALSE(QuestionFitsAtLeastSize(spaced));
}

// A word wider than a line starts a line of its own and breaks where each
// line is full, the remainder sharing its line with what follows.
TEST(TextRoom, WordWiderThanALineBreaksWhereTheLineIsFull)
{
    const int w = WidthAtMost("W");
    const int perLine = QuestionBoxWidth / w;
    EXPECT_TRUE(QuestionFitsAtLeastSize(Times(perLine * QuestionLinesAtLeastSize, "W")));
    EXPECT_FALSE(QuestionFitsAtLeastSize(Times(perLine * QuestionLinesAtLeastSize + 1, "W")));
    // "a" on the first line, the long word from the second.
    EXPECT_FALSE(QuestionFitsAtLeastSize("a " + Times(perLine * QuestionLinesAtLeastSize, "W")));
    EXPECT_TRUE(QuestionFitsAtLeastSize("a " + Times(perLine * (QuestionLinesAtLeastSize - 1), "W")));
}
