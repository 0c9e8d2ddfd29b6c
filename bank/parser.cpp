// The bank's bytes split into lines: line ends, carriage returns and the
// control-Z that ends the file.

#include "bank/bank.h"
#include "bank/bankformat.h"

#include "base/encoding.h"
#include "base/messagetext.h"
#include "base/utf8.h"
#include "base/error.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace bankformat;

BankParser::BankParser(BankRecordSink sink) : sink_(std::move(sink)) {}

bool BankParser::Feed(std::string_view bytes)
{
    if (ended_)
        return false;
    pending_.append(bytes);
    const std::size_t used = Parse(pending_, bytes.size());
    pending_.erase(0, used);
    return !ended_;
}

void BankParser::Finish()
{
    ParseLast(pending_);
    pending_.clear();
}

std::size_t BankParser::Parse(std::span<char> held, std::size_t fresh)
{
    if (ended_)
        return held.size();
    const std::span<char> read = held.last(fresh);
    if (const void *end = std::memchr(read.data(), EndOfFile, read.size())) {
        ended_ = true;
        TakeLines(held.first(static_cast<std::size_t>(static_cast<const char *>(end) - held.data())));
        return held.size();
    }
    // Earlier bytes were searched when they came: they hold no line end.
    const void *lastEnd = ::memrchr(read.data(), '\n', read.size());
    if (!lastEnd)
        return 0;
    const auto used = static_cast<std::size_t>(static_cast<const char *>(lastEnd) - held.data()) + 1;
    TakeLines(held.first(used));
    return used;
}

void BankParser::ParseLast(std::span<char> rest)
{
    if (!ended_)
        TakeLines(rest);
}

// Each line ends in a line feed except perhaps the last, which is then the
// file's last.
void BankParser::TakeLines(std::span<char> lines)
{
    if (!started_) {
        started_ = true;
        if (std::string_view(lines.data(), lines.size()).starts_with(Utf8ByteOrderMark)) {
            encoding_ = TextEncoding::Utf8;
            lines = lines.subspan(Utf8ByteOrderMark.size());
        }
    }
    // Whole lines: valid UTF-8 together exactly when each one is (no
    // sequence holds a line feed), so one check serves them all, and only
    // a block with a fault is checked line by line to find it.
    checkLines_ = encoding_ == TextEncoding::Utf8 &&
                  FirstInvalidUtf8({lines.data(), lines.size()}) != std::string_view::npos;
    char *at = lines.data();
    char *const end = at + lines.size();
    while (at < end) {
        auto *lineEnd = static_cast<char *>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!lineEnd) {
            TakeLine({at, end});
            return;
        }
        TakeLine({at, lineEnd});
        line_ = SaturatingIncrement(line_);
        at = lineEnd + 1;
    }
}

void BankParser::TakeLine(std::span<char> line)
{
    if (checkLines_)
        CheckUtf8(line);
    // Every carriage return goes: one before the line feed belongs to the
    // line end, and a lone one is dropped.
    if (!line.empty() && line.back() == '\r')
        line = line.first(line.size() - 1);
    if (std::memchr(line.data(), '\r', line.size()))
        line = line.first(static_cast<std::size_t>(std::remove(line.begin(), line.end(), '\r') - line.begin()));
    if (line.empty())
        return;

    int answerMarkers = 0;
    TQuestionObject record;
    try {
        record = ParseQuestionLine(line, &answerMarkers, encoding_);
    } catch (const VantorError &error) {
        throw BankError(error, line_);
    }
    sink_(std::move(record), BankRecordInfo{line_, answerMarkers, encoding_});
}

// The whole line as it stands in the file, notes and carriage returns
// included: the bank's bytes are either UTF-8 or not.
void BankParser::CheckUtf8(std::span<const char> line) const
{
    const std::string_view text(line.data(), line.size());
    const std::size_t bad = FirstInvalidUtf8(text);
    if (bad == std::string_view::npos)
        return;
    const std::string byte = HexByte(static_cast<unsigned char>(text[bad]));
    const std::size_t column = Utf8Length(text.substr(0, bad)) + 1;
    throw BankError(VantorError(ErrorKind::NotUtf8, {std::to_string(line_), byte, std::to_string(column)}), line_);
}

void ParseBank(std::string_view bytes, const BankRecordSink &sink)
{
    BankParser parser(sink);
    parser.Feed(bytes);
    parser.Finish();
}
