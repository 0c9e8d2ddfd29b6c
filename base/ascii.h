#pragma once

// ASCII letters in either case, whatever the locale: the keywords and tags
// of the exchange formats, names typed on the command line, file names.

#include <string>
#include <string_view>

constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string AsciiLowered(std::string_view text);

// Whether the texts are the same but for the case of ASCII letters.
bool EqualsCaseless(std::string_view text, std::string_view other);
bool StartsWithCaseless(std::string_view text, std::string_view start);
bool ContainsCaseless(std::string_view text, std::string_view word);
