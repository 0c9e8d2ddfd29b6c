#pragma once

// A bank converted from one encoding to the other without loss: every
// byte of the bank, notes and line ends included, comes out as the same
// character in the other encoding, with the UTF-8 mark added or dropped.
// The bank is read in the encoding the program reads it in
// (BankEncodingProbe), so no text is converted twice: a UTF-8 bank without
// the mark gets the mark and keeps its bytes; a Windows-1252 bank that the
// program would read as UTF-8 is never written. The control-Z that ends a
// bank, and what follows it, which the program never reads, are copied as
// they are. A character that Windows-1252 has no byte for, or bytes of a
// UTF-8 bank that are not UTF-8, are errors at their line and column, and
// then nothing more is written.

#include <string_view>

#include "bank/bank.h"
#include "base/encoding.h"
#include "base/lines.h"
#include "exchange/exchange.h"

struct RecodeTotals
{
    TextEncoding From = TextEncoding::Windows1252;
    bool Marked = false; // the bank began with the UTF-8 mark
    int Errors = 0;
    int Warnings = 0;
};

class BankRecode
{
public:
    // from: the bank's encoding, as BankEncodingProbe tells it.
    BankRecode(TextEncoding from, TextEncoding to, ByteSink output, DiagnosticSink diagnostics);
    BankRecode(const BankRecode &) = delete;
    BankRecode &operator=(const BankRecode &) = delete;

    // The next bytes of the bank, in blocks of any size.
    void Feed(std::string_view bytes);
    RecodeTotals Finish();

private:
    void TakeStart(std::string_view &bytes);
    void TakePiece(std::string_view line);
    void TakeLine(std::string_view line);
    bool IsUtf8(std::string_view line);
    void NotUtf8(std::string_view line, std::size_t at);
    void ToWindows1252(std::string_view line);
    void Emit(std::string_view bytes);
    void Flush();

    TextEncoding to_;
    ByteSink output_;
    Diagnostics diagnostics_;
    TextEncoding from_;
    bool marked_ = false;
    BankEncodingProbe written_; // what the program would read the output as
    std::string start_;   // the first bytes, until it is known whether they are the mark
    bool started_ = false;
    bool ended_ = false;  // a control-Z was seen: the rest is copied as it is
    LineSplitter lines_;
    std::string out_;
    int line_ = 1;
};

// Reads the bank from fd to its end; throws ExchangeReadError when it cannot
// be read, and whatever output throws.
RecodeTotals RecodeFromDescriptor(int fd, TextEncoding to, ByteSink output, DiagnosticSink diagnostics);
