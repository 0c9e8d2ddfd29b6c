#pragma once

// Output that is all or nothing. Everything goes first into a temporary
// file; Commit puts it in place in one step, and an output object that is
// destroyed without Commit leaves no trace (an existing file stays as it
// was, byte for byte).

#include <string>
#include <string_view>

#include <sys/types.h>

class OutputFile
{
public:
    // For the file at path. A regular file (or none) is replaced by
    // renaming a temporary file from the same folder over it, keeping its
    // permissions; a link is followed and its target replaced. A device or
    // a pipe there is written into on Commit. Throws ExchangeFileError when
    // the output cannot be made (a folder at path, a missing folder).
    static OutputFile Replacing(const std::string &path);
    // For standard output, copied there on Commit, so that a failed run
    // writes nothing there either. The temporary file has no name at all
    // where the system allows, and lives in $TMPDIR or /tmp.
    static OutputFile ToStandardOutput();

    OutputFile(OutputFile &&other) noexcept;
    OutputFile &operator=(OutputFile &&) = delete;
    ~OutputFile();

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
    void OpenTemporary(const std::string &folder, bool readable);
    void RenameIntoPlace();
    void CopyInto(int target, const std::string &name);
    std::string TemporaryName(int attempt) const;

    Finish finish_ = Finish::Copy;
    int fd_ = -1;
    std::string target_;    // the file to replace or write into; empty: standard output
    std::string folder_;    // the target's folder
    std::string tempPath_;  // the temporary file's name while it has one
    bool existed_ = false;  // a regular file was there, whose owner and mode carry over
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    bool committed_ = false;
};
