#pragma once

// Text conversions. The bank's texts are single-byte Windows-1252; messages,
// file names and the exchange formats are UTF-8. Each text is converted once,
// where it enters a message or meets the screen.

#include <cstddef>
#include <string>
#include <string_view>

// The bank's single-byte Windows-1252 text as UTF-8, for display and JSON.
// The five bytes Windows-1252 leaves undefined map to the C1 controls.
std::string Cp1252ToUtf8(std::string_view text);

// The length of the well-formed UTF-8 sequence at text[at] (1 to 4), or 0
// when the bytes there are not one (a stray continuation byte, an overlong
// form, a surrogate, a value past U+10FFFF, a cut-off sequence).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

void AppendUtf8(std::string &out, char32_t cp);

// Error messages are UTF-8 throughout; bank bytes and file paths are turned
// into UTF-8 where they enter a message, each by its own encoding, and made
// safe to show in one place, TextForMessage.

// Text for a message on a terminal or in a window: UTF-8 stays as it is,
// while control characters (C0, DEL and C1, NUL too) and bytes that are not
// part of a well-formed sequence show as "\x1b", so that no escape
// sequence in a bank or a file name ever reaches a terminal.
std::string TextForMessage(std::string_view text);
// A bank text (Windows-1252) for a message: converted to UTF-8, then made
// safe as TextForMessage.
std::string BankTextForMessage(std::string_view text);
// A file path for a message (its bytes are meant as UTF-8): as
// TextForMessage.
std::string PathForMessage(std::string_view path);
