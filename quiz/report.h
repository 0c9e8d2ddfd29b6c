#pragma once

#include <string>
#include <vector>

#include "bank/question.h"

// The report's fixed labels, UTF-8, each ending where its line's text
// begins; a window passes them in its own language.
struct ReportLabels
{
    std::string YourAnswer = "     Your Answer: ";
    std::string CorrectAnswer = "  Correct Answer: ";
};

// Writes the answer review report for userAnswers ("index:answer" entries)
// to path: four CR LF lines per entry. The report is a new file renamed
// over whatever stood at path, so a link there is replaced, never written
// through. Throws the VantorError of the failure (SystemFileError) on any
// failed write or close; what was written before the failure is then the
// report.
// The bank's texts are Windows-1252 and go in byte for byte, and so does the
// report when both labels have Windows-1252 bytes; when a label needs more
// (Polish, Russian), the report is UTF-8 and the bank's texts are converted.
void WriteAnswerReport(const std::string &path, const std::vector<std::string> &userAnswers,
                       const TQuestionList &bank, const ReportLabels &labels = {});

// Writes the report to its place below exePath and hands it to ShellOpen;
// a report that failed to write is not opened.
void ProduceUserQuestionKey(const std::string &exePath,
                            const std::vector<std::string> &userAnswers,
                            const TQuestionList &bank, const ReportLabels &labels = {});
