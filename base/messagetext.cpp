#include "base/messagetext.h"

#include "base/cp1252.h"
#include "base/utf8.h"

namespace {

constexpr char32_t SymbolForNull = 0x2400;
// U+FFFD, what a byte that is not part of a valid sequence becomes.
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

} // namespace

std::string BankTextForMessage(std::string_view text, TextEncoding encoding)
{
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t nul = text.find('\0', start);
        const std::string_view part = text.substr(start, nul - start);
        if (encoding == TextEncoding::Utf8)
            out += WithBadBytesReplaced(part, Replacement);
        else
            out += Cp1252ToUtf8(part);
        if (nul == std::string_view::npos)
            return out;
        AppendUtf8(out, SymbolForNull);
        start = nul + 1;
    }
}

std::string PathForMessage(std::string_view path)
{
    return WithBadBytesReplaced(path, Replacement);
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

std::string HexByte(unsigned char byte)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    return std::string("0x") + Digits[byte >> 4] + Digits[byte & 0xF];
}
