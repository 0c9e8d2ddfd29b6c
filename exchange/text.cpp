#include "exchange/text.h"
#include "base/encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page defines no character.
constexpr char16_t HighHalf[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace


std::size_t FirstInvalidUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        // Most text is ASCII: step over eight such bytes at a time.
        if (at + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + at, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                at += 8;
                continue;
            }
        }
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0)
            return at;
        at += length;
    }
    return std::string_view::npos;
}

char32_t DecodeUtf8(std::string_view text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + i]) & 0x3F); };
    char32_t cp;
    if (lead < 0x80) {
        cp = lead;
        at += 1;
    } else if (lead < 0xE0) {
        cp = (static_cast<char32_t>(lead & 0x1F) << 6) | next(1);
        at += 2;
    } else if (lead < 0xF0) {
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
    // Characters are bytes less continuation bytes (10xxxxxx), counted
    // eight at a time: bit 7 set and bit 6, shifted up to it, clear.
    std::size_t continuations = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        // One in the low bit of each continuation byte, summed by a multiply.
        const std::uint64_t flags = (word & ~(word << 1) & 0x8080808080808080ull) >> 7;
        continuations += static_cast<std::size_t>((flags * 0x0101010101010101ull) >> 56);
    }
    for (; at < text.size(); ++at)
        continuations += IsContinuation(static_cast<unsigned char>(text[at])) ? 1 : 0;
    return text.size() - continuations;
}

std::optional<unsigned char> Cp1252Byte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < std::size(HighHalf); ++i) {
        if (HighHalf[i] == cp || (HighHalf[i] == 0 && cp == 0x80 + i))
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string CodePointName(char32_t cp)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string digits;
    for (char32_t rest = cp; rest != 0 || digits.size() < 4; rest >>= 4)
        digits.insert(digits.begin(), Digits[rest & 0xF]);
    return "U+" + digits;
}

bool IsInvisible(char32_t cp)
{
    const auto within = [cp](char32_t first, char32_t last) { return cp >= first && cp <= last; };
    return within(0x0300, 0x036F) || within(0x1AB0, 0x1AFF) || within(0x1DC0, 0x1DFF) ||
           within(0x20D0, 0x20FF) || within(0xFE20, 0xFE2F) // combining marks
           || within(0xFE00, 0xFE0F) || within(0xE0100, 0xE01EF) // variation selectors
           || within(0x2000, 0x200F) || within(0x2028, 0x202F) || within(0x205F, 0x206F) || cp == 0x3000 ||
           cp == 0x180E || cp == 0xFEFF // odd spaces, zero-width and direction marks
           || within(0xE0000, 0xE007F); // tags
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}
