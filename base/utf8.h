#pragma once

// UTF-8: coding and decoding characters, and telling well-formed text from
// bytes that are not.

#include <cstddef>
#include <string>
#include <string_view>

// The bytes that mark a UTF-8 file (U+FEFF in UTF-8).
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The offset of the first byte from `from` on that is not ASCII, or the
// text's size.
std::size_t SkipAscii(std::string_view text, std::size_t from = 0);

// The length of the well-formed UTF-8 sequence at text[at] (1 to 4), or 0
// when the bytes there are not one (a stray continuation byte, an overlong
// form, a surrogate, a value past U+10FFFF, a cut-off sequence).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// The offset of the first byte that does not start a well-formed sequence,
// or npos when the whole text is UTF-8.
std::size_t FirstInvalidUtf8(std::string_view text);

// Decodes the sequence at text[at] (which must be well-formed) and moves at
// past it.
char32_t DecodeUtf8(std::string_view text, std::size_t &at);

// The number of characters in well-formed UTF-8 text.
std::size_t Utf8Length(std::string_view text);

void AppendUtf8(std::string &out, char32_t cp);

// The text with every byte that is not part of a well-formed sequence
// replaced by replacement.
std::string WithBadBytesReplaced(std::string_view text, std::string_view replacement);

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
    // A byte that is not part of valid UTF-8 has been seen: no later piece
    // can change the answer.
    bool SeenInvalid() const { return !valid_; }
    // The first character beyond ASCII, as its bytes.
    const std::string &FirstBeyondAscii() const { return firstBeyondAscii_; }

private:
    void Check(std::string_view text);

    std::string carry_; // the start of a sequence that the piece cut
    std::string firstBeyondAscii_;
    bool valid_ = true;
};
