#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/utility.h"
#include "bank/question.h"

// A failure while loading the bank. what() is the user's message exactly as
// the program shows it; Line() is the 1-based line of the file it arose on
// (0 when it concerns the file as a whole), for the bank tool.
class BankError : public VantorError
{
public:
    BankError(const std::string &message, int line) : VantorError(message), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

// Appends the records of the bank file at path to list, in file order.
// A missing file (or a folder in its place) leaves the list as it was.
// Throws BankError; the records of the lines before the failure stay.
void LoadQuestions(const std::string &path, TQuestionList &list);

// Reads a level field; throws VantorError "'%s' is not a valid integer value".
std::int32_t ReadLevel(std::string_view field);
