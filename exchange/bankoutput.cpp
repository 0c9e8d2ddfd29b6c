#include "exchange/bankoutput.h"

#include <string>

#include <unistd.h>

#include "base/cp1252.h"
#include "base/fileio.h"
#include "base/lines.h"
#include "base/output.h"
#include "base/utf8.h"

BankOutput::BankOutput(std::optional<TextEncoding> encoding, ByteSink sink)
    : asked_(encoding), sink_(std::move(sink))
{
    if (!asked_) {
        waiting_ = OpenScratchFile();
        if (!waiting_.IsOpen())
            throw TemporaryFileError();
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
            throw TemporaryFileError();
        return;
    }
    if (asked_ == TextEncoding::Utf8)
        MarkOnce();
    else
        written_.Feed(lines);
    sink_(lines);
}

TextEncoding BankOutput::Finish(TextRange range)
{
    if (asked_) {
        if (asked_ == TextEncoding::Utf8)
            MarkOnce();
        return *asked_;
    }
    // ASCII lines are a Windows-1252 bank as they are, and cannot read as
    // UTF-8, which takes a character beyond ASCII; other lines are
    // converted, unless their bytes would then read as UTF-8.
    const bool converted = range == TextRange::Windows1252 && !Windows1252ReadsAsUtf8();
    const TextEncoding chosen = range == TextRange::Ascii || converted ? TextEncoding::Windows1252 : TextEncoding::Utf8;
    if (chosen == TextEncoding::Utf8)
        MarkOnce();
    ReadWaiting(converted, [this](std::string_view bytes) {
        sink_(bytes);
        return true;
    });
    waiting_ = FileDescriptor();
    return chosen;
}

std::optional<std::string> BankOutput::ReadAsUtf8(std::string_view lastLines) const
{
    if (asked_ != TextEncoding::Windows1252)
        return std::nullopt;
    BankEncodingProbe probe = written_;
    probe.Feed(lastLines);
    if (probe.Encoding() != TextEncoding::Utf8)
        return std::nullopt;
    return probe.FirstBeyondAscii();
}

// Read as far as it takes to tell: mostly up to the first character beyond
// ASCII.
bool BankOutput::Windows1252ReadsAsUtf8()
{
    BankEncodingProbe probe;
    ReadWaiting(true, [&probe](std::string_view bytes) { return probe.Feed(bytes); });
    return probe.Encoding() == TextEncoding::Utf8;
}

// The waiting lines, read back block by block and handed to take until it
// returns false. Converted, they are converted a line at a time, so that no
// character is cut in two: every text was found to fit, and the rest of a
// line is ASCII.
void BankOutput::ReadWaiting(bool toWindows1252, const std::function<bool(std::string_view)> &take)
{
    if (::lseek(waiting_.Get(), 0, SEEK_SET) != 0)
        throw TemporaryFileError();
    LineSplitter lines;
    std::string converted;
    const auto convert = [&converted](std::string_view line) { AppendCp1252(line, converted); };
    bool more = true;
    const bool read = ReadInBlocksWhile(waiting_.Get(), [&](std::string_view block) {
        if (toWindows1252) {
            converted.clear();
            lines.Feed(block, convert);
            block = converted;
        }
        return more = take(block);
    });
    if (!read)
        throw TemporaryFileError();
    if (more && toWindows1252) {
        converted.clear();
        convert(lines.TakeRest());
        take(converted);
    }
}
