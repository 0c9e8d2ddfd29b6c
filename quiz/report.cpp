#include "quiz/report.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

#include "base/error.h"
#include "base/encoding.h"
#include "utility/utility.h"
#include "quiz/reportencoding.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view YourAnswerLabel = "     Your Answer: ";
constexpr std::string_view CorrectAnswerLabel = "  Correct Answer: ";

[[noreturn]] void ThrowFileError(int errorNumber)
{
    throw VantorError(FileErrorMessage(errorNumber));
}

// Owns the report's descriptor; a failed report still releases it.
class ReportFile
{
public:
    // Non-blocking, so a named pipe at the report's place fails at once
    // instead of waiting for ever for a reader; regular files ignore it.
    explicit ReportFile(const std::string &path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644))
    {
        if (fd_ < 0)
            ThrowFileError(errno);
    }
    ReportFile(const ReportFile &) = delete;
    ReportFile &operator=(const ReportFile &) = delete;
    ~ReportFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    // Unbuffered, so a failing line is reported before the next is written.
    void WriteLine(std::string_view text)
    {
        std::string line(text);
        line += LineEnd;
        std::string_view rest = line;
        while (!rest.empty()) {
            const ssize_t written = ::write(fd_, rest.data(), rest.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                ThrowFileError(errno);
            }
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void Close()
    {
        const int fd = fd_;
        fd_ = -1;
        // No retry on EINTR: on Linux the descriptor is gone either way.
        if (::close(fd) != 0 && errno != EINTR)
            ThrowFileError(errno);
    }

private:
    int fd_;
};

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
        throw VantorError("'" + BankTextForMessage(number) + "' is not a valid integer value");
    if (result.index >= bankSize)
        throw VantorError("List index out of bounds (" + BankTextForMessage(number) + ")");
    if (colon != std::string_view::npos)
        result.answer = entry.substr(colon + 1);
    return result;
}

} // namespace

std::string FileErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return "Invalid filename";
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(errorNumber);
    }
}

void WriteAnswerReport(const std::string &path, const std::vector<std::string> &userAnswers,
                       const TQuestionList &bank)
{
    const ReportEncoder encoder(bank.Encoding(), {YourAnswerLabel, CorrectAnswerLabel});
    ReportFile file(path);
    for (const auto &text : userAnswers) {
        const Entry entry = SplitEntry(text, bank.size());
        const TQuestionObject &question = bank[entry.index];
        file.WriteLine(encoder.BankText(question.Question));
        file.WriteLine(encoder.Label(YourAnswerLabel) + encoder.BankText(entry.answer));
        file.WriteLine(encoder.Label(CorrectAnswerLabel) + encoder.BankText(question.Answers[0]));
        file.WriteLine({});
    }
    file.Close();
}

void ProduceUserQuestionKey(const std::string &exePath,
                            const std::vector<std::string> &userAnswers,
                            const TQuestionList &bank)
{
    const std::string path = ReportFilePath(exePath);
    WriteAnswerReport(path, userAnswers, bank);
    ShellOpen(path);
}
