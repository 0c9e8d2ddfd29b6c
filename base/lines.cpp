/*
 * Cuts a text at its first NUL and then into lines, each copied into a string of its own.
 */
#include "base/lines.h"

std::string_view UpToNul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

std::vector<std::string> SplitLines(std::string_view text)
{
    text = UpToNul(text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF is one break: "a\r\nb" gives two lines, "a\n\nb" three.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}
