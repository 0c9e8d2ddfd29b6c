/*
 * Tells whether a path names an open descriptor by comparing its text alone: the three standard
 * names first, then the folders whose entries are descriptor numbers.
 */
#include "exchange/descriptorname.h"

#include <string>

#include <unistd.h>

namespace {

std::optional<int> DescriptorNumber(std::string_view digits)
{
    // Nine digits at most keep the sum within int, so a longer number gives null rather than an
    // overflow.
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

} // namespace

std::optional<int> DescriptorNamed(std::string_view path)
{
    if (path == "/dev/stdin")
        return 0;
    if (path == "/dev/stdout")
        return 1;
    if (path == "/dev/stderr")
        return 2;
    // The process's own folder can also be spelt with its number.
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
    for (const std::string_view folder : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
                                          std::string_view("/proc/thread-self/fd/"), std::string_view(own)}) {
        if (path.starts_with(folder))
            return DescriptorNumber(path.substr(folder.size()));
    }
    return std::nullopt;
}
