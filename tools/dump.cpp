// vantor-bank dump: every record of a bank as JSON, read by the program's
// own loader.

#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "bank/bank.h"
#include "base/encoding.h"
#include "commands.h"

namespace {

// Each record the bank loader hands over is turned into one JSON object and written at once as a
// line of its own, so nothing is collected in memory. The records before a loading error are
// therefore already printed when the error is reported, and the exit status then comes from the
// shared failure report.
constexpr std::string_view DumpHelp = R"(Usage: vantor-bank dump FILE
Prints every record of the bank FILE as one JSON object per line, in bank
order, with the keys index (0-based), question, image, level, answers (all
five) and answer_count. Texts are converted to UTF-8 from the bank's
encoding: UTF-8 for a bank that begins with the UTF-8 mark, or whose bytes
are all UTF-8 with a character beyond ASCII; Windows-1252 for any other.

When loading stops at an error, the records before it are printed and
"FILE:LINE: MESSAGE" goes to standard error.

Exit status: 0 when the whole bank loads, 1 when loading stops at an error,
2 for usage errors, for a file that is missing or cannot be read, and for
standard output sent into FILE itself, which is refused.
)";

nlohmann::ordered_json RecordJson(int index, const TQuestionObject &record, TextEncoding encoding)
{
    // All the answer slots go out, used or not: a question with three answers still gives the full
    // array, and answer_count tells how many of them count.
    nlohmann::ordered_json answers = nlohmann::ordered_json::array();
    for (const std::string_view answer : record.Answers)
        answers.push_back(BankTextToUtf8(answer, encoding));
    // An ordered_json keeps its keys as they were inserted, so the order of these assignments is
    // the order in the output; plain json would sort them by name.
    nlohmann::ordered_json json;
    json["index"] = index;
    // Converted first because dump() throws on a string that is not valid UTF-8.
    json["question"] = BankTextToUtf8(record.Question, encoding);
    json["image"] = BankTextToUtf8(record.ImageName, encoding);
    json["level"] = record.Level;
    json["answers"] = std::move(answers);
    json["answer_count"] = record.AnswerCount;
    return json;
}

int Dump(const std::string &file)
{
    int index = 0;
    try {
        ReadBankFile(file, [&index](TQuestionObject &&record, const BankRecordInfo &info) {
            std::cout << RecordJson(index++, record, info.Encoding).dump() << '\n';
        });
    } catch (const BankError &error) {
        return ReportLoadFailure(file, error);
    }
    return ExitClean;
}

} // namespace

int RunDump(int argc, char **argv)
{
    return RunOnBankFile(argc, argv, "dump", DumpHelp, Dump);
}
