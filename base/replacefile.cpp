#include "base/replacefile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "base/fileio.h"

namespace {

[[noreturn]] void ThrowSystemError(int error)
{
    throw std::system_error(error, std::generic_category());
}

// Named temporary files are removed when a signal ends the run, so that an
// interrupted run leaves no copy behind. The handler may only touch plain
// memory, so the names live in fixed slots for the whole process: the one
// piece of state kept outside the replacements.
namespace signalguard {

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

// Removes path if a signal ends the run, until Release. Returns the slot,
// or -1 when all are taken (the name is then not guarded).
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

// Gives the slot back (-1: nothing to give).
void Release(int index)
{
    if (index < 0)
        return;
    slots[static_cast<std::size_t>(index)].Used.store(false);
    if (--inUse == 0)
        Uninstall();
}

} // namespace signalguard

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

// The replacement gets the replaced file's owner first (which may clear
// set-user-ID bits), then its mode, then its attributes: setting the access
// control list sets the group bits from its mask, as the file had them.
void KeepWhatTheReplacedFileHad(const std::string &replaced, const struct stat &status, int to)
{
    // Best effort: only the owner or root may hand a file on.
    [[maybe_unused]] const int owned = ::fchown(to, status.st_uid, status.st_gid);
    ::fchmod(to, status.st_mode & 07777);
    CopyExtendedAttributes(replaced, to);
}

// A name for the temporary file in folder that nothing has yet: short and
// of fixed length, so that a file whose name is as long as the system
// allows can still be replaced. make(name) returns 0, or the errno value
// of its failure; a name already taken is tried again with another.
template <typename Make>
std::string FreeName(const std::string &folder, Make &&make)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::minstd_rand random(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    std::uniform_int_distribution<std::size_t> letter(0, sizeof Letters - 2);
    for (;;) {
        std::string name = folder + "/.vantor-";
        for (int i = 0; i < 6; ++i)
            name += Letters[letter(random)];
        const int error = make(name);
        if (error == 0)
            return name;
        if (error != EEXIST)
            ThrowSystemError(error);
    }
}

int ErrorOf(int result)
{
    return result == 0 ? 0 : errno;
}

} // namespace

FileReplacement::FileReplacement(std::string path, const ReplaceOptions &options)
    : path_(std::move(path)), options_(options)
{
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    folder_ = folder.empty() ? "." : folder.string();
    // Only a file of its own at the name has attributes to hand on: a link
    // or a pipe there is replaced as it is, never taken for what it leads to.
    existed_ = options_.KeepAttributes && ::lstat(path_.c_str(), &status_) == 0 && S_ISREG(status_.st_mode);
    // Until it takes the old file's place with its mode, the copy is the
    // owner's alone.
    const mode_t mode = existed_ ? 0600 : options_.NewFileMode;
    if (options_.Make == ReplaceOptions::Temporary::UnnamedWherePossible) {
        fd_ = FileDescriptor(::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        // It is given its name at the end through /proc; without /proc it
        // could not be.
        if (fd_.IsOpen() && ::access("/proc/self/fd", X_OK) == 0)
            return;
        if (!fd_.IsOpen() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            ThrowSystemError(errno);
        fd_ = FileDescriptor();
    }
    name_ = FreeName(folder_, [this, mode](const std::string &name) {
        fd_ = FileDescriptor(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        return fd_.IsOpen() ? 0 : errno;
    });
    if (options_.RemoveOnSignal)
        guardSlot_ = signalguard::Guard(name_);
}

FileReplacement::FileReplacement(FileReplacement &&other) noexcept
    : path_(std::move(other.path_)), folder_(std::move(other.folder_)), options_(other.options_),
      existed_(other.existed_), status_(other.status_), fd_(std::move(other.fd_)),
      name_(std::exchange(other.name_, {})), guardSlot_(std::exchange(other.guardSlot_, -1))
{
}

FileReplacement::~FileReplacement()
{
    if (!name_.empty())
        ::unlink(name_.c_str());
    ForgetName();
}

void FileReplacement::ForgetName()
{
    name_.clear();
    signalguard::Release(std::exchange(guardSlot_, -1));
}

void FileReplacement::Write(std::string_view bytes)
{
    if (!WriteAll(fd_.Get(), bytes))
        ThrowSystemError(errno);
}

// An unnamed file is linked into the folder under a name of its own, and
// renamed from there like a named one.
void FileReplacement::NameUnnamed()
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.Get());
    name_ = FreeName(folder_, [this, &self](const std::string &name) {
        const int slot = options_.RemoveOnSignal ? signalguard::Guard(name) : -1;
        const int error = ErrorOf(::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW));
        if (error == 0)
            guardSlot_ = slot;
        else
            signalguard::Release(slot);
        return error;
    });
}

void FileReplacement::Commit()
{
    if (options_.Sync && ::fsync(fd_.Get()) != 0)
        ThrowSystemError(errno);
    if (existed_)
        KeepWhatTheReplacedFileHad(path_, status_, fd_.Get());
    if (name_.empty())
        NameUnnamed();
    // No retry on EINTR: on Linux the descriptor is gone either way.
    if (::close(fd_.Release()) != 0 && errno != EINTR)
        ThrowSystemError(errno);
    if (::rename(name_.c_str(), path_.c_str()) != 0)
        ThrowSystemError(errno);
    ForgetName();
}
