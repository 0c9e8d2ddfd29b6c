/*
 * Reads and writes GIFT texts with their format tags. A caller first lets ReadGiftFormatTag step
 * over the tag, then hands the rest and the format to ReadGiftText, which resolves GIFT escapes
 * before it looks at any HTML. AppendGiftText goes the other way and puts a tag before text that
 * would be misread.
 */
#include "exchange/giftformat.h"

#include <algorithm>

#include "exchange/html.h"
#include "exchange/htmlmarkup.h"

std::size_t ReadGiftFormatTag(const GiftBlock &block, std::size_t at, std::size_t end, GiftTextFormat &format)
{
    if (at >= end || block[at] != '[')
        return at;
    for (const GiftFormatTag &tag : GiftFormatTags) {
        // A tag cut off by end compares as shorter and does not match. Without a match format
        // keeps the caller's value.
        if (block.Text().substr(at, std::min(tag.Tag.size(), end - at)) == tag.Tag) {
            format = tag.Format;
            return block.SkipSpace(at + tag.Tag.size(), end);
        }
    }
    return at;
}

HtmlOutcome ReadGiftText(GiftBlock &block, std::size_t from, std::size_t to, GiftTextFormat format,
                         SourceText &out, SourceText &scratch, Diagnostics &diagnostics)
{
    if (format == GiftTextFormat::Plain) {
        block.ExtractText(from, to, out);
        if (const std::size_t tag = FindHtmlTag(out.Text()); tag != std::string_view::npos)
            diagnostics.Warning(out.PositionOf(tag), "HTML <" + HtmlTagAt(out.Text(), tag) + "> in a text without "
                                                     "[html] is kept as written: put [html] before the question to "
                                                     "read it as HTML, or remove the tag");
        return {};
    }
    // scratch and out must be two objects, since HtmlToPlainText clears out while it still reads
    // scratch.
    block.ExtractText(from, to, scratch);
    HtmlOutcome outcome = HtmlToPlainText(scratch, out, diagnostics);
    // A text of nothing but a picture, say, leaves out empty; it still gets a place for later
    // messages.
    if (out.Empty())
        out.SetStart(scratch.Start());
    return outcome;
}

namespace {

void AppendGiftEscaped(std::string_view text, std::string &out)
{
    for (const char c : text) {
        if (GiftEscapable.find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
}

} // namespace

void AppendGiftText(std::string_view text, bool question, std::string &out)
{
    const bool looksLikeTag = std::any_of(GiftFormatTags.begin(), GiftFormatTags.end(),
                                          [text](const GiftFormatTag &tag) { return text.starts_with(tag.Tag); });
    // "%", "[" and "/" are not in GiftEscapable, so a backslash could not protect them: the answer
    // "%50%" is written as "[plain]%50%".
    const bool looksLikeWeight = !question && text.starts_with('%') && text.find('%', 1) != std::string_view::npos;
    if (looksLikeTag || looksLikeWeight || (question && text.starts_with("//")))
        out += "[plain]";
    AppendGiftEscaped(text, out);
}
