#include "exchange/bankoutput.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "base/cp1252.h"
#include "base/filewrite.h"
#include "base/utf8.h"

namespace {

constexpr std::size_t CopyBlockSize = 1 << 18;

ExchangeFileError TemporaryTrouble()
{
    return ExchangeFileError("cannot use a temporary file in " + TemporaryFolder() + ": " + std::strerror(errno));
}

// A file without a name where the system allows: it goes with its
// descriptor, also when the run is killed.
FileDescriptor OpenUnnamedFile()
{
    const std::string folder = TemporaryFolder();
    FileDescriptor fd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (fd.IsOpen())
        return fd;
    std::string pattern = (std::filesystem::path(folder) / ".vantor-bank-XXXXXX").string();
    fd = FileDescriptor(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!fd.IsOpen())
        throw TemporaryTrouble();
    ::unlink(pattern.c_str());
    return fd;
}

} // namespace

BankOutput::BankOutput(std::optional<TextEncoding> encoding, ByteSink sink)
    : asked_(encoding), sink_(std::move(sink))
{
    if (!asked_)
        waiting_ = OpenUnnamedFile();
}

void BankOutput::MarkOnce()
{
    if (!marked_)
        sink_(Utf8ByteOrderMark);
    marked_ = true;
}

void BankOutput::Write(std::string_view lines)
{
    if (waiting_.IsOpen()) {
        if (!WriteAll(waiting_.Get(), lines))
            throw TemporaryTrouble();
        return;
    }
    if (asked_ == TextEncoding::Utf8)
        MarkOnce();
    sink_(lines);
}

TextEncoding BankOutput::Finish(bool allFitWindows1252)
{
    if (asked_) {
        if (asked_ == TextEncoding::Utf8)
            MarkOnce();
        return *asked_;
    }
    const TextEncoding chosen = allFitWindows1252 ? TextEncoding::Windows1252 : TextEncoding::Utf8;
    if (chosen == TextEncoding::Utf8)
        MarkOnce();
    CopyWaiting(chosen == TextEncoding::Windows1252);
    waiting_ = FileDescriptor();
    return chosen;
}

// The waiting lines, read back block by block. Blocks are cut after their
// last line end, so that no character is cut in two.
void BankOutput::CopyWaiting(bool toWindows1252)
{
    if (::lseek(waiting_.Get(), 0, SEEK_SET) != 0)
        throw TemporaryTrouble();
    const auto block = std::make_unique_for_overwrite<char[]>(CopyBlockSize);
    std::string held;
    for (;;) {
        const ssize_t got = ::read(waiting_.Get(), block.get(), CopyBlockSize);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw TemporaryTrouble();
        }
        if (!toWindows1252) {
            if (got == 0)
                return;
            sink_({block.get(), static_cast<std::size_t>(got)});
            continue;
        }
        held.append(block.get(), static_cast<std::size_t>(got));
        const std::size_t lastEnd = held.rfind('\n');
        const std::size_t end = got == 0 ? held.size() : lastEnd == std::string::npos ? 0 : lastEnd + 1;
        if (end > 0) {
            // Every text was found to fit, and the rest of a line is ASCII.
            sink_(Utf8ToCp1252(std::string_view(held).substr(0, end)).value());
            held.erase(0, end);
        }
        if (got == 0)
            return;
    }
}
