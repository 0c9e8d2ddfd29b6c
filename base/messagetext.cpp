/*
 * Turns bank texts, paths and bytes into UTF-8 that can stand in a message. BankTextForMessage and
 * PathForMessage convert or repair bytes where they enter a message. IsolatedText and
 * TextForMessage work on a text that is about to be shown, the first by wrapping it in directional
 * isolates, the second by escaping controls and bad bytes.
 */
#include "base/messagetext.h"

#include "base/cp1252.h"
#include "base/utf8.h"

namespace {

constexpr char32_t SymbolForNull = 0x2400;
constexpr char32_t FirstStrongIsolate = 0x2068;
constexpr char32_t PopDirectionalIsolate = 0x2069;
// U+FFFD, what a byte that is not part of a valid sequence becomes.
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// The characters that end a paragraph for the bidirectional algorithm
// (class B): what comes after one is ordered apart from what came before.
bool EndsParagraph(char32_t cp)
{
    return cp == '\n' || cp == '\r' || (cp >= 0x1C && cp <= 0x1E) || cp == 0x85 || cp == 0x2029;
}

bool StartsIsolate(char32_t cp)
{
    return cp >= 0x2066 && cp <= 0x2068;
}

// "\x1b" for a byte or a control, "\u202e" for a character beyond.
void AppendEscaped(std::string &out, char32_t value)
{
    static constexpr char Digits[] = "0123456789abcdef";
    // Four digits are enough for the callers here: beyond 0xFF they pass only bidirectional
    // controls, the highest being U+2069.
    const int digits = value < 0x100 ? 2 : 4;
    out += digits == 2 ? "\\x" : "\\u";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += Digits[(value >> shift) & 0xF];
}

} // namespace

std::string BankTextForMessage(std::string_view text, TextEncoding encoding)
{
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t nul = text.find('\0', start);
        // With no NUL left, the count is at least as large as what remains, and substr cuts it to
        // the rest.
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

bool IsBidiControl(char32_t cp)
{
    return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200E || cp == 0x200F;
}

std::string IsolatedText(std::string_view utf8)
{
    const std::string text = WithBadBytesReplaced(utf8, Replacement);
    std::string out;
    int open = 0; // isolates the text opened and has not closed
    const auto closeAll = [&out, &open] {
        // Runs down to 0 inclusive, so it closes the text's open isolates and the one around them:
        // with 2 open, three are written.
        for (; open >= 0; --open)
            AppendUtf8(out, PopDirectionalIsolate);
        open = 0;
    };
    AppendUtf8(out, FirstStrongIsolate);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t cp = DecodeUtf8(text, at);
        const std::string_view bytes = std::string_view(text).substr(start, at - start);
        if (cp == PopDirectionalIsolate && open == 0)
            continue; // it would close the isolate around the text
        // The break itself stays outside the isolates: "a\nb" becomes U+2068 a U+2069, the line
        // feed, then U+2068 b U+2069.
        if (EndsParagraph(cp)) {
            closeAll();
            out += bytes;
            AppendUtf8(out, FirstStrongIsolate);
            continue;
        }
        if (StartsIsolate(cp))
            ++open;
        else if (cp == PopDirectionalIsolate)
            --open;
        out += bytes;
    }
    closeAll();
    return out;
}

std::string TextForMessage(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // A bad byte is escaped alone and the next one looked at afresh, so a valid sequence after
        // it is kept.
        if (Utf8SequenceLength(text, at) == 0) {
            AppendEscaped(out, static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        const std::size_t start = at;
        const char32_t cp = DecodeUtf8(text, at);
        if (IsControl(cp) || IsBidiControl(cp))
            AppendEscaped(out, cp);
        else
            out.append(text, start, at - start);
    }
    return out;
}

std::string HexByte(unsigned char byte)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    return std::string("0x") + Digits[byte >> 4] + Digits[byte & 0xF];
}
