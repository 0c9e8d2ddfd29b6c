#pragma once

// Texts cut into lines.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A NUL ends a text, as it ends a C string: what follows it is never shown.
std::string_view UpToNul(std::string_view text);

// Cuts a text into lines at CR LF, lone CR or lone LF. A break at the very
// end adds no empty line; a NUL ends the text. Nothing is trimmed.
std::vector<std::string> SplitLines(std::string_view text);

// Lines out of bytes that come in blocks of any size, cut at line feeds. A
// line that runs on into the next block waits for it there.
class LineSplitter
{
public:
    // Hands take each line that bytes end, its line feed included, in order.
    template <typename Take>
    void Feed(std::string_view bytes, Take &&take)
    {
        for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos;) {
            const std::string_view line = bytes.substr(0, end + 1);
            bytes.remove_prefix(end + 1);
            if (carried_.empty()) {
                take(line);
            } else {
                carried_.append(line);
                take(std::string_view(std::exchange(carried_, {})));
            }
        }
        carried_.append(bytes);
    }

    // The bytes after the last line feed (a last line without a line end,
    // or nothing), which the splitter then no longer holds.
    std::string TakeRest() { return std::exchange(carried_, {}); }

private:
    std::string carried_;
};
