#pragma once

// Output names that stand for an open descriptor rather than a file.

#include <optional>
#include <string_view>

// The open descriptor that a name such as /dev/stdout, /dev/fd/3 or
// /proc/self/fd/3 stands for: such a name is the descriptor itself, not the
// file it happens to lead to.
std::optional<int> DescriptorNamed(std::string_view path);
