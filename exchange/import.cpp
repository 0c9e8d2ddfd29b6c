#include "exchange/import.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "exchange/text.h"
#include "base/cp1252.h"
#include "base/encoding.h"
#include "base/fileio.h"
#include "base/messagetext.h"
#include "base/utf8.h"

namespace {

// How .xlsx and .ods files (ZIP archives) and old .xls files begin.
constexpr std::string_view ZipSignature = "PK\x03\x04";
constexpr std::string_view OfficeSignature = "\xD0\xCF\x11\xE0";

bool IsPacked(std::string_view firstLine)
{
    return firstLine.starts_with(ZipSignature) || firstLine.starts_with(OfficeSignature);
}

// Whether a line whose bytes are not UTF-8 reads as Western text in
// Windows-1252: most of its letters plain ASCII. Text of another code page
// (Cyrillic, Greek) is letters above ASCII nearly throughout, and would
// come in as nonsense.
bool ReadsAsWindows1252(std::string_view line)
{
    std::size_t ascii = 0;
    std::size_t beyond = 0;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80)
            ++beyond;
        else if ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z')
            ++ascii;
    }
    return beyond * 2 <= ascii;
}

bool HasByteBeyondAscii(std::string_view line)
{
    return SkipAscii(line) < line.size();
}

constexpr QuestionKind PictureOnlyLeftOut{"picture-only question whose picture is left out",
                                          "picture-only questions whose pictures are left out"};

} // namespace

BankImport::BankImport(const ImportSettings &settings, ByteSink output, DiagnosticSink diagnostics)
    : output_(settings.Encoding, std::move(output)), diagnostics_(std::move(diagnostics), settings.Strict),
      encoder_(settings.Level, settings.Pictures, diagnostics_, settings.Markers), format_(settings.Format),
      incoming_(settings.Incoming),
      reader_(MakeQuestionReader(
          settings.Format, [this](const ImportedQuestion &q) { TakeQuestion(q); }, diagnostics_, settings.Reading))
{
    encoder_.SetEncoding(output_.LinesIn());
}

void BankImport::Feed(std::string_view bytes)
{
    sawBytes_ = sawBytes_ || !bytes.empty();
    CheckWholeLines(bytes);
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
    // A workbook or another file that is not text is one error, not one for
    // each of its lines.
    if (line_ == 1 && IsPacked(line)) {
        diagnostics_.Error({1, 0}, "this is not a text file but a workbook or other packed file: save it as a CSV "
                                   "file (UTF-8), or name its format");
        notText_ = true;
    }
    if (!notText_)
        reader_->TakeLine(InUtf8(line), line_);
}

// The block's whole lines checked at once, which is faster than line by
// line: in a UTF-8 input, for being UTF-8; before the encoding is known, or
// in Windows-1252, for being ASCII, the same in every encoding.
void BankImport::CheckWholeLines(std::string_view block)
{
    checked_ = {};
    const void *last = ::memrchr(block.data(), '\n', block.size());
    if (!last)
        return;
    const std::string_view lines =
        block.substr(0, static_cast<std::size_t>(static_cast<const char *>(last) - block.data()));
    if (input_ == InputEncoding::Utf8 ? FirstInvalidUtf8(lines) == std::string_view::npos : !HasByteBeyondAscii(lines))
        checked_ = lines;
}

// The line as UTF-8. The first character beyond ASCII settles the input's
// encoding: UTF-8 when it is well-formed, else Windows-1252 when the line
// reads as such.
std::string_view BankImport::InUtf8(std::string_view line)
{
    if (line.data() >= checked_.data() && line.data() + line.size() <= checked_.data() + checked_.size())
        return line;
    if (input_ == InputEncoding::Windows1252) {
        clean_ = Cp1252ToUtf8(line);
        return clean_;
    }
    const std::size_t bad = FirstInvalidUtf8(line);
    if (bad == std::string_view::npos) {
        if (input_ == InputEncoding::Undecided && HasByteBeyondAscii(line))
            input_ = InputEncoding::Utf8;
        return line;
    }
    if (input_ == InputEncoding::Undecided && !HasByteBeyondAscii(line.substr(0, bad)) && ReadsAsWindows1252(line)) {
        input_ = InputEncoding::Windows1252;
        clean_ = Cp1252ToUtf8(line);
        return clean_;
    }
    const int column = 1 + static_cast<int>(Utf8Length(line.substr(0, bad)));
    diagnostics_.Error({line_, column}, "not valid UTF-8 (byte " + HexByte(static_cast<unsigned char>(line[bad])) +
                                            "); save the file as UTF-8");
    // With "?" for each bad byte, the reader still sees its structure.
    clean_ = WithBadBytesReplaced(line, "?");
    return clean_;
}

void BankImport::TakeQuestion(const ImportedQuestion &question)
{
    // A question its reader found at fault stays out; with strict rules its
    // texts are still checked, to name every fault of the file.
    if (diagnostics_.HasFault(question.At) && !diagnostics_.Strict())
        return;
    const BankLineEncoder::Outcome outcome = encoder_.Encode(question, encoded_);
    if (diagnostics_.Errors() > 0) {
        out_.clear();
        return;
    }
    if (outcome != BankLineEncoder::Outcome::Stored)
        return;
    if (!question.EmbeddedPicture.empty() && !TakeEmbeddedPicture(question))
        return;
    AppendBankLine(encoded_, out_);
    questions_ = SaturatingIncrement(questions_);
    if (out_.size() >= FileBlockSize)
        Flush();
}

// A picture the input carries becomes the stored question's, or is left
// out, said aloud; a question that was its picture alone then goes too.
bool BankImport::TakeEmbeddedPicture(const ImportedQuestion &question)
{
    std::string why = "pictures are written into the pictures folder beside a bank file: give -o OUTPUT";
    if (incoming_) {
        const IncomingPictures::Taken taken = incoming_->Take(question.EmbeddedPictureName, question.EmbeddedPicture);
        if (taken.Name) {
            encoder_.EncodePictureName(*taken.Name, encoded_.Picture);
            return true;
        }
        why = taken.Reason;
    }
    const std::string picture = "the picture \"" + question.EmbeddedPictureName + "\"";
    if (encoded_.Question.empty()) {
        diagnostics_.Skipped(question.EmbeddedPictureAt, PictureOnlyLeftOut,
                             "skipped the question: it is its picture only, and " + picture + " is left out: " + why);
        return false;
    }
    diagnostics_.Warning(question.EmbeddedPictureAt, picture + " is left out: " + why);
    return true;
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
        if (line_ == 1 && !IsPacked(last) && last.find('\r') != std::string_view::npos)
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
    const TextEncoding encoding = written ? output_.Finish(encoder_.Range()) : output_.LinesIn();
    return {written ? questions_ : 0,
            diagnostics_.SkippedQuestions(),
            diagnostics_.Errors(),
            diagnostics_.Warnings(),
            encoder_.SawPicture(),
            encoding,
            input_ == InputEncoding::Windows1252};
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
                   std::string(ExchangeFormatTitle(format_)) + ": name its format (aiken, gift, csv or moodlexml)";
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
