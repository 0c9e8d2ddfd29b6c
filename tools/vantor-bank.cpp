// vantor-bank: a companion tool for people who write question banks. It reads
// a bank with the program's own loader and either prints its records as JSON
// or reports what the program would complain about or silently mishandle.

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "base/encoding.h"
#include "bank/pictures.h"
#include "bank/bank.h"
#include "exchange_command.h"
#include "quiz/quiz.h"

namespace {

namespace fs = std::filesystem;

constexpr int ExitClean = 0;
constexpr int ExitBankErrors = 1;
constexpr int ExitTrouble = 2; // usage errors, missing or unreadable files

constexpr int QuizLengths[] = {25, 50, 75, 150};
constexpr int EasyDifficulty = 1;
constexpr int HardDifficulty = 2;

constexpr std::string_view GeneralHelp = R"(Usage: vantor-bank COMMAND ARGUMENTS...
Reads a Vantor question bank the way the program does, and moves questions
between a bank and the exchange formats Aiken, GIFT and CSV.

Commands:
  dump FILE                 print every record as one JSON object per line
  check FILE                report errors, warnings, totals and the quiz
                            lengths served
  import FORMAT INPUT       make a bank from an aiken, gift or csv file
                            (INPUT - reads standard input)
  export FORMAT BANK        write a bank's questions as aiken, gift or csv

Options:
  -o, --output OUTPUT       import, export: write OUTPUT instead of standard
                            output, replacing it only when the run succeeds
  --level 1|2               import: the level of the questions (default 1)
  -h, --help                show this help (or a command's help after the
                            command)

Exit status: 0 on success, 1 when the bank or the input has errors (import
and export then write nothing), 2 for usage errors and for a file that is
missing or cannot be read or written.
)";

constexpr std::string_view DumpHelp = R"(Usage: vantor-bank dump FILE
Prints every record of the bank FILE as one JSON object per line, in bank
order, with the keys index (0-based), question, image, level, answers (all
five) and answer_count. Texts are converted from Windows-1252 to UTF-8.

When loading stops at an error, the records before it are printed and
"FILE:LINE: MESSAGE" goes to standard error.

Exit status: 0 when the whole bank loads, 1 when loading stops at an error,
2 for usage errors and for a file that is missing or cannot be read.
)";

constexpr std::string_view CheckHelp = R"(Usage: vantor-bank check FILE
Reports on the bank FILE: errors that stop the loading, warnings for what
loads but would surprise (a question without answers, more than five answer
markers, a level other than 1 or 2, an empty question or counted answer, a
picture missing from the ../images/ folder beside the bank's folder, the same
question twice), the totals, and which quiz lengths each difficulty can serve.

Exit status: 0 when the bank has no errors, 1 when it has, 2 for usage errors
and for a file that is missing or cannot be read.
)";

struct Arguments
{
    std::string command;
    std::string file;
};

// Returns the exit status when the arguments settle the run by themselves.
std::optional<int> ParseArguments(int argc, char **argv, Arguments &arguments)
{
    std::vector<std::string> operands;
    bool help = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "-h" || argument == "--help")) {
            help = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            std::cerr << "vantor-bank: unknown option '" << PathForMessage(argument) << "'\n"
                      << "Try 'vantor-bank --help'.\n";
            return ExitTrouble;
        } else {
            operands.emplace_back(argument);
        }
    }

    const std::string command = operands.empty() ? "" : operands.front();
    if (help) {
        std::cout << (command == "dump" ? DumpHelp : command == "check" ? CheckHelp : GeneralHelp);
        return ExitClean;
    }
    if (command != "dump" && command != "check") {
        if (command.empty())
            std::cerr << "vantor-bank: no command given\n";
        else
            std::cerr << "vantor-bank: unknown command '" << PathForMessage(command) << "'\n";
        std::cerr << "Try 'vantor-bank --help'.\n";
        return ExitTrouble;
    }
    if (operands.size() != 2) {
        std::cerr << "vantor-bank: " << command << " takes exactly one FILE\n"
                  << "Try 'vantor-bank " << command << " --help'.\n";
        return ExitTrouble;
    }
    arguments = {command, operands[1]};
    return std::nullopt;
}

// The program quietly treats a missing bank as an empty one; an author who
// names a file wants to hear that it is not there.
bool ReportMissingFile(const std::string &file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return false; // the loader reports the reason
        std::cerr << "vantor-bank: " << PathForMessage(file) << ": no such file\n";
        return true;
    }
    if (S_ISDIR(status.st_mode)) {
        std::cerr << "vantor-bank: " << PathForMessage(file) << ": is a folder, not a bank file\n";
        return true;
    }
    return false;
}

std::string Located(const std::string &file, int line)
{
    return PathForMessage(file) + ":" + std::to_string(line) + ": ";
}

// Shared ending of both commands when the loader gives up. Returns the exit
// status.
int ReportLoadFailure(const std::string &file, const BankError &error, std::string_view kind)
{
    std::cout.flush();
    const std::string message = error.what();
    const bool fileTrouble = dynamic_cast<const BankFileError *>(&error) != nullptr;
    if (error.Line() == 0)
        std::cerr << "vantor-bank: cannot read " << PathForMessage(file) << ": " << message << '\n';
    else
        std::cerr << Located(file, error.Line()) << kind << message << '\n';
    return fileTrouble ? ExitTrouble : ExitBankErrors;
}

int FinishOutput(int status)
{
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "vantor-bank: cannot write the output\n";
        return ExitTrouble;
    }
    return status;
}

// ---------------------------------------------------------------------------
// dump

nlohmann::ordered_json RecordJson(int index, const TQuestionObject &record)
{
    nlohmann::ordered_json answers = nlohmann::ordered_json::array();
    for (const std::string_view answer : record.Answers)
        answers.push_back(Cp1252ToUtf8(answer));
    nlohmann::ordered_json json;
    json["index"] = index;
    json["question"] = Cp1252ToUtf8(record.Question);
    json["image"] = Cp1252ToUtf8(record.ImageName);
    json["level"] = record.Level;
    json["answers"] = std::move(answers);
    json["answer_count"] = record.AnswerCount;
    return json;
}

int Dump(const std::string &file)
{
    int index = 0;
    try {
        ReadBankFile(file, [&index](TQuestionObject &&record, const BankRecordInfo &) {
            std::cout << RecordJson(index++, record).dump() << '\n';
        });
    } catch (const BankError &error) {
        return FinishOutput(ReportLoadFailure(file, error, ""));
    }
    return FinishOutput(ExitClean);
}

// ---------------------------------------------------------------------------
// check

struct Totals
{
    int questions = 0;
    int easy = 0;
    int hard = 0;
    int otherLevels = 0;
    int withPictures = 0;
    int drawableEasy = 0;
    int drawableHard = 0;
};

class BankChecker
{
public:
    explicit BankChecker(std::string file)
        : file_(std::move(file)), pictureFolder_(PicturesBesideBank(file_))
    {
    }

    void Take(const TQuestionObject &record, const BankRecordInfo &info)
    {
        Count(record);
        WarnAboutAnswers(record, info);
        WarnAboutLevel(record, info);
        WarnAboutPicture(record, info);
        WarnAboutQuestion(record, info);
    }

    const Totals &Counted() const { return totals_; }
    int Warnings() const { return warnings_; }

private:
    void Warn(const BankRecordInfo &info, const std::string &text)
    {
        ++warnings_;
        std::cout << Located(file_, info.Line) << "warning: " << text << '\n';
    }

    void Count(const TQuestionObject &record)
    {
        ++totals_.questions;
        if (record.Level == EasyDifficulty)
            ++totals_.easy;
        else if (record.Level == HardDifficulty)
            ++totals_.hard;
        else
            ++totals_.otherLevels;
        if (!record.ImageName.empty())
            ++totals_.withPictures;
        if (IsDrawable(record, EasyDifficulty))
            ++totals_.drawableEasy;
        if (IsDrawable(record, HardDifficulty))
            ++totals_.drawableHard;
    }

    void WarnAboutAnswers(const TQuestionObject &record, const BankRecordInfo &info)
    {
        const int kept = static_cast<int>(record.Answers.size());
        if (info.AnswerMarkers > kept)
            Warn(info, std::to_string(info.AnswerMarkers) + " answer markers: only the first " +
                           std::to_string(kept) + " answers are kept");
        if (record.AnswerCount == 0) {
            Warn(info, "the question has no answers, so it is never drawn");
            return;
        }
        std::vector<std::string> empty;
        for (int i = 0; i < record.AnswerCount; ++i) {
            if (record.Answers[static_cast<std::size_t>(i)].empty())
                empty.push_back(std::to_string(i + 1));
        }
        if (empty.empty())
            return;
        std::string numbers;
        for (const std::string &number : empty)
            numbers += (numbers.empty() ? "" : ", ") + number;
        Warn(info, (empty.size() == 1 ? "empty answer " + numbers + " is shown as a choice"
                                      : "empty answers " + numbers + " are shown as choices") +
                       " (end the answers with an empty field, \"**\", to leave the rest out)");
    }

    void WarnAboutLevel(const TQuestionObject &record, const BankRecordInfo &info)
    {
        if (record.Level == EasyDifficulty || record.Level == HardDifficulty)
            return;
        const std::string level = "level " + std::to_string(record.Level) + " is neither 1 (easy) nor 2 (hard): ";
        Warn(info, level + (record.Level < EasyDifficulty ? "the question is drawn at both difficulties"
                                                          : "the question is never drawn"));
    }

    void WarnAboutPicture(const TQuestionObject &record, const BankRecordInfo &info)
    {
        if (record.ImageName.empty())
            return;
        // Looked up exactly as the program looks it up.
        const fs::path picture = PictureFileIn(pictureFolder_, std::string(record.ImageName));
        auto known = pictureFound_.find(record.ImageName);
        if (known == pictureFound_.end()) {
            std::error_code error;
            known = pictureFound_.emplace(record.ImageName, fs::is_regular_file(picture, error)).first;
        }
        if (!known->second)
            Warn(info, "picture '" + BankTextForMessage(record.ImageName) + "' not found (" +
                           PathForMessage(picture.string()) + ")");
    }

    void WarnAboutQuestion(const TQuestionObject &record, const BankRecordInfo &info)
    {
        if (record.Question.empty()) {
            Warn(info, "the question text is empty");
            return;
        }
        // The same text with another picture is a different question.
        const auto [first, added] = firstLine_.emplace(std::pair(record.Question, record.ImageName), info.Line);
        if (!added)
            Warn(info, "the same question as line " + std::to_string(first->second));
    }

    std::string file_;
    std::string pictureFolder_;
    Totals totals_;
    int warnings_ = 0;
    std::map<std::string, bool, std::less<>> pictureFound_;
    std::map<std::pair<std::string, std::string>, int> firstLine_;
};

std::string Plural(int count, std::string_view word)
{
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

void PrintServedLengths(std::string_view difficulty, int drawable)
{
    std::cout << "  " << difficulty << ": " << Plural(drawable, "question") << " can be drawn;";
    for (const int length : QuizLengths)
        std::cout << ' ' << length << (drawable >= length ? " yes" : " no");
    std::cout << '\n';
}

void PrintTotals(const Totals &totals)
{
    std::cout << "\nTotals:\n"
              << "  questions:      " << totals.questions << '\n'
              << "  easy (level 1): " << totals.easy << '\n'
              << "  hard (level 2): " << totals.hard << '\n'
              << "  other levels:   " << totals.otherLevels << '\n'
              << "  with pictures:  " << totals.withPictures << '\n'
              << "\nQuiz lengths served:\n";
    PrintServedLengths("Easy", totals.drawableEasy);
    PrintServedLengths("Hard", totals.drawableHard);
}

int Check(const std::string &file)
{
    BankChecker checker(file);
    int status = ExitClean;
    int errors = 0;
    try {
        ReadBankFile(file, [&checker](TQuestionObject &&record, const BankRecordInfo &info) {
            checker.Take(record, info);
        });
    } catch (const BankError &error) {
        if (error.Line() == 0)
            return FinishOutput(ReportLoadFailure(file, error, ""));
        ++errors;
        status = dynamic_cast<const BankFileError *>(&error) ? ExitTrouble : ExitBankErrors;
        std::cout << Located(file, error.Line()) << "error: " << error.what() << '\n'
                  << Located(file, error.Line()) << "note: loading stops here; the program keeps the "
                  << Plural(checker.Counted().questions, "question") << " before this line\n";
    }
    PrintTotals(checker.Counted());
    std::cout << '\n' << Plural(errors, "error") << ", " << Plural(checker.Warnings(), "warning") << '\n';
    return FinishOutput(status);
}

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    if (IsExchangeCommand(argc, argv))
        return RunExchangeCommand(argc, argv);
    Arguments arguments;
    if (const auto status = ParseArguments(argc, argv, arguments))
        return FinishOutput(*status);
    if (ReportMissingFile(arguments.file))
        return ExitTrouble;
    try {
        return arguments.command == "dump" ? Dump(arguments.file) : Check(arguments.file);
    } catch (const std::exception &error) {
        // Such as running out of memory on an endless line (a device file).
        std::cout.flush();
        std::cerr << "vantor-bank: " << PathForMessage(arguments.file) << ": " << error.what() << '\n';
        return ExitTrouble;
    }
}
