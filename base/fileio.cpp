/*
 * Moves bytes through raw descriptors and makes the scratch files that output waits in. The loops
 * repeat a call that a signal interrupted and report any other failure as false. ReadInBlocks is
 * ReadInBlocksWhile with a callback that never asks to stop.
 */
#include "base/fileio.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

std::string TemporaryFolder()
{
    const char *folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

FileDescriptor OpenScratchFile()
{
    const std::string folder = TemporaryFolder();
    FileDescriptor fd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    // These three errors mean that O_TMPFILE does not work here, and a named file is tried; any
    // other, such as a missing folder, goes to the caller.
    if (fd.IsOpen() || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    std::string pattern = (std::filesystem::path(folder) / ".vantor-XXXXXX").string();
    fd = FileDescriptor(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.IsOpen())
        ::unlink(pattern.c_str());
    return fd;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

bool ReadInBlocks(int fd, const std::function<void(std::string_view)> &take)
{
    return ReadInBlocksWhile(fd, [&take](std::string_view block) {
        take(block);
        return true;
    });
}

bool ReadInBlocksWhile(int fd, const std::function<bool(std::string_view)> &take)
{
    const auto block = std::make_unique_for_overwrite<char[]>(FileBlockSize);
    for (;;) {
        const ssize_t got = ::read(fd, block.get(), FileBlockSize);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // Being told to stop is no failure: false is kept for a failed read.
        if (got == 0 || !take({block.get(), static_cast<std::size_t>(got)}))
            return true;
    }
}
