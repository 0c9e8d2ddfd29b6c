#pragma once

// GIFT texts marked [html]: the plain text a browser would show, when the
// question bank can show what the markup says.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange.h"
#include "exchange/sourcetext.h"

struct HtmlPicture
{
    std::string Source; // the src attribute, character references decoded
    SourcePosition At;
};

// What an [html] text became besides its plain text.
struct HtmlOutcome
{
    // What the bank cannot show ("struck-out text (<s>)"), with where it
    // is: the text's question is then left out. Empty when nothing is lost.
    std::string Lost;
    SourcePosition LostAt;
    // The <img> tags, in order.
    std::vector<HtmlPicture> Pictures;
};

// Drops tags that only style or group text, decodes character references,
// collapses white space as HTML does, and turns paragraphs and <br> into
// one space. Superscript and subscript digits and signs become their own
// characters where the bank can hold them. Markup that carries meaning the
// bank cannot show (struck-out text, other superscripts, lists, tables, a
// link to a sound file, any unknown tag) is returned as lost; malformed
// HTML (a tag or comment not closed, an unknown character reference) is a
// fault of the question being read (Diagnostics::SetQuestion) at its place.
HtmlOutcome HtmlToPlainText(const SourceText &html, SourceText &plain, Diagnostics &diagnostics);
