#include "quiz/report.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <new>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/cp1252.h"
#include "base/error.h"
#include "base/replacefile.h"
#include "base/messagetext.h"
#include "utility/utility.h"

namespace {

// The report's fixed texts. The labels are 18 characters each, so that the
// colons stand one above the other.
constexpr std::string_view LineEnd = "\r\n";

// Every failure of the report's file is the user's message for it.
template <typename Step>
auto Reporting(Step &&step) -> decltype(step())
{
    try {
        return step();
    } catch (const std::system_error &error) {
        throw SystemFileError(error.code().value(), FileUse::Writing);
    }
}

// The report replaces the old one whole (FileReplacement), so that whatever
// stands at its name (a symbolic link, a hard link to the bank, a pipe) is
// replaced, never written through. It is written anew at every request;
// of the old report its mode, owner and access control list carry over,
// which the user may have set so that others can read it, or cannot.
class ReportFile
{
public:
    explicit ReportFile(const std::string &path) : file_(Open(path)) {}

    // Unbuffered, so a failing line is reported before the next is written.
    // What was written before a failure still takes the report's place.
    void WriteLine(std::string_view text)
    {
        std::string line(text);
        line += LineEnd;
        Reporting([&] {
            try {
                file_.Write(line);
            } catch (const std::system_error &) {
                try {
                    file_.Commit();
                } catch (const std::system_error &) {
                    // The failed write is the one to report.
                }
                throw;
            }
        });
    }

    void Finish()
    {
        Reporting([this] { file_.Commit(); });
    }

private:
    static FileReplacement Open(const std::string &path)
    {
        RefuseReadOnly(path);
        return Reporting([&path] { return FileReplacement(path, {.NewFileMode = 0644, .KeepAttributes = true}); });
    }

    // A report the user made read-only, or may not write, stays as it is:
    // the message is the one writing into it would have given.
    static void RefuseReadOnly(const std::string &path)
    {
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            throw SystemFileError(errno, FileUse::Writing);
    }

    FileReplacement file_;
};

bool FitsWindows1252(std::string_view utf8)
{
    return Utf8ToCp1252(utf8).has_value();
}

struct Entry
{
    std::size_t index = 0;
    std::string_view answer;
};

// "index:answer", split at the first colon; the answer may hold more colons.
Entry SplitEntry(std::string_view entry, std::size_t bankSize)
{
    const auto colon = entry.find(':');
    const std::string_view number = entry.substr(0, colon);
    Entry result;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result.index);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        throw VantorError(ErrorKind::InvalidInteger, {BankTextForMessage(number)});
    if (result.index >= bankSize)
        throw VantorError(ErrorKind::ListIndex, {BankTextForMessage(number)});
    if (colon != std::string_view::npos)
        result.answer = entry.substr(colon + 1);
    return result;
}

} // namespace

ReportEncoder::ReportEncoder(TextEncoding bank, std::initializer_list<std::string_view> labels)
    : bank_(bank), report_(bank)
{
    if (bank == TextEncoding::Windows1252 && !std::all_of(labels.begin(), labels.end(), FitsWindows1252))
        report_ = TextEncoding::Utf8;
}

std::string ReportEncoder::BankText(std::string_view text) const
{
    if (report_ == bank_)
        return std::string(text);
    return BankTextToUtf8(text, bank_);
}

std::string ReportEncoder::Label(std::string_view utf8) const
{
    if (report_ == TextEncoding::Utf8)
        return std::string(utf8);
    return Utf8ToCp1252(utf8).value_or(std::string(utf8));
}

namespace {

void WriteReportLines(const std::string &path, const std::vector<std::string> &userAnswers, const TQuestionList &bank,
                      const ReportLabels &labels)
{
    const ReportEncoder encoder(bank.Encoding(), {labels.YourAnswer, labels.CorrectAnswer});
    ReportFile file(path);
    for (const auto &text : userAnswers) {
        const Entry entry = SplitEntry(text, bank.size());
        const TQuestionObject &question = bank[entry.index];
        file.WriteLine(encoder.BankText(question.Question));
        file.WriteLine(encoder.Label(labels.YourAnswer) + encoder.BankText(entry.answer));
        file.WriteLine(encoder.Label(labels.CorrectAnswer) + encoder.BankText(question.Answers[0]));
        file.WriteLine({});
    }
    file.Finish();
}

} // namespace

void WriteAnswerReport(const std::string &path, const std::vector<std::string> &userAnswers, const TQuestionList &bank,
                       const ReportLabels &labels)
{
    // Memory runs out on texts of hundreds of megabytes; the report being
    // made is dropped, and the one before stays.
    try {
        WriteReportLines(path, userAnswers, bank, labels);
    } catch (const std::bad_alloc &) {
        throw VantorError(ErrorKind::OutOfMemoryWritingReport);
    }
}

void ProduceUserQuestionKey(const std::string &exePath, const std::vector<std::string> &userAnswers,
                            const TQuestionList &bank, const ReportLabels &labels, const ShellOpener &open)
{
    const std::string path = ReportFilePath(exePath);
    WriteAnswerReport(path, userAnswers, bank, labels);
    open(path);
}
