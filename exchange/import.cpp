#include "exchange/import.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "exchange/text.h"
#include "base/encoding.h"
#include "base/fileio.h"
#include "base/messagetext.h"
#include "base/utf8.h"

BankImport::BankImport(const ImportSettings &settings, ByteSink output, DiagnosticSink diagnostics)
    : output_(settings.Encoding, std::move(output)), diagnostics_(std::move(diagnostics)),
      encoder_(settings.Level, settings.Pictures, diagnostics_), format_(settings.Format),
      reader_(MakeQuestionReader(settings.Format, [this](const ImportedQuestion &q) { TakeQuestion(q); }, diagnostics_))
{
    encoder_.SetEncoding(output_.LinesIn());
}

void BankImport::Feed(std::string_view bytes)
{
    sawBytes_ = sawBytes_ || !bytes.empty();
    lines_.Feed(bytes, [this](std::string_view line) {
        line.remove_suffix(1); // the line feed
        TakeLine(line);
        line_ = SaturatingIncrement(line_);
    });
}

void BankImport::TakeLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line_ == 1 && line.starts_with(Utf8ByteOrderMark))
        line.remove_prefix(Utf8ByteOrderMark.size());
    std::string clean;
    if (const std::size_t bad = FirstInvalidUtf8(line); bad != std::string_view::npos) {
        const int column = 1 + static_cast<int>(Utf8Length(line.substr(0, bad)));
        diagnostics_.Error({line_, column}, "not valid UTF-8 (byte " + HexByte(static_cast<unsigned char>(line[bad])) +
                                                "); save the file as UTF-8");
        // With "?" for each bad byte, the reader still sees its structure.
        clean = WithBadBytesReplaced(line, "?");
        line = clean;
    }
    reader_->TakeLine(line, line_);
}

void BankImport::TakeQuestion(const ImportedQuestion &question)
{
    const BankLineEncoder::Outcome outcome = encoder_.Encode(question, encoded_);
    if (outcome == BankLineEncoder::Outcome::Skipped)
        return;
    if (outcome == BankLineEncoder::Outcome::Faulty || diagnostics_.Errors() > 0) {
        out_.clear();
        return;
    }
    AppendBankLine(encoded_, out_);
    questions_ = SaturatingIncrement(questions_);
    if (out_.size() >= FileBlockSize)
        Flush();
}

void BankImport::Flush()
{
    if (!out_.empty() && diagnostics_.Errors() == 0)
        output_.Write(out_);
    out_.clear();
}

ImportTotals BankImport::Finish()
{
    if (const std::string partial = lines_.TakeRest(); !partial.empty()) {
        // A whole file without a line feed but with carriage returns inside
        // has lines ended the old Mac way: one error, not one per text.
        std::string_view last = partial;
        if (last.ends_with('\r'))
            last.remove_suffix(1);
        if (line_ == 1 && last.find('\r') != std::string_view::npos)
            diagnostics_.Error({1, 0}, "the lines end with carriage returns only, as old Mac files have them: save the "
                                       "file with LF or CR LF line ends");
        else
            TakeLine(partial);
    }
    reader_->Finish();
    if (questions_ == 0 && diagnostics_.Errors() == 0)
        diagnostics_.Error({}, NoQuestionMessage());
    if (diagnostics_.Errors() == 0) {
        if (const auto misread = output_.ReadAsUtf8(out_))
            diagnostics_.Error({}, ReadAsUtf8Message(*misread));
    }
    Flush();
    const bool written = diagnostics_.Errors() == 0;
    const TextEncoding encoding = written ? output_.Finish(encoder_.AllFitWindows1252()) : output_.LinesIn();
    return {written ? questions_ : 0, diagnostics_.Errors(), diagnostics_.Warnings(), encoder_.SawPicture(),
            encoding};
}

std::string BankImport::NoQuestionMessage() const
{
    if (!sawBytes_)
        return "the input is empty: there is no question to import";
    const int skipped = diagnostics_.SkippedQuestions();
    if (skipped == 0)
        return "the input holds no question to import";
    std::string message = "no question to import: " + std::to_string(skipped) + (skipped == 1 ? " question" : " questions") +
                          " skipped (";
    bool first = true;
    bool unrecognised = true;
    for (const auto &[kind, count] : diagnostics_.SkippedKinds()) {
        message += (first ? "" : ", ") + std::to_string(count) + " " + std::string(count == 1 ? kind.One : kind.Many);
        first = false;
        unrecognised = unrecognised && kind.Unrecognised;
    }
    message += ")";
    // Text in another format reads as text without answers, every line of
    // it.
    if (unrecognised)
        message += "; nothing in it was read as a question, so it may not be " +
                   std::string(ExchangeFormatTitle(format_)) + ": name its format (aiken, gift or csv)";
    return message;
}

ImportTotals ImportFromDescriptor(int fd, const ImportSettings &settings, ByteSink output, DiagnosticSink diagnostics)
{
    BankImport run(settings, std::move(output), std::move(diagnostics));
    if (!ReadInBlocks(fd, [&run](std::string_view bytes) { run.Feed(bytes); }))
        throw ExchangeReadError(std::strerror(errno));
    return run.Finish();
}

ImportTotals ImportFromBytes(std::string_view input, const ImportSettings &settings, ByteSink output,
                             DiagnosticSink diagnostics)
{
    BankImport run(settings, std::move(output), std::move(diagnostics));
    run.Feed(input);
    return run.Finish();
}
