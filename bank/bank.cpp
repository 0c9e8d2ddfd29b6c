#include "bank/bank.h"

void LoadQuestions(const std::string &, TQuestionList &) {}

std::int32_t ReadLevel(std::string_view field)
{
    throw VantorError("'" + std::string(field) + "' is not a valid integer value");
}
