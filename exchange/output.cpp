#include "exchange/output.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "exchange/exchange.h"

namespace {

constexpr std::size_t CopyBlockSize = 1 << 18;

std::string Reason()
{
    return std::strerror(errno);
}

ExchangeFileError CannotWrite(const std::string &name)
{
    return ExchangeFileError("cannot write " + name + ": " + Reason());
}

void WriteAll(int fd, std::string_view bytes, const std::string &name)
{
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            throw CannotWrite(name);
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string TemporaryFolder()
{
    const char *folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

} // namespace

OutputFile::OutputFile(OutputFile &&other) noexcept
    : finish_(other.finish_), fd_(std::exchange(other.fd_, -1)), target_(std::move(other.target_)),
      folder_(std::move(other.folder_)), tempPath_(std::exchange(other.tempPath_, {})), existed_(other.existed_),
      mode_(other.mode_), owner_(other.owner_), group_(other.group_), committed_(other.committed_)
{
}

OutputFile::~OutputFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !tempPath_.empty())
        ::unlink(tempPath_.c_str());
}

// An unnamed file (O_TMPFILE) vanishes by itself if the run is killed; a
// named one is the fallback for file systems without them.
void OutputFile::OpenTemporary(const std::string &folder, bool readable)
{
    const std::string trouble = target_.empty() || readable ? "cannot make a temporary file in " + folder
                                                           : "cannot write " + target_;
    const int access = readable ? O_RDWR : O_WRONLY;
    fd_ = ::open(folder.c_str(), O_TMPFILE | access | O_CLOEXEC, 0666);
    if (fd_ >= 0 && (readable || ::access("/proc/self/fd", X_OK) == 0))
        return;
    if (fd_ >= 0) { // unnamed, but no way to give it a name later
        ::close(fd_);
        fd_ = -1;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        throw ExchangeFileError(trouble + ": " + Reason());
    }
    std::string pattern = (std::filesystem::path(folder) / ".vantor-bank-XXXXXX").string();
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0)
        throw ExchangeFileError(trouble + ": " + Reason());
    if (readable) {
        ::unlink(pattern.c_str());
    } else {
        tempPath_ = pattern;
        ::fchmod(fd_, 0666 & ~CurrentUmask());
    }
}

OutputFile OutputFile::Replacing(const std::string &path)
{
    OutputFile output;
    output.target_ = path;
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
        if (!real)
            throw ExchangeFileError("cannot write " + path + ": the link leads to no file (" + Reason() + ")");
        output.target_ = real.get();
    }
    if (::stat(output.target_.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            throw ExchangeFileError("cannot write " + path + ": it is a folder");
        if (S_ISREG(status.st_mode)) {
            output.finish_ = Finish::Rename;
            output.existed_ = true;
            output.mode_ = status.st_mode & 07777;
            output.owner_ = status.st_uid;
            output.group_ = status.st_gid;
        }
    } else if (errno == ENOENT) {
        output.finish_ = Finish::Rename;
    } else {
        throw CannotWrite(path);
    }
    std::filesystem::path folder = std::filesystem::path(output.target_).parent_path();
    output.folder_ = folder.empty() ? "." : folder.string();
    if (output.finish_ == Finish::Rename)
        output.OpenTemporary(output.folder_, false);
    else
        output.OpenTemporary(TemporaryFolder(), true);
    return output;
}

OutputFile OutputFile::ToStandardOutput()
{
    OutputFile output;
    output.OpenTemporary(TemporaryFolder(), true);
    return output;
}

void OutputFile::Write(std::string_view bytes)
{
    WriteAll(fd_, bytes, target_.empty() ? "a temporary file in " + TemporaryFolder() : target_);
}

std::string OutputFile::TemporaryName(int attempt) const
{
    const std::string base = std::filesystem::path(target_).filename().string();
    return (std::filesystem::path(folder_) /
            ("." + base + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp"))
        .string();
}

void OutputFile::RenameIntoPlace()
{
    if (::fsync(fd_) != 0)
        throw CannotWrite(target_);
    if (existed_) {
        // Best effort: only the owner or root may hand a file on.
        [[maybe_unused]] const int owned = ::fchown(fd_, owner_, group_);
        ::fchmod(fd_, mode_);
    }
    if (tempPath_.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0;; ++attempt) {
            std::string name = TemporaryName(attempt);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                tempPath_ = std::move(name);
                break;
            }
            if (errno != EEXIST)
                throw CannotWrite(target_);
        }
    }
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0)
        throw CannotWrite(target_);
    tempPath_.clear();
}

void OutputFile::CopyInto(int target, const std::string &name)
{
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        throw CannotWrite(name);
    const auto block = std::make_unique_for_overwrite<char[]>(CopyBlockSize);
    for (;;) {
        const ssize_t got = ::read(fd_, block.get(), CopyBlockSize);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw CannotWrite(name);
        }
        if (got == 0)
            return;
        WriteAll(target, {block.get(), static_cast<std::size_t>(got)}, name);
    }
}

void OutputFile::Commit()
{
    if (finish_ == Finish::Rename) {
        RenameIntoPlace();
    } else if (target_.empty()) {
        CopyInto(STDOUT_FILENO, "the output");
    } else {
        const int target = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        if (target < 0)
            throw CannotWrite(target_);
        try {
            CopyInto(target, target_);
        } catch (...) {
            ::close(target);
            throw;
        }
        if (::close(target) != 0)
            throw CannotWrite(target_);
    }
    committed_ = true;
}
