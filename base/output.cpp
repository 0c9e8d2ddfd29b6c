/*
 * Gathers an output apart from its destination and puts it in place on Commit. The factories
 * choose one of two ways: a FileReplacement for a regular file or a free name, or a scratch file
 * for a descriptor, device or pipe. Write sends bytes to whichever was made; Commit has the
 * replacement take the name, or copies the scratch file into the descriptor or the reopened
 * target. Commit comes once, after the last Write. Failures of these steps are thrown as
 * OutputError.
 */
#include "base/output.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "base/fileio.h"

namespace {

OutputError CannotWrite(const std::string &name, int error)
{
    return OutputError("cannot write " + name + ": " + std::strerror(error));
}

// Runs a step of the replacement, its failure worded for name.
template <typename Step>
void AsOutputError(const std::string &name, Step &&step)
{
    // FileReplacement throws std::system_error, whose code is the errno value the message is
    // worded from.
    try {
        step();
    } catch (const std::system_error &error) {
        throw CannotWrite(name, error.code().value());
    }
}

std::optional<int> DescriptorNumber(std::string_view digits)
{
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be a number that fits an int: "", "3x" and "-1" name no descriptor.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || number > INT_MAX)
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

OutputError TemporaryFileError()
{
    return OutputError("cannot use a temporary file in " + TemporaryFolder() + ": " + std::strerror(errno));
}

bool SameFile(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool WritingReachesReaders(const struct stat &file)
{
    return S_ISREG(file.st_mode) || S_ISBLK(file.st_mode) || S_ISFIFO(file.st_mode);
}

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
        // The first folder that matches decides: "/dev/fd/3x" gives nothing, and Named then takes
        // it for an ordinary path.
        if (path.starts_with(folder))
            return DescriptorNumber(path.substr(folder.size()));
    }
    return std::nullopt;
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
    // Asking for the flags finds a closed or read-only descriptor now, before any output is
    // gathered, and not at Commit.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        throw CannotWrite(name, errno);
    if ((flags & O_ACCMODE) == O_RDONLY)
        throw OutputError("cannot write " + name + ": it is open for reading only");
    output.existed_ = ::fstat(fd, &output.status_) == 0;
    output.OpenScratch();
    return output;
}

OutputFile OutputFile::Replacing(const std::string &path, ReplaceOptions::Temporary temporary)
{
    OutputFile output;
    output.target_ = path;
    output.name_ = path;
    struct stat status {};
    // A rename onto the link's name would replace the link itself, so its target is worked out
    // first; messages keep the name that was given.
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
        if (!real)
            throw OutputError("cannot write " + path + ": the link leads to no file (" + std::strerror(errno) + ")");
        output.target_ = real.get();
    }
    bool replace = false;
    if (::stat(output.target_.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            throw OutputError("cannot write " + path + ": it is a folder");
        output.existed_ = true;
        output.status_ = status;
        if (S_ISREG(status.st_mode)) {
            // As editors do: a file without write permission is not
            // replaced behind its owner's back.
            if ((status.st_mode & 0222) == 0)
                throw OutputError("cannot write " + path + ": the file is read-only (make it writable, "
                                  "e.g. with chmod u+w, to replace it)");
            // A rename needs rights on the folder only, so the file's own are asked for here. The
            // mode test above also stops root, whom access() would let through.
            if (::access(output.target_.c_str(), W_OK) != 0)
                throw CannotWrite(path, errno);
            replace = true;
        }
    } else if (errno == ENOENT) {
        replace = true;
    } else {
        throw CannotWrite(path, errno);
    }
    if (replace) {
        const ReplaceOptions options{.KeepAttributes = true, .Sync = true, .RemoveOnSignal = true, .Make = temporary};
        AsOutputError(path, [&] { output.replacement_.emplace(output.target_, options); });
    } else {
        output.OpenScratch();
    }
    return output;
}

OutputFile OutputFile::ToStandardOutput()
{
    return IntoDescriptor(STDOUT_FILENO, "the output");
}

// The output waits in a file of its own until Commit copies it.
void OutputFile::OpenScratch()
{
    scratch_ = OpenScratchFile();
    if (!scratch_.IsOpen())
        throw OutputError("cannot make a temporary file in " + TemporaryFolder() + ": " + std::strerror(errno));
}

OutputFile::Effect OutputFile::On(const struct stat &file) const
{
    if (!existed_ || !SameFile(status_, file))
        return Effect::None;
    return replacement_ ? Effect::Replaces : Effect::WritesInto;
}

nlink_t OutputFile::OtherNames() const
{
    // The link count includes this name: a file with 3 links has 2 others.
    return replacement_ && existed_ && status_.st_nlink > 1 ? status_.st_nlink - 1 : 0;
}

void OutputFile::Write(std::string_view bytes)
{
    if (replacement_)
        AsOutputError(target_, [&] { replacement_->Write(bytes); });
    else if (!WriteAll(scratch_.Get(), bytes))
        throw CannotWrite(target_.empty() ? "a temporary file in " + TemporaryFolder() : target_, errno);
}

void OutputFile::CopyInto(int target) const
{
    // Writing left the scratch file's position at its end, so it goes back to the start before
    // reading.
    if (::lseek(scratch_.Get(), 0, SEEK_SET) != 0)
        throw CannotWrite(name_, errno);
    // A failed write throws out through ReadInBlocks, so false below means only that reading the
    // scratch file failed.
    const bool read = ReadInBlocks(scratch_.Get(), [this, target](std::string_view bytes) {
        if (!WriteAll(target, bytes))
            throw CannotWrite(name_, errno);
    });
    if (!read)
        throw CannotWrite(name_, errno);
}

void OutputFile::Commit()
{
    if (replacement_) {
        AsOutputError(name_, [this] { replacement_->Commit(); });
    } else if (target_.empty()) {
        // This descriptor was open before the output was made, and it is left open.
        CopyInto(descriptor_);
    } else {
        // Neither created nor truncated: the target is a device or pipe that was there when the
        // output was made.
        FileDescriptor target(::open(target_.c_str(), O_WRONLY | O_CLOEXEC));
        if (!target.IsOpen())
            throw CannotWrite(name_, errno);
        CopyInto(target.Get());
        // Release keeps the destructor from closing the number a second time; closing here lets a
        // late write failure be reported.
        if (::close(target.Release()) != 0)
            throw CannotWrite(name_, errno);
    }
}
