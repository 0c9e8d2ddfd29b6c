#pragma once

// GIFT format tags: "[html]" before a question or an answer says how its
// text is written. Reading such a text, and writing a text that must not be
// mistaken for a tag.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "exchange/exchange.h"
#include "exchange/giftblock.h"
#include "exchange/html.h"
#include "exchange/sourcetext.h"

enum class GiftTextFormat
{
    Plain, // also [markdown]: the characters as written
    Html,  // also [moodle], the platforms' own format, in which HTML is allowed
};

struct GiftFormatTag
{
    std::string_view Tag;
    GiftTextFormat Format;
};

inline constexpr std::array GiftFormatTags = {
    GiftFormatTag{"[plain]", GiftTextFormat::Plain}, GiftFormatTag{"[moodle]", GiftTextFormat::Html},
    GiftFormatTag{"[markdown]", GiftTextFormat::Plain}, GiftFormatTag{"[html]", GiftTextFormat::Html}};

// Skips a format tag at block[at], if there is one, and the space after it;
// format then says what the tag named.
std::size_t ReadGiftFormatTag(const GiftBlock &block, std::size_t at, std::size_t end, GiftTextFormat &format);

// The text of block[from, to) as plain text: escapes resolved, lines
// joined, and the HTML of an [html] text made plain, with what that lost
// and the pictures it showed. A text not marked [html] keeps tags as
// written, with a warning. scratch is working room, reused from text to
// text.
HtmlOutcome ReadGiftText(GiftBlock &block, std::size_t from, std::size_t to, GiftTextFormat format,
                         SourceText &out, SourceText &scratch, Diagnostics &diagnostics);

// Appends text with GIFT's special characters escaped; a text that would
// otherwise read as a format tag, at a question's start as a comment, or
// as an answer's weight ("%50%") gets an explicit [plain] before it.
void AppendGiftText(std::string_view text, bool question, std::string &out);
