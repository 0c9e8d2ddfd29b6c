// The program's errors: each kind's English message, which the bank tool
// prints and the windows show untranslated, and the kinds of the system's
// file errors.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"

namespace {

// Checks the text, kind and arguments of errors made in two ways: directly from a kind with its
// arguments, and by SystemFileError from an errno value and the use the file was put to. Expected
// values are literals, so a changed wording or mapping shows up as a failure naming the case. The
// tests open no files and share no state, so they can run in any order.
TEST(VantorErrorTest, EachKindReadsInEnglishWithItsArguments)
{
    struct Case
    {
        ErrorKind kind;
        std::vector<std::string> arguments;
        const char *english;
    };
    // Arguments go into the message exactly as given: the trailing space of "2 " stays inside the
    // quotes, and the %2 within the path must not be taken for the second argument.
    // TooFewQuestions has two rows because its two counts choose singular or plural separately: 1
    // and 0 give "1 question" with "0 are", 30 and 1 give "30 questions" with "1 is".
    const Case cases[] = {
        {ErrorKind::FileNotFound, {}, "File not found"},
        {ErrorKind::InvalidFileName, {}, "Invalid filename"},
        {ErrorKind::TooManyOpenFiles, {}, "Too many open files"},
        {ErrorKind::FileAccessDenied, {}, "File access denied"},
        {ErrorKind::DiskFull, {}, "Disk full"},
        {ErrorKind::IoError, {"32"}, "I/O error 32"},
        {ErrorKind::InvalidInteger, {"2 "}, "'2 ' is not a valid integer value"},
        {ErrorKind::ListIndex, {"3"}, "List index out of bounds (3)"},
        {ErrorKind::CannotOpenFile, {"/data/a%2.jpg", "No such file or directory"},
         "Cannot open file \"/data/a%2.jpg\". No such file or directory"},
        {ErrorKind::JpegError, {"42"}, "JPEG error #42"},
        {ErrorKind::NotUtf8, {"7", "0xE9", "12"},
         "Line 7 of the question bank is not valid UTF-8: byte 0xE9 at column 12"},
        {ErrorKind::EmptyBank, {"/q.dat"}, "No questions were found in /q.dat."},
        {ErrorKind::NoQuestions, {}, "A quiz needs at least one question."},
        {ErrorKind::TooFewQuestions, {"1", "0"},
         "This quiz needs 1 question, but only 0 are available at this difficulty."},
        {ErrorKind::TooFewQuestions, {"30", "1"},
         "This quiz needs 30 questions, but only 1 is available at this difficulty."},
        {ErrorKind::Other, {"a message of its own"}, "a message of its own"},
    };
    for (const Case &c : cases) {
        const VantorError error(c.kind, c.arguments);
        EXPECT_STREQ(error.what(), c.english);
        EXPECT_EQ(error.Kind(), c.kind) << c.english;
        EXPECT_EQ(error.Arguments(), c.arguments) << c.english;
    }
    // An error made from a message alone has no kind to name, so it counts as Other.
    EXPECT_EQ(VantorError("as it stands").Kind(), ErrorKind::Other);
}

// Faults a root test cannot produce (permissions, read-only mounts, quotas)
// are checked on the mapping itself. A name that leads nowhere is a missing
// file to a reader and a missing folder to a writer.
TEST(VantorErrorTest, SystemFileErrorsByErrnoValue)
{
    // The expected texts contain Linux's own numbers, 5 for EIO and 26 for ETXTBSY.
    const std::pair<int, const char *> both[] = {
        {EACCES, "File access denied"}, {EPERM, "File access denied"}, {EROFS, "File access denied"},
        {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"}, {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},           {EIO, "I/O error 5"},          {ETXTBSY, "I/O error 26"},
    };
    for (const auto &[error, message] : both) {
        EXPECT_STREQ(SystemFileError(error, FileUse::Reading).what(), message) << error;
        EXPECT_STREQ(SystemFileError(error, FileUse::Writing).what(), message) << error;
    }
    for (const int error : {ENOENT, ENOTDIR}) {
        EXPECT_EQ(SystemFileError(error, FileUse::Reading).Kind(), ErrorKind::FileNotFound) << error;
        EXPECT_EQ(SystemFileError(error, FileUse::Writing).Kind(), ErrorKind::InvalidFileName) << error;
    }
    // EISDIR, 21 on Linux, has no kind of its own, so it becomes IoError with the number as
    // decimal text.
    const VantorError io = SystemFileError(EISDIR, FileUse::Writing);
    EXPECT_EQ(io.Kind(), ErrorKind::IoError);
    EXPECT_EQ(io.Arguments(), std::vector<std::string>{"21"});
}

} // namespace
