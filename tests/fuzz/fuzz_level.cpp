// The level reader against a plain reference reading of the same rules:
// spaces, an optional sign, then decimal digits within 32 bits, or a hex
// prefix and hex digits spelling a 32-bit pattern; nothing after.
#include "bank/bank.h"
#include "base/messagetext.h"
#include "base/error.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Reads the field left to right in one pass and gives no value for whatever the rules refuse. Each
// check below leaves the running value small enough for the next step.
std::optional<std::int32_t> Reference(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    // The zero before the x may be left out, so "x1F" and "0x1F" both give 31, while a lone "0"
    // stays decimal.
    const bool hex = (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'))
                     || (i < s.size() && (s[i] == 'x' || s[i] == 'X'));
    if (hex)
        i += s[i] == '0' ? 2 : 1;
    // A sign or prefix with no digits after it, such as "-" or "0x", is refused here; the loop
    // below would not run and would leave 0.
    if (i == s.size())
        return std::nullopt;
    std::int64_t value = 0; // decimal magnitude, or hex digits seen after leading zeros
    int significant = 0;
    for (; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (hex && std::isxdigit(c)) {
            const int digit = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
            // Leading zeros are not counted, so "0x00000000FF" is 255. The ninth counted digit is
            // refused, which keeps the value within 32 bits.
            if (value != 0 || digit != 0)
                ++significant;
            if (significant > 8)
                return std::nullopt;
            value = value * 16 + digit;
        } else if (!hex && std::isdigit(c)) {
            // 2147483648 gets through the loop because it is valid after a minus sign; the last
            // check refuses it without one.
            value = value * 10 + (c - '0');
            if (value > 2147483648LL)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (hex) {
        const std::uint32_t pattern = static_cast<std::uint32_t>(value);
        // Negation is done unsigned, where it wraps: "-0x1" becomes FFFFFFFF, which is -1.
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view field(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int32_t> expected = Reference(field);
    try {
        const std::int32_t level = ReadLevel(field);
        if (!expected || *expected != level)
            __builtin_trap();
    } catch (const VantorError &error) {
        // A refusal must be expected and its message must match exactly.
        if (expected || std::string(error.what()) != "'" + BankTextForMessage(field) + "' is not a valid integer value")
            __builtin_trap();
    }
    return 0;
}
