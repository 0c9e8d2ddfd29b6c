/*
 * Settles the report's encoding once, in the constructor, by trial-converting the labels; the two
 * text methods then convert only what differs from it.
 */
#include "quiz/reportencoding.h"

#include <algorithm>

#include "base/cp1252.h"

namespace {

bool FitsWindows1252(std::string_view utf8)
{
    return Utf8ToCp1252(utf8).has_value();
}

} // namespace

ReportEncoder::ReportEncoder(TextEncoding bank, std::initializer_list<std::string_view> labels)
    : bank_(bank), report_(bank)
{
    if (bank == TextEncoding::Windows1252 && !std::all_of(labels.begin(), labels.end(), FitsWindows1252))
        report_ = TextEncoding::Utf8;
}

std::string ReportEncoder::BankText(std::string_view text) const
{
    if (report_ == bank_)
        return std::string(text);
    // Only the constructor's switch makes the two encodings differ, so the target is UTF-8.
    return BankTextToUtf8(text, bank_);
}

std::string ReportEncoder::Label(std::string_view utf8) const
{
    if (report_ == TextEncoding::Utf8)
        return std::string(utf8);
    // Labels given to the constructor are known to convert here; any other that doesn't fit keeps
    // its UTF-8 bytes.
    return Utf8ToCp1252(utf8).value_or(std::string(utf8));
}
