// The bank file read from the system, and LoadQuestions.

#include "bank/bank.h"

#include "base/filedescriptor.h"

#include <cerrno>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t ReadBlockSize = 1 << 16;

std::string SystemErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "File access denied";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case ENOENT:
    case ENOTDIR:
        return "File not found";
    default:
        return "I/O error " + std::to_string(error);
    }
}

bool IsMissing(const std::string &path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISDIR(status.st_mode);
}

// One read, again when a signal interrupts it: the number of bytes read,
// 0 at the end, or -1 with errno set.
ssize_t ReadBlock(int fd, std::string &block)
{
    ssize_t got;
    do
        got = ::read(fd, block.data(), block.size());
    while (got < 0 && errno == EINTR);
    return got;
}

int OpenForReading(const std::string &path)
{
    // Non-blocking open so that a FIFO without a writer cannot hang start-up;
    // reads block again afterwards, as for any file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw BankFileError(SystemErrorText(errno), 0);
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

void ReadBankBytes(int fd, const BankEncodingSink &begin, const std::function<bool(std::string_view)> &take)
{
    const off_t start = ::lseek(fd, 0, SEEK_CUR);
    const bool rereads = start >= 0;
    BankEncodingProbe probe;
    std::string held; // what a pipe gave while the encoding was unsettled
    std::string block(ReadBlockSize, '\0');
    ssize_t got = 0;
    int failure = 0;
    for (bool settling = true; settling;) {
        got = ReadBlock(fd, block);
        if (got <= 0) {
            // A file's second reading meets a failure again, after the
            // bytes before it.
            failure = got < 0 ? errno : 0;
            break;
        }
        const std::string_view bytes(block.data(), static_cast<std::size_t>(got));
        if (!rereads)
            held.append(bytes);
        settling = probe.Feed(bytes);
    }
    begin(probe);
    if (rereads) {
        if (::lseek(fd, start, SEEK_SET) < 0)
            throw std::system_error(errno, std::system_category());
    } else {
        if (!take(std::exchange(held, {})))
            return;
        if (failure != 0)
            throw std::system_error(failure, std::system_category());
        if (got == 0)
            return;
    }
    while ((got = ReadBlock(fd, block)) != 0) {
        if (got < 0)
            throw std::system_error(errno, std::system_category());
        if (!take(std::string_view(block).substr(0, static_cast<std::size_t>(got))))
            return;
    }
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
            [&parser](std::string_view bytes) { return parser->Feed(bytes); });
    } catch (const std::system_error &error) {
        throw BankFileError(SystemErrorText(error.code().value()), parser ? parser->Line() : 1);
    }
    parser->Finish();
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
