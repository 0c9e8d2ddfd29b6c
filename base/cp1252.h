#pragma once

// Windows-1252, the code page of banks that are not UTF-8: a byte a
// character.

#include <optional>
#include <string>
#include <string_view>

// The bank's single-byte Windows-1252 text as UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

// UTF-8 text as Windows-1252, when the text is valid UTF-8 and the code
// page has a byte for each of its characters.
std::optional<std::string> Utf8ToCp1252(std::string_view text);
// The same, appended to out; false (out then holds part of it) when the
// text cannot be converted.
bool AppendCp1252(std::string_view text, std::string &out);

// The Windows-1252 byte for a code point, if it has one. The five bytes the
// code page leaves undefined answer for the C1 controls of the same number,
// as Cp1252ToUtf8 maps them.
std::optional<unsigned char> Cp1252Byte(char32_t cp);
