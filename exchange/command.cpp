#include "exchange/command.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bank/pictures.h"
#include "base/counting.h"
#include "base/encoding.h"
#include "base/messagetext.h"
#include "base/filedescriptor.h"
#include "base/output.h"
#include "exchange/export.h"
#include "exchange/import.h"
#include "exchange/incomingpictures.h"
#include "exchange/recode.h"

namespace {

constexpr std::string_view Tool = "vantor-bank: ";
constexpr std::string_view StandardInputName = "<stdin>";

// Every message goes out through here or the printer below, made safe for
// a terminal: file names and texts from the input may hold any byte.
void Say(std::ostream &messages, const std::string &message)
{
    messages << Tool << TextForMessage(message) << '\n';
}

// Findings go out in blocks: a large input may have many.
class DiagnosticPrinter
{
public:
    DiagnosticPrinter(const std::string &file, std::ostream &out) : file_(TextForMessage(file)), out_(out) {}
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
        text_ += TextForMessage(diagnostic.Message);
        text_ += '\n';
        if (text_.size() >= 1 << 16)
            Flush();
    }
    void Flush()
    {
        out_ << text_;
        out_.flush();
        text_.clear();
    }

private:
    std::string file_;
    std::ostream &out_;
    std::string text_;
};

// Opens a named input, or says why not. Standard input is borrowed, not
// owned, so it stays open. A named pipe is waited for, as cat waits: its
// writer may not have opened it yet.
std::optional<FileDescriptor> OpenInput(const std::string &name, std::ostream &messages)
{
    if (name == StandardStream)
        return FileDescriptor(::dup(STDIN_FILENO));
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        Say(messages, name + ": " + (errno == ENOENT || errno == ENOTDIR ? "no such file" : std::strerror(errno)));
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        Say(messages, name + ": is a folder, not a file");
        return std::nullopt;
    }
    FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        Say(messages, "cannot read " + name + ": " + std::strerror(errno));
        return std::nullopt;
    }
    return fd;
}

// Where the output goes: standard output, a descriptor named like
// /dev/stdout (written into, never replaced), or a file replaced whole.
OutputFile OpenOutput(const ExchangeCommand &command)
{
    return command.Output ? OutputFile::Named(*command.Output) : OutputFile::ToStandardOutput();
}

std::string InputName(const ExchangeCommand &command)
{
    return command.Input == StandardStream ? std::string(StandardInputName) : command.Input;
}

// Whether OUTPUT may be INPUT itself: a recoded bank may replace the bank
// it was read from (the input stays open until the new file is in place),
// while an import or export would consume its source.
enum class OwnInput
{
    Refused,
    Replaceable,
};

// An output that would spoil its own input is refused, however the two are
// named (a hard or a symbolic link, a descriptor, standard output on the
// file by any redirection), as cat refuses: writing into the file being
// read leaves its old tail behind the new bytes, or appends them to it, and
// a pipe would hand them back to this run.
bool SpoilsItsInput(const ExchangeCommand &command, int input, const OutputFile &output, OwnInput ownInput,
                    std::ostream &messages)
{
    struct stat status {};
    if (::fstat(input, &status) != 0)
        return false;
    const std::string outputName = command.Output ? *command.Output : "standard output";
    const std::string itself =
        "cannot write " + outputName + ": it is the input file itself (" + InputName(command) + ")";
    switch (output.On(status)) {
    case OutputFile::Effect::None:
        return false;
    case OutputFile::Effect::Replaces:
        if (ownInput == OwnInput::Replaceable)
            return false;
        Say(messages, itself + ", which the run would consume; write to another file, then move it into place");
        return true;
    case OutputFile::Effect::WritesInto:
        break;
    }
    if (!WritingReachesReaders(status))
        return false;
    Say(messages, itself + ", and writing into the file being read would spoil it; " +
                      (ownInput == OwnInput::Replaceable && S_ISREG(status.st_mode)
                           ? "to convert the bank in place, name it with -o"
                           : "write to another file"));
    return true;
}

// A file with other hard links is replaced under this name only: the other
// names keep the old file, which the user should hear of, as careful
// editors say.
void WarnAboutOtherNames(const OutputFile &output, std::ostream &messages)
{
    const nlink_t others = output.OtherNames();
    if (others == 0)
        return;
    const std::string &name = output.Name();
    Say(messages,
        "warning: " + name + " had " + std::to_string(others + 1) + " hard links: " +
            (others == 1 ? "the other name still holds" : "the other " + std::to_string(others) + " names still hold") +
            " the old file, and only " + name + " the new one");
}

// What import, export and recode share: the input opened, the output made,
// the findings printed as they come. run converts; finish decides on its
// totals whether the output is committed; doing ("importing") says what
// ran out of memory.
template <typename Totals>
ExchangeOutcome RunConversion(std::string_view doing, const ExchangeCommand &command, std::ostream &messages,
                              const std::function<Totals(int, OutputFile &, DiagnosticSink)> &run,
                              const std::function<ExchangeOutcome(const Totals &, OutputFile &)> &finish,
                              OwnInput ownInput = OwnInput::Refused)
{
    const std::string name = InputName(command);
    try {
        const std::optional<FileDescriptor> input = OpenInput(command.Input, messages);
        if (!input)
            return ExchangeOutcome::FileTrouble;
        OutputFile output = OpenOutput(command);
        if (SpoilsItsInput(command, input->Get(), output, ownInput, messages))
            return ExchangeOutcome::FileTrouble;
        DiagnosticPrinter printer(name, messages);
        Totals totals;
        try {
            totals = run(input->Get(), output, [&printer](const Diagnostic &diagnostic) { printer.Print(diagnostic); });
        } catch (const ExchangeReadError &error) {
            printer.Flush();
            Say(messages, "cannot read " + name + ": " + error.what());
            return ExchangeOutcome::FileTrouble;
        }
        printer.Flush();
        const ExchangeOutcome outcome = finish(totals, output);
        if (outcome == ExchangeOutcome::Written)
            WarnAboutOtherNames(output, messages);
        return outcome;
    } catch (const OutputError &error) {
        Say(messages, error.what());
        return ExchangeOutcome::FileTrouble;
    } catch (const std::bad_alloc &) {
        // Such as on an endless line.
        Say(messages, "memory ran out while " + std::string(doing) + " " + name);
        return ExchangeOutcome::FileTrouble;
    } catch (const std::exception &error) {
        Say(messages, command.Input + ": " + error.what());
        return ExchangeOutcome::FileTrouble;
    }
}

ByteSink WritingTo(OutputFile &output)
{
    return [&output](std::string_view bytes) { output.Write(bytes); };
}

} // namespace

ExchangeOutcome RunImport(const ExchangeCommand &command, std::ostream &messages)
{
    // Pictures are looked up beside a bank file; a bank sent down a stream
    // has no folder.
    // The pictures a file carries go into the same folder.
    std::optional<PictureFolder> pictures;
    std::optional<IncomingPictures> incoming;
    if (command.Output && !DescriptorNamed(*command.Output)) {
        const std::string folder = PicturesBesideBank(*command.Output);
        pictures.emplace(folder);
        incoming.emplace(folder, command.Encoding == TextEncoding::Windows1252);
    }
    const ImportSettings settings{
        command.Format,  command.Level,     pictures ? &*pictures : nullptr, command.Encoding, command.Strict,
        command.Markers, {command.Columns}, incoming ? &*incoming : nullptr};

    return RunConversion<ImportTotals>(
        "importing", command, messages,
        [&settings](int input, OutputFile &output, DiagnosticSink diagnostics) {
            return ImportFromDescriptor(input, settings, WritingTo(output), std::move(diagnostics));
        },
        [&command, &pictures, &incoming, &messages](const ImportTotals &totals, OutputFile &output) {
            if (totals.InputWindows1252)
                Say(messages, "note: " + InputName(command) +
                                  " is not UTF-8; it was read as Windows-1252, as "
                                  "spreadsheets save it");
            if (totals.Errors > 0) {
                Say(messages, Plural(totals.Errors, "error") + ", " + std::to_string(totals.Skipped) + " skipped, " +
                                  Plural(totals.Warnings, "warning") + "; nothing written");
                return ExchangeOutcome::ContentErrors;
            }
            if (!pictures && totals.SawPicture)
                Say(messages, "note: pictures are not looked up when the bank goes to standard output; "
                              "run 'vantor-bank check' on the bank in its folder");
            // The pictures first: a bank in place names only pictures that
            // are there.
            if (incoming)
                incoming->Commit();
            try {
                output.Commit();
            } catch (...) {
                if (incoming)
                    incoming->Undo();
                throw;
            }
            // Said on every run, so that a clean one shows what it did too.
            Say(messages, Plural(totals.Questions, "question") + " written, " + std::to_string(totals.Skipped) +
                              " skipped, " + Plural(totals.Warnings, "warning"));
            if (incoming && incoming->Written() + incoming->Found() > 0)
                Say(messages,
                    Plural(incoming->Written(), "picture") + " written into " + incoming->Folder() +
                        (incoming->Found() > 0 ? " (" + std::to_string(incoming->Found()) + " more were there already)"
                                               : ""));
            if (!command.Encoding && totals.Encoding == TextEncoding::Utf8)
                Say(messages, "note: some texts need more than Windows-1252 holds, so the bank is UTF-8 "
                              "(marked as such at its start)");
            return ExchangeOutcome::Written;
        });
}

ExchangeOutcome RunExport(const ExchangeCommand &command, std::ostream &messages)
{
    // The pictures that Moodle XML carries lie beside a bank file.
    std::optional<PictureFolder> pictures;
    if (command.Input != StandardStream)
        pictures.emplace(PicturesBesideBank(command.Input));
    return RunConversion<ExportTotals>(
        "exporting", command, messages,
        [&command, &pictures](int input, OutputFile &output, DiagnosticSink diagnostics) {
            return ExportFromDescriptor(input, command.Format, WritingTo(output), std::move(diagnostics),
                                        pictures ? &*pictures : nullptr);
        },
        [&messages](const ExportTotals &totals, OutputFile &output) {
            if (totals.Errors > 0) {
                Say(messages, "the program cannot load this bank; nothing written");
                return ExchangeOutcome::ContentErrors;
            }
            output.Commit();
            if (totals.Warnings > 0)
                Say(messages, Plural(totals.Questions, "question") + " written, " + std::to_string(totals.Skipped) +
                                  " left out, " + Plural(totals.Warnings, "warning"));
            return ExchangeOutcome::Written;
        });
}

ExchangeOutcome RunRecode(const ExchangeCommand &command, std::ostream &messages)
{
    const TextEncoding to = command.Encoding.value_or(TextEncoding::Utf8);
    return RunConversion<RecodeTotals>(
        "recoding", command, messages,
        [to](int input, OutputFile &output, DiagnosticSink diagnostics) {
            return RecodeFromDescriptor(input, to, WritingTo(output), std::move(diagnostics));
        },
        [to, &messages](const RecodeTotals &totals, OutputFile &output) {
            if (totals.Errors > 0) {
                Say(messages, "the bank cannot be converted to " + std::string(EncodingTitle(to)) + "; nothing written");
                return ExchangeOutcome::ContentErrors;
            }
            output.Commit();
            if (totals.From == TextEncoding::Utf8 && !totals.Marked)
                Say(messages,
                    std::string("note: the bank has no UTF-8 mark, but its bytes are all UTF-8, so it was read "
                                "as UTF-8") +
                        (to == TextEncoding::Utf8 ? "; the mark is added, the text unchanged" : ""));
            else if (totals.From == to)
                Say(messages, "note: the bank was " + std::string(EncodingTitle(to)) + " already; written unchanged");
            return ExchangeOutcome::Written;
        },
        OwnInput::Replaceable);
}
