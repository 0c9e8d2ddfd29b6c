#pragma once

// The writers of the exchange formats: one question at a time, as UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange.h"

// A bank record on its way out: UTF-8 texts, the answers in use only.
struct ExportedQuestion
{
    std::int32_t Level = 0;
    std::string Picture;
    std::string Question;
    std::vector<std::string> Answers; // the correct one first
    // Moodle XML, which carries pictures inside it: the picture file's
    // bytes, or none when it is not to be had.
    std::string PictureBytes;
};

// What a file of the format starts with (the CSV header row, the XML
// declaration and <quiz>), and what it ends with, if anything.
void WriteExchangeHeader(ExchangeFormat format, std::string &out);
void WriteExchangeFooter(ExchangeFormat format, std::string &out);
void WriteExchangeQuestion(ExchangeFormat format, const ExportedQuestion &question, std::string &out);

void WriteAikenQuestion(const ExportedQuestion &question, std::string &out);
void WriteGiftQuestion(const ExportedQuestion &question, std::string &out);
void WriteCsvHeader(std::string &out);
void WriteCsvRow(const ExportedQuestion &question, std::string &out);
void WriteMoodleXmlHeader(std::string &out);
void WriteMoodleXmlFooter(std::string &out);
// Moodle XML has no field for a question's level: it goes as a tag, which
// Moodle keeps, "vantor-level-2".
inline constexpr std::string_view MoodleXmlLevelTag = "vantor-level-";

// Every question as a multiple-choice question with one right answer, at
// fraction 100, its answers shuffled, its picture inside it, and its level
// as a tag, which import reads back.
void WriteMoodleXmlQuestion(const ExportedQuestion &question, std::string &out);
