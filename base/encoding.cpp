#include "base/encoding.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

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

void AppendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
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

std::string Cp1252ToUtf8(std::string_view text)
{
    // 0x80..0x9F; 0 marks the bytes Windows-1252 leaves undefined, which
    // keep their own code point (the C1 control of the same number).
    static constexpr char16_t high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const unsigned char byte : text) {
        char32_t cp = byte;
        if (byte >= 0x80 && byte < 0xA0 && high[byte - 0x80] != 0)
            cp = high[byte - 0x80];
        AppendUtf8(out, cp);
    }
    return out;
}

std::string TextForMessage(std::string_view text)
{
    static constexpr char Digits[] = "0123456789abcdef";
    const auto escape = [](std::string &out, unsigned value) {
        out += "\\x";
        out += Digits[(value >> 4) & 0xF];
        out += Digits[value & 0xF];
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        const auto lead = static_cast<unsigned char>(text[at]);
        if (length == 0) {
            escape(out, lead);
            ++at;
            continue;
        }
        // C0 controls and DEL are one byte; C1 controls are U+0080..U+009F,
        // encoded as 0xC2 0x80..0x9F.
        const bool control = lead < 0x20 || lead == 0x7F ||
                             (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0);
        if (control)
            escape(out, length == 1 ? lead : static_cast<unsigned char>(text[at + 1]));
        else
            out.append(text, at, length);
        at += length;
    }
    return out;
}

std::string BankTextForMessage(std::string_view text)
{
    return TextForMessage(Cp1252ToUtf8(text));
}

std::string PathForMessage(std::string_view path)
{
    return TextForMessage(path);
}
