#pragma once

// Finding a few special bytes in long texts eight bytes at a time: the
// readers spend most of their time stepping over ordinary text.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace scan {

inline constexpr std::uint64_t Ones = 0x0101010101010101ull;
inline constexpr std::uint64_t Highs = 0x8080808080808080ull;

inline std::uint64_t Load(const char *at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Flags (in bit 7 of its byte) every byte of word equal to c; exact for the
// lowest flagged byte, which is all the finders use.
constexpr std::uint64_t BytesEqual(std::uint64_t word, char c)
{
    const std::uint64_t x = word ^ (Ones * static_cast<unsigned char>(c));
    return (x - Ones) & ~x & Highs;
}

// The offset of the first byte in [from, to) equal to one of chars, or npos.
template <char... Chars>
std::size_t FindAny(std::string_view text, std::size_t from, std::size_t to)
{
    std::size_t at = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; at + 8 <= to; at += 8) {
            const std::uint64_t word = Load(text.data() + at);
            if (const std::uint64_t found = (BytesEqual(word, Chars) | ...))
                return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
        // A short end inside a longer text: one more word, bytes past the
        // end masked off.
        if (at < to && at + 8 <= text.size()) {
            const std::uint64_t word = Load(text.data() + at);
            const std::uint64_t inside = (std::uint64_t{1} << (8 * (to - at))) - 1;
            if (const std::uint64_t found = (BytesEqual(word, Chars) | ...) & inside)
                return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
            return std::string_view::npos;
        }
    }
    for (; at < to; ++at) {
        const char c = text[at];
        if (((c == Chars) || ...))
            return at;
    }
    return std::string_view::npos;
}

} // namespace scan
