#pragma once

// The encoding of the bank an import writes. Asked for, it is that one.
// Otherwise it is chosen: Windows-1252, what every bank was before UTF-8
// banks, when every text fits and the bytes do not read as UTF-8 (a rare
// text such as "Ã©" everywhere would), and UTF-8 with its mark
// otherwise.
// The texts come one at a time, so until the last has been seen the lines
// wait, in UTF-8, in a temporary file (memory stays that of one question).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "bank/bank.h"
#include "base/encoding.h"
#include "base/filedescriptor.h"
#include "exchange/exchange.h"

class BankOutput
{
public:
    // encoding absent: chosen at the end.
    BankOutput(std::optional<TextEncoding> encoding, ByteSink sink);

    // The encoding of the lines given to Write.
    TextEncoding LinesIn() const { return asked_.value_or(TextEncoding::Utf8); }
    // Bank lines, whole, in LinesIn(). Throws OutputError.
    void Write(std::string_view lines);
    // After the last line; range tells what the texts hold. Returns the
    // bank's encoding.
    TextEncoding Finish(TextRange range);
    // Of a bank asked to be Windows-1252, given the last lines still to be
    // written: when its bytes would all be valid UTF-8 with a character
    // beyond ASCII, so that the program would read it as UTF-8
    // (BankEncodingProbe), the first such character as UTF-8 reads it.
    std::optional<std::string> ReadAsUtf8(std::string_view lastLines) const;

private:
    void MarkOnce();
    bool Windows1252ReadsAsUtf8();
    void ReadWaiting(bool toWindows1252, const std::function<bool(std::string_view)> &take);

    std::optional<TextEncoding> asked_;
    ByteSink sink_;
    FileDescriptor waiting_; // the lines of a bank whose encoding is not chosen yet
    BankEncodingProbe written_; // what a Windows-1252 bank's bytes would be read as
    bool marked_ = false;
};
