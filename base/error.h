#pragma once

// The bottom of the program: nothing here knows of windows or Qt.

#include <stdexcept>
#include <string>
#include <vector>

// What went wrong, so that a window can word it in the user's language.
// Each comment names the arguments the kind is filled with, in order.
enum class ErrorKind
{
    FileNotFound,
    InvalidFileName,
    TooManyOpenFiles,
    FileAccessDenied,
    DiskFull,
    IoError,         // the system's error number
    InvalidInteger,  // the text that was read
    ListIndex,       // the index
    CannotOpenFile,  // the file's path, the system's reason
    JpegError,       // the decoder's message number
    NotUtf8,         // the bank's line, the byte (as 0xE9), its column
    EmptyBank,       // the bank file's path
    NoQuestions,     //
    TooFewQuestions, // the questions asked for, those available
    // Memory ran out, each kind saying what was being done:
    OutOfMemoryLoadingBank,   //
    OutOfMemoryWritingReport, //
    Other,                    // the message itself
};

// An error of the program. what() is the English message, as the bank tool
// prints it and the default error report shows it (with a full stop
// appended); the windows word the kind in their language, with the same
// arguments. Arguments are UTF-8, numbers in decimal.
class VantorError : public std::runtime_error
{
public:
    VantorError(ErrorKind kind, std::vector<std::string> arguments = {});
    // An error whose message is its own (the windows' own errors, which
    // their own code turns into texts); the kind is Other.
    explicit VantorError(const std::string &message);

    ErrorKind Kind() const { return kind_; }
    const std::vector<std::string> &Arguments() const { return arguments_; }

private:
    ErrorKind kind_;
    std::vector<std::string> arguments_;
};

// What a failed file operation was doing: a name that leads nowhere is a
// missing file to a reader, and a missing folder to a writer.
enum class FileUse
{
    Reading,
    Writing,
};

// The error for a file operation that failed with this errno value.
VantorError SystemFileError(int errorNumber, FileUse use);
