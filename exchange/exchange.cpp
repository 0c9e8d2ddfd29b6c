/*
 * Turns the format and encoding names given by the user into enum values, and keeps the tally of
 * what a run finds. Each finding is counted first and then handed to the sink, if there is one, so
 * the counts hold even without a sink. A skipped question passes through Warning and so adds to
 * both counts, while a fault is routed by strictness and by whether its question already had one.
 */
#include "exchange/exchange.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/ascii.h"

// The name must match exactly, in lower case: "GIFT" gives none.
std::optional<ExchangeFormat> ExchangeFormatNamed(std::string_view name)
{
    if (name == "aiken")
        return ExchangeFormat::Aiken;
    if (name == "gift")
        return ExchangeFormat::Gift;
    if (name == "csv")
        return ExchangeFormat::Csv;
    if (name == "moodlexml")
        return ExchangeFormat::MoodleXml;
    return std::nullopt;
}

std::string_view ExchangeFormatTitle(ExchangeFormat format)
{
    switch (format) {
    case ExchangeFormat::Aiken:
        return "Aiken";
    case ExchangeFormat::Gift:
        return "GIFT";
    case ExchangeFormat::Csv:
        return "CSV";
    case ExchangeFormat::MoodleXml:
        break;
    }
    return "Moodle XML";
}

std::optional<TextEncoding> EncodingNamed(std::string_view name)
{
    if (EqualsCaseless(name, "utf-8"))
        return TextEncoding::Utf8;
    if (EqualsCaseless(name, "windows-1252"))
        return TextEncoding::Windows1252;
    return std::nullopt;
}

void Diagnostics::Error(SourcePosition at, std::string message)
{
    errors_ = SaturatingIncrement(errors_);
    if (sink_)
        sink_(Diagnostic{Severity::Error, at, std::move(message)});
}

void Diagnostics::Warning(SourcePosition at, std::string message)
{
    warnings_ = SaturatingIncrement(warnings_);
    if (sink_)
        sink_(Diagnostic{Severity::Warning, at, std::move(message)});
}

void Diagnostics::Skipped(SourcePosition at, QuestionKind kind, std::string message)
{
    skipped_ = SaturatingIncrement(skipped_);
    // Kinds are matched by their singular name alone, so entries that differ only in Unrecognised
    // share one count.
    auto counted =
        std::find_if(kinds_.begin(), kinds_.end(), [kind](const auto &entry) { return entry.first.One == kind.One; });
    if (counted == kinds_.end()) {
        kinds_.emplace_back(kind, 1);
    } else {
        // One kind met both in and out of its format's signs counts as
        // recognised.
        counted->first.Unrecognised = counted->first.Unrecognised && kind.Unrecognised;
        counted->second = SaturatingIncrement(counted->second);
    }
    Warning(at, std::move(message));
}

// With strict rules every fault is an error and nothing is counted as skipped. Otherwise the first
// fault of a question skips it and later ones are plain warnings: three faults in one question
// give three warnings but one skipped question.
void Diagnostics::Fault(SourcePosition question, SourcePosition at, std::string message)
{
    if (strict_) {
        faulty_ = question;
        Error(at, std::move(message));
        return;
    }
    if (HasFault(question)) {
        Warning(at, std::move(message));
        return;
    }
    faulty_ = question;
    Skipped(at, FaultyQuestion, "skipped the question: " + message);
}

std::string RightAnswerWeightDropped(std::string_view percent)
{
    return "the weight " + std::string(percent) +
           " of the right answer is dropped: the question bank counts it as "
           "fully right";
}

std::string PartialCreditDropped(std::string_view percent)
{
    return "partial credit " + std::string(percent) +
           " is dropped: the question bank holds one right answer, so this "
           "one counts as wrong";
}
