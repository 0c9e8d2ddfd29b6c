#pragma once

// The bank format's own bytes and limits, shared by the line parser and the
// record builder.

#include <cstddef>
#include <limits>
#include <tuple>

#include "bank/question.h"

namespace bankformat {

constexpr char DiscardMarker = '#';
constexpr char LevelMarker = '~';
constexpr char PictureMarker = '^';
constexpr char QuestionMarker = '$';
constexpr char AnswerMarker = '*';
constexpr char EndOfFile = '\x1A';
constexpr char DegreeSign = '\xB0';
constexpr std::size_t MaxAnswers = std::tuple_size_v<decltype(TQuestionObject::Answers)>;

// Counts of lines and markers stay within int even in files of gigabytes.
inline int SaturatingIncrement(int count)
{
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

} // namespace bankformat
