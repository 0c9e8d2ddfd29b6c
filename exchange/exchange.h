#pragma once

// Moving questions between the bank and the exchange formats teachers keep
// them in: Aiken, GIFT and CSV. This is the vocabulary the readers, the
// writers and the import and export runs share. Nothing here uses Qt.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/counting.h"
#include "base/encoding.h"

enum class ExchangeFormat
{
    Aiken,
    Gift,
    Csv
};

// "aiken", "gift" or "csv", as typed on the command line.
std::optional<ExchangeFormat> ExchangeFormatNamed(std::string_view name);
// "Aiken", "GIFT" or "CSV", for messages.
std::string_view ExchangeFormatTitle(ExchangeFormat format);

// "utf-8" or "windows-1252", as typed on the command line (in any case).
std::optional<TextEncoding> EncodingNamed(std::string_view name);

// A place in an input file. Both 1-based; Column counts characters, not
// bytes. Column 0 means the line as a whole, Line 0 the file as a whole.
struct SourcePosition
{
    int Line = 0;
    int Column = 0;
};

enum class Severity
{
    Error,
    Warning
};

struct Diagnostic
{
    Severity Kind = Severity::Error;
    SourcePosition At;
    std::string Message;
};

using DiagnosticSink = std::function<void(const Diagnostic &)>;

// A kind of question that an import leaves out, named for counting:
// "essay question", "essay questions".
struct QuestionKind
{
    std::string_view One;
    std::string_view Many;
    // What text in another format reads as: when nothing else was found,
    // the format named may be the wrong one.
    bool Unrecognised = false;

    bool operator==(const QuestionKind &) const = default;
};

// Questions whose markup says what the bank cannot show (struck-out text,
// a superscript it cannot hold, a list).
inline constexpr QuestionKind UnshowableQuestion{"question with formatting the question bank cannot show",
                                                 "questions with formatting the question bank cannot show"};
// Questions whose picture (an <img> in their text) is not to be found.
inline constexpr QuestionKind QuestionWithoutItsPicture{"question whose picture is not in the pictures folder",
                                                        "questions whose picture is not in the pictures folder"};

// Hands each finding on and counts them, so that a run knows at its end
// whether it may write anything.
class Diagnostics
{
public:
    explicit Diagnostics(DiagnosticSink sink) : sink_(std::move(sink)) {}

    void Error(SourcePosition at, std::string message);
    void Warning(SourcePosition at, std::string message);
    // A question left out: a warning, counted by its kind.
    void Skipped(SourcePosition at, QuestionKind kind, std::string message);

    int Errors() const { return errors_; }
    int Warnings() const { return warnings_; }
    int SkippedQuestions() const { return skipped_; }
    // The kinds left out, in the order first met, with their counts.
    const std::vector<std::pair<QuestionKind, int>> &SkippedKinds() const { return kinds_; }

private:
    DiagnosticSink sink_;
    int errors_ = 0;
    int warnings_ = 0;
    int skipped_ = 0;
    std::vector<std::pair<QuestionKind, int>> kinds_;
};

// An input that cannot be read; what() is the system's reason.
class ExchangeReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Receives output bytes in order; throws OutputError (base/output.h) when
// they cannot be written.
using ByteSink = std::function<void(std::string_view)>;
