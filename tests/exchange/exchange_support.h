/*
 * Collects what an in-memory import or export produces: one sink appends the bytes to a string,
 * the other turns each finding into text through Describe, and the returned totals are stored
 * beside them. The overload of RunImport that takes a format, and RunStrictImport, only prepare
 * ImportSettings and end in the overload that takes settings. LoadRecords reads bank bytes into
 * RecordText values, which can be compared and printed. Nothing here asserts; the caller compares
 * output and findings itself.
 */
#pragma once

// Runs imports and exports in memory and shows their findings as text:
// "LINE:COLUMN: message", "LINE: warning: message".

#include <string>
#include <string_view>
#include <vector>

#include "bank/bank.h"
#include "exchange/export.h"
#include "exchange/import.h"

inline std::string Describe(const Diagnostic &diagnostic)
{
    std::string text;
    if (diagnostic.At.Line > 0) {
        text += std::to_string(diagnostic.At.Line);
        if (diagnostic.At.Column > 0)
            text += ":" + std::to_string(diagnostic.At.Column);
        text += ": ";
    }
    if (diagnostic.Kind == Severity::Warning)
        text += "warning: ";
    return text + diagnostic.Message;
}

struct ImportRun
{
    std::string bank;
    std::vector<std::string> findings;
    ImportTotals totals;
};

inline ImportRun RunImport(const ImportSettings &settings, std::string_view input)
{
    ImportRun run;
    // Both sinks hold a reference to the local run, so they may be called only until this function
    // returns.
    run.totals = ImportFromBytes(
        input, settings, [&run](std::string_view bytes) { run.bank += bytes; },
        [&run](const Diagnostic &diagnostic) { run.findings.push_back(Describe(diagnostic)); });
    return run;
}

inline ImportRun RunImport(ExchangeFormat format, std::string_view input, int level = 1,
                           const PictureFolder *pictures = nullptr)
{
    ImportSettings settings = ImportSettingsFor(format);
    settings.Level = level;
    settings.Pictures = pictures;
    return RunImport(settings, input);
}

// With strict rules and markers skipped: any fault refuses the file, as
// imports always did.
inline ImportSettings StrictImportSettings(ExchangeFormat format)
{
    ImportSettings settings = ImportSettingsFor(format);
    settings.Strict = true;
    settings.Markers = MarkerRule::Skip;
    return settings;
}

inline ImportRun RunStrictImport(ExchangeFormat format, std::string_view input)
{
    return RunImport(StrictImportSettings(format), input);
}

struct ExportRun
{
    std::string text;
    std::vector<std::string> findings;
    ExportTotals totals;
};

inline ExportRun RunExport(ExchangeFormat format, std::string_view bank)
{
    ExportRun run;
    run.totals = ExportFromBytes(
        bank, format, [&run](std::string_view bytes) { run.text += bytes; },
        [&run](const Diagnostic &diagnostic) { run.findings.push_back(Describe(diagnostic)); });
    return run;
}

// A loaded record as plain values, copied out while the record lives.
struct RecordText
{
    int level = 0;
    std::string picture;
    std::string question;
    std::vector<std::string> answers; // all five
    int answerCount = 0;

    bool operator==(const RecordText &) const = default;
};

// gtest uses this operator to print the records when a comparison of record lists fails.
inline std::ostream &operator<<(std::ostream &os, const RecordText &r)
{
    os << r.level << '|' << r.picture << '|' << r.question << '|';
    for (const auto &a : r.answers)
        os << a << '*';
    return os << '|' << r.answerCount;
}

inline std::vector<RecordText> LoadRecords(std::string_view bank)
{
    std::vector<RecordText> records;
    ParseBank(bank, [&records](TQuestionObject &&record, const BankRecordInfo &) {
        RecordText text;
        text.level = record.Level;
        text.picture = std::string(std::string_view(record.ImageName));
        text.question = std::string(std::string_view(record.Question));
        // Copies the slots behind AnswerCount too, so equality also compares what the unused ones
        // hold.
        for (const auto &answer : record.Answers)
            text.answers.emplace_back(std::string_view(answer));
        text.answerCount = record.AnswerCount;
        records.push_back(std::move(text));
    });
    return records;
}
