#pragma once

#include <string>
#include <vector>

#include "bank/question.h"

// Writes the answer review report for userAnswers ("index:answer" entries)
// to path: four CR LF lines per entry. The report is a new file renamed
// over whatever stood at path, so a link there is replaced, never written
// through. Throws VantorError with the user's message ("Invalid filename",
// "Disk full", ...) on any failed write or close; what was written before
// the failure is then the report.
void WriteAnswerReport(const std::string &path, const std::vector<std::string> &userAnswers,
                       const TQuestionList &bank);

// The user's message for a failed file operation with this errno value.
std::string FileErrorMessage(int errorNumber);

// Writes the report to its place below exePath and hands it to ShellOpen;
// a report that failed to write is not opened.
void ProduceUserQuestionKey(const std::string &exePath,
                            const std::vector<std::string> &userAnswers,
                            const TQuestionList &bank);
