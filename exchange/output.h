#pragma once

// Output that is all or nothing. Everything goes first into a temporary
// file; Commit puts it in place in one step, and an output object that is
// destroyed without Commit leaves no trace (an existing file stays as it
// was, byte for byte).

#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

class OutputFile
{
public:
    // How a replacing output's temporary file is made: without a name where
    // the file system allows, so that nothing is left if the run is killed,
    // or named at once, as on file systems without unnamed files.
    enum class Temporary
    {
        UnnamedWherePossible,
        Named,
    };

    // For the output named path: a descriptor name (DescriptorNamed) is
    // written into on Commit; anything else is Replacing(path).
    static OutputFile Named(const std::string &path);
    // For the file at path. A regular file (or none) is replaced by
    // renaming a temporary file from the same folder over it, keeping its
    // permissions, owner, extended attributes and access control list; a
    // link is followed, its target replaced and the link kept. A device or
    // a pipe there is written into on Commit. Throws ExchangeFileError when
    // the output cannot be made (a folder at path, a missing folder) or
    // must not be (a read-only file).
    static OutputFile Replacing(const std::string &path, Temporary temporary = Temporary::UnnamedWherePossible);
    // For standard output, copied there on Commit, so that a failed run
    // writes nothing there either. The temporary file has no name at all
    // where the system allows, and lives in $TMPDIR or /tmp.
    static OutputFile ToStandardOutput();

    OutputFile(OutputFile &&other) noexcept;
    OutputFile &operator=(OutputFile &&) = delete;
    ~OutputFile();

    // Whether Commit would replace or write into this file (the same device
    // and inode).
    bool Reaches(const struct stat &file) const;

    // Throws ExchangeFileError (a full disk).
    void Write(std::string_view bytes);
    // Throws ExchangeFileError; the output is then left as it was.
    void Commit();

private:
    enum class Finish
    {
        Rename, // the temporary file becomes the target
        Copy,   // the temporary file is copied into the target
    };

    OutputFile() = default;
    static OutputFile IntoDescriptor(int fd, const std::string &name);
    void OpenTemporary(const std::string &folder, bool readable, Temporary temporary);
    void RenameIntoPlace();
    void CopyInto(int target, const std::string &name);
    void ForgetTemporaryName();

    Finish finish_ = Finish::Copy;
    int fd_ = -1;
    std::string target_;    // the file to replace or write into; empty: a descriptor
    int descriptor_ = -1;   // the descriptor written into when target_ is empty
    std::string name_;      // the output's name in messages
    std::string folder_;    // the target's folder
    std::string tempPath_;  // the temporary file's name while it has one
    int guardSlot_ = -1;    // where tempPath_ is kept for removal on a signal
    bool existed_ = false;  // a file was there: its owner, mode and attributes carry over
    struct stat status_ {}; // that file's status
    bool committed_ = false;
};
