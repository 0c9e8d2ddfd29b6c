// The bank file read from the system, and LoadQuestions.

#include "bank/bank.h"

#include "base/filedescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Large blocks keep the read cost near that of a plain copy of the file.
constexpr std::size_t ReadBlockSize = 1 << 18;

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

// The bytes read but not parsed yet (the start of a line not complete),
// followed by room for the next read. One buffer serves the whole file, so
// what is read stays in the processor's cache while it is parsed.
class ReadBuffer
{
public:
    // Room right after the held bytes; a long line makes the buffer grow.
    std::span<char> Room()
    {
        if (capacity_ - end_ < ReadBlockSize) {
            const std::size_t held = end_ - begin_;
            if (held + ReadBlockSize <= capacity_ / 2) {
                std::memmove(data_.get(), data_.get() + begin_, held);
            } else {
                const std::size_t capacity = std::max(2 * capacity_, held + ReadBlockSize);
                auto data = std::make_unique_for_overwrite<char[]>(capacity);
                if (held > 0)
                    std::memcpy(data.get(), data_.get() + begin_, held);
                data_ = std::move(data);
                capacity_ = capacity;
            }
            begin_ = 0;
            end_ = held;
        }
        return {data_.get() + end_, ReadBlockSize};
    }
    // The first bytes of Room() were filled and are held now.
    void Filled(std::size_t bytes) { end_ += bytes; }
    std::span<char> Held() { return {data_.get() + begin_, end_ - begin_}; }
    // The parser used the first bytes of Held().
    void Used(std::size_t bytes) { begin_ += bytes; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// Room asked for ahead of loading, from the file's size. The texts are
// never longer than the file, so all of them fit in one block of its size;
// a record takes a line of at least a few dozen bytes in any real bank, so
// a larger bank of short lines only makes the record array grow once more.
// Untouched room costs address space only, but a huge file must not ask for
// gigabytes of it; its later texts go into further blocks.
struct LoadRoom
{
    std::size_t records = 0;
    std::size_t textBytes = 0;
};

LoadRoom RoomFor(int fd)
{
    constexpr std::uintmax_t MostText = std::uintmax_t{256} << 20;
    constexpr std::uintmax_t BytesPerRecord = 32;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return {};
    const auto bytes = static_cast<std::uintmax_t>(status.st_size);
    const std::uintmax_t text = std::min(bytes, MostText);
    return {static_cast<std::size_t>(text / BytesPerRecord), static_cast<std::size_t>(text)};
}

} // namespace

void ReadBank(int fd, const BankRecordSink &sink)
{
    BankParser parser(sink);
    ReadBuffer buffer;
    while (!parser.Ended()) {
        const std::span<char> room = buffer.Room();
        const ssize_t got = ::read(fd, room.data(), room.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw BankFileError(SystemFileError(errno, FileUse::Reading), parser.Line());
        }
        if (got == 0) {
            parser.ParseLast(buffer.Held());
            return;
        }
        buffer.Filled(static_cast<std::size_t>(got));
        buffer.Used(parser.Parse(buffer.Held(), static_cast<std::size_t>(got)));
    }
}

void ReadBankFile(const std::string &path, const BankRecordSink &sink)
{
    if (IsMissing(path))
        return;
    const FileDescriptor file(OpenForReading(path));
    ReadBank(file.Get(), sink);
}

void LoadQuestions(const std::string &path, TQuestionList &list)
{
    if (IsMissing(path))
        return;
    const FileDescriptor file(OpenForReading(path));
    // Only a hint: a process short of address space loads in smaller blocks.
    const LoadRoom room = RoomFor(file.Get());
    list.Reserve(room.records, room.textBytes);
    ReadBank(file.Get(), [&list](TQuestionObject &&record, const BankRecordInfo &info) {
        if (list.empty())
            list.SetEncoding(info.Encoding);
        list.Append(record);
    });
}
