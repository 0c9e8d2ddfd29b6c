#pragma once

// The bank format's own bytes and limits, shared by the line parser and the
// record builder.

#include <cstddef>
#include <iterator>
#include <string_view>
#include <tuple>

#include "base/encoding.h"
#include "bank/question.h"

namespace bankformat {

constexpr char DiscardMarker = '#';
constexpr char LevelMarker = '~';
constexpr char PictureMarker = '^';
constexpr char QuestionMarker = '$';
constexpr char AnswerMarker = '*';
constexpr char MarkerList[] = {DiscardMarker, LevelMarker, PictureMarker, QuestionMarker, AnswerMarker};
constexpr std::string_view Markers(MarkerList, std::size(MarkerList));
constexpr char EndOfFile = '\x1A';
constexpr std::size_t MaxAnswers = std::tuple_size_v<decltype(TQuestionObject::Answers)>;

// What "?d?" in an answer becomes: the degree sign U+00B0, in the bank's
// encoding. Never longer than the three bytes it replaces.
constexpr std::string_view DegreeSign(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? "\xC2\xB0" : "\xB0";
}

} // namespace bankformat
