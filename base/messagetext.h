#pragma once

// Error messages are UTF-8 throughout; bank bytes and file paths are turned
// into UTF-8 where they enter a message, each by its own encoding.

#include <string>
#include <string_view>

#include "base/encoding.h"

// A bank text for a message: a NUL shows as U+2400 so that it neither ends
// the message nor vanishes from it; in a UTF-8 text a byte that is not part
// of a valid sequence shows as U+FFFD.
std::string BankTextForMessage(std::string_view text, TextEncoding encoding = TextEncoding::Windows1252);
// A file path for a message: valid UTF-8 stays, every byte that is not part
// of a valid sequence becomes U+FFFD.
std::string PathForMessage(std::string_view path);

// A message, or a file name or argument, made safe for a terminal: UTF-8
// stays as it is, while control characters (C0, DEL and C1, NUL too) and
// bytes that are not part of a well-formed sequence show as "\x1b", and the
// bidirectional controls as "\u202e", so that no escape sequence in a bank
// or a file name ever reaches a terminal, nor a control that would show the
// message's characters in another order than they stand. The windows show
// messages as they are; the bank tool prints them through this.
std::string TextForMessage(std::string_view text);

// C0 controls, DEL and the C1 controls U+0080 to U+009F.
constexpr bool IsControl(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

// The invisible characters that change the order in which the text around
// them is shown: the embeddings and overrides U+202A to U+202E, the isolates
// U+2066 to U+2069 and the marks U+200E and U+200F.
bool IsBidiControl(char32_t cp);

// UTF-8 text, such as a file name, for a sentence of the windows: between
// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE, its own
// isolates balanced and each of its paragraphs isolated apart, so that
// whatever bidirectional controls it holds reorder nothing outside it.
std::string IsolatedText(std::string_view utf8);

// A byte as messages name it: "0xE9".
std::string HexByte(unsigned char byte);
