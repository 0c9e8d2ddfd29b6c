/*
 * Collects output in a temporary file and delivers it on Commit in one of two ways. The factory
 * functions inspect the destination and choose: a regular or absent file is replaced by a rename,
 * while a descriptor, device or pipe has the bytes copied into it. That choice also decides where
 * the temporary file lives and whether it must be readable. Write only ever touches the temporary
 * file. The destructor removes a temporary name that is still held when Commit has not succeeded.
 */
#include "exchange/output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "base/filewrite.h"
#include "exchange/descriptorname.h"
#include "exchange/exchange.h"
#include "exchange/fileattributes.h"
#include "exchange/temporaries.h"

namespace {

constexpr std::size_t CopyBlockSize = 1 << 18;
// The name a temporary file gets beside its target: short and of fixed
// length, so that a target whose name is as long as the system allows can
// still be written.
constexpr std::string_view TemporaryPrefix = ".vantor-bank-";

std::string Reason()
{
    // Reads errno, so no call that may change it can come between the failure and this one.
    return std::strerror(errno);
}

ExchangeFileError CannotWrite(const std::string &name)
{
    return ExchangeFileError("cannot write " + name + ": " + Reason());
}

void WriteAllOrThrow(int fd, std::string_view bytes, const std::string &name)
{
    if (!WriteAll(fd, bytes))
        throw CannotWrite(name);
}

} // namespace

// fd_, tempPath_ and guardSlot_ are emptied in the source, so that its destructor neither closes
// the descriptor, nor unlinks the file, nor releases the slot that now belong to this object.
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
    // The name is removed before its guard slot is given up, so a signal arriving between the two
    // still finds it guarded.
    if (!committed_ && !tempPath_.empty())
        ::unlink(tempPath_.c_str());
    temporaries::Release(guardSlot_);
}

void OutputFile::ForgetTemporaryName()
{
    // Called once the rename has used up the name; the destructor must not unlink or release it a
    // second time.
    tempPath_.clear();
    temporaries::Release(std::exchange(guardSlot_, -1));
}

// An unnamed file (O_TMPFILE) vanishes by itself if the run is killed; a
// named one is the fallback for file systems without them, removed on the
// signals that end a run.
void OutputFile::OpenTemporary(const std::string &folder, bool readable, Temporary temporary)
{
    // A file meant only for copying is a matter of its folder, so the message names that;
    // otherwise the folder is the target's own and the message names the output.
    const std::string trouble = target_.empty() || readable ? "cannot make a temporary file in " + folder
                                                           : "cannot write " + name_;
    const int access = readable ? O_RDWR : O_WRONLY;
    if (temporary == Temporary::UnnamedWherePossible) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | access | O_CLOEXEC, 0666);
        // A file to be renamed needs a name later, which RenameIntoPlace gives it through
        // /proc/self/fd. A readable one is only copied from and needs none.
        if (fd_ >= 0 && (readable || ::access("/proc/self/fd", X_OK) == 0))
            return;
        if (fd_ >= 0) { // unnamed, but no way to give it a name later
            ::close(fd_);
            // These three errors mean that unnamed files are not to be had here, and lead on to
            // the named fallback. Others, such as a missing folder or no permission, would stop a
            // named file too and are reported at once.
            fd_ = -1;
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            throw ExchangeFileError(trouble + ": " + Reason());
        }
    }
    std::string pattern = (std::filesystem::path(folder) / (std::string(TemporaryPrefix) + "XXXXXX")).string();
    // mkostemp writes the chosen name over the X's in pattern, so pattern is the real path from
    // here on.
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0)
        throw ExchangeFileError(trouble + ": " + Reason());
    // With its name removed at once the file lives only as long as fd_, which is enough for
    // copying.
    if (readable) {
        ::unlink(pattern.c_str());
    } else {
        tempPath_ = pattern;
        guardSlot_ = temporaries::Guard(tempPath_);
        // mkostemp makes files with mode 0600. A new target should get the usual mode instead,
        // 0644 under a umask of 022; an existing one passes on its own mode in RenameIntoPlace.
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
    // Asking for the flags finds a closed or read-only descriptor now, before any work is done,
    // and not at Commit.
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
    // Renaming over a link would replace the link itself, so target_ becomes the file it leads to,
    // while name_ keeps the path as given for messages.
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
            // A rename needs write permission on the folder only, so permission on the file must
            // be asked for separately. The mode test above is still needed for the superuser, for
            // whom access succeeds regardless of the write bits.
            if (::access(output.target_.c_str(), W_OK) != 0)
                throw CannotWrite(path);
            output.finish_ = Finish::Rename;
        }
    } else if (errno == ENOENT) {
        // Nothing is there yet: existed_ stays false, and a missing folder shows up when the
        // temporary file is opened.
        output.finish_ = Finish::Rename;
    } else {
        throw CannotWrite(path);
    }
    std::filesystem::path folder = std::filesystem::path(output.target_).parent_path();
    // The temporary file has to be in the target's folder because rename does not work across file
    // systems. A bare file name has an empty parent path, which stands for the current folder.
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
    // Without existed_ the comparison would use a status_ that was never filled in.
    return existed_ && status_.st_dev == file.st_dev && status_.st_ino == file.st_ino;
}

void OutputFile::Write(std::string_view bytes)
{
    WriteAllOrThrow(fd_, bytes, target_.empty() ? "a temporary file in " + TemporaryFolder() : target_);
}

void OutputFile::RenameIntoPlace()
{
    // The contents are forced to disk before the name changes, so that a crash cannot leave the
    // target's name on a file whose data was never stored.
    if (::fsync(fd_) != 0)
        throw CannotWrite(name_);
    if (existed_)
        KeepWhatTheReplacedFileHad(target_, status_, fd_);
    if (tempPath_.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        // linkat refuses a name already in use, so the number goes up until one is free; any other
        // error ends the attempt.
        for (int attempt = 0;; ++attempt) {
            std::string name = (std::filesystem::path(folder_) /
                                (std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(attempt)))
                                   .string();
            // Guarded before the link exists, so no moment is left in which a signal would leave
            // the file behind.
            const int slot = temporaries::Guard(name);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                tempPath_ = std::move(name);
                guardSlot_ = slot;
                break;
            }
            const int error = errno;
            temporaries::Release(slot);
            // Release may change errno, which both the test below and the message depend on.
            errno = error;
            if (errno != EEXIST)
                throw CannotWrite(name_);
        }
    }
    // Rename swaps the target in one step: whoever opens it sees the old file or the new one, not
    // a part.
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0)
        throw CannotWrite(name_);
    ForgetTemporaryName();
}

void OutputFile::CopyInto(int target, const std::string &name)
{
    // The writes left the file position at the end, and reading must start from the beginning.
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
        WriteAllOrThrow(target, {block.get(), static_cast<std::size_t>(got)}, name);
    }
}

void OutputFile::Commit()
{
    if (finish_ == Finish::Rename) {
        RenameIntoPlace();
    } else if (target_.empty()) {
        CopyInto(descriptor_, name_);
    } else {
        // Opened without O_CREAT or O_TRUNC, as this path is for a target that exists and is not a
        // regular file.
        const int target = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        if (target < 0)
            throw CannotWrite(name_);
        try {
            CopyInto(target, name_);
        } catch (...) {
            ::close(target);
            throw;
        }
        // Some write errors are reported only by close, so its result counts before the output is
        // marked as committed.
        if (::close(target) != 0)
            throw CannotWrite(name_);
    }
    committed_ = true;
}
