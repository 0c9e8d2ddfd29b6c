// Reading a level field: decimal or hexadecimal, in the 32-bit signed range.

#include "bank/bank.h"

#include "base/encoding.h"
#include "base/messagetext.h"
#include "base/error.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace {

VantorError InvalidInteger(std::string_view field, TextEncoding encoding)
{
    return VantorError(ErrorKind::InvalidInteger, {BankTextForMessage(field, encoding)});
}

// Accepts "0x", "0X" or a bare "x" or "X"; 0 means the digits are decimal.
std::size_t HexPrefixLength(std::string_view digits)
{
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return 2;
    if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X'))
        return 1;
    return 0;
}

// Digits alone, no sign, all of them taken: a hexadecimal number is the
// 32-bit pattern it spells, a decimal one at most limit.
std::optional<std::uint32_t> ReadDigits(std::string_view digits, int base, std::uint32_t limit = UINT32_MAX)
{
    std::uint32_t value = 0;
    const char *const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    // from_chars stops quietly at the first character it can't use, so comparing stop with end is
    // what rejects "12a" or a trailing blank. An empty text, or one beyond 32 bits, comes back as
    // an error.
    if (error != std::errc() || stop != end || value > limit)
        return std::nullopt;
    return value;
}

} // namespace

std::int32_t ReadLevel(std::string_view field, TextEncoding encoding)
{
    std::string_view rest = field;
    // Only spaces are skipped, and only before the sign; a tab, or a space after the sign, fails
    // in ReadDigits.
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    std::optional<std::uint32_t> pattern;
    if (const std::size_t prefix = HexPrefixLength(rest); prefix > 0) {
        pattern = ReadDigits(rest.substr(prefix), 16);
        // Unsigned subtraction wraps, so "-x1" becomes 0xFFFFFFFF, which is -1 as a level.
        if (pattern && negative)
            *pattern = 0u - *pattern;
    } else {
        // The negative side reaches one further: "-2147483648" passes, and negating 0x80000000
        // gives the same pattern, the lowest level. Without the sign it is refused.
        const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
        pattern = ReadDigits(rest, 10, limit);
        if (pattern && negative)
            *pattern = 0u - *pattern;
    }
    if (!pattern)
        throw InvalidInteger(field, encoding);
    return static_cast<std::int32_t>(*pattern);
}
