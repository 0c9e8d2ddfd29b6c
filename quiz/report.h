#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/encoding.h"
#include "bank/question.h"
#include "utility/utility.h"

// The report's fixed labels, UTF-8, each ending where its line's text
// begins; a window passes them in its own language.
struct ReportLabels
{
    std::string YourAnswer = "     Your Answer: ";
    std::string CorrectAnswer = "  Correct Answer: ";
};

// The bytes of the answer review report. The bank's texts go into it byte
// for byte, so the report is in the bank's encoding: a Windows-1252 bank
// gives a Windows-1252 report, a UTF-8 bank a UTF-8 one (without a mark;
// text viewers take UTF-8 as it is). The fixed labels come as UTF-8 and are
// written in the report's encoding; should a label need more than the
// bank's encoding holds, the report is UTF-8 and the bank's texts are
// converted into it.
class ReportEncoder
{
public:
    ReportEncoder(TextEncoding bank, std::initializer_list<std::string_view> labels);

    TextEncoding Encoding() const { return report_; }
    // A text of the bank, as report bytes.
    std::string BankText(std::string_view text) const;
    // One of the labels given at the start (UTF-8), as report bytes.
    std::string Label(std::string_view utf8) const;

private:
    TextEncoding bank_;
    TextEncoding report_;
};

// Writes the answer review report for userAnswers ("index:answer" entries)
// to path: four CR LF lines per entry. The report is a new file renamed
// over whatever stood at path, so a link there is replaced, never written
// through. Throws the VantorError of the failure (SystemFileError) on any
// failed write or close; what was written before the failure is then the
// report. When memory runs out, throws OutOfMemoryWritingReport and leaves
// the old report.
// Its bytes are ReportEncoder's.
void WriteAnswerReport(const std::string &path, const std::vector<std::string> &userAnswers,
                       const TQuestionList &bank, const ReportLabels &labels = {});

// Writes the report to its place below exePath and hands it to open; a
// report that failed to write is not opened.
void ProduceUserQuestionKey(const std::string &exePath, const std::vector<std::string> &userAnswers,
                            const TQuestionList &bank, const ReportLabels &labels, const ShellOpener &open);
