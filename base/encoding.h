#pragma once

// Text conversions. A question bank is in one of two encodings, told by its
// bytes: UTF-8, or Windows-1252, a byte a character. The bank's texts stay
// bytes in its own encoding; messages, file names, the screen and the
// exchange formats are UTF-8. Each text is converted once, where it enters
// a message or meets the screen: base/utf8.h and base/cp1252.h hold the two
// encodings, base/messagetext.h the texts for messages.

#include <string>
#include <string_view>

enum class TextEncoding
{
    Windows1252,
    Utf8,
};

// "Windows-1252" or "UTF-8", for messages.
std::string_view EncodingTitle(TextEncoding encoding);

// A bank's text, in the bank's encoding, as UTF-8: for the screen, JSON and
// the exchange formats. Windows-1252 bytes that the code page leaves
// undefined map to the C1 controls of the same number.
std::string BankTextToUtf8(std::string_view text, TextEncoding encoding);

// The value of a hexadecimal digit (either case), or -1 for any other
// character.
int HexDigitValue(char c);
