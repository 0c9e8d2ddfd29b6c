#pragma once

// Moving questions between the bank and the exchange formats teachers keep
// them in: Aiken, GIFT, CSV and Moodle XML. This is the vocabulary the readers, the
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
    Csv,
    MoodleXml
};

// "aiken", "gift", "csv" or "moodlexml", as typed on the command line.
std::optional<ExchangeFormat> ExchangeFormatNamed(std::string_view name);
// "Aiken", "GIFT", "CSV" or "Moodle XML", for messages.
std::string_view ExchangeFormatTitle(ExchangeFormat format);

// What the texts of a bank hold, narrowest first: only ASCII (the same
// bytes in either encoding), characters that Windows-1252 has, or any.
enum class TextRange
{
    Ascii,
    Windows1252,
    Unicode,
};

// "utf-8" or "windows-1252", as typed on the command line (in any case).
std::optional<TextEncoding> EncodingNamed(std::string_view name);

// A place in an input file. Both 1-based; Column counts characters, not
// bytes. Column 0 means the line as a whole, Line 0 the file as a whole.
struct SourcePosition
{
    int Line = 0;
    int Column = 0;

    bool operator==(const SourcePosition &) const = default;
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

// Questions left out for a fault of their own, such as an empty answer.
inline constexpr QuestionKind FaultyQuestion{"question with a fault", "questions with faults"};
// More than one right answer: the bank holds one.
inline constexpr QuestionKind MultipleResponse{"multiple response question", "multiple response questions"};

// What an import does with a marker character ("$ * # ^ ~") inside a text,
// which the bank cannot hold.
enum class MarkerRule
{
    LookAlike, // replaced by a character the screen shows the same way
    Skip,      // the question is skipped
};

// Hands each finding on and counts them, so that a run knows at its end
// whether it may write anything.
//
// A fault of the file as a whole (not the format, no question) is an error,
// and nothing is written. A fault of one question skips that question and
// the rest come in; with strict rules it is an error too, as it always was.
class Diagnostics
{
public:
    explicit Diagnostics(DiagnosticSink sink, bool strict = false) : sink_(std::move(sink)), strict_(strict) {}

    bool Strict() const { return strict_; }

    void Error(SourcePosition at, std::string message);
    void Warning(SourcePosition at, std::string message);
    // A question left out: a warning, counted by its kind.
    void Skipped(SourcePosition at, QuestionKind kind, std::string message);
    // A fault of the one question that begins at `question`, found at `at`:
    // the question is skipped ("skipped the question: " and the message),
    // or with strict rules this is an error. Its further faults are named
    // too, and it is counted once.
    void Fault(SourcePosition question, SourcePosition at, std::string message);
    // The same for the question being read, as the reader set it: what
    // reads a part of a question (its HTML) need not know where it began.
    void SetQuestion(SourcePosition question) { question_ = question; }
    void Fault(SourcePosition at, std::string message) { Fault(question_, at, std::move(message)); }
    // Whether the question that begins there has had a fault. Questions go
    // by in order, so the last one is all that is remembered.
    bool HasFault(SourcePosition question) const { return faulty_ && *faulty_ == question; }

    int Errors() const { return errors_; }
    int Warnings() const { return warnings_; }
    int SkippedQuestions() const { return skipped_; }
    // The kinds left out, in the order first met, with their counts.
    const std::vector<std::pair<QuestionKind, int>> &SkippedKinds() const { return kinds_; }

private:
    DiagnosticSink sink_;
    bool strict_ = false;
    std::optional<SourcePosition> faulty_;
    SourcePosition question_;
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

// The bank holds one right answer and wrong ones: what answer weights
// become, said the same way for every format. percent as written ("75%").
std::string RightAnswerWeightDropped(std::string_view percent);
std::string PartialCreditDropped(std::string_view percent);
