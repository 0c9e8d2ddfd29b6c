#pragma once

// An import run: input in an exchange format in, bank lines out. The input
// is read in blocks and the bank written as it goes, so memory stays that
// of one question. A question with a fault of its own is skipped and the
// rest come in; once an error is found (a fault of the file, or any fault
// with strict rules) nothing more is written, and the caller discards what
// was.
//
// The input is UTF-8; a file whose first character beyond ASCII is not,
// and that reads as Western text in Windows-1252, is read as Windows-1252
// (as spreadsheets save it), said in the totals.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/lines.h"
#include "exchange/bankline.h"
#include "exchange/bankoutput.h"
#include "exchange/exchange.h"
#include "exchange/incomingpictures.h"
#include "exchange/reader.h"

struct ImportSettings
{
    ExchangeFormat Format = ExchangeFormat::Csv;
    // The level of questions that bring none of their own.
    std::int32_t Level = 1;
    // Where pictures are looked up; null: nowhere.
    const PictureFolder *Pictures = nullptr;
    // The bank's encoding; absent: Windows-1252 when every text fits, else
    // UTF-8 (see BankOutput).
    std::optional<TextEncoding> Encoding = TextEncoding::Windows1252;
    // Any fault refuses the file, as imports always did.
    bool Strict = false;
    MarkerRule Markers = MarkerRule::LookAlike;
    // What the format's reader is told (the CSV columns).
    ReaderOptions Reading;
    // Where pictures that come inside the input go; null: they are left
    // out, said aloud.
    IncomingPictures *Incoming = nullptr;
};

// The settings of a plain import of the format: level 1, no pictures,
// Windows-1252.
inline ImportSettings ImportSettingsFor(ExchangeFormat format)
{
    ImportSettings settings;
    settings.Format = format;
    return settings;
}

struct ImportTotals
{
    int Questions = 0; // bank lines made
    int Skipped = 0;   // questions left out, whatever the reason
    int Errors = 0;
    int Warnings = 0;
    bool SawPicture = false;
    TextEncoding Encoding = TextEncoding::Windows1252; // of the bank written
    bool InputWindows1252 = false;                     // the input was not UTF-8 and was read as Windows-1252
};

class BankImport
{
public:
    BankImport(const ImportSettings &settings, ByteSink output, DiagnosticSink diagnostics);
    BankImport(const BankImport &) = delete;
    BankImport &operator=(const BankImport &) = delete;

    // The next bytes of the input, in blocks of any size.
    void Feed(std::string_view bytes);
    // Ends the input; the output has had everything when it returns. An
    // input that gives no question is an error: an import never empties a
    // bank.
    ImportTotals Finish();

private:
    void TakeLine(std::string_view line);
    void CheckWholeLines(std::string_view block);
    std::string_view InUtf8(std::string_view line);
    void TakeQuestion(const ImportedQuestion &question);
    bool TakeEmbeddedPicture(const ImportedQuestion &question);
    void Flush();

    BankOutput output_;
    Diagnostics diagnostics_;
    BankLineEncoder encoder_;
    std::string NoQuestionMessage() const;

    ExchangeFormat format_;
    IncomingPictures *incoming_;
    std::unique_ptr<QuestionReader> reader_;
    EncodedQuestion encoded_;
    LineSplitter lines_;
    std::string clean_; // a line with its bad bytes replaced, or converted
    std::string out_;
    enum class InputEncoding
    {
        Undecided, // ASCII so far
        Utf8,
        Windows1252,
    };
    InputEncoding input_ = InputEncoding::Undecided;
    std::string_view checked_; // lines of the block being fed that need no check
    int line_ = 1;
    int questions_ = 0;
    bool sawBytes_ = false;
    bool notText_ = false; // the input is a packed file: its lines are not read
};

// Reads the input from fd to its end. Throws ExchangeReadError when it
// cannot be read, and whatever output throws.
ImportTotals ImportFromDescriptor(int fd, const ImportSettings &settings, ByteSink output, DiagnosticSink diagnostics);
ImportTotals ImportFromBytes(std::string_view input, const ImportSettings &settings, ByteSink output,
                             DiagnosticSink diagnostics);
