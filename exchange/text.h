#pragma once

// Character-level rules shared by the readers and writers: UTF-8 decoding
// and the Windows-1252 code page the bank is written in.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/encoding.h"

// The offset of the first byte that does not start a well-formed sequence,
// or npos when the whole text is UTF-8.
std::size_t FirstInvalidUtf8(std::string_view text);

// Decodes the sequence at text[at] (which must be well-formed) and moves at
// past it.
char32_t DecodeUtf8(std::string_view text, std::size_t &at);

// The number of characters in well-formed UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// The Windows-1252 byte for a code point, if it has one. The five bytes the
// code page leaves undefined answer for the C1 controls of the same number,
// as Cp1252ToUtf8 maps them.
std::optional<unsigned char> Cp1252Byte(char32_t cp);

// "U+00E9".
std::string CodePointName(char32_t cp);

// Characters that show nothing by themselves (combining marks, zero-width
// and direction marks, odd spaces), which a message must name by number.
bool IsInvisible(char32_t cp);

// C0 and C1 controls and DEL.
constexpr bool IsControl(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text);
