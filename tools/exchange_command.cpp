#include "exchange_command.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bank/pictures.h"
#include "exchange/bankline.h"
#include "exchange/exchange.h"
#include "exchange/export.h"
#include "exchange/import.h"
#include "exchange/output.h"

namespace {

constexpr int ExitClean = 0;
constexpr int ExitContentErrors = 1;
constexpr int ExitTrouble = 2; // usage errors, files that cannot be read or written

constexpr std::string_view StandardStream = "-";
constexpr std::string_view StandardInputName = "<stdin>";

constexpr std::string_view ImportHelp = R"(Usage: vantor-bank import FORMAT INPUT [-o OUTPUT] [--level 1|2]
Makes a question bank from INPUT, a file in FORMAT: aiken, gift or csv.
INPUT - reads standard input. The input is UTF-8 (a byte-order mark is
skipped); the bank is written in Windows-1252 with CR LF line ends, the way
the program reads it, to standard output or to OUTPUT.

Options:
  -o, --output OUTPUT  write the bank to OUTPUT (- for standard output);
                       an existing OUTPUT is replaced only when the whole
                       import succeeds
  --level 1|2          the level of every Aiken or GIFT question, and of CSV
                       rows whose level is empty (default 1)
  -h, --help           show this help

All or nothing: any error means nothing is written. Every error and warning
goes to standard error as FILE:LINE:COLUMN: MESSAGE. GIFT questions of other
types than multiple choice and true/false are skipped with a warning.
Pictures named in CSV are looked up in the ../images/ folder beside
OUTPUT's folder; without OUTPUT they are not looked up.

Exit status: 0 when the bank is written, 1 when the input has errors,
2 for usage errors and for files that cannot be read or written.
)";

constexpr std::string_view ExportHelp = R"(Usage: vantor-bank export FORMAT BANK [-o OUTPUT]
Writes the questions of the bank file BANK (- reads standard input) as UTF-8
in FORMAT: aiken, gift or csv, to standard output or to OUTPUT.

Options:
  -o, --output OUTPUT  write to OUTPUT (- for standard output); an existing
                       OUTPUT is replaced only when the whole export succeeds
  -h, --help           show this help

A warning names the bank line of each question the format cannot carry
whole (a picture or a level other than 1 in Aiken and GIFT; import gives
them all the level of --level) or that would not import back the same; the
rest is written. Aiken and GIFT leave out
questions without answers. A bank the program cannot load is an error, and
nothing is written.

Exit status: 0 when the output is written, 1 when the bank has an error,
2 for usage errors and for files that cannot be read or written.
)";

struct ExchangeArguments
{
    std::string command;
    ExchangeFormat format = ExchangeFormat::Csv;
    std::string input;
    std::optional<std::string> output;
    std::int32_t level = 1;
};

int UsageError(const std::string &command, const std::string &message)
{
    std::cerr << "vantor-bank: " << message << "\nTry 'vantor-bank " << command << " --help'.\n";
    return ExitTrouble;
}

// Takes "--name VALUE", "--name=VALUE" and, for a short name, "-nVALUE".
// Returns whether argv[i] was the option; value empty when it had none.
bool TakeOption(int argc, char **argv, int &i, std::string_view longName, std::string_view shortName,
                std::optional<std::string> &value, bool &missing)
{
    const std::string_view argument = argv[i];
    if (argument == longName || (!shortName.empty() && argument == shortName)) {
        if (i + 1 >= argc) {
            missing = true;
            return true;
        }
        value = argv[++i];
        return true;
    }
    if (argument.starts_with(longName) && argument.size() > longName.size() && argument[longName.size()] == '=') {
        value = std::string(argument.substr(longName.size() + 1));
        return true;
    }
    if (!shortName.empty() && argument.starts_with(shortName) && argument.size() > shortName.size()) {
        value = std::string(argument.substr(shortName.size()));
        return true;
    }
    return false;
}

// Returns the exit status when the arguments settle the run by themselves.
std::optional<int> ParseExchangeArguments(int argc, char **argv, ExchangeArguments &arguments)
{
    std::vector<std::string> operands;
    std::optional<std::string> output;
    std::optional<std::string> level;
    bool help = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        bool missing = false;
        if (optionsEnded || argument == StandardStream || !argument.starts_with('-')) {
            operands.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (std::optional<std::string> value; TakeOption(argc, argv, i, "--output", "-o", value, missing)) {
            const std::string command = operands.empty() ? "import" : operands.front();
            if (missing)
                return UsageError(command, "-o needs a file name");
            if (output)
                return UsageError(command, "-o given twice");
            output = value;
        } else if (TakeOption(argc, argv, i, "--level", "", value, missing)) {
            const std::string command = operands.empty() ? "import" : operands.front();
            if (missing)
                return UsageError(command, "--level needs 1 or 2");
            level = value;
        } else {
            std::cerr << "vantor-bank: unknown option '" << argument << "'\n"
                      << "Try 'vantor-bank --help'.\n";
            return ExitTrouble;
        }
    }

    if (operands.empty())
        return UsageError("import", "no command given");
    arguments.command = operands.front();
    if (help) {
        std::cout << (arguments.command == "import" ? ImportHelp : ExportHelp);
        return ExitClean;
    }
    const bool importing = arguments.command == "import";
    if (operands.size() != 3)
        return UsageError(arguments.command, arguments.command + (importing ? " takes FORMAT and INPUT"
                                                                            : " takes FORMAT and BANK"));
    const auto format = ExchangeFormatNamed(operands[1]);
    if (!format)
        return UsageError(arguments.command, "unknown format '" + operands[1] + "' (aiken, gift or csv)");
    if (level) {
        if (!importing)
            return UsageError(arguments.command, "--level belongs to import");
        if (*level != "1" && *level != "2")
            return UsageError(arguments.command, "--level must be 1 or 2, not '" + *level + "'");
        arguments.level = *level == "1" ? 1 : 2;
    }
    if (output && output->empty())
        return UsageError(arguments.command, "-o needs a file name");
    arguments.format = *format;
    arguments.input = operands[2];
    if (output != StandardStream)
        arguments.output = output;
    return std::nullopt;
}

// Findings go to standard error in blocks: a large input may have many.
class DiagnosticPrinter
{
public:
    explicit DiagnosticPrinter(std::string file) : file_(std::move(file)) {}
    ~DiagnosticPrinter() { Flush(); }
    DiagnosticPrinter(const DiagnosticPrinter &) = delete;
    DiagnosticPrinter &operator=(const DiagnosticPrinter &) = delete;

    void Print(const Diagnostic &diagnostic)
    {
        text_ += file_;
        if (diagnostic.At.Line > 0) {
            text_ += ':' + std::to_string(diagnostic.At.Line);
            if (diagnostic.At.Column > 0)
                text_ += ':' + std::to_string(diagnostic.At.Column);
        }
        text_ += ": ";
        if (diagnostic.Kind == Severity::Warning)
            text_ += "warning: ";
        text_ += diagnostic.Message;
        text_ += '\n';
        if (text_.size() >= 1 << 16)
            Flush();
    }
    void Flush()
    {
        std::cerr << text_;
        std::cerr.flush();
        text_.clear();
    }

private:
    std::string file_;
    std::string text_;
};

std::string Plural(int count, std::string_view word)
{
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

class InputFile
{
public:
    explicit InputFile(int fd) : fd_(fd) {}
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;
    ~InputFile()
    {
        if (fd_ > STDERR_FILENO)
            ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// Opens a named input, or says why not (exit status 2).
std::optional<int> OpenInput(const std::string &name)
{
    if (name == StandardStream)
        return STDIN_FILENO;
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        std::cerr << "vantor-bank: " << name << ": "
                  << (errno == ENOENT || errno == ENOTDIR ? "no such file" : std::strerror(errno)) << '\n';
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        std::cerr << "vantor-bank: " << name << ": is a folder, not a file\n";
        return std::nullopt;
    }
    // Non-blocking open so that a pipe without a writer cannot hang here;
    // reads block again afterwards.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        std::cerr << "vantor-bank: cannot read " << name << ": " << std::strerror(errno) << '\n';
        return std::nullopt;
    }
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

OutputFile OpenOutput(const ExchangeArguments &arguments)
{
    return arguments.output ? OutputFile::Replacing(*arguments.output) : OutputFile::ToStandardOutput();
}

int Import(const ExchangeArguments &arguments)
{
    const std::optional<int> fd = OpenInput(arguments.input);
    if (!fd)
        return ExitTrouble;
    const InputFile input(*fd);
    const std::string name = arguments.input == StandardStream ? std::string(StandardInputName) : arguments.input;
    OutputFile output = OpenOutput(arguments);
    std::optional<PictureFolder> pictures;
    if (arguments.output)
        pictures.emplace(PicturesBesideBank(*arguments.output));

    DiagnosticPrinter printer(name);
    ImportTotals totals;
    try {
        totals = ImportFromDescriptor(
            input.Get(), {arguments.format, arguments.level, pictures ? &*pictures : nullptr},
            [&output](std::string_view bytes) { output.Write(bytes); },
            [&printer](const Diagnostic &diagnostic) { printer.Print(diagnostic); });
    } catch (const ExchangeReadError &error) {
        printer.Flush();
        std::cerr << "vantor-bank: cannot read " << name << ": " << error.what() << '\n';
        return ExitTrouble;
    }
    printer.Flush();
    if (totals.Errors > 0) {
        std::cerr << "vantor-bank: " << Plural(totals.Errors, "error") << ", " << Plural(totals.Warnings, "warning")
                  << "; nothing written\n";
        return ExitContentErrors;
    }
    if (!arguments.output && totals.SawPicture)
        std::cerr << "vantor-bank: note: pictures are not looked up when the bank goes to standard output; "
                     "run 'vantor-bank check' on the bank in its folder\n";
    output.Commit();
    if (totals.Warnings > 0)
        std::cerr << "vantor-bank: " << Plural(totals.Questions, "question") << " written, "
                  << Plural(totals.Warnings, "warning") << '\n';
    return ExitClean;
}

int Export(const ExchangeArguments &arguments)
{
    const std::optional<int> fd = OpenInput(arguments.input);
    if (!fd)
        return ExitTrouble;
    const InputFile input(*fd);
    const std::string name = arguments.input == StandardStream ? std::string(StandardInputName) : arguments.input;
    OutputFile output = OpenOutput(arguments);

    DiagnosticPrinter printer(name);
    ExportTotals totals;
    try {
        totals = ExportFromDescriptor(
            input.Get(), arguments.format, [&output](std::string_view bytes) { output.Write(bytes); },
            [&printer](const Diagnostic &diagnostic) { printer.Print(diagnostic); });
    } catch (const ExchangeReadError &error) {
        printer.Flush();
        std::cerr << "vantor-bank: cannot read " << name << ": " << error.what() << '\n';
        return ExitTrouble;
    }
    printer.Flush();
    if (totals.Errors > 0) {
        std::cerr << "vantor-bank: the program cannot load this bank; nothing written\n";
        return ExitContentErrors;
    }
    output.Commit();
    if (totals.Warnings > 0)
        std::cerr << "vantor-bank: " << Plural(totals.Questions, "question") << " written, "
                  << totals.Skipped << " left out, " << Plural(totals.Warnings, "warning") << '\n';
    return ExitClean;
}

} // namespace

bool IsExchangeCommand(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return i + 1 < argc && (std::string_view(argv[i + 1]) == "import" || std::string_view(argv[i + 1]) == "export");
        if (argument.starts_with('-') && argument != StandardStream)
            continue;
        return argument == "import" || argument == "export";
    }
    return false;
}

int RunExchangeCommand(int argc, char **argv)
{
    ExchangeArguments arguments;
    if (const auto status = ParseExchangeArguments(argc, argv, arguments)) {
        std::cout.flush();
        return *status;
    }
    try {
        return arguments.command == "import" ? Import(arguments) : Export(arguments);
    } catch (const ExchangeFileError &error) {
        std::cerr << "vantor-bank: " << error.what() << '\n';
        return ExitTrouble;
    } catch (const std::exception &error) {
        // Such as running out of memory on an endless line.
        std::cerr << "vantor-bank: " << arguments.input << ": " << error.what() << '\n';
        return ExitTrouble;
    }
}
