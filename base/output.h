#pragma once

// Output that is all or nothing, as the bank tool writes it. Everything
// goes first into a temporary file; Commit puts it in place in one step,
// and an output object that is destroyed without Commit leaves no trace
// (an existing file stays as it was, byte for byte).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "base/filedescriptor.h"
#include "base/replacefile.h"

// An output that cannot be made or written; what() is the whole message.
class OutputError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A scratch file in the temporary folder could not be made or written: the
// error, with errno's reason.
OutputError TemporaryFileError();

// Whether two statuses are of one file: the same device and inode.
bool SameFile(const struct stat &one, const struct stat &other);
// Whether what is written into this file reaches a reader of it: a regular
// file or a disk keeps it, a pipe hands it on. A terminal or a socket is two
// streams, what is read from it apart from what is written.
bool WritingReachesReaders(const struct stat &file);

// The open descriptor that a name such as /dev/stdout, /dev/fd/3 or
// /proc/self/fd/3 stands for: such a name is the descriptor itself, not the
// file it happens to lead to.
std::optional<int> DescriptorNamed(std::string_view path);

class OutputFile
{
public:
    // For the output named path: a descriptor name (DescriptorNamed) is
    // written into on Commit; anything else is Replacing(path).
    static OutputFile Named(const std::string &path);
    // For the file at path. A regular file (or none) is replaced (see
    // FileReplacement), keeping its permissions, owner, extended attributes
    // and access control list, its new content on the disk before it takes
    // the name; a link is followed, its target replaced and the link kept. A
    // device or a pipe there is written into on Commit. Throws OutputError
    // when the output cannot be made (a folder at path, a missing folder) or
    // must not be (a read-only file).
    static OutputFile Replacing(const std::string &path,
                                ReplaceOptions::Temporary temporary = ReplaceOptions::Temporary::UnnamedWherePossible);
    // For standard output, copied there on Commit, so that a failed run
    // writes nothing there either.
    static OutputFile ToStandardOutput();

    // The output's name in messages.
    const std::string &Name() const { return name_; }

    // What Commit would do to the file with this status (the same device
    // and inode): nothing, put a new file in its place, or write into it.
    enum class Effect
    {
        None,
        Replaces,
        WritesInto,
    };
    Effect On(const struct stat &file) const;
    // The names the replaced file has besides this one (hard links), which
    // keep its old content: 0 when Commit writes into a file or makes one.
    nlink_t OtherNames() const;

    // Throws OutputError (a full disk).
    void Write(std::string_view bytes);
    // Throws OutputError; the output is then left as it was.
    void Commit();

private:
    OutputFile() = default;
    static OutputFile IntoDescriptor(int fd, const std::string &name);
    void OpenScratch();
    void CopyInto(int target) const;

    std::string name_;      // the output's name in messages
    std::string target_;    // the file replaced or written into; empty: descriptor_
    int descriptor_ = -1;   // the descriptor written into when target_ is empty
    bool existed_ = false;  // a file was there
    struct stat status_ {}; // that file's status
    std::optional<FileReplacement> replacement_; // a regular file, or none, replaced whole
    FileDescriptor scratch_; // otherwise the output, until Commit copies it
};
