/*
 * Re-encodes a bank between UTF-8 and Windows-1252 while it streams through. Feed first settles
 * the byte order mark, then has lines_ cut the blocks into lines; each line is checked, converted
 * or copied, and Emit gathers the result into blocks for the output. Once an error is reported
 * nothing more goes out, but later lines are still looked at so that their faults are named too;
 * blocks sent before the error stay sent. Finish must come last, as it handles what is still held
 * back.
 */
#include "exchange/recode.h"

#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "bank/bank.h"
#include "base/cp1252.h"
#include "base/fileio.h"
#include "base/messagetext.h"
#include "base/utf8.h"
#include "exchange/text.h"

namespace {

constexpr char EndOfFile = '\x1A';

// The 1-based column of the character at offset at of well-formed text.
int Column(std::string_view line, std::size_t at)
{
    // Counts characters, not bytes: in "ééx" the x is at offset 4 but in column 3.
    return 1 + static_cast<int>(Utf8Length(line.substr(0, at)));
}

} // namespace

BankRecode::BankRecode(TextEncoding from, TextEncoding to, ByteSink output, DiagnosticSink diagnostics)
    : to_(to), output_(std::move(output)), diagnostics_(std::move(diagnostics)), from_(from)
{
}

// The mark, when the bank has one, is the first three bytes, which may come
// in several blocks.
void BankRecode::TakeStart(std::string_view &bytes)
{
    while (!started_ && !bytes.empty()) {
        start_ += bytes.front();
        bytes.remove_prefix(1);
        // For the bytes EF BB 41 the third breaks the match, and start_ keeps all three so that
        // Feed can pass them on as text.
        if (!Utf8ByteOrderMark.starts_with(start_)) {
            started_ = true;
        } else if (start_ == Utf8ByteOrderMark) {
            started_ = marked_ = true;
            from_ = TextEncoding::Utf8;
            start_.clear();
        }
    }
}

void BankRecode::Feed(std::string_view bytes)
{
    if (!started_) {
        TakeStart(bytes);
        if (!started_)
            return;
        // UTF-8 output gets its mark here, ahead of all text; one found in the input was taken
        // out, so it is not doubled.
        if (to_ == TextEncoding::Utf8)
            Emit(Utf8ByteOrderMark);
        const std::string held = std::exchange(start_, {});
        Feed(held);
    }
    if (ended_) {
        // The block with the control-Z may have left an unfinished line in lines_, which has to go
        // out before the new bytes to keep the order.
        Emit(lines_.TakeRest());
        Emit(bytes);
        return;
    }
    lines_.Feed(bytes, [this](std::string_view line) { TakePiece(line); });
}

// A line with its line end; a control-Z in it ends the bank, and the rest is
// copied as it is.
void BankRecode::TakePiece(std::string_view line)
{
    if (ended_) {
        Emit(line);
        return;
    }
    const std::size_t end = line.find(EndOfFile);
    TakeLine(line.substr(0, end));
    if (end == std::string_view::npos) {
        line_ = SaturatingIncrement(line_);
    } else {
        ended_ = true;
        Emit(line.substr(end));
    }
}

void BankRecode::TakeLine(std::string_view line)
{
    if (from_ == TextEncoding::Utf8 && to_ == TextEncoding::Utf8 && !IsUtf8(line))
        return;
    if (from_ == to_)
        Emit(line);
    else if (to_ == TextEncoding::Utf8)
        Emit(BankTextToUtf8(line, TextEncoding::Windows1252));
    else
        ToWindows1252(line);
}

// A line of a UTF-8 bank is UTF-8 through and through, or the program
// refuses the bank: a byte that is not is an error whichever encoding the
// bank goes to (ToWindows1252 finds it on its way).
bool BankRecode::IsUtf8(std::string_view line)
{
    const std::size_t bad = FirstInvalidUtf8(line);
    if (bad != std::string_view::npos)
        NotUtf8(line, bad);
    return bad == std::string_view::npos;
}

void BankRecode::NotUtf8(std::string_view line, std::size_t at)
{
    diagnostics_.Error({line_, Column(line, at)},
                       "not valid UTF-8 (byte " + HexByte(static_cast<unsigned char>(line[at])) + ")");
}

void BankRecode::ToWindows1252(std::string_view line)
{
    std::string converted;
    converted.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        if (Utf8SequenceLength(line, at) == 0) {
            NotUtf8(line, at);
            return;
        }
        // at stays on the character until it is converted, so that an error names its column.
        std::size_t next = at;
        const char32_t cp = DecodeUtf8(line, next);
        const auto byte = Cp1252Byte(cp);
        if (!byte) {
            diagnostics_.Error({line_, Column(line, at)}, UnstorableMessage(cp));
            return;
        }
        at = next;
        converted += static_cast<char>(*byte);
    }
    Emit(converted);
}

void BankRecode::Emit(std::string_view bytes)
{
    if (diagnostics_.Errors() > 0)
        return;
    written_.Feed(bytes);
    out_.append(bytes);
    if (out_.size() >= FileBlockSize)
        Flush();
}

void BankRecode::Flush()
{
    if (!out_.empty() && diagnostics_.Errors() == 0)
        output_(out_);
    out_.clear();
}

RecodeTotals BankRecode::Finish()
{
    // Input too short to settle the mark, even empty input, gets here undecided; started_ is set
    // first so that Feed takes the held bytes as text.
    if (!started_) {
        started_ = true;
        if (to_ == TextEncoding::Utf8)
            Emit(Utf8ByteOrderMark);
        Feed(std::exchange(start_, {}));
    }
    if (const std::string rest = lines_.TakeRest(); !rest.empty())
        TakePiece(rest);
    // Converted text can happen to be valid UTF-8: "Ã©" becomes the bytes C3 A9, which read as
    // "é". The check needs the last line in written_, and comes before Flush so that an error
    // holds back the final block.
    if (to_ == TextEncoding::Windows1252 && written_.Encoding() == TextEncoding::Utf8)
        diagnostics_.Error({}, ReadAsUtf8Message(written_.FirstBeyondAscii()));
    Flush();
    return {from_, marked_, diagnostics_.Errors(), diagnostics_.Warnings()};
}

RecodeTotals RecodeFromDescriptor(int fd, TextEncoding to, ByteSink output, DiagnosticSink diagnostics)
{
    std::optional<BankRecode> run;
    try {
        ReadBankBytes(
            fd,
            [&](const BankEncodingProbe &probe) {
                run.emplace(probe.Encoding(), to, std::move(output), std::move(diagnostics));
            },
            [&run](std::string_view bytes) { run->Feed(bytes); });
    } catch (const std::system_error &error) {
        throw ExchangeReadError(std::strerror(error.code().value()));
    }
    return run->Finish();
}

