#include "quiz/report.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/error.h"
#include "base/filewrite.h"
#include "base/messagetext.h"
#include "utility/utility.h"
#include "quiz/reportencoding.h"

namespace {

// The report's fixed texts. The labels are 18 characters each, so that the
// colons stand one above the other.
constexpr std::string_view LineEnd = "\r\n";

// The name of the new report while it is written, beside the old one.
constexpr std::string_view TemporaryPrefix = ".vantor-report-";

[[noreturn]] void ThrowFileError(int errorNumber)
{
    throw SystemFileError(errorNumber, FileUse::Writing);
}

// The report is written to a new file in its folder and renamed over the
// old one, so that whatever stands at its name (a symbolic link, a hard
// link to the bank, a pipe) is replaced, never written through. The new
// file has no name while it is written where the system allows, so that
// nothing is left behind if the program is killed.
class ReportFile
{
public:
    explicit ReportFile(const std::string &path) : path_(path)
    {
        const std::string folder = std::filesystem::path(path).parent_path().string();
        folder_ = folder.empty() ? "." : folder;
        RefuseReadOnly();
        fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
        if (fd_ >= 0 && ::access("/proc/self/fd", X_OK) != 0) { // no way to name it later
            ::close(fd_);
            fd_ = -1;
            errno = EOPNOTSUPP;
        }
        if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
            OpenNamed();
        if (fd_ < 0)
            ThrowFileError(errno);
    }
    ReportFile(const ReportFile &) = delete;
    ReportFile &operator=(const ReportFile &) = delete;
    ~ReportFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!tempPath_.empty())
            ::unlink(tempPath_.c_str());
    }

    // Unbuffered, so a failing line is reported before the next is written.
    // What was written before a failure still takes the report's place.
    void WriteLine(std::string_view text)
    {
        std::string line(text);
        line += LineEnd;
        if (!WriteAll(fd_, line)) {
            const int error = errno;
            PutInPlace(); // what was written still takes the old report's place
            ThrowFileError(error);
        }
    }

    // Puts the report in place of the old one and closes it.
    void Finish()
    {
        if (const int error = PutInPlace(); error != 0)
            ThrowFileError(error);
        const int fd = std::exchange(fd_, -1);
        // No retry on EINTR: on Linux the descriptor is gone either way.
        if (::close(fd) != 0 && errno != EINTR)
            ThrowFileError(errno);
    }

private:
    // A report the user made read-only, or may not write, stays as it is:
    // the message is the one writing into it would have given.
    void RefuseReadOnly() const
    {
        struct stat status {};
        if (::lstat(path_.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0)
            ThrowFileError(errno);
    }

    // For file systems without unnamed files.
    void OpenNamed()
    {
        std::string pattern = folder_ + "/" + std::string(TemporaryPrefix) + "XXXXXX";
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0)
            return;
        tempPath_ = std::move(pattern);
        ::fchmod(fd_, 0644 & ~CurrentUmask());
    }

    // Returns 0, or the error number.
    int PutInPlace()
    {
        if (tempPath_.empty()) {
            const std::string self = "/proc/self/fd/" + std::to_string(fd_);
            for (int attempt = 0;; ++attempt) {
                std::string name = folder_ + "/" + std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-" +
                                   std::to_string(attempt);
                if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                    tempPath_ = std::move(name);
                    break;
                }
                if (errno != EEXIST)
                    return errno;
            }
        }
        if (::rename(tempPath_.c_str(), path_.c_str()) != 0)
            return errno;
        tempPath_.clear();
        return 0;
    }

    std::string path_;
    std::string folder_;
    std::string tempPath_; // the new report's name while it has one of its own
    int fd_ = -1;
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
        throw VantorError(ErrorKind::InvalidInteger, {BankTextForMessage(number)});
    if (result.index >= bankSize)
        throw VantorError(ErrorKind::ListIndex, {BankTextForMessage(number)});
    if (colon != std::string_view::npos)
        result.answer = entry.substr(colon + 1);
    return result;
}

} // namespace

void WriteAnswerReport(const std::string &path, const std::vector<std::string> &userAnswers,
                       const TQuestionList &bank, const ReportLabels &labels)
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

void ProduceUserQuestionKey(const std::string &exePath,
                            const std::vector<std::string> &userAnswers,
                            const TQuestionList &bank, const ReportLabels &labels)
{
    const std::string path = ReportFilePath(exePath);
    WriteAnswerReport(path, userAnswers, bank, labels);
    ShellOpen(path);
}
