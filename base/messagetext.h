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
// bytes that are not part of a well-formed sequence show as "\x1b", so that
// no escape sequence in a bank or a file name ever reaches a terminal. The
// windows show messages as they are; the bank tool prints them through this.
std::string TextForMessage(std::string_view text);

// A byte as messages name it: "0xE9".
std::string HexByte(unsigned char byte);
