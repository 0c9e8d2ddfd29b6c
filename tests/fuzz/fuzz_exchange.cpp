// The importers on any bytes (the first byte picks the format): feeding the
// input in blocks of any size gives what one block gives; a clean import is
// a bank the program loads with one record per question, each with two to
// five answers; and that bank goes out as CSV and comes back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank.h"
#include "exchange/export.h"
#include "exchange/import.h"

namespace {

struct Outcome
{
    std::string bank;
    std::vector<std::string> findings;
    ImportTotals totals;
};

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

Outcome Import(ExchangeFormat format, std::string_view input, std::size_t blockSize)
{
    Outcome outcome;
    BankImport run({format, 1, nullptr}, [&outcome](std::string_view bytes) { outcome.bank += bytes; },
                   [&outcome](const Diagnostic &d) {
                       outcome.findings.push_back(std::to_string(d.At.Line) + ":" + std::to_string(d.At.Column) + d.Message);
                   });
    for (std::size_t at = 0; at < input.size(); at += blockSize)
        run.Feed(input.substr(at, blockSize));
    outcome.totals = run.Finish();
    return outcome;
}

struct Record
{
    std::int32_t level;
    std::string picture, question;
    std::vector<std::string> answers;
    std::int32_t count;
    bool operator==(const Record &) const = default;
};

std::vector<Record> Load(std::string_view bank)
{
    std::vector<Record> records;
    ParseBank(bank, [&records](TQuestionObject &&r, const BankRecordInfo &) {
        Record record{r.Level, std::string(std::string_view(r.ImageName)), std::string(std::string_view(r.Question)), {},
                      r.AnswerCount};
        for (const auto &answer : r.Answers)
            record.answers.emplace_back(std::string_view(answer));
        records.push_back(std::move(record));
    });
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const ExchangeFormat format = data[0] % 3 == 0 ? ExchangeFormat::Aiken
                                  : data[0] % 3 == 1 ? ExchangeFormat::Gift
                                                     : ExchangeFormat::Csv;
    const std::size_t blockSize = 1 + data[1] % 64;
    const std::string_view input(reinterpret_cast<const char *>(data + 2), size - 2);

    const Outcome whole = Import(format, input, input.size() + 1);
    const Outcome blocks = Import(format, input, blockSize);
    Check(whole.bank == blocks.bank && whole.findings == blocks.findings);
    if (whole.totals.Errors > 0) {
        Check(whole.bank.empty());
        return 0;
    }

    std::vector<Record> records;
    try {
        records = Load(whole.bank);
    } catch (const BankError &) {
        Check(false);
    }
    Check(records.size() == static_cast<std::size_t>(whole.totals.Questions));
    for (const Record &record : records)
        Check(record.count >= 2 && record.count <= 5 && record.answers[static_cast<std::size_t>(record.count) - 1] != "");

    std::string csv;
    int exportWarnings = 0;
    const ExportTotals exported = ExportFromBytes(
        whole.bank, ExchangeFormat::Csv, [&csv](std::string_view bytes) { csv += bytes; },
        [&exportWarnings](const Diagnostic &) { ++exportWarnings; });
    Check(exported.Errors == 0 && exportWarnings == 0);
    const Outcome back = Import(ExchangeFormat::Csv, csv, csv.size() + 1);
    Check(back.totals.Errors == 0 && Load(back.bank) == records);
    return 0;
}
