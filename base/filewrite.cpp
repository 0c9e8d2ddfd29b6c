/*
 * Small POSIX helpers for writing files: where to put them, which mode bits apply, and a write
 * that finishes.
 */
#include "base/filewrite.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

std::string TemporaryFolder()
{
    const char *folder = std::getenv("TMPDIR");
    // A TMPDIR set to nothing counts as unset.
    return folder && *folder ? folder : "/tmp";
}

mode_t CurrentUmask()
{
    // umask can only be read by setting it, so the process's mask is briefly 0, for other threads
    // too.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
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
