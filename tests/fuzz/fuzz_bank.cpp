// The bank parser on any bytes: it either yields records or throws the
// user's message, and feeding the same bytes in blocks of any size must give
// exactly what one block gives (the loader reads the file in blocks); so
// must the probe that tells the bank's encoding. Half the inputs are given
// the mark in front. The records of a UTF-8 bank, marked or not, hold valid
// UTF-8 only, whatever bytes the file has. Messages are UTF-8 always.
#include "bank/bank.h"
#include "base/encoding.h"
#include "base/utf8.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Outcome
{
    TQuestionList records;
    std::vector<TextEncoding> encodings;
    std::optional<std::string> error;
    int errorLine = 0;
};

bool SameRecord(const TQuestionObject &a, const TQuestionObject &b)
{
    return a.Question == b.Question && a.ImageName == b.ImageName && a.Level == b.Level
           && a.Answers == b.Answers && a.AnswerCount == b.AnswerCount;
}

TextEncoding ProbeInBlocks(std::string_view bytes, std::size_t blockSize)
{
    BankEncodingProbe probe;
    for (std::size_t at = 0; at < bytes.size(); at += blockSize)
        if (!probe.Feed(bytes.substr(at, blockSize)))
            break;
    return probe.Encoding();
}

Outcome ParseInBlocks(std::string_view bytes, std::size_t blockSize, TextEncoding encoding)
{
    Outcome outcome;
    BankParser parser(
        [&](TQuestionObject &&record, const BankRecordInfo &info) {
            outcome.records.push_back(std::move(record));
            outcome.encodings.push_back(info.Encoding);
        },
        encoding);
    try {
        for (std::size_t at = 0; at < bytes.size(); at += blockSize)
            if (!parser.Feed(bytes.substr(at, blockSize)))
                break;
        parser.Finish();
    } catch (const BankError &error) {
        outcome.error = error.what();
        outcome.errorLine = error.Line();
    }
    return outcome;
}

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool IsUtf8(std::string_view text)
{
    return FirstInvalidUtf8(text) == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the block size and, by its top bit, whether the
    // file begins with the UTF-8 mark; the rest is the file.
    const std::size_t blockSize = 1 + (data[0] & 0x7F) % 17;
    const bool marked = (data[0] & 0x80) != 0;
    std::string file = marked ? std::string(Utf8ByteOrderMark) : std::string();
    file.append(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::string_view bytes = file;

    const TextEncoding encoding = ProbeInBlocks(bytes, bytes.size() + 1);
    Check(ProbeInBlocks(bytes, blockSize) == encoding);
    // The file's own first bytes may be the mark too.
    Check(!bytes.starts_with(Utf8ByteOrderMark) || encoding == TextEncoding::Utf8);
    const bool utf8 = encoding == TextEncoding::Utf8;
    // Unmarked, it is UTF-8 only if every byte up to the control-Z is.
    if (utf8 && !bytes.starts_with(Utf8ByteOrderMark))
        Check(IsUtf8(bytes.substr(0, bytes.find('\x1A'))));

    const Outcome whole = ParseInBlocks(bytes, bytes.size() + 1, encoding);
    const Outcome blocks = ParseInBlocks(bytes, blockSize, encoding);

    Check(whole.error == blocks.error && whole.errorLine == blocks.errorLine);
    Check(!whole.error || IsUtf8(*whole.error));
    Check(whole.records.size() == blocks.records.size());
    Check(whole.encodings == blocks.encodings);
    for (std::size_t i = 0; i < whole.records.size(); ++i) {
        const TQuestionObject &record = whole.records[i];
        Check(SameRecord(record, blocks.records[i]));
        Check(record.AnswerCount >= 0 && record.AnswerCount <= 5);
        Check(whole.encodings[i] == (utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252));
        if (utf8) {
            Check(IsUtf8(record.Question) && IsUtf8(record.ImageName));
            for (const std::string_view answer : record.Answers)
                Check(IsUtf8(answer));
        }
    }
    return 0;
}
