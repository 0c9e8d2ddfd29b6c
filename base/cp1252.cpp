#include "base/cp1252.h"

#include <iterator>

#include "base/utf8.h"

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page defines no character.
constexpr char16_t HighHalf[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

} // namespace

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const unsigned char byte : text) {
        char32_t cp = byte;
        // The bytes the code page leaves undefined keep their own code point.
        if (byte >= 0x80 && byte < 0xA0 && HighHalf[byte - 0x80] != 0)
            cp = HighHalf[byte - 0x80];
        AppendUtf8(out, cp);
    }
    return out;
}

std::optional<unsigned char> Cp1252Byte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < std::size(HighHalf); ++i) {
        // A zero entry stands for its own position: U+0081 gives 0x81, while U+20AC is found at
        // index 0 and gives 0x80.
        if (HighHalf[i] == cp || (HighHalf[i] == 0 && cp == 0x80 + i))
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::optional<std::string> Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    if (!AppendCp1252(text, out))
        return std::nullopt;
    return out;
}

bool AppendCp1252(std::string_view text, std::string &out)
{
    for (std::size_t at = 0; at < text.size();) {
        // Runs of ASCII, most of any text, are the same bytes in both.
        const std::size_t end = SkipAscii(text, at);
        out.append(text, at, end - at);
        at = end;
        if (at == text.size())
            break;
        // Each character beyond ASCII is checked where it stands.
        if (Utf8SequenceLength(text, at) == 0)
            return false;
        const auto byte = Cp1252Byte(DecodeUtf8(text, at));
        if (!byte)
            return false;
        out += static_cast<char>(*byte);
    }
    return true;
}
