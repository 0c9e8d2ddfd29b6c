// Reading a level field: decimal or hexadecimal, in the 32-bit signed range.

#include "bank/bank.h"

#include "base/encoding.h"
#include "base/messagetext.h"
#include "base/error.h"

#include <optional>
#include <string>

namespace {

VantorError InvalidInteger(std::string_view field, TextEncoding encoding)
{
    return VantorError(ErrorKind::InvalidInteger, {BankTextForMessage(field, encoding)});
}

std::size_t HexPrefixLength(std::string_view digits)
{
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return 2;
    if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X'))
        return 1;
    return 0;
}

// Up to eight significant digits, taken as the 32-bit pattern they spell.
std::optional<std::uint32_t> ReadHexPattern(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (const char c : digits) {
        const int value = HexDigitValue(c);
        if (value < 0)
            return std::nullopt;
        if (pattern == 0 && value == 0)
            continue;
        if (++significant > 8)
            return std::nullopt;
        pattern = pattern << 4 | static_cast<std::uint32_t>(value);
    }
    return pattern;
}

// The magnitude of a decimal number, at most limit.
std::optional<std::uint32_t> ReadDecimalMagnitude(std::string_view digits, std::uint32_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(magnitude);
}

} // namespace

std::int32_t ReadLevel(std::string_view field, TextEncoding encoding)
{
    std::string_view rest = field;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    std::optional<std::uint32_t> pattern;
    if (const std::size_t prefix = HexPrefixLength(rest); prefix > 0) {
        pattern = ReadHexPattern(rest.substr(prefix));
        if (pattern && negative)
            *pattern = 0u - *pattern;
    } else {
        const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
        pattern = ReadDecimalMagnitude(rest, limit);
        if (pattern && negative)
            *pattern = 0u - *pattern;
    }
    if (!pattern)
        throw InvalidInteger(field, encoding);
    return static_cast<std::int32_t>(*pattern);
}
