// The level reader must either return a value or throw the user's message,
// for any bytes at all.
#include "bank/bank.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view field(reinterpret_cast<const char *>(data), size);
    try {
        ReadLevel(field);
    } catch (const VantorError &error) {
        if (std::string_view(error.what()).find("is not a valid integer value") == std::string_view::npos)
            __builtin_trap();
    }
    return 0;
}
