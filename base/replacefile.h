#pragma once

// The one way the program replaces a file: the new content goes into a
// temporary file beside it, which is then renamed over it, so that the name
// holds the old file or the whole new one, never a part. Whatever stands at
// the name (a symbolic link, a hard link, a pipe) is replaced, never written
// through; a caller that follows links names the file the link leads to.

#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

#include "base/filedescriptor.h"

struct ReplaceOptions
{
    // How the temporary file is made: without a name where the file system
    // allows, so that nothing is left if the run is killed, or named at
    // once, as on file systems without unnamed files (tests take that path
    // through this).
    enum class Temporary
    {
        UnnamedWherePossible,
        Named,
    };

    // A new file's mode, before the process's file creation mask, which the
    // system applies.
    mode_t NewFileMode = 0666;
    // The replaced file's owner, mode, extended attributes and access
    // control list go over to the new one, as far as the file system and
    // the user's rights allow; only a regular file at the name has them to
    // give (a link or a pipe there gives nothing).
    bool KeepAttributes = false;
    // The new content is on the disk before it takes the old one's name, so
    // that a crash leaves the one or the other, not an empty file.
    bool Sync = false;
    // A named temporary file is removed when an interrupt, hang-up, quit or
    // termination signal ends the run.
    bool RemoveOnSignal = false;
    Temporary Make = Temporary::UnnamedWherePossible;
};

class FileReplacement
{
public:
    // Makes the temporary file beside path. Throws std::system_error with
    // the errno value of the failure.
    FileReplacement(std::string path, const ReplaceOptions &options);
    FileReplacement(FileReplacement &&other) noexcept;
    FileReplacement &operator=(FileReplacement &&) = delete;
    // Without Commit, the temporary file goes, and path stays as it was.
    ~FileReplacement();

    // Throws std::system_error (a full disk).
    void Write(std::string_view bytes);
    // Puts the new file in place of the old one. Throws std::system_error;
    // the old file then stays.
    void Commit();

private:
    void NameUnnamed();
    void ForgetName();

    std::string path_;
    std::string folder_;
    ReplaceOptions options_;
    bool existed_ = false;  // a file stood at path_: its attributes may carry over
    struct stat status_ {}; // that file's status
    FileDescriptor fd_;
    std::string name_;     // the temporary file's name while it has one
    int guardSlot_ = -1;   // where name_ is kept for removal on a signal
};
