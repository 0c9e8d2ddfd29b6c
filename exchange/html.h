#pragma once

// GIFT texts marked [html]: the plain text a browser would show, when that
// text says the same as the markup did.

#include "exchange/exchange.h"
#include "exchange/sourcetext.h"

// Drops tags that only style or group text, decodes character references,
// collapses white space as HTML does and turns <br> into a line break.
// A tag whose removal would change what the text says (a superscript, a
// picture, a list, struck-out text) is an error at its place. Returns false
// after any error.
bool HtmlToPlainText(const SourceText &html, SourceText &plain, Diagnostics &diagnostics);
