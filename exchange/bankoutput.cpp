#include "exchange/bankoutput.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

#include "base/cp1252.h"
#include "base/fileio.h"
#include "base/lines.h"
#include "base/output.h"
#include "base/utf8.h"

namespace {

OutputError TemporaryTrouble()
{
    return OutputError("cannot use a temporary file in " + TemporaryFolder() + ": " + std::strerror(errno));
}

} // namespace

BankOutput::BankOutput(std::optional<TextEncoding> encoding, ByteSink sink)
    : asked_(encoding), sink_(std::move(sink))
{
    if (!asked_) {
        waiting_ = OpenScratchFile();
        if (!waiting_.IsOpen())
            throw TemporaryTrouble();
    }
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

// The waiting lines, read back block by block and converted a line at a
// time, so that no character is cut in two. Every text was found to fit,
// and the rest of a line is ASCII.
void BankOutput::CopyWaiting(bool toWindows1252)
{
    if (::lseek(waiting_.Get(), 0, SEEK_SET) != 0)
        throw TemporaryTrouble();
    LineSplitter lines;
    std::string converted;
    const auto convert = [&converted](std::string_view line) { converted += Utf8ToCp1252(line).value(); };
    const bool read = ReadInBlocks(waiting_.Get(), [&](std::string_view block) {
        if (!toWindows1252)
            return sink_(block);
        converted.clear();
        lines.Feed(block, convert);
        sink_(converted);
    });
    if (!read)
        throw TemporaryTrouble();
    converted.clear();
    convert(lines.TakeRest());
    sink_(converted);
}
