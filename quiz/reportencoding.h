#pragma once

// The bytes of the answer review report. The bank's texts go into it byte
// for byte, so the report is in the bank's encoding: a Windows-1252 bank
// gives a Windows-1252 report, a UTF-8 bank a UTF-8 one (without a mark;
// text viewers take UTF-8 as it is). The fixed labels come as UTF-8 and are
// written in the report's encoding; should a label need more than the
// bank's encoding holds, the report is UTF-8 and the bank's texts are
// converted into it.

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/encoding.h"

class ReportEncoder
{
public:
    ReportEncoder(TextEncoding bank, std::initializer_list<std::string_view> labels);

    TextEncoding Encoding() const { return report_; }
    // A text of the bank, as report bytes.
    std::string BankText(std::string_view text) const;
    // One of the labels given at the start (UTF-8), as report bytes.
    std::string Label(std::string_view utf8) const;

private:
    TextEncoding bank_;
    TextEncoding report_;
};
