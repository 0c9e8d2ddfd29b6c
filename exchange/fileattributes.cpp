#include "exchange/fileattributes.h"

#include <cerrno>
#include <cstring>

#include <sys/xattr.h>
#include <unistd.h>

namespace {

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
