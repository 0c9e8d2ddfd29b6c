#pragma once

// Text conversions. A question bank is in one of two encodings: a bank file
// that begins with the UTF-8 byte-order mark is UTF-8, any other is
// Windows-1252, a byte a character. The bank's texts stay bytes in its own
// encoding; messages, file names, the screen and the exchange formats are
// UTF-8. Each text is converted once, where it enters a message or meets
// the screen.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class TextEncoding
{
    Windows1252,
    Utf8,
};

// The bytes that mark a UTF-8 file (U+FEFF in UTF-8).
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// "Windows-1252" or "UTF-8", for messages.
std::string_view EncodingTitle(TextEncoding encoding);

// A bank's text, in the bank's encoding, as UTF-8: for the screen, JSON and
// the exchange formats. Windows-1252 bytes that the code page leaves
// undefined map to the C1 controls of the same number.
std::string BankTextToUtf8(std::string_view text, TextEncoding encoding);

// The bank's single-byte Windows-1252 text as UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

// UTF-8 text as Windows-1252, when the text is valid UTF-8 and the code
// page has a byte for each of its characters.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

// The Windows-1252 byte for a code point, if it has one. The five bytes the
// code page leaves undefined answer for the C1 controls of the same number,
// as Cp1252ToUtf8 maps them.
std::optional<unsigned char> Cp1252Byte(char32_t cp);

// The length of the well-formed UTF-8 sequence at text[at] (1 to 4), or 0
// when the bytes there are not one (a stray continuation byte, an overlong
// form, a surrogate, a value past U+10FFFF, a cut-off sequence).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// The offset of the first byte that does not start a well-formed sequence,
// or npos when the whole text is UTF-8. Fast enough to check a whole file
// as it is read.
std::size_t FirstInvalidUtf8(std::string_view text);

// Decodes the sequence at text[at] (which must be well-formed) and moves at
// past it.
char32_t DecodeUtf8(std::string_view text, std::size_t &at);

// The number of characters in well-formed UTF-8 text.
std::size_t Utf8Length(std::string_view text);

void AppendUtf8(std::string &out, char32_t cp);

// Watches bytes go by, in pieces cut anywhere, for whether they are all
// valid UTF-8 with at least one character beyond ASCII: a file without the
// UTF-8 mark that is so was most likely saved as UTF-8, not Windows-1252,
// where such byte pairs are rare letters side by side ("Ã©").
class Utf8Evidence
{
public:
    void Take(std::string_view piece);
    // After the last piece.
    bool LooksLikeUtf8() const { return valid_ && carry_.empty() && !firstBeyondAscii_.empty(); }
    // The first character beyond ASCII, as its bytes.
    const std::string &FirstBeyondAscii() const { return firstBeyondAscii_; }

private:
    void Check(std::string_view text);

    std::string carry_; // the start of a sequence that the piece cut
    std::string firstBeyondAscii_;
    bool valid_ = true;
};

// Error messages are UTF-8 throughout; bank bytes and file paths are turned
// into UTF-8 where they enter a message, each by its own encoding.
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

// The value of a hexadecimal digit (either case), or -1 for any other
// character.
int HexDigitValue(char c);
