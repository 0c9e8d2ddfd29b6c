// vantor-bank import, export and recode: their command lines and help; the
// work is the exchange library's.

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/messagetext.h"
#include "commands.h"
#include "exchange/command.h"

namespace {

// Turns the command lines of import, export and recode into one ExchangeCommand and the outcome of
// its run into an exit status. The arguments are read in two passes: a loop first sorts them into
// operands and options in any order, and then the options are checked against the command, which
// is known only when the loop is over. Help and usage errors end the run during the parse, before
// the exchange library is called. The commands share the parser, so a rule for one of them has to
// be tied to its name.
constexpr std::string_view ImportHelp = R"(Usage: vantor-bank import FORMAT INPUT [-o OUTPUT] [--level 1|2]
                           [--encoding utf-8|windows-1252] [--strict]
                           [--markers replace|skip] [--columns MAP]
Makes a question bank from INPUT, a file in FORMAT: aiken, gift, csv or
moodlexml.
INPUT - reads standard input. The input is UTF-8 (a byte-order mark is
skipped), or Windows-1252 as spreadsheets save it (detected, with a note);
the bank is written with CR LF line ends, the way the program reads it, to
standard output or to OUTPUT. It is Windows-1252 when every text fits, and
otherwise UTF-8, marked as such by the UTF-8 byte-order mark at its start.

Options:
  -o, --output OUTPUT  write the bank to OUTPUT (- for standard output);
                       an existing OUTPUT is replaced only when the whole
                       import succeeds
  --level 1|2          the level of every Aiken or GIFT question, and of CSV
                       rows and Moodle XML questions that bring none
                       (default 1)
  --encoding utf-8|windows-1252
                       write the bank in this encoding; with windows-1252 a
                       text it cannot hold is an error
  --strict             any fault refuses the whole file, and so do more
                       than five answers
  --markers replace|skip
                       a marker character ($ * # ^ ~) in a text is replaced
                       by a look-alike (the default), or skips its question
  --columns MAP        the CSV columns by number or header name, such as
                       question=3,answers=4-7,correct=8,level=2 (also
                       picture=N; correct may be a letter, a number or the
                       right answer's text)
  -h, --help           show this help

A question with a fault of its own (an empty answer, no right answer) is
skipped with a warning that says where and what to change; the rest come
in. Faults of the file as a whole, such as a CSV header that cannot be
read, are errors, and then nothing is written; an input that gives no
question is an error. Every error and warning goes to standard error as
FILE:LINE:COLUMN: MESSAGE, and a last line counts the questions written and
skipped. GIFT and Moodle XML questions of other types than multiple choice
(one right answer) and true/false, and those whose HTML the bank cannot
show, are skipped with a warning. Pictures named in CSV, or shown by <img>
in GIFT, are looked up in the ../images/ folder beside OUTPUT's folder;
without OUTPUT they are not looked up. Pictures that a Moodle XML file
carries are written into that folder as JPEG files, scaled down to the
picture box where larger, when the bank is written; without OUTPUT they are
left out.

OUTPUT may be /dev/stdout or /dev/fd/N: the bank is written into that
descriptor. OUTPUT that is INPUT (standard output on INPUT too, by any
redirection), or a read-only OUTPUT, is refused; a replaced OUTPUT keeps
its permissions, owner, attributes and ACL, and a warning says when other
hard links to it keep the old file.

Exit status: 0 when the bank is written, 1 when the input has errors or no
question, 2 for usage errors and for files that are missing, cannot be read
or written, or are refused as OUTPUT.
)";

constexpr std::string_view ExportHelp = R"(Usage: vantor-bank export FORMAT BANK [-o OUTPUT]
Writes the questions of the bank file BANK (- reads standard input) as UTF-8
in FORMAT: aiken, gift, csv or moodlexml, to standard output or to OUTPUT.
The bank is read as the program reads it: UTF-8 when it begins with the
UTF-8 mark or, without it, when its bytes are all UTF-8 with a character
beyond ASCII; Windows-1252 otherwise.

Options:
  -o, --output OUTPUT  write to OUTPUT (- for standard output); an existing
                       OUTPUT is replaced only when the whole export succeeds
  -h, --help           show this help

A warning names the bank line of each question the format cannot carry
whole (a picture or a level other than 1 in Aiken and GIFT; import gives
them all the level of --level) or that would not import back the same; the
rest is written. Moodle XML carries each question as a multiple-choice
question with its picture from the ../images/ folder beside BANK's folder
and its level as a tag. Aiken, GIFT and Moodle XML leave out questions
without answers. A bank the program cannot load is an error, and nothing
is written. OUTPUT that is BANK, or standard output on BANK, is refused.

Exit status: 0 when the output is written, 1 when the bank has an error,
2 for usage errors and for files that cannot be read or written.
)";

constexpr std::string_view RecodeHelp = R"(Usage: vantor-bank recode --encoding utf-8|windows-1252 BANK [-o OUTPUT]
Converts the bank file BANK (- reads standard input) to the encoding given,
without loss, to standard output or to OUTPUT. BANK is read as the program
reads it: as UTF-8 when it begins with the UTF-8 byte-order mark (bytes
EF BB BF) or, without the mark, when its bytes are all UTF-8 with at least
one character beyond ASCII; as Windows-1252 otherwise. A UTF-8 bank is
written with the mark, a Windows-1252 bank without it, so no text is ever
converted twice. Every character stays what it was, notes and line ends
included; a control-Z that ends the bank, and what follows it, are copied
as they are.

Options:
  --encoding utf-8|windows-1252
                       the encoding to convert to (required)
  -o, --output OUTPUT  write to OUTPUT (- for standard output; it may be BANK
                       itself); an existing OUTPUT is replaced only when the
                       whole bank converts
  -h, --help           show this help

All or nothing: a character that Windows-1252 has no byte for, or bytes of
a UTF-8 bank that are not UTF-8, are errors (FILE:LINE:COLUMN: MESSAGE on
standard error), and then nothing is written. BANK is replaced only as a
file of its own: standard output on BANK (1<>BANK, >>BANK), or OUTPUT that
is BANK but no regular file (a named pipe), is refused. A warning says when
other hard links to the replaced file keep the old bank.

Exit status: 0 when the bank is written, 1 when it cannot be converted,
2 for usage errors and for files that cannot be read or written.
)";

// What the parse yields: run goes to the exchange library, while command picks the rules and the
// help and is named in the hint of a usage error.
struct ExchangeArguments
{
    std::string command;
    ExchangeCommand run;
};

// Returns the exit status so that a caller can report and leave in one statement. The message may
// quote what the user typed, so it goes through TextForMessage first.
int UsageError(const std::string &command, const std::string &message)
{
    std::cerr << "vantor-bank: " << TextForMessage(message) << "\nTry 'vantor-bank " << command << " --help'.\n";
    return ExitTrouble;
}

// Takes "--name VALUE", "--name=VALUE" and, for a short name, "-nVALUE".
// Returns whether argv[i] was the option; value empty when it had none.
bool TakeOption(int argc, char **argv, int &i, std::string_view longName, std::string_view shortName,
                std::optional<std::string> &value, bool &missing)
{
    const std::string_view argument = argv[i];
    // The value is the next argument, whatever it looks like: "-o --strict" names an output called
    // --strict. Moving i past it keeps the caller's loop from reading the value again as an
    // operand or option.
    if (argument == longName || (!shortName.empty() && argument == shortName)) {
        // Still returns true: the option was recognised, and the caller then says what it needs
        // instead of calling it unknown.
        if (i + 1 >= argc) {
            missing = true;
            return true;
        }
        value = argv[++i];
        return true;
    }
    // The '=' must follow the name directly, so "--level=2" gives "2" while "--levels=2" is no
    // match. "--level=" gives an empty value and does not count as missing; the checks after the
    // loop have to refuse it.
    if (argument.starts_with(longName) && argument.size() > longName.size() && argument[longName.size()] == '=') {
        value = std::string(argument.substr(longName.size() + 1));
        return true;
    }
    // Every text starts with the empty text, so without the first test an option that has no short
    // name would match any argument here. "-obank.txt" gives "bank.txt".
    if (!shortName.empty() && argument.starts_with(shortName) && argument.size() > shortName.size()) {
        value = std::string(argument.substr(shortName.size()));
        return true;
    }
    return false;
}

// An option that takes a value: where the value goes, and what to say
// when it is missing.
struct ValueOption
{
    // An empty Short means that the option has only its long name.
    std::string_view Long;
    std::string_view Short;
    std::string_view Needs;
    // Points at a local variable of the parse, so an entry must not outlive that call.
    std::optional<std::string> *Value;
};

// Said in two cases: when --columns ends the command line, and when its value is empty.
constexpr std::string_view ColumnsNeeded = "--columns needs the columns, such as question=1,answers=2-5,correct=6";

// The option argv[i] is, with its value in value, or null.
template <std::size_t N>
const ValueOption *TakeValueOption(int argc, char **argv, int &i, const ValueOption (&options)[N],
                                   std::optional<std::string> &value, bool &missing)
{
    // Taking the array by reference lets N follow the table, so a new row needs no change here.
    // The pointer returned points into the caller's table.
    for (const ValueOption &option : options) {
        if (TakeOption(argc, argv, i, option.Long, option.Short, value, missing))
            return &option;
    }
    return nullptr;
}

// Returns the exit status when the arguments settle the run by themselves.
std::optional<int> ParseExchangeArguments(int argc, char **argv, ExchangeArguments &arguments)
{
    // Holds the command first, then its own operands, in the order typed and with the options
    // taken out.
    std::vector<std::string> operands;
    // An optional keeps "not given" apart from "given but empty", and the checks below treat the
    // two differently.
    std::optional<std::string> output;
    std::optional<std::string> level;
    std::optional<std::string> encoding;
    std::optional<std::string> markers;
    std::optional<std::string> columns;
    bool strict = false;
    bool help = false;
    // A new option with a value needs a variable above, a row here and a check after the loop that
    // says which commands may use it.
    const ValueOption valueOptions[] = {
        {"--output", "-o", "-o needs a file name", &output},
        {"--level", "", "--level needs 1 or 2", &level},
        {"--encoding", "", "--encoding needs utf-8 or windows-1252", &encoding},
        {"--markers", "", "--markers needs replace or skip", &markers},
        {"--columns", "", ColumnsNeeded, &columns},
    };
    // Set by a bare "--", after which every argument is an operand, so a file whose name begins
    // with a dash can be given.
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        bool missing = false;
        // StandardStream is tested by name before the dash is looked at, so that it counts as an
        // operand and not as an unknown option.
        if (optionsEnded || argument == StandardStream || !argument.starts_with('-')) {
            operands.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (argument == "--strict") {
            strict = true;
        } else if (std::optional<std::string> value;
                   const ValueOption *option = TakeValueOption(argc, argv, i, valueOptions, value, missing)) {
            // An option may stand before the command, which is then not known yet; the hint falls
            // back to import. In "-o a -o b export" the second -o is reported with the help of
            // import.
            const std::string command = operands.empty() ? "import" : operands.front();
            if (missing)
                return UsageError(command, std::string(option->Needs));
            // Only the output is refused when repeated. For the other options the last value wins:
            // "--level 1 --level 2" ends as 2.
            if (option->Value == &output && output)
                return UsageError(command, "-o given twice");
            *option->Value = std::move(value);
        } else {
            // The hint names the general help, as the command may not have been read yet.
            std::cerr << "vantor-bank: unknown option '" << TextForMessage(argument) << "'\n"
                      << "Try 'vantor-bank --help'.\n";
            return ExitTrouble;
        }
    }

    // Must come before front(), which is undefined on an empty vector.
    if (operands.empty())
        return UsageError("import", "no command given");
    arguments.command = operands.front();
    // Any command other than import and recode is handled as export from here on, in the help as
    // in the checks.
    const bool importing = arguments.command == "import";
    const bool recoding = arguments.command == "recode";
    // Comes before the operands are counted, so "import --help" works without FORMAT and INPUT.
    // Faults found in the loop still win: an unknown option beside --help is a usage error.
    if (help) {
        std::cout << (importing ? ImportHelp : recoding ? RecodeHelp : ExportHelp);
        return ExitClean;
    }
    if (encoding) {
        if (!importing && !recoding)
            return UsageError(arguments.command, "--encoding belongs to import and recode");
        // Stays unset when the option is absent, so the library can tell a requested encoding from
        // none.
        arguments.run.Encoding = EncodingNamed(*encoding);
        if (!arguments.run.Encoding)
            return UsageError(arguments.command,
                              "--encoding must be utf-8 or windows-1252, not '" + *encoding + "'");
    }
    if (recoding) {
        // Counts the command itself: recode and its BANK make two.
        if (operands.size() != 2)
            return UsageError(arguments.command, "recode takes one BANK");
        if (!encoding)
            return UsageError(arguments.command, "recode needs --encoding utf-8 or --encoding windows-1252");
        // Turns {recode, BANK} into {recode, csv, BANK}, so that the count, the format lookup and
        // operands[2] below serve all commands. Without it the count check would refuse every
        // recode.
        operands.insert(operands.begin() + 1, "csv"); // no format: the bank stays a bank
    }
    if (operands.size() != 3)
        return UsageError(arguments.command, arguments.command + (importing ? " takes FORMAT and INPUT"
                                                                            : " takes FORMAT and BANK"));
    const auto format = ExchangeFormatNamed(operands[1]);
    if (!format)
        return UsageError(arguments.command, "unknown format '" + operands[1] + "' (aiken, gift, csv or moodlexml)");
    if (level) {
        // Recode is refused here too, as only import assigns levels.
        if (!importing)
            return UsageError(arguments.command, "--level belongs to import");
        // Compared as text, so "01" or "2 " is refused and no number has to be parsed.
        if (*level != "1" && *level != "2")
            return UsageError(arguments.command, "--level must be 1 or 2, not '" + *level + "'");
        arguments.run.Level = *level == "1" ? 1 : 2;
    }
    // One message for three options: with several given it names the first in the order --strict,
    // --markers, --columns, whatever order they were typed in.
    if ((strict || markers || columns) && !importing)
        return UsageError(arguments.command, std::string(strict    ? "--strict"
                                                         : markers ? "--markers"
                                                                   : "--columns") +
                                                 " belongs to import");
    if (markers) {
        if (*markers != "replace" && *markers != "skip")
            return UsageError(arguments.command, "--markers must be replace or skip, not '" + *markers + "'");
        arguments.run.Markers = *markers == "skip" ? MarkerRule::Skip : MarkerRule::LookAlike;
    }
    // The command is known to be import here, since the check above has turned the others away.
    if (columns && *format != ExchangeFormat::Csv)
        return UsageError(arguments.command, "--columns belongs to csv");
    // Reached by "--columns=", which the loop accepts as an option with a value.
    if (columns && columns->empty())
        return UsageError(arguments.command, std::string(ColumnsNeeded));
    arguments.run.Strict = strict;
    arguments.run.Columns = columns.value_or("");
    if (output && output->empty())
        return UsageError(arguments.command, "-o needs a file name");
    arguments.run.Format = *format;
    arguments.run.Input = operands[2];
    // An unset optional compares unequal to a value, so without -o the empty optional is copied.
    // Naming the standard stream skips the assignment and leaves Output as it was built, and no
    // file is ever looked for under that name.
    if (output != StandardStream)
        arguments.run.Output = output;
    // No status means that the arguments are complete and the command should run.
    return std::nullopt;
}

// There is no default case, so a compiler can warn when an outcome is added and not handled here.
// FileTrouble leaves the switch for the return at the end, which also gives every path a value.
int ExitStatus(ExchangeOutcome outcome)
{
    switch (outcome) {
    case ExchangeOutcome::Written:
        return ExitClean;
    case ExchangeOutcome::ContentErrors:
        return ExitErrors;
    case ExchangeOutcome::FileTrouble:
        break;
    }
    return ExitTrouble;
}

// The library's three entry points share this signature, so the parse and the exit status are
// written once.
int RunExchange(int argc, char **argv, ExchangeOutcome (*run)(const ExchangeCommand &, std::ostream &))
{
    ExchangeArguments arguments;
    // Tests whether there is a status, not its value: help settles the run with 0, and that must
    // stop it as well.
    if (const auto status = ParseExchangeArguments(argc, argv, arguments)) {
        // Help is the only text the parse writes to standard output.
        std::cout.flush();
        return *status;
    }
    // Messages go to standard error because standard output may be carrying the converted bank.
    return ExitStatus(run(arguments.run, std::cerr));
}

} // namespace

// The parser takes its rules from the command word in argv and not from the function chosen here,
// so the caller must pick the entry point that matches that word.
int RunImportCommand(int argc, char **argv)
{
    return RunExchange(argc, argv, RunImport);
}

int RunExportCommand(int argc, char **argv)
{
    return RunExchange(argc, argv, RunExport);
}

int RunRecodeCommand(int argc, char **argv)
{
    return RunExchange(argc, argv, RunRecode);
}
