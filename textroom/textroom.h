#pragma once

// The room the main window gives a question's and an answer's text, shared
// by the window and vantor-bank check. No Qt: the window measures a text in
// the face it draws it in; check estimates its width from a table of the
// faces' widest characters (advances.h), so that what check lets pass the
// window shows whole.

#include <string_view>

// The least pixel size a question or an answer is drawn in when it does not
// fit at its own: the size of the windows' ordinary text.
inline constexpr int LeastTextPixels = 11;

// The question's box: as wide as the question label, and as many lines at
// the least size as its height holds in the program's faces.
inline constexpr int QuestionBoxWidth = 745;
inline constexpr int QuestionLinesAtLeastSize = 5;

// An answer's row: from where its text starts to the right edge of the
// question's box.
inline constexpr int AnswerRowWidth = 417;

// The most pixels a text (UTF-8) takes on one line at the least size, in
// any of the faces the windows draw with, bold or regular: the sum of its
// characters' widest widths. Characters of scripts beyond the table count
// one em, Chinese, Japanese and Korean ones, or two, anything else.
int WidthAtMost(std::string_view text);

// Whether, by that estimate, a question fits its box at the least size,
// wrapped at its spaces (and a word longer than a line anywhere), and an
// answer its row. What fits by the estimate fits in the window; what does
// not may still fit there.
bool QuestionFitsAtLeastSize(std::string_view text);
bool AnswerFitsAtLeastSize(std::string_view text);
