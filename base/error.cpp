/*
 * Words each error kind in English and maps errno values onto those kinds. An error is built in
 * one constructor: it makes the message that what() returns, then keeps the kind and the
 * arguments, so that a window can word the same error in another language. The constructor for a
 * ready-made message goes through it too, and SystemFileError chooses the kind from errno and from
 * what the file was used for.
 */
#include "base/error.h"

#include <cerrno>
#include <utility>

namespace {

std::string EnglishMessage(ErrorKind kind, const std::vector<std::string> &arguments)
{
    // An argument that was not given reads as empty, so a short list leaves a gap in the message.
    const auto argument = [&arguments](std::size_t i) { return i < arguments.size() ? arguments[i] : std::string(); };
    switch (kind) {
    case ErrorKind::FileNotFound:
        return "File not found";
    case ErrorKind::InvalidFileName:
        return "Invalid filename";
    case ErrorKind::TooManyOpenFiles:
        return "Too many open files";
    case ErrorKind::FileAccessDenied:
        return "File access denied";
    case ErrorKind::DiskFull:
        return "Disk full";
    case ErrorKind::IoError:
        return "I/O error " + argument(0);
    case ErrorKind::InvalidInteger:
        return "'" + argument(0) + "' is not a valid integer value";
    case ErrorKind::ListIndex:
        return "List index out of bounds (" + argument(0) + ")";
    case ErrorKind::CannotOpenFile:
        return "Cannot open file \"" + argument(0) + "\". " + argument(1);
    case ErrorKind::JpegError:
        return "JPEG error #" + argument(0);
    case ErrorKind::NotUtf8:
        return "Line " + argument(0) + " of the question bank is not valid UTF-8: byte " + argument(1) +
               " at column " + argument(2);
    case ErrorKind::EmptyBank:
        return "No questions were found in " + argument(0) + ".";
    case ErrorKind::NoQuestions:
        return "A quiz needs at least one question.";
    case ErrorKind::TooFewQuestions:
        // The counts are texts, so only exactly "1" takes the singular: with "5" and "1" this
        // reads "needs 5 questions, but only 1 is available".
        return "This quiz needs " + argument(0) + (argument(0) == "1" ? " question" : " questions") +
               ", but only " + argument(1) + (argument(1) == "1" ? " is" : " are") + " available at this difficulty.";
    case ErrorKind::OutOfMemoryLoadingBank:
        return "Memory ran out while loading the question bank";
    case ErrorKind::OutOfMemoryWritingReport:
        return "Memory ran out while writing the answer review report";
    case ErrorKind::Other:
        break;
    }
    return argument(0);
}

} // namespace

// The base class is initialized first, so the message is made from the arguments before they are
// moved into the member.
VantorError::VantorError(ErrorKind kind, std::vector<std::string> arguments)
    : std::runtime_error(EnglishMessage(kind, arguments)), kind_(kind), arguments_(std::move(arguments))
{
}

VantorError::VantorError(const std::string &message) : VantorError(ErrorKind::Other, {message}) {}

VantorError SystemFileError(int errorNumber, FileUse use)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return VantorError(use == FileUse::Reading ? ErrorKind::FileNotFound : ErrorKind::InvalidFileName);
    case EACCES:
    case EPERM:
    case EROFS:
        return VantorError(ErrorKind::FileAccessDenied);
    case EMFILE:
    case ENFILE:
        return VantorError(ErrorKind::TooManyOpenFiles);
    case ENOSPC:
    case EDQUOT:
        return VantorError(ErrorKind::DiskFull);
    default:
        return VantorError(ErrorKind::IoError, {std::to_string(errorNumber)});
    }
}
