#include "exchange/output.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "exchange/exchange.h"

namespace {

constexpr std::size_t CopyBlockSize = 1 << 18;
// The name a temporary file gets beside its target: short and of fixed
// length, so that a target whose name is as long as the system allows can
// still be written.
constexpr std::string_view TemporaryPrefix = ".vantor-bank-";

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

std::optional<int> DescriptorNumber(std::string_view digits)
{
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// Named temporary files are removed when a signal ends the run, so that an
// interrupted import leaves no copy of the bank behind. The handler may
// only touch plain memory, so the names live in fixed slots for the whole
// process; this is the one piece of state the output keeps outside its
// objects.
namespace temporaries {

constexpr std::array Signals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

struct Slot
{
    std::atomic<bool> Used{false};
    char Path[PATH_MAX]{};
};

std::array<Slot, 8> slots;
std::array<struct sigaction, Signals.size()> previous{};
std::array<bool, Signals.size()> installed{};
int inUse = 0;

extern "C" void RemoveAndEnd(int signal)
{
    for (Slot &slot : slots) {
        if (slot.Used.load())
            ::unlink(slot.Path);
    }
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        if (Signals[i] == signal)
            ::sigaction(signal, &previous[i], nullptr);
    }
    ::raise(signal);
}

// Handles only the signals that would end the run by default: one that is
// ignored (nohup) or handled by someone else stays as it is.
void Install()
{
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        struct sigaction current {};
        ::sigaction(Signals[i], nullptr, &current);
        installed[i] = current.sa_handler == SIG_DFL && !(current.sa_flags & SA_SIGINFO);
        if (!installed[i])
            continue;
        previous[i] = current;
        struct sigaction action {};
        action.sa_handler = RemoveAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int blocked : Signals)
            sigaddset(&action.sa_mask, blocked);
        ::sigaction(Signals[i], &action, nullptr);
    }
}

void Uninstall()
{
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        if (installed[i])
            ::sigaction(Signals[i], &previous[i], nullptr);
        installed[i] = false;
    }
}

// Returns the slot, or -1 when all are taken (the name is then not guarded).
int Guard(const std::string &path)
{
    if (path.size() >= PATH_MAX)
        return -1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot &slot = slots[i];
        if (slot.Used.load())
            continue;
        std::memcpy(slot.Path, path.c_str(), path.size() + 1);
        if (inUse++ == 0)
            Install();
        slot.Used.store(true);
        return static_cast<int>(i);
    }
    return -1;
}

void Release(int index)
{
    if (index < 0)
        return;
    slots[static_cast<std::size_t>(index)].Used.store(false);
    if (--inUse == 0)
        Uninstall();
}

} // namespace temporaries

// Extended attributes, among them the access control list
// (system.posix_acl_access), copied from the file being replaced by name
// onto its replacement by descriptor. Both lie in one folder, so in one
// file system, and the list can be copied as it is stored. Best effort, as
// ownership: attributes the file system or the user's rights refuse stay
// behind.
void CopyExtendedAttributes(const std::string &from, int to)
{
    std::string names;
    for (;;) {
        const ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
        if (size <= 0)
            return;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE)
            return;
    }
    std::string value;
    for (std::size_t at = 0; at < names.size();) {
        const char *name = names.c_str() + at;
        at += std::strlen(name) + 1;
        const ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
        if (size < 0)
            continue;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::getxattr(from.c_str(), name, value.data(), value.size());
        if (got >= 0)
            ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0);
    }
}

} // namespace

std::optional<int> DescriptorNamed(std::string_view path)
{
    if (path == "/dev/stdin")
        return 0;
    if (path == "/dev/stdout")
        return 1;
    if (path == "/dev/stderr")
        return 2;
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
    for (const std::string_view folder : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
                                          std::string_view("/proc/thread-self/fd/"), std::string_view(own)}) {
        if (path.starts_with(folder))
            return DescriptorNumber(path.substr(folder.size()));
    }
    return std::nullopt;
}

OutputFile::OutputFile(OutputFile &&other) noexcept
    : finish_(other.finish_), fd_(std::exchange(other.fd_, -1)), target_(std::move(other.target_)),
      descriptor_(other.descriptor_), name_(std::move(other.name_)), folder_(std::move(other.folder_)),
      tempPath_(std::exchange(other.tempPath_, {})), guardSlot_(std::exchange(other.guardSlot_, -1)),
      existed_(other.existed_), status_(other.status_), committed_(other.committed_)
{
}

OutputFile::~OutputFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !tempPath_.empty())
        ::unlink(tempPath_.c_str());
    temporaries::Release(guardSlot_);
}

void OutputFile::ForgetTemporaryName()
{
    tempPath_.clear();
    temporaries::Release(std::exchange(guardSlot_, -1));
}

// An unnamed file (O_TMPFILE) vanishes by itself if the run is killed; a
// named one is the fallback for file systems without them, removed on the
// signals that end a run.
void OutputFile::OpenTemporary(const std::string &folder, bool readable, Temporary temporary)
{
    const std::string trouble = target_.empty() || readable ? "cannot make a temporary file in " + folder
                                                           : "cannot write " + name_;
    const int access = readable ? O_RDWR : O_WRONLY;
    if (temporary == Temporary::UnnamedWherePossible) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | access | O_CLOEXEC, 0666);
        if (fd_ >= 0 && (readable || ::access("/proc/self/fd", X_OK) == 0))
            return;
        if (fd_ >= 0) { // unnamed, but no way to give it a name later
            ::close(fd_);
            fd_ = -1;
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            throw ExchangeFileError(trouble + ": " + Reason());
        }
    }
    std::string pattern = (std::filesystem::path(folder) / (std::string(TemporaryPrefix) + "XXXXXX")).string();
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0)
        throw ExchangeFileError(trouble + ": " + Reason());
    if (readable) {
        ::unlink(pattern.c_str());
    } else {
        tempPath_ = pattern;
        guardSlot_ = temporaries::Guard(tempPath_);
        if (!existed_)
            ::fchmod(fd_, 0666 & ~CurrentUmask());
    }
}

OutputFile OutputFile::Named(const std::string &path)
{
    if (const std::optional<int> descriptor = DescriptorNamed(path))
        return IntoDescriptor(*descriptor, path);
    return Replacing(path);
}

OutputFile OutputFile::IntoDescriptor(int fd, const std::string &name)
{
    OutputFile output;
    output.descriptor_ = fd;
    output.name_ = name;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        throw CannotWrite(name);
    if ((flags & O_ACCMODE) == O_RDONLY)
        throw ExchangeFileError("cannot write " + name + ": it is open for reading only");
    output.existed_ = ::fstat(fd, &output.status_) == 0;
    output.OpenTemporary(TemporaryFolder(), true, Temporary::UnnamedWherePossible);
    return output;
}

OutputFile OutputFile::Replacing(const std::string &path, Temporary temporary)
{
    OutputFile output;
    output.target_ = path;
    output.name_ = path;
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
        output.existed_ = true;
        output.status_ = status;
        if (S_ISREG(status.st_mode)) {
            // As editors do: a file without write permission is not
            // replaced behind its owner's back.
            if ((status.st_mode & 0222) == 0)
                throw ExchangeFileError("cannot write " + path + ": the file is read-only (make it writable, "
                                        "e.g. with chmod u+w, to replace it)");
            if (::access(output.target_.c_str(), W_OK) != 0)
                throw CannotWrite(path);
            output.finish_ = Finish::Rename;
        }
    } else if (errno == ENOENT) {
        output.finish_ = Finish::Rename;
    } else {
        throw CannotWrite(path);
    }
    std::filesystem::path folder = std::filesystem::path(output.target_).parent_path();
    output.folder_ = folder.empty() ? "." : folder.string();
    if (output.finish_ == Finish::Rename)
        output.OpenTemporary(output.folder_, false, temporary);
    else
        output.OpenTemporary(TemporaryFolder(), true, Temporary::UnnamedWherePossible);
    return output;
}

OutputFile OutputFile::ToStandardOutput()
{
    OutputFile output = IntoDescriptor(STDOUT_FILENO, "the output");
    return output;
}

bool OutputFile::Reaches(const struct stat &file) const
{
    return existed_ && status_.st_dev == file.st_dev && status_.st_ino == file.st_ino;
}

void OutputFile::Write(std::string_view bytes)
{
    WriteAll(fd_, bytes, target_.empty() ? "a temporary file in " + TemporaryFolder() : target_);
}

// The replacement gets the replaced file's owner first (which may clear
// set-user-ID bits), then its mode, then its attributes: setting the access
// control list sets the group bits from its mask, as the file had them.
void OutputFile::KeepWhatTheReplacedFileHad()
{
    // Best effort: only the owner or root may hand a file on.
    [[maybe_unused]] const int owned = ::fchown(fd_, status_.st_uid, status_.st_gid);
    ::fchmod(fd_, status_.st_mode & 07777);
    CopyExtendedAttributes(target_, fd_);
}

void OutputFile::RenameIntoPlace()
{
    if (::fsync(fd_) != 0)
        throw CannotWrite(name_);
    if (existed_)
        KeepWhatTheReplacedFileHad();
    if (tempPath_.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0;; ++attempt) {
            std::string name = (std::filesystem::path(folder_) /
                                (std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(attempt)))
                                   .string();
            const int slot = temporaries::Guard(name);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                tempPath_ = std::move(name);
                guardSlot_ = slot;
                break;
            }
            const int error = errno;
            temporaries::Release(slot);
            errno = error;
            if (errno != EEXIST)
                throw CannotWrite(name_);
        }
    }
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0)
        throw CannotWrite(name_);
    ForgetTemporaryName();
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
        CopyInto(descriptor_, name_);
    } else {
        const int target = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        if (target < 0)
            throw CannotWrite(name_);
        try {
            CopyInto(target, name_);
        } catch (...) {
            ::close(target);
            throw;
        }
        if (::close(target) != 0)
            throw CannotWrite(name_);
    }
    committed_ = true;
}
