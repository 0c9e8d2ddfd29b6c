// The importers on any bytes (the first byte picks the format, strict rules,
// skipped markers and for CSV the --columns; the second the block size,
// Moodle XML instead, whether a pictures folder is given and whether the
// bank's encoding is chosen): feeding the input in blocks of any size gives
// what one block gives; an import without
// errors has at least one question (nothing ever empties a bank); every
// message, made safe for a terminal, is valid UTF-8 without a control
// character, and isolated for a window's sentence closes every isolate it
// opens, its own last (the input's bytes too); a clean import is a bank the
// program loads with one record per question, each with two to five
// answers; and that bank goes out as CSV, as GIFT and as Moodle XML and
// comes back the same where export warns of nothing. With a pictures
// folder, the pictures a Moodle XML input carries are converted (PNG, GIF
// and JPEG decoders on any bytes) and held aside, never written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank.h"
#include "base/messagetext.h"
#include "base/utf8.h"
#include "exchange/export.h"
#include "exchange/import.h"
#include "exchange/incomingpictures.h"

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

// A folder that is never there: pictures named by <img> are looked up and
// not found.
const PictureFolder NoPictures("/nonexistent-vantor-fuzz/images/");

// Layouts --columns may give, by number and by header name.
constexpr std::string_view Columns[] = {"", "question=1,answers=2-4,correct=5",
                                        "question=2,choices=3,correct=1,level=4",
                                        "question=question,answers=A-C,correct=answer,picture=5"};

bool EndsParagraph(char32_t cp)
{
    return cp == '\n' || cp == '\r' || (cp >= 0x1C && cp <= 0x1E) || cp == 0x85 || cp == 0x2029;
}

// What IsolatedText makes of any text: valid UTF-8 whose isolates are all
// closed where a paragraph ends and at its end, and never before.
void CheckIsolated(std::string_view text)
{
    const std::string isolated = IsolatedText(text);
    int open = 0;
    bool closed = false; // the isolate around the text has just closed
    for (std::size_t at = 0; at < isolated.size();) {
        Check(Utf8SequenceLength(isolated, at) > 0);
        const char32_t cp = DecodeUtf8(isolated, at);
        Check(!closed || EndsParagraph(cp));
        closed = false;
        if (cp >= 0x2066 && cp <= 0x2068) {
            ++open;
        } else if (cp == 0x2069) {
            Check(open > 0);
            closed = --open == 0;
        } else if (EndsParagraph(cp)) {
            Check(open == 0);
        }
    }
    Check(open == 0 && closed);
}

Outcome Import(const ImportSettings &settings, std::string_view input, std::size_t blockSize)
{
    Outcome outcome;
    // The pictures a Moodle XML input carries are converted and held aside
    // where a pictures folder is given, never written.
    ImportSettings withPictures = settings;
    IncomingPictures incoming("/nonexistent-vantor-fuzz/images/", true);
    withPictures.Incoming = settings.Pictures ? &incoming : nullptr;
    BankImport run(
        withPictures, [&outcome](std::string_view bytes) { outcome.bank += bytes; },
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
    const ExchangeFormat format = data[1] & 0x20     ? ExchangeFormat::MoodleXml
                                  : data[0] % 3 == 0 ? ExchangeFormat::Aiken
                                  : data[0] % 3 == 1 ? ExchangeFormat::Gift
                                                     : ExchangeFormat::Csv;
    ImportSettings settings = ImportSettingsFor(format);
    settings.Strict = (data[0] / 3) % 2 == 1;
    settings.Markers = (data[0] / 6) % 2 == 1 ? MarkerRule::Skip : MarkerRule::LookAlike;
    if (format == ExchangeFormat::Csv)
        settings.Reading.Columns = Columns[(data[0] / 12) % std::size(Columns)];
    if (data[1] & 0x40)
        settings.Encoding.reset();
    const std::size_t blockSize = 1 + data[1] % 32;
    settings.Pictures = data[1] & 0x80 ? &NoPictures : nullptr;
    const std::string_view input(reinterpret_cast<const char *>(data + 2), size - 2);

    const Outcome whole = Import(settings, input, input.size() + 1);
    const Outcome blocks = Import(settings, input, blockSize);
    Check(whole.bank == blocks.bank && whole.findings == blocks.findings);
    CheckIsolated(input);
    for (const std::string &finding : whole.findings) {
        CheckIsolated(finding);
        const std::string shown = TextForMessage(finding);
        Check(Utf8SequenceLength(shown, 0) > 0 || shown.empty());
        for (const char c : shown)
            Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        for (std::size_t at = 0; at < shown.size(); at += Utf8SequenceLength(shown, at)) {
            Check(Utf8SequenceLength(shown, at) > 0);
            Check(!(static_cast<unsigned char>(shown[at]) == 0xC2 && static_cast<unsigned char>(shown[at + 1]) < 0xA0));
            std::size_t next = at;
            Check(!IsBidiControl(DecodeUtf8(shown, next)));
        }
    }
    if (whole.totals.Errors > 0) {
        Check(whole.bank.empty());
        return 0;
    }
    Check(whole.totals.Questions > 0);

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
    // Back in the same encoding; markers export as themselves and come
    // back as the same look-alikes.
    ImportSettings again = ImportSettingsFor(ExchangeFormat::Csv);
    again.Encoding = settings.Encoding;
    const Outcome back = Import(again, csv, csv.size() + 1);
    Check(back.totals.Errors == 0 && Load(back.bank) == records);

    // GIFT carries neither levels nor pictures: the rest comes back. Moodle
    // XML carries levels, and pictures when there are files to carry.
    for (const ExchangeFormat out : {ExchangeFormat::Gift, ExchangeFormat::MoodleXml}) {
        std::string text;
        int warnings = 0;
        ExportFromBytes(
            whole.bank, out, [&text](std::string_view bytes) { text += bytes; },
            [&warnings](const Diagnostic &) { ++warnings; });
        if (warnings > 0)
            continue;
        ImportSettings outAgain = ImportSettingsFor(out);
        outAgain.Encoding = settings.Encoding;
        const Outcome back = Import(outAgain, text, text.size() + 1);
        std::vector<Record> backRecords = Load(back.bank);
        Check(back.totals.Errors == 0 && backRecords.size() == records.size());
        for (std::size_t i = 0; i < records.size() && i < backRecords.size(); ++i)
            Check(backRecords[i].question == records[i].question && backRecords[i].answers == records[i].answers &&
                  backRecords[i].count == records[i].count &&
                  (out == ExchangeFormat::Gift || backRecords[i].level == records[i].level));
    }
    return 0;
}
