#pragma once

// The readers of the exchange formats. Each takes the input one line at a
// time (valid UTF-8, line end removed) and hands on each question whose
// structure it could make out; structural faults go to the diagnostics.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "exchange/exchange.h"
#include "exchange/sourcetext.h"

using QuestionSink = std::function<void(const ImportedQuestion &)>;

// What a reader is told besides the format.
struct ReaderOptions
{
    // CSV: the columns, as --columns gives them ("question=3,answers=4-7");
    // empty: told by the header.
    std::string Columns;
};

class QuestionReader
{
public:
    virtual ~QuestionReader() = default;
    // number is the line's 1-based number in the input.
    virtual void TakeLine(std::string_view line, int number) = 0;
    // The input has ended: hands on or reports what is still open. The
    // reader may then take the lines of a further input.
    virtual void Finish() = 0;
};

// A question with a fault that belongs to it alone is reported with
// Diagnostics::Fault at the question's At; it may still be handed on (so
// that with strict rules all its faults are named), and is then not
// written.
std::unique_ptr<QuestionReader> MakeQuestionReader(ExchangeFormat format, QuestionSink sink, Diagnostics &diagnostics,
                                                   const ReaderOptions &options = {});

std::unique_ptr<QuestionReader> MakeAikenReader(QuestionSink sink, Diagnostics &diagnostics);
std::unique_ptr<QuestionReader> MakeGiftReader(QuestionSink sink, Diagnostics &diagnostics);
std::unique_ptr<QuestionReader> MakeCsvReader(QuestionSink sink, Diagnostics &diagnostics, const std::string &columns);
// Moodle XML is XML: its reader takes the lines in order and parses them as
// one stream.
std::unique_ptr<QuestionReader> MakeMoodleXmlReader(QuestionSink sink, Diagnostics &diagnostics);
