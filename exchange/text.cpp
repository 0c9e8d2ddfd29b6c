/*
 * Small helpers for characters and the messages about them. The two message builders return
 * finished sentences; UnstorableMessage asks IsInvisible whether quoting the character would show
 * the user anything, and falls back on CodePointName if not.
 */
#include "exchange/text.h"

#include "base/cp1252.h"
#include "base/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

std::string CodePointName(char32_t cp)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string digits;
    // Digits come lowest first, so each goes in front; the loop runs on past zero to pad to four,
    // while 0x1F600 gets five.
    for (char32_t rest = cp; rest != 0 || digits.size() < 4; rest >>= 4)
        digits.insert(digits.begin(), Digits[rest & 0xF]);
    return "U+" + digits;
}

std::string Shortened(std::string_view text, std::size_t characters)
{
    std::size_t at = 0;
    // A step of at least one byte keeps the loop moving even if the sequence length comes back as
    // 0.
    for (std::size_t count = 0; at < text.size() && count < characters; ++count)
        at += std::max<std::size_t>(Utf8SequenceLength(text, at), 1);
    return at < text.size() ? std::string(text.substr(0, at)) + "..." : std::string(text);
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

// The result points into the caller's bytes and must not outlive them.
std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ReadAsUtf8Message(std::string_view character)
{
    // Shows the same bytes read both ways: C3 A9 appears as "Ã©" in Windows-1252 and as "é" in
    // UTF-8.
    return "the bank cannot be Windows-1252: its bytes would all be valid UTF-8 as well, so the program would read "
           "it as UTF-8 (\"" +
           Cp1252ToUtf8(character) + "\" as \"" + std::string(character) + "\"); keep it UTF-8";
}

std::string UnstorableMessage(char32_t cp)
{
    if (IsInvisible(cp))
        return "invisible character " + CodePointName(cp) + " cannot be stored in a Windows-1252 question bank";
    std::string shown;
    AppendUtf8(shown, cp);
    return "\"" + shown + "\"" + " cannot be stored in a Windows-1252 question bank";
}
