// The version file's line splitter on any bytes: lines never contain a break
// or a NUL, and joining them back gives the text up to its first NUL with
// every break normalised.
#include "base/lines.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string Normalised(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // CR LF is one break
        out += text[i] == '\r' ? '\n' : text[i];
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::string joined;
    for (const std::string &line : SplitLines(text)) {
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            __builtin_trap();
        joined += line;
        joined += '\n';
    }
    std::string expected = Normalised(UpToNul(text));
    if (!expected.empty() && expected.back() != '\n')
        expected += '\n';
    if (joined != expected)
        __builtin_trap();
    return 0;
}
