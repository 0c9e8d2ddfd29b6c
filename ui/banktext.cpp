/*
 * Shortens long texts for labels and turns bank bytes into a QString by way of UTF-8.
 */
#include "ui/banktext.h"

#include <string>

std::string_view ShownPart(std::string_view text, TextEncoding encoding)
{
    constexpr std::size_t ShownTextBytes = 4096;
    if (text.size() <= ShownTextBytes)
        return text;
    std::size_t end = ShownTextBytes;
    // Back to the start of the character that would be cut.
    if (encoding == TextEncoding::Utf8) {
        // text[end] is the first byte dropped: a three-byte character starting at 4095 moves end
        // from 4096 to 4095.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    return text.substr(0, end);
}

QString FromBank(std::string_view text, TextEncoding encoding)
{
    const std::string utf8 = BankTextToUtf8(text, encoding);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
