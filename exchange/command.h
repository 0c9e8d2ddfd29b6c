#pragma once

// The import and export commands of the bank tool, whole: the input opened,
// the run, the output written all or nothing, and every finding and the
// outcome reported on a stream. The tool itself only reads the arguments.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "exchange/exchange.h"

// "-" names standard input or standard output.
inline constexpr std::string_view StandardStream = "-";

struct ExchangeCommand
{
    ExchangeFormat Format = ExchangeFormat::Csv;
    std::string Input;
    // Absent: standard output.
    std::optional<std::string> Output;
    // Import only: the level of questions that bring none of their own.
    std::int32_t Level = 1;
    // Import: the bank's encoding, absent to choose it (Windows-1252 when
    // every text fits). Recode: the encoding to convert to.
    std::optional<TextEncoding> Encoding;
    // Import only: any fault refuses the file; marker characters in texts;
    // the CSV columns (empty: by the header).
    bool Strict = false;
    MarkerRule Markers = MarkerRule::LookAlike;
    std::string Columns;
};

enum class ExchangeOutcome
{
    Written,       // the output is complete
    ContentErrors, // the input has errors; nothing was written
    FileTrouble,   // a file could not be read or written; nothing was written
};

ExchangeOutcome RunImport(const ExchangeCommand &command, std::ostream &messages);
ExchangeOutcome RunExport(const ExchangeCommand &command, std::ostream &messages);
// Converts the bank Input to command.Encoding (see recode.h); Format is
// not used.
ExchangeOutcome RunRecode(const ExchangeCommand &command, std::ostream &messages);
