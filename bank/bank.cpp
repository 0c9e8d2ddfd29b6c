// The bank file read from the system, and LoadQuestions.

#include "bank/bank.h"

#include "base/filedescriptor.h"
#include "base/fileio.h"

#include <cerrno>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsMissing(const std::string &path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISDIR(status.st_mode);
}

int OpenForReading(const std::string &path)
{
    // Non-blocking open so that a FIFO without a writer cannot hang start-up;
    // reads block again afterwards, as for any file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw BankFileError(SystemFileError(errno, FileUse::Reading), 0);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Room for a record per 32 bytes of the file, more records than the lines
// of any real bank, so that a large bank's records are not held twice while
// the list grows and moves them. Untouched room costs address space only,
// and it is a hint: a process refused that much loads all the same.
void ReserveRoom(const std::string &path, TQuestionList &list)
{
    constexpr std::uintmax_t BytesPerRecord = 32;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error)
        return;
    try {
        list.reserve(list.size() + static_cast<std::size_t>(bytes / BytesPerRecord));
    } catch (const std::exception &) { // bad_alloc, or length_error for an absurd size
    }
}

} // namespace

void ReadBankBytes(int fd, const BankEncodingSink &begin, const std::function<void(std::string_view)> &take)
{
    BankEncodingProbe probe;
    const off_t start = ::lseek(fd, 0, SEEK_CUR);
    if (start >= 0) {
        // A file: read for its encoding, as far as it takes, then again from
        // the start. A failure of the first reading comes again in the
        // second, after the bytes before it.
        ReadInBlocksWhile(fd, [&probe](std::string_view block) { return probe.Feed(block); });
        begin(probe);
        if (::lseek(fd, start, SEEK_SET) < 0 || !ReadInBlocks(fd, take))
            throw std::system_error(errno, std::system_category());
        return;
    }
    // A pipe: its bytes held until they settle the encoding.
    std::string held;
    bool begun = false;
    const auto settle = [&] {
        begun = true;
        begin(probe);
        take(std::exchange(held, {}));
    };
    const bool read = ReadInBlocks(fd, [&](std::string_view block) {
        if (begun) {
            take(block);
            return;
        }
        held.append(block);
        if (!probe.Feed(block))
            settle();
    });
    const int failure = errno;
    if (!begun)
        settle();
    if (!read)
        throw std::system_error(failure, std::system_category());
}

void ReadBank(int fd, const BankRecordSink &sink, const BankEncodingSink &told)
{
    std::optional<BankParser> parser;
    try {
        ReadBankBytes(
            fd,
            [&](const BankEncodingProbe &probe) {
                if (told)
                    told(probe);
                parser.emplace(sink, probe.Encoding());
            },
            [&parser](std::string_view block) { parser->Feed(block); });
        parser->Finish();
    } catch (const std::system_error &error) {
        throw BankFileError(SystemFileError(error.code().value(), FileUse::Reading), parser ? parser->Line() : 1);
    } catch (const std::bad_alloc &) {
        // A line longer than memory holds (a device read as a bank, a file
        // of zeros): the line is named once the parser has given back what
        // it held, so that there is room to say so.
        const int line = parser ? parser->Line() : 1;
        parser.reset();
        throw BankFileError(VantorError(ErrorKind::OutOfMemoryLoadingBank), line);
    }
}

void ReadBankFile(const std::string &path, const BankRecordSink &sink, const BankEncodingSink &told)
{
    if (IsMissing(path))
        return;
    const FileDescriptor file(OpenForReading(path));
    ReadBank(file.Get(), sink, told);
}

void LoadQuestions(const std::string &path, TQuestionList &list)
{
    ReserveRoom(path, list);
    ReadBankFile(path, [&list](TQuestionObject &&record, const BankRecordInfo &info) {
        if (list.empty())
            list.SetEncoding(info.Encoding);
        list.push_back(std::move(record));
    });
}
