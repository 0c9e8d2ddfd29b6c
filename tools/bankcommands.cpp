// What dump and check share: reading their one FILE argument and reporting
// a bank the loader gives up on.

#include <cerrno>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "base/messagetext.h"
#include "base/output.h"
#include "bank/bank.h"
#include "commands.h"

namespace {

// The program quietly treats a missing bank as an empty one; an author who
// names a file wants to hear that it is not there.
bool ReportMissingFile(const std::string &file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return false; // the loader reports the reason
        std::cerr << "vantor-bank: " << TextForMessage(file) << ": no such file\n";
        return true;
    }
    if (S_ISDIR(status.st_mode)) {
        std::cerr << "vantor-bank: " << TextForMessage(file) << ": is a folder, not a bank file\n";
        return true;
    }
    return false;
}

// The one FILE of the command, or the exit status when the arguments settle
// the run by themselves.
std::optional<std::string> ReadFileArgument(int argc, char **argv, std::string_view command, std::string_view help,
                                            int &status)
{
    std::vector<std::string> operands;
    bool wantsHelp = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "-h" || argument == "--help")) {
            wantsHelp = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            std::cerr << "vantor-bank: unknown option '" << TextForMessage(argument) << "'\n"
                      << "Try 'vantor-bank --help'.\n";
            status = ExitTrouble;
            return std::nullopt;
        } else {
            operands.emplace_back(argument);
        }
    }
    if (wantsHelp) {
        std::cout << help;
        status = ExitClean;
        return std::nullopt;
    }
    if (operands.size() != 2) {
        std::cerr << "vantor-bank: " << command << " takes exactly one FILE\n"
                  << "Try 'vantor-bank " << command << " --help'.\n";
        status = ExitTrouble;
        return std::nullopt;
    }
    if (ReportMissingFile(operands[1])) {
        status = ExitTrouble;
        return std::nullopt;
    }
    return operands[1];
}

// A report sent into the bank it reads (standard output redirected onto the
// file, by any name or redirection) would be read back as bank lines, or
// spoil the bank: refused, as cat refuses.
bool OutputIsTheBank(const std::string &file)
{
    struct stat bank {};
    struct stat output {};
    if (::stat(file.c_str(), &bank) != 0 || ::fstat(STDOUT_FILENO, &output) != 0 || !SameFile(bank, output) ||
        !WritingReachesReaders(bank))
        return false;
    std::cerr << "vantor-bank: cannot write standard output: it is the bank file itself (" << TextForMessage(file)
              << "), and writing into the file being read would spoil it; send the output to another file\n";
    return true;
}

} // namespace

int RunOnBankFile(int argc, char **argv, std::string_view command, std::string_view help, BankFileCommand run)
{
    int status = ExitClean;
    const std::optional<std::string> file = ReadFileArgument(argc, argv, command, help, status);
    if (!file)
        return FinishOutput(status);
    if (OutputIsTheBank(*file))
        return ExitTrouble;
    try {
        return FinishOutput(run(*file));
    } catch (const std::bad_alloc &) {
        std::cout.flush();
        std::cerr << "vantor-bank: memory ran out while " << (command == "check" ? "checking " : "dumping ")
                  << TextForMessage(*file) << '\n';
        return ExitTrouble;
    } catch (const std::exception &error) {
        std::cout.flush();
        std::cerr << "vantor-bank: " << TextForMessage(*file) << ": " << TextForMessage(error.what()) << '\n';
        return ExitTrouble;
    }
}

std::string Located(const std::string &file, int line)
{
    return TextForMessage(file) + ":" + std::to_string(line) + ": ";
}

int ReportLoadFailure(const std::string &file, const BankError &error)
{
    std::cout.flush();
    const std::string message = TextForMessage(error.what());
    const bool fileTrouble = dynamic_cast<const BankFileError *>(&error) != nullptr;
    if (error.Line() == 0)
        std::cerr << "vantor-bank: cannot read " << TextForMessage(file) << ": " << message << '\n';
    else
        std::cerr << Located(file, error.Line()) << message << '\n';
    return fileTrouble ? ExitTrouble : ExitErrors;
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
