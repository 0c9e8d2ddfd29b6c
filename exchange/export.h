#pragma once

// An export run: a bank in, its questions in an exchange format out, as
// UTF-8. A question the format cannot carry whole, or that would not come
// back the same through import, is written with a warning naming its bank
// line; one the format cannot hold at all is left out with a warning.

#include <string_view>

#include "exchange/bankline.h"
#include "exchange/exchange.h"

struct ExportTotals
{
    int Questions = 0; // written
    int Skipped = 0;
    int Errors = 0;
    int Warnings = 0;
};

// Reads the bank from fd to its end. A bank the program cannot load (an
// invalid level) is an error at its line, and nothing is written; a read
// failure throws ExchangeReadError.
// Moodle XML carries the bank's pictures inside it, from pictures (null:
// they are left out, said aloud).
ExportTotals ExportFromDescriptor(int fd, ExchangeFormat format, ByteSink output, DiagnosticSink diagnostics,
                                  const PictureFolder *pictures = nullptr);
ExportTotals ExportFromBytes(std::string_view bank, ExchangeFormat format, ByteSink output, DiagnosticSink diagnostics,
                             const PictureFolder *pictures = nullptr);
