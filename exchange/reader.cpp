/*
 * Picks the reader for a format and moves the sink into it; only the CSV reader is given the
 * options, and a value outside the enumeration ends up there too.
 */
#include "exchange/reader.h"

std::unique_ptr<QuestionReader> MakeQuestionReader(ExchangeFormat format, QuestionSink sink, Diagnostics &diagnostics,
                                                   const ReaderOptions &options)
{
    switch (format) {
    case ExchangeFormat::Aiken:
        return MakeAikenReader(std::move(sink), diagnostics);
    case ExchangeFormat::Gift:
        return MakeGiftReader(std::move(sink), diagnostics);
    case ExchangeFormat::MoodleXml:
        return MakeMoodleXmlReader(std::move(sink), diagnostics);
    case ExchangeFormat::Csv:
        break;
    }
    return MakeCsvReader(std::move(sink), diagnostics, options.Columns);
}
