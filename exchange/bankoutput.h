#pragma once

// The encoding of the bank an import writes. Asked for, it is that one.
// Otherwise it is chosen: Windows-1252, what every bank was before UTF-8
// banks, when every text fits, and UTF-8 with its mark when one does not.
// The texts come one at a time, so until the last has been seen the lines
// wait, in UTF-8, in a temporary file (memory stays that of one question).

#include <optional>
#include <string_view>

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
    // After the last line; allFitWindows1252 tells whether every text would
    // go into Windows-1252. Returns the bank's encoding.
    TextEncoding Finish(bool allFitWindows1252);

private:
    void MarkOnce();
    void CopyWaiting(bool toWindows1252);

    std::optional<TextEncoding> asked_;
    ByteSink sink_;
    FileDescriptor waiting_; // the lines of a bank whose encoding is not chosen yet
    bool marked_ = false;
};
