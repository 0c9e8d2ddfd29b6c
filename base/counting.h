#pragma once

// Counts: kept within int however long the input, and said in words.

#include <limits>
#include <string>
#include <string_view>

inline int SaturatingIncrement(int count)
{
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

// "1 question", "2 questions": the word given in the singular, an "s" added
// for any other count.
inline std::string Plural(int count, std::string_view word)
{
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}
