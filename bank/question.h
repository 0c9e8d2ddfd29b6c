#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One question of the bank. Texts are single-byte Windows-1252 strings,
// exactly as read from the file (the loader adds only the degree sign 0xB0).
struct TQuestionObject
{
    std::string Question;
    std::string ImageName;
    std::int32_t Level = 0;
    // The file's answers in order; Answers[0] is the correct one.
    std::array<std::string, 5> Answers;
    // Answers[0 .. AnswerCount-1] are in use; 0..5.
    std::int32_t AnswerCount = 5;
};

using TQuestionList = std::vector<TQuestionObject>;
