/*
 * Picks the conversion that fits a bank's encoding, and names encodings and reads hex digits for
 * callers.
 */
#include "base/encoding.h"

#include "base/cp1252.h"

std::string_view EncodingTitle(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

std::string BankTextToUtf8(std::string_view text, TextEncoding encoding)
{
    // Copied without a check: invalid bytes in a UTF-8 bank stay in the result.
    if (encoding == TextEncoding::Utf8)
        return std::string(text);
    return Cp1252ToUtf8(text);
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
