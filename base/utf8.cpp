/*
 * Checks, decodes and writes UTF-8, and judges a stream of bytes that arrives in pieces.
 * Utf8SequenceLength holds the rules for a well-formed sequence; the search for bad bytes, their
 * replacement and the stream check rest on it, while DecodeUtf8 relies on its caller having
 * checked. Utf8Evidence keeps state between pieces: a sequence cut at the end of one waits in
 * carry_ and is put before the next, and one bad byte settles the verdict for good.
 */
#include "base/utf8.h"

#include <algorithm>
#include <utility>

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Whether bytes, fewer than a whole sequence, can begin a well-formed one.
bool BeginsSequence(std::string_view bytes)
{
    // Some leads narrow the range of their second byte, so no single pad serves: E0 needs A0 or
    // more, F0 needs 90 or more, ED and F4 accept 80. A lone E0 fails with the first two pads and
    // passes with A0.
    for (const char pad : {'\x80', '\x90', '\xA0'}) {
        std::string padded(bytes);
        // More than four bytes would make this unsigned subtraction wrap.
        padded.append(4 - bytes.size(), pad);
        if (Utf8SequenceLength(padded, 0) > bytes.size())
            return true;
    }
    return false;
}

} // namespace

std::size_t SkipAscii(std::string_view text, std::size_t from)
{
    // The clamp keeps the iterator within the text; a start past the end gives the text's size.
    const auto beyond = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())),
                                     text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return static_cast<std::size_t>(beyond - text.begin());
}

// The caller must keep at below text.size(), since the lead byte is read unchecked.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t left = text.size() - at;
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2) // continuation byte, or an overlong two-byte form
        return 0;
    if (lead < 0xE0)
        return left >= 2 && IsContinuation(byte(1)) ? 2 : 0;
    if (lead < 0xF0) {
        if (left < 3 || !IsContinuation(byte(1)) || !IsContinuation(byte(2)))
            return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) // overlong
            return 0;
        // ED A0 80 would decode to U+D800.
        if (lead == 0xED && byte(1) >= 0xA0) // surrogate
            return 0;
        return 3;
    }
    if (lead < 0xF5) {
        if (left < 4 || !IsContinuation(byte(1)) || !IsContinuation(byte(2)) || !IsContinuation(byte(3)))
            return 0;
        if (lead == 0xF0 && byte(1) < 0x90) // overlong
            return 0;
        if (lead == 0xF4 && byte(1) >= 0x90) // past U+10FFFF
            return 0;
        return 4;
    }
    return 0;
}

std::size_t FirstInvalidUtf8(std::string_view text)
{
    // Runs of ASCII, most of any text, are passed over at once.
    for (std::size_t at = SkipAscii(text); at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0)
            return at;
        at = SkipAscii(text, at + length);
    }
    return std::string_view::npos;
}

char32_t DecodeUtf8(std::string_view text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // Reads relative to at, so at may move only after the last call.
    const auto next = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + i]) & 0x3F); };
    char32_t cp;
    if (lead < 0x80) {
        cp = lead;
        at += 1;
    } else if (lead < 0xE0) {
        cp = (static_cast<char32_t>(lead & 0x1F) << 6) | next(1);
        at += 2;
    } else if (lead < 0xF0) {
        // E2 82 AC gives 2000 | 80 | 2C, which is U+20AC.
        cp = (static_cast<char32_t>(lead & 0x0F) << 12) | (next(1) << 6) | next(2);
        at += 3;
    } else {
        cp = (static_cast<char32_t>(lead & 0x07) << 18) | (next(1) << 12) | (next(2) << 6) | next(3);
        at += 4;
    }
    return cp;
}

std::size_t Utf8Length(std::string_view text)
{
    // Characters are bytes less continuation bytes.
    return text.size() - static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
               return IsContinuation(static_cast<unsigned char>(c));
           }));
}

void AppendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits 3 go into the lead, the low six bits 29 into the
        // continuation byte.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string WithBadBytesReplaced(std::string_view text, std::string_view replacement)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            out += replacement;
            // Moving on by a single byte keeps a good character right after a bad lead; a cut-off
            // E2 82 yields two replacements.
            ++at;
        } else {
            out.append(text, at, length);
            at += length;
        }
    }
    return out;
}

void Utf8Evidence::Take(std::string_view piece)
{
    if (!valid_)
        return;
    if (carry_.empty()) {
        Check(piece);
        return;
    }
    // A sequence that the last piece cut off goes on here.
    std::string joined = std::exchange(carry_, {});
    joined.append(piece);
    Check(joined);
}

void Utf8Evidence::Check(std::string_view text)
{
    const std::size_t bad = FirstInvalidUtf8(text);
    if (firstBeyondAscii_.empty()) {
        // With npos this is the whole text, otherwise the well-formed part before the bad byte.
        const std::string_view good = text.substr(0, bad);
        if (const std::size_t at = SkipAscii(good); at < good.size())
            firstBeyondAscii_ = good.substr(at, Utf8SequenceLength(good, at));
    }
    if (bad == std::string_view::npos)
        return;
    const std::string_view rest = text.substr(bad);
    // Four bytes hold any whole sequence, so a failure with that many left is an error, not a cut.
    if (rest.size() < 4 && BeginsSequence(rest))
        carry_ = rest;
    else
        valid_ = false;
}
