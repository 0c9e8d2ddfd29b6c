// The bank's bytes split into lines: line ends, carriage returns and the
// control-Z that ends the file.

#include "bank/bank.h"
#include "bank/bankformat.h"

#include "base/counting.h"
#include "base/encoding.h"
#include "base/messagetext.h"
#include "base/utf8.h"
#include "base/error.h"

#include <string>
#include <utility>

using namespace bankformat;

BankParser::BankParser(BankRecordSink sink, TextEncoding encoding) : sink_(std::move(sink)), encoding_(encoding) {}

bool BankParser::Feed(std::string_view bytes)
{
    if (ended_)
        return false;
    if (const std::size_t end = bytes.find(EndOfFile); end != std::string_view::npos) {
        ended_ = true;
        bytes = bytes.substr(0, end);
    }
    lines_.Feed(bytes, [this](std::string_view line) {
        line.remove_suffix(1); // its line feed
        TakeLine(line);
        line_ = SaturatingIncrement(line_);
    });
    // The line that the control-Z cut is the file's last.
    if (ended_)
        TakeLine(lines_.TakeRest());
    return !ended_;
}

void BankParser::Finish()
{
    if (!ended_)
        TakeLine(lines_.TakeRest());
}

void BankParser::TakeLine(std::string_view line)
{
    pending_.assign(line);
    if (!started_) {
        started_ = true;
        if (pending_.starts_with(Utf8ByteOrderMark))
            pending_.erase(0, Utf8ByteOrderMark.size());
    }
    if (encoding_ == TextEncoding::Utf8)
        CheckUtf8();
    // Every carriage return goes: one before the line feed belongs to the
    // line end, and a lone one is dropped.
    std::erase(pending_, '\r');
    if (!pending_.empty()) {
        int answerMarkers = 0;
        TQuestionObject record;
        try {
            record = ParseQuestionLine(pending_, &answerMarkers, encoding_);
        } catch (const VantorError &error) {
            throw BankError(error, line_);
        }
        sink_(std::move(record), BankRecordInfo{line_, answerMarkers, encoding_});
    }
}

// The whole line as it stands in the file, notes and carriage returns
// included: the bank's bytes are either UTF-8 or not.
void BankParser::CheckUtf8() const
{
    const std::size_t bad = FirstInvalidUtf8(pending_);
    if (bad == std::string_view::npos)
        return;
    const std::string byte = HexByte(static_cast<unsigned char>(pending_[bad]));
    const std::size_t column = Utf8Length(std::string_view(pending_).substr(0, bad)) + 1;
    throw BankError(VantorError(ErrorKind::NotUtf8, {std::to_string(line_), byte, std::to_string(column)}), line_);
}

void ParseBank(std::string_view bytes, const BankRecordSink &sink)
{
    BankEncodingProbe probe;
    probe.Feed(bytes);
    BankParser parser(sink, probe.Encoding());
    parser.Feed(bytes);
    parser.Finish();
}
