#include "exchange/command.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bank/pictures.h"
#include "base/filedescriptor.h"
#include "exchange/export.h"
#include "exchange/import.h"
#include "exchange/output.h"
#include "exchange/recode.h"

namespace {

constexpr std::string_view Tool = "vantor-bank: ";
constexpr std::string_view StandardInputName = "<stdin>";

// Findings go out in blocks: a large input may have many.
class DiagnosticPrinter
{
public:
    DiagnosticPrinter(std::string file, std::ostream &out) : file_(std::move(file)), out_(out) {}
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
        out_ << text_;
        out_.flush();
        text_.clear();
    }

private:
    std::string file_;
    std::ostream &out_;
    std::string text_;
};

std::string Plural(int count, std::string_view word)
{
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

// Opens a named input, or says why not. Standard input is borrowed, not
// owned, so it stays open.
std::optional<FileDescriptor> OpenInput(const std::string &name, std::ostream &messages)
{
    if (name == StandardStream)
        return FileDescriptor(::dup(STDIN_FILENO));
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        messages << Tool << name << ": "
                 << (errno == ENOENT || errno == ENOTDIR ? "no such file" : std::strerror(errno)) << '\n';
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        messages << Tool << name << ": is a folder, not a file\n";
        return std::nullopt;
    }
    // Non-blocking open so that a pipe without a writer cannot hang here;
    // reads block again afterwards.
    FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.IsOpen()) {
        messages << Tool << "cannot read " << name << ": " << std::strerror(errno) << '\n';
        return std::nullopt;
    }
    if (const int flags = ::fcntl(fd.Get(), F_GETFL); flags >= 0)
        ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

OutputFile OpenOutput(const ExchangeCommand &command)
{
    return command.Output ? OutputFile::Replacing(*command.Output) : OutputFile::ToStandardOutput();
}

std::string InputName(const ExchangeCommand &command)
{
    return command.Input == StandardStream ? std::string(StandardInputName) : command.Input;
}

// What import and export share: the input opened, the output made, the
// findings printed as they come. run converts; finish decides on its totals
// whether the output is committed.
template <typename Totals>
ExchangeOutcome RunConversion(const ExchangeCommand &command, std::ostream &messages,
                              const std::function<Totals(int, OutputFile &, DiagnosticSink)> &run,
                              const std::function<ExchangeOutcome(const Totals &, OutputFile &)> &finish)
{
    const std::string name = InputName(command);
    try {
        const std::optional<FileDescriptor> input = OpenInput(command.Input, messages);
        if (!input)
            return ExchangeOutcome::FileTrouble;
        OutputFile output = OpenOutput(command);
        DiagnosticPrinter printer(name, messages);
        Totals totals;
        try {
            totals = run(input->Get(), output, [&printer](const Diagnostic &diagnostic) { printer.Print(diagnostic); });
        } catch (const ExchangeReadError &error) {
            printer.Flush();
            messages << Tool << "cannot read " << name << ": " << error.what() << '\n';
            return ExchangeOutcome::FileTrouble;
        }
        printer.Flush();
        return finish(totals, output);
    } catch (const ExchangeFileError &error) {
        messages << Tool << error.what() << '\n';
        return ExchangeOutcome::FileTrouble;
    } catch (const std::exception &error) {
        // Such as running out of memory on an endless line.
        messages << Tool << command.Input << ": " << error.what() << '\n';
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
    std::optional<PictureFolder> pictures;
    if (command.Output)
        pictures.emplace(PicturesBesideBank(*command.Output));
    const ImportSettings settings{command.Format, command.Level, pictures ? &*pictures : nullptr, command.Encoding};

    return RunConversion<ImportTotals>(
        command, messages,
        [&settings](int input, OutputFile &output, DiagnosticSink diagnostics) {
            return ImportFromDescriptor(input, settings, WritingTo(output), std::move(diagnostics));
        },
        [&command, &messages](const ImportTotals &totals, OutputFile &output) {
            if (totals.Errors > 0) {
                messages << Tool << Plural(totals.Errors, "error") << ", " << Plural(totals.Warnings, "warning")
                         << "; nothing written\n";
                return ExchangeOutcome::ContentErrors;
            }
            if (!command.Output && totals.SawPicture)
                messages << Tool << "note: pictures are not looked up when the bank goes to standard output; "
                                    "run 'vantor-bank check' on the bank in its folder\n";
            output.Commit();
            if (totals.Warnings > 0)
                messages << Tool << Plural(totals.Questions, "question") << " written, "
                         << Plural(totals.Warnings, "warning") << '\n';
            if (!command.Encoding && totals.Encoding == TextEncoding::Utf8)
                messages << Tool << "note: some texts need more than Windows-1252 holds, so the bank is UTF-8 "
                                    "(marked as such at its start)\n";
            return ExchangeOutcome::Written;
        });
}

ExchangeOutcome RunExport(const ExchangeCommand &command, std::ostream &messages)
{
    return RunConversion<ExportTotals>(
        command, messages,
        [&command](int input, OutputFile &output, DiagnosticSink diagnostics) {
            return ExportFromDescriptor(input, command.Format, WritingTo(output), std::move(diagnostics));
        },
        [&messages](const ExportTotals &totals, OutputFile &output) {
            if (totals.Errors > 0) {
                messages << Tool << "the program cannot load this bank; nothing written\n";
                return ExchangeOutcome::ContentErrors;
            }
            output.Commit();
            if (totals.Warnings > 0)
                messages << Tool << Plural(totals.Questions, "question") << " written, " << totals.Skipped
                         << " left out, " << Plural(totals.Warnings, "warning") << '\n';
            return ExchangeOutcome::Written;
        });
}

ExchangeOutcome RunRecode(const ExchangeCommand &command, std::ostream &messages)
{
    const TextEncoding to = command.Encoding.value_or(TextEncoding::Utf8);
    return RunConversion<RecodeTotals>(
        command, messages,
        [to](int input, OutputFile &output, DiagnosticSink diagnostics) {
            return RecodeFromDescriptor(input, to, WritingTo(output), std::move(diagnostics));
        },
        [to, &messages](const RecodeTotals &totals, OutputFile &output) {
            if (totals.Errors > 0) {
                messages << Tool << "the bank cannot be converted to " << EncodingTitle(to) << "; nothing written\n";
                return ExchangeOutcome::ContentErrors;
            }
            output.Commit();
            if (totals.From == to)
                messages << Tool << "note: the bank was " << EncodingTitle(to) << " already; written unchanged\n";
            return ExchangeOutcome::Written;
        });
}
