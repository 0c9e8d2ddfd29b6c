/*
 * Collects the text of one raised or lowered run and converts it as a whole when End is called.
 * Start sets the direction and clears the buffer, and Add gathers UTF-8. One character without a
 * shifted form makes End report the entire text as lost.
 */
#include "exchange/shiftedtext.h"

#include <utility>

#include "base/utf8.h"

namespace {

// The raised or lowered form of a digit or sign, or 0.
char32_t Raised(char32_t c)
{
    switch (c) {
    case '0': return 0x2070;
    case '1': return 0x00B9;
    case '2': return 0x00B2;
    case '3': return 0x00B3;
    case '+': return 0x207A;
    case '-':
    case 0x2212: return 0x207B;
    case '=': return 0x207C;
    case '(': return 0x207D;
    case ')': return 0x207E;
    // The digits from 4 follow one another, so '7' gives 0x2074 + 3 = 0x2077; 0 means no form.
    default: return c >= '4' && c <= '9' ? 0x2074 + (c - '4') : 0;
    }
}

char32_t Lowered(char32_t c)
{
    switch (c) {
    case '+': return 0x208A;
    case '-':
    case 0x2212: return 0x208B;
    case '=': return 0x208C;
    case '(': return 0x208D;
    case ')': return 0x208E;
    default: return c >= '0' && c <= '9' ? 0x2080 + (c - '0') : 0;
    }
}

} // namespace

void ShiftedText::Add(char32_t cp)
{
    AppendUtf8(text_, cp);
}

ShiftedText::Ending ShiftedText::End()
{
    if (shift_ == 0)
        return {};
    std::u32string shifted;
    bool shown = true;
    for (std::size_t at = 0; at < text_.size();) {
        const char32_t cp = DecodeUtf8(text_, at);
        const char32_t moved = shift_ > 0 ? Raised(cp) : Lowered(cp);
        shown = shown && moved != 0;
        shifted += moved;
    }
    // Resets the direction, so Active turns false and a second End returns both parts empty.
    const int shift = std::exchange(shift_, 0);
    if (!shown)
        return {{}, std::string(shift > 0 ? "the superscript" : "the subscript") + " \"" + text_ + "\"" +
                        " (only digits and signs can be raised or lowered)"};
    return {std::move(shifted), {}};
}
