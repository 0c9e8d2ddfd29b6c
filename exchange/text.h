#pragma once

// Character-level rules shared by the readers and writers, beside the
// conversions of base/utf8.h and base/cp1252.h.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/messagetext.h"

// "U+00E9".
std::string CodePointName(char32_t cp);

// UTF-8 text cut after its first characters characters, "..." added where
// it was cut: a question's name from its text.
std::string Shortened(std::string_view text, std::size_t characters);

// Characters that show nothing by themselves (combining marks, zero-width
// and direction marks, odd spaces), which a message must name by number.
bool IsInvisible(char32_t cp);

// A table of the bytes among chars, to look a byte up in while searching.
constexpr std::array<bool, 256> ByteTable(std::string_view chars)
{
    std::array<bool, 256> table{};
    for (const char c : chars)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text);

// Why a character cannot go into a Windows-1252 bank: the character
// quoted, or an invisible one by number.
std::string UnstorableMessage(char32_t cp);

// For a bank that would be Windows-1252 but whose bytes are all valid UTF-8
// with a character beyond ASCII, so that the program would read it as UTF-8
// (BankEncodingProbe), every such text changed: character is the first of
// them, as UTF-8 reads it.
std::string ReadAsUtf8Message(std::string_view character);
