#pragma once

// Texts cut into lines.

#include <string>
#include <string_view>
#include <vector>

// A NUL ends a text, as it would in the edit box of the original platform.
std::string_view UpToNul(std::string_view text);

// Cuts a text into lines at CR LF, lone CR or lone LF. A break at the very
// end adds no empty line; a NUL ends the text. Nothing is trimmed.
std::vector<std::string> SplitLines(std::string_view text);
