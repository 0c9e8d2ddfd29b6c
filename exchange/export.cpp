/*
 * Writes the questions of a bank in an exchange format, and reads each one back before it is
 * accepted, so that the user learns what a later import would change. Records arrive one at a time
 * from the bank loader, are viewed in place, converted to UTF-8, written to a buffer of their own,
 * and fed through the import reader and encoder. What comes back is compared with the record:
 * differences become a warning, and a question that is not found again is left out. Accepted text
 * gathers in an output buffer that is passed on in blocks. The footer follows only when no error
 * was met.
 */
#include "exchange/export.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "base/fileio.h"
#include "bank/bank.h"
#include "exchange/bankline.h"
#include "exchange/incomingpictures.h"
#include "exchange/reader.h"
#include "exchange/writer.h"

namespace {

// The fields of a loaded record, read where they lie.
struct RecordView
{
    int Line = 0;
    TextEncoding Encoding = TextEncoding::Windows1252;
    std::int32_t Level = 0;
    std::string_view Picture;
    std::string_view Question;
    std::array<std::string_view, BankAnswerSlots> Answers;
    std::size_t AnswerCount = 0;
};

// The views point into the record, so the result must not outlive it. The answer count is clamped
// to the slots there are, so -1 becomes 0 and a count too large becomes BankAnswerSlots; later
// loops and iterator offsets rely on that.
RecordView ViewOf(const TQuestionObject &record, const BankRecordInfo &info)
{
    RecordView view;
    view.Line = info.Line;
    view.Encoding = info.Encoding;
    view.Level = record.Level;
    view.Picture = record.ImageName;
    view.Question = record.Question;
    for (std::size_t i = 0; i < BankAnswerSlots; ++i)
        view.Answers[i] = record.Answers[i];
    view.AnswerCount = static_cast<std::size_t>(std::clamp<std::int32_t>(record.AnswerCount, 0, BankAnswerSlots));
    return view;
}

std::string Quoted(std::string_view text, TextEncoding encoding)
{
    return "\"" + BankTextToUtf8(text, encoding) + "\"";
}

// Imports one written question again, the way `import` would, to learn
// what would come back.
class ReadBack
{
public:
    // With strict rules, so that every fault of the question is an error.
    explicit ReadBack(ExchangeFormat format)
        : diagnostics_(
              [this](const Diagnostic &d) {
                  // Only the first error of a read is kept: it becomes the reason given to the
                  // user, and Read clears it before each question.
                  if (d.Kind == Severity::Error && firstError_.empty())
                      firstError_ = d.Message;
              },
              true),
          reader_(MakeQuestionReader(
              format, [this](const ImportedQuestion &q) { TakeQuestion(q); }, diagnostics_)),
          encoder_(1, nullptr, diagnostics_)
    {
        WriteExchangeHeader(format, header_);
        WriteExchangeFooter(format, footer_);
        // A file without an end reads each question after one header; one
        // with an end (XML) reads each as a file of its own.
        if (footer_.empty())
            Feed(header_);
    }
    // The callbacks hold this, and the reader and encoder were built on diagnostics_, so a copy
    // would work on the members of the old object.
    ReadBack(const ReadBack &) = delete;
    ReadBack &operator=(const ReadBack &) = delete;

    // The question as import would store it in a bank of the given
    // encoding, or null with the reason.
    const EncodedQuestion *Read(std::string_view text, TextEncoding encoding, std::string &reason)
    {
        encoder_.SetEncoding(encoding);
        firstError_.clear();
        questions_ = 0;
        stored_ = false;
        if (!footer_.empty())
            Feed(header_);
        Feed(text);
        Feed(footer_);
        // The end is signalled before the count is looked at, since a reader may hand over its
        // last question only then. The same reader then goes on to the next question.
        reader_->Finish();
        // Anything but one question counts as not found: 0 when the text was not recognised, 2
        // when, say, a line inside it was taken for the start of another.
        if (questions_ != 1) {
            reason = !firstError_.empty() ? firstError_ : "it would not read back as one question";
            return nullptr;
        }
        reason = firstError_;
        // A question that was found but could not be stored, or had an error, gives null with
        // Found still true. The pointer leads to encoded_, which the next Read overwrites.
        return stored_ && firstError_.empty() ? &encoded_ : nullptr;
    }
    // Whether the last Read found the question at all (if not, the file
    // would be misread around it).
    bool Found() const { return questions_ == 1; }

private:
    // Splits the text into lines without their endings. For "ab\r\ncd" the first line is "ab" with
    // its "\r" dropped, and the second is "cd"; the std::min calls cover a last line without a
    // newline, and a final newline adds no empty line.
    void Feed(std::string_view text)
    {
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            std::string_view line = text.substr(0, end);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            reader_->TakeLine(line, 1);
            text.remove_prefix(std::min(end + 1, text.size()));
        }
    }

    void TakeQuestion(const ImportedQuestion &question)
    {
        ++questions_;
        stored_ = encoder_.Encode(question, encoded_) == BankLineEncoder::Outcome::Stored;
        // A picture inside the file would come in under its file's name.
        if (stored_ && !question.EmbeddedPicture.empty())
            encoder_.EncodePictureName(BankPictureName(question.EmbeddedPictureName), encoded_.Picture);
    }

    std::string header_;
    std::string footer_;
    std::string firstError_;
    // Declared before reader_ and encoder_, which are built with it: members are constructed in
    // this order and destroyed in reverse.
    Diagnostics diagnostics_;
    std::unique_ptr<QuestionReader> reader_;
    BankLineEncoder encoder_;
    EncodedQuestion encoded_;
    int questions_ = 0;
    bool stored_ = false;
};

class BankExport
{
public:
    BankExport(ExchangeFormat format, ByteSink output, DiagnosticSink diagnostics, const PictureFolder *pictures)
        : format_(format), output_(std::move(output)), diagnostics_(std::move(diagnostics)), pictures_(pictures),
          readBack_(format)
    {
        // Buffered, not sent, so a bank that fails before the first full block gives no output at
        // all.
        WriteExchangeHeader(format_, out_);
    }

    void Take(const RecordView &record)
    {
        const SourcePosition at{record.Line, 0};
        const std::string_view format = ExchangeFormatTitle(format_);
        std::vector<std::string> reasons;
        if (std::any_of(record.Answers.begin() + static_cast<std::ptrdiff_t>(record.AnswerCount), record.Answers.end(),
                        [](std::string_view answer) { return !answer.empty(); }))
            reasons.push_back("the answers after answer " + std::to_string(record.AnswerCount) +
                              " are not in use and are left out");
        if (!CarriesPicturesAndLevels()) {
            if (!record.Picture.empty())
                Warn(at, "the picture '" + BankTextToUtf8(record.Picture, record.Encoding) + "' is left out: " +
                             std::string(format) +
                             " has no pictures");
            if (record.Level != 1)
                Warn(at, "level " + std::to_string(record.Level) + " is left out: " + std::string(format) +
                             " has no levels");
        }
        if (format_ != ExchangeFormat::Csv && record.AnswerCount == 0) {
            Skip(at, "the question has no answers");
            return;
        }

        // Fill comes before EmbedPicture, which uses the UTF-8 name and would otherwise have its
        // bytes cleared.
        Fill(record);
        if (format_ == ExchangeFormat::MoodleXml && !record.Picture.empty())
            EmbedPicture(record, at);
        written_.clear();
        WriteExchangeQuestion(format_, question_, written_);
        std::string reason;
        const EncodedQuestion *back = readBack_.Read(written_, record.Encoding, reason);
        // A question that is not found is kept out of out_, since it could spoil the reading of
        // its neighbours. One found but refused, or changed on the way, is still written, with the
        // reasons in a warning.
        if (!readBack_.Found()) {
            Skip(at, reason);
            return;
        }
        if (!back)
            reasons.push_back(reason);
        else
            Compare(record, *back, reasons);
        if (!reasons.empty()) {
            std::string message = "will not import back the same: ";
            for (std::size_t i = 0; i < reasons.size(); ++i)
                message += (i ? "; " : "") + reasons[i];
            Warn(at, std::move(message));
        }
        out_ += written_;
        ++questions_;
        if (out_.size() >= FileBlockSize)
            Flush();
    }

    // Drops the text still buffered, and the error count keeps Finish from writing the footer.
    void Fail(SourcePosition at, std::string message)
    {
        ++errors_;
        if (diagnostics_)
            diagnostics_({Severity::Error, at, std::move(message)});
        out_.clear();
    }

    // After an error the total of questions is 0 whatever was taken before, while the skipped and
    // warning counts stay as they are.
    ExportTotals Finish()
    {
        if (errors_ == 0) {
            WriteExchangeFooter(format_, out_);
            Flush();
        }
        return {errors_ == 0 ? questions_ : 0, skipped_, errors_, warnings_};
    }

private:
    void Warn(SourcePosition at, std::string message)
    {
        ++warnings_;
        if (diagnostics_)
            diagnostics_({Severity::Warning, at, std::move(message)});
    }

    void Skip(SourcePosition at, const std::string &reason)
    {
        Warn(at, "not written: " + reason);
        ++skipped_;
    }

    void Flush()
    {
        if (!out_.empty())
            output_(out_);
        out_.clear();
    }

    // The texts as the format carries them: the look-alikes that stood in
    // for markers at import are the markers again.
    void Fill(const RecordView &record)
    {
        // question_ is reused for every record, so the picture bytes of the one before must go, or
        // they could be written with this one.
        question_.PictureBytes.clear();
        question_.Level = record.Level;
        question_.Picture = BankTextToUtf8(record.Picture, record.Encoding);
        question_.Question = WithMarkersRestored(BankTextToUtf8(record.Question, record.Encoding));
        question_.Answers.resize(record.AnswerCount);
        for (std::size_t i = 0; i < record.AnswerCount; ++i)
            question_.Answers[i] = WithMarkersRestored(BankTextToUtf8(record.Answers[i], record.Encoding));
    }

    // CSV has columns for both; Moodle XML carries the picture inside it and
    // the level as a tag.
    bool CarriesPicturesAndLevels() const
    {
        return format_ == ExchangeFormat::Csv || format_ == ExchangeFormat::MoodleXml;
    }

    // The picture file's bytes go into the question; a picture not to be
    // had is left out, said aloud.
    void EmbedPicture(const RecordView &record, SourcePosition at)
    {
        const std::string name = "the picture '" + question_.Picture + "'";
        if (!pictures_) {
            Warn(at, name + " is left out: pictures are looked up beside a bank file, and the bank comes from "
                            "standard input");
            return;
        }
        const std::string path = pictures_->FileFor(record.Picture, record.Encoding);
        // A file that cannot be opened yields no bytes. Empty bytes mean no picture from here on:
        // Compare reads them so when it decides whether to check the name.
        std::ifstream file(path, std::ios::binary);
        question_.PictureBytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (!file.good() && !file.eof())
            question_.PictureBytes.clear();
        if (question_.PictureBytes.empty())
            Warn(at, name + " is left out: it is not in the pictures folder (" + path + ")");
    }

    // What import would store against the record itself; the degree signs
    // need no care, as a loaded answer never holds "?d?".
    void Compare(const RecordView &record, const EncodedQuestion &back, std::vector<std::string> &reasons) const
    {
        if (CarriesPicturesAndLevels()) {
            if (back.Level != record.Level)
                reasons.push_back("the level would come back as " + std::to_string(back.Level));
            // A picture left out is said already.
            const bool pictureWritten = format_ == ExchangeFormat::Csv || !question_.PictureBytes.empty();
            if (pictureWritten && back.Picture != record.Picture)
                reasons.push_back("the picture name would come back as " + Quoted(back.Picture, record.Encoding));
        }
        // Compared as bank bytes in the record's own encoding, not as UTF-8, since ReadBack
        // encoded the question in it.
        if (back.Question != record.Question)
            reasons.push_back("the question would come back as " + Quoted(back.Question, record.Encoding));
        // With different counts the answers cannot be matched by position, so only the counts are
        // told.
        if (back.AnswerCount != record.AnswerCount) {
            reasons.push_back("it would come back with " + std::to_string(back.AnswerCount) + " answers instead of " +
                              std::to_string(record.AnswerCount));
            return;
        }
        for (std::size_t i = 0; i < back.AnswerCount; ++i) {
            if (back.Answers[i] != record.Answers[i])
                reasons.push_back("answer " + std::to_string(i + 1) + " would come back as " +
                                  Quoted(back.Answers[i], record.Encoding));
        }
    }

    ExchangeFormat format_;
    ByteSink output_;
    DiagnosticSink diagnostics_;
    const PictureFolder *pictures_;
    ReadBack readBack_;
    ExportedQuestion question_;
    std::string written_;
    // Accepted questions not yet sent; written_ holds just the one being tried, so a rejected
    // question never touches this.
    std::string out_;
    int questions_ = 0;
    int skipped_ = 0;
    int errors_ = 0;
    int warnings_ = 0;
};

// Shared by both entry points, which differ in the loader that read calls. Each record lives
// through its call of the sink, which is as long as Take needs the views. A read failure leaves as
// ExchangeReadError and Finish is not reached; a bank that cannot be loaded becomes an error at
// its line, and the totals are still returned.
template <typename Read>
ExportTotals RunExport(ExchangeFormat format, ByteSink output, DiagnosticSink diagnostics,
                       const PictureFolder *pictures, Read &&read)
{
    BankExport run(format, std::move(output), std::move(diagnostics), pictures);
    try {
        read([&run](TQuestionObject &&record, const BankRecordInfo &info) { run.Take(ViewOf(record, info)); });
    } catch (const BankFileError &error) {
        throw ExchangeReadError(error.what());
    } catch (const BankError &error) {
        // The loader's message already holds its bank text as UTF-8.
        run.Fail({error.Line(), 0}, error.what());
    }
    return run.Finish();
}

} // namespace

ExportTotals ExportFromDescriptor(int fd, ExchangeFormat format, ByteSink output, DiagnosticSink diagnostics,
                                  const PictureFolder *pictures)
{
    return RunExport(format, std::move(output), std::move(diagnostics), pictures,
                     [fd](const BankRecordSink &sink) { ReadBank(fd, sink); });
}

ExportTotals ExportFromBytes(std::string_view bank, ExchangeFormat format, ByteSink output, DiagnosticSink diagnostics,
                             const PictureFolder *pictures)
{
    return RunExport(format, std::move(output), std::move(diagnostics), pictures,
                     [bank](const BankRecordSink &sink) { ParseBank(bank, sink); });
}
