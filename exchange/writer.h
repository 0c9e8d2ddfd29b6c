#pragma once

// The writers of the exchange formats: one question at a time, as UTF-8.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/exchange.h"

// A bank record on its way out: UTF-8 texts, the answers in use only.
struct ExportedQuestion
{
    std::int32_t Level = 0;
    std::string Picture;
    std::string Question;
    std::vector<std::string> Answers; // the correct one first
};

// What a file of the format starts with (the CSV header row), if anything.
void WriteExchangeHeader(ExchangeFormat format, std::string &out);
void WriteExchangeQuestion(ExchangeFormat format, const ExportedQuestion &question, std::string &out);

void WriteAikenQuestion(const ExportedQuestion &question, std::string &out);
void WriteGiftQuestion(const ExportedQuestion &question, std::string &out);
void WriteCsvHeader(std::string &out);
void WriteCsvRow(const ExportedQuestion &question, std::string &out);
