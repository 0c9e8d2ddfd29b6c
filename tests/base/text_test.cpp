// Text helpers of base: lines out of blocks cut anywhere, and ASCII case
// that no locale changes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/ascii.h"
#include "base/lines.h"

namespace {

TEST(LineSplitterTest, BlocksOfAnySizeGiveTheSameLines)
{
    const std::string text = "first\r\n\nsecond line\nno end";
    for (std::size_t size = 1; size <= text.size(); ++size) {
        LineSplitter splitter;
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size(); at += size)
            splitter.Feed(std::string_view(text).substr(at, size), [&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(lines, (std::vector<std::string>{"first\r\n", "\n", "second line\n"})) << size;
        EXPECT_EQ(splitter.TakeRest(), "no end") << size;
        EXPECT_EQ(splitter.TakeRest(), "") << size;
    }
}

// Only A to Z fold: the bytes of "É" in UTF-8 and in Windows-1252 stay
// what they are, whatever a locale would make of them.
TEST(AsciiTest, OnlyAsciiLettersFold)
{
    EXPECT_EQ(AsciiLowered("ANSWER: \xC3\x89 \xC9 [Z]"), "answer: \xC3\x89 \xC9 [z]");
    EXPECT_TRUE(EqualsCaseless("Windows-1252", "WINDOWS-1252"));
    EXPECT_FALSE(EqualsCaseless("\xC9", "\xE9"));
    EXPECT_FALSE(EqualsCaseless("TRUE", "TRU"));
    EXPECT_TRUE(StartsWithCaseless("answer: B", "ANSWER:"));
    EXPECT_FALSE(StartsWithCaseless("ANSWER", "ANSWER:"));
    EXPECT_TRUE(ContainsCaseless("color: red; TEXT-DECORATION: Line-Through", "line-through"));
    EXPECT_FALSE(ContainsCaseless("line-throug", "line-through"));
}

} // namespace
