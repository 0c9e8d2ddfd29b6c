#pragma once

// The room the main window gives a question's and an answer's text, shared
// by the window and by vantor-bank check. No Qt: the window measures a text
// in the face it draws, the tool estimates it (TextWidthAtMost).

#include <string_view>

// The least pixel size a question or an answer is drawn in when it does not
// fit at its own: the size of the windows' ordinary text.
inline constexpr int LeastTextPixels = 11;
