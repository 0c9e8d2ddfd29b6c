// vantor-bank: a companion tool for people who write question banks. It
// reads a bank with the program's own loader and reports on it, and moves
// questions between a bank and the exchange formats.

#include <iostream>
#include <string_view>

#include "base/messagetext.h"
#include "commands.h"

namespace {

// Printed verbatim, and only by RunWithoutCommand. Nothing ties this text to the Commands table,
// so a command added or renamed there must be changed here by hand.
constexpr std::string_view GeneralHelp = R"(Usage: vantor-bank COMMAND ARGUMENTS...
Reads a Vantor question bank the way the program does, and moves questions
between a bank and the exchange formats Aiken, GIFT, CSV and Moodle XML. A
bank that begins with the UTF-8 byte-order mark is UTF-8, and so is one
without it whose bytes are all UTF-8 with a character beyond ASCII; any
other is Windows-1252.

Commands:
  dump FILE                 print every record as one JSON object per line
  check FILE                report errors, warnings, totals and the quiz
                            lengths served
  import FORMAT INPUT       make a bank from an aiken, gift, csv or moodlexml
                            file (INPUT - reads standard input)
  export FORMAT BANK        write a bank's questions as aiken, gift, csv or
                            moodlexml
  recode --encoding utf-8|windows-1252 BANK
                            convert a bank to the other encoding

Options:
  -o, --output OUTPUT       import, export, recode: write OUTPUT instead of
                            standard output, replacing it only when the run
                            succeeds
  --level 1|2               import: the level of the questions (default 1)
  --encoding utf-8|windows-1252
                            import: the bank's encoding (default:
                            Windows-1252 when every text fits, else UTF-8);
                            recode: the encoding to convert to
  --strict                  import: any fault refuses the whole file
  --markers replace|skip    import: marker characters in texts replaced by
                            look-alikes (default), or their questions skipped
  --columns MAP             import csv: the columns, such as
                            question=3,answers=4-7,correct=8
  -h, --help                show this help (or a command's help after the
                            command)

Exit status: 0 on success, 1 when the bank or the input has errors (import,
export and recode then write nothing; import skips a question with a fault
of its own and writes the rest), 2 for usage errors and for a file
that is missing or cannot be read or written.
)";

struct Command
{
    std::string_view name;
    // Gets the whole argv, not a shifted one: the command's name and any options before it are
    // still in it. The result becomes the program's exit status.
    int (*run)(int argc, char **argv);
};

// main takes the row whose name equals the operand exactly, so abbreviations don't match. No row
// may have an empty name, since CommandName returns "" when there is no command.
constexpr Command Commands[] = {
    {"dump", RunDump},
    {"check", RunCheck},
    {"import", RunImportCommand},
    {"export", RunExportCommand},
    {"recode", RunRecodeCommand},
};

// The command is the first operand; options may come before it.
std::string_view CommandName(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // What follows "--" is the command even if it starts with a dash: "-- -x" gives "-x", and
        // a closing "--" gives "".
        if (argument == "--")
            return i + 1 < argc ? argv[i + 1] : "";
        // A lone "-" is an operand, not an option, hence the size test; an empty argument also
        // passes as one.
        if (argument.size() > 1 && argument.front() == '-')
            continue;
        return argument;
    }
    return "";
}

// Without a known command: the general help, or what is wrong.
int RunWithoutCommand(int argc, char **argv, std::string_view name)
{
    // Only noted here, so that the scan goes on: "--help --bogus" reports the unknown option
    // instead of printing the help.
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Later arguments are operands, so "-- --help" ends as an unknown command named "--help".
        if (argument == "--")
            break;
        if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (argument.size() > 1 && argument.front() == '-') {
            std::cerr << "vantor-bank: unknown option '" << TextForMessage(argument) << "'\n"
                      << "Try 'vantor-bank --help'.\n";
            return ExitTrouble;
        }
    }
    // Tested before the name, so "nosuch --help" shows the general help rather than an unknown
    // command.
    if (help) {
        std::cout << GeneralHelp;
        return FinishOutput(ExitClean);
    }
    // An empty first operand lands here too, as its name can't be told from a missing one.
    if (name.empty())
        std::cerr << "vantor-bank: no command given\n";
    else
        std::cerr << "vantor-bank: unknown command '" << TextForMessage(name) << "'\n";
    std::cerr << "Try 'vantor-bank --help'.\n";
    return ExitTrouble;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before any input or output. From here on the C++ streams and C stdio buffer
    // separately, so output mixed from both could appear out of order.
    std::ios::sync_with_stdio(false);
    const std::string_view name = CommandName(argc, argv);
    for (const Command &command : Commands) {
        if (command.name == name)
            return command.run(argc, argv);
    }
    // Reached only when no row matched, so the name is either empty or unknown.
    return RunWithoutCommand(argc, argv, name);
}
