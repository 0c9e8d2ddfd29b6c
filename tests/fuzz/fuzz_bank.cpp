// The bank parser on any bytes: it either yields records or throws the
// user's message, and feeding the same bytes in blocks of any size must give
// exactly what one block gives (the loader reads the file in blocks).
#include "bank/bank.h"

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
    std::optional<std::string> error;
    int errorLine = 0;
};

bool SameRecord(const TQuestionObject &a, const TQuestionObject &b)
{
    return a.Question == b.Question && a.ImageName == b.ImageName && a.Level == b.Level
           && a.Answers == b.Answers && a.AnswerCount == b.AnswerCount;
}

Outcome ParseInBlocks(std::string_view bytes, std::size_t blockSize)
{
    Outcome outcome;
    BankParser parser([&](TQuestionObject &&record, const BankRecordInfo &) {
        outcome.records.Append(record);
    });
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the block size; the rest is the file.
    const std::size_t blockSize = 1 + data[0] % 17;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);

    const Outcome whole = ParseInBlocks(bytes, bytes.size() + 1);
    const Outcome blocks = ParseInBlocks(bytes, blockSize);

    Check(whole.error == blocks.error && whole.errorLine == blocks.errorLine);
    Check(whole.records.size() == blocks.records.size());
    for (std::size_t i = 0; i < whole.records.size(); ++i) {
        Check(SameRecord(whole.records[i], blocks.records[i]));
        Check(whole.records[i].AnswerCount >= 0 && whole.records[i].AnswerCount <= 5);
    }
    return 0;
}
