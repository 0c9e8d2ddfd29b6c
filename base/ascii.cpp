/*
 * Folds only A to Z before comparing, so bytes beyond ASCII must match exactly.
 */
#include "base/ascii.h"

#include <algorithm>

namespace {

bool SameLetter(char a, char b)
{
    return AsciiLower(a) == AsciiLower(b);
}

} // namespace

std::string AsciiLowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLower);
    return lowered;
}

bool EqualsCaseless(std::string_view text, std::string_view other)
{
    return std::equal(text.begin(), text.end(), other.begin(), other.end(), SameLetter);
}

bool StartsWithCaseless(std::string_view text, std::string_view start)
{
    // substr stops at the end of a shorter text, which then fails on length.
    return EqualsCaseless(text.substr(0, start.size()), start);
}

bool ContainsCaseless(std::string_view text, std::string_view word)
{
    // An empty word needs its own test: in an empty text, search returns end even for a match.
    return word.empty() || std::search(text.begin(), text.end(), word.begin(), word.end(), SameLetter) != text.end();
}
