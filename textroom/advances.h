#pragma once

// The widest each character of the windows' scripts is drawn at the least
// text size, in whole pixels: one base-36 digit a character, for ranges of
// code points (advances.cpp, written by make-advances.sh).

#include <array>
#include <iterator>
#include <string_view>
#include <utility>

// Latin, Greek, Cyrillic, Armenian, Hebrew, Arabic, Vietnamese, punctuation
// and currency signs, as far as the faces hold them.
inline constexpr std::pair<char32_t, char32_t> AdvanceRanges[] = {
    {0x0020, 0x058F}, {0x0590, 0x06FF}, {0x1E00, 0x1EFF}, {0x2000, 0x20CF}, {0x2100, 0x214F}};

struct AdvanceRange
{
    char32_t First;
    std::string_view Widths;
};

extern const std::array<AdvanceRange, std::size(AdvanceRanges)> Advances;
