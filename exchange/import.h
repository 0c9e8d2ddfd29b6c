#pragma once

// An import run: input in an exchange format in, bank lines out. The input
// is read in blocks and the bank written as it goes, so memory stays that
// of one question; once any error is found nothing more is written, and
// the caller discards what was.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/lines.h"
#include "exchange/bankline.h"
#include "exchange/bankoutput.h"
#include "exchange/exchange.h"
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
};

struct ImportTotals
{
    int Questions = 0; // bank lines made
    int Errors = 0;
    int Warnings = 0;
    bool SawPicture = false;
    TextEncoding Encoding = TextEncoding::Windows1252; // of the bank written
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
    void TakeQuestion(const ImportedQuestion &question);
    void Flush();

    BankOutput output_;
    Diagnostics diagnostics_;
    BankLineEncoder encoder_;
    std::string NoQuestionMessage() const;

    ExchangeFormat format_;
    std::unique_ptr<QuestionReader> reader_;
    EncodedQuestion encoded_;
    LineSplitter lines_;
    std::string out_;
    int line_ = 1;
    int questions_ = 0;
    bool sawBytes_ = false;
};

// Reads the input from fd to its end. Throws ExchangeReadError when it
// cannot be read, and whatever output throws.
ImportTotals ImportFromDescriptor(int fd, const ImportSettings &settings, ByteSink output, DiagnosticSink diagnostics);
ImportTotals ImportFromBytes(std::string_view input, const ImportSettings &settings, ByteSink output,
                             DiagnosticSink diagnostics);
