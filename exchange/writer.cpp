/*
 * Passes each call on to the writer of the chosen format, which adds to out. A whole file is the
 * header, then the questions, then the footer.
 */
#include "exchange/writer.h"

void WriteExchangeHeader(ExchangeFormat format, std::string &out)
{
    if (format == ExchangeFormat::Csv)
        WriteCsvHeader(out);
    else if (format == ExchangeFormat::MoodleXml)
        WriteMoodleXmlHeader(out);
}

void WriteExchangeFooter(ExchangeFormat format, std::string &out)
{
    if (format == ExchangeFormat::MoodleXml)
        WriteMoodleXmlFooter(out);
}

void WriteExchangeQuestion(ExchangeFormat format, const ExportedQuestion &question, std::string &out)
{
    // There is no default: a format without a case here would write nothing for its questions.
    switch (format) {
    case ExchangeFormat::Aiken:
        WriteAikenQuestion(question, out);
        return;
    case ExchangeFormat::Gift:
        WriteGiftQuestion(question, out);
        return;
    case ExchangeFormat::Csv:
        WriteCsvRow(question, out);
        return;
    case ExchangeFormat::MoodleXml:
        WriteMoodleXmlQuestion(question, out);
        return;
    }
}
