#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/encoding.h"

// One question of the bank. Texts are bytes in the bank's encoding (see
// TQuestionList::Encoding), exactly as read from the file: the loader adds
// only the degree sign.
struct TQuestionObject
{
    std::string Question;
    std::string ImageName;
    // The file's answers in order; Answers[0] is the correct one.
    std::array<std::string, 5> Answers;
    // Beside AnswerCount, so that the two share one word of the record.
    std::int32_t Level = 0;
    // Answers[0 .. AnswerCount-1] are in use; 0..5.
    std::int32_t AnswerCount = 5;
};

// The question bank: its records in file order, a record's position being
// its bank index, and the one encoding of all their texts. A list of
// records with that one property more, as QStringList is a QList.
class TQuestionList : public std::vector<TQuestionObject>
{
public:
    using std::vector<TQuestionObject>::vector;

    // Windows-1252 unless set. Convert a text for the screen or a message
    // with BankTextToUtf8(text, Encoding()).
    TextEncoding Encoding() const { return encoding_; }
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }

private:
    TextEncoding encoding_ = TextEncoding::Windows1252;
};
