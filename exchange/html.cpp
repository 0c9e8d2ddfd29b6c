/*
 * Turns an HTML text into one line of plain text in a single pass from left to right. Each turn of
 * the loop takes white space, a comment, a tag, a character reference or a run of visible text; a
 * "<" or "&" that starts none of these joins a run as an ordinary character. Text goes to
 * PlainTextBuilder, except inside a sup or sub tag, where it gathers in ShiftedText until endShift
 * passes it on. A loss lets reading go on, while an unclosed comment or tag ends the pass at once.
 */
#include "exchange/html.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/ascii.h"
#include "base/utf8.h"
#include "exchange/htmlmarkup.h"
#include "exchange/shiftedtext.h"
#include "exchange/text.h"

namespace {

// What ends a run of visible text: a tag, a character reference, white space.
constexpr std::array<bool, 256> RunEnds = ByteTable("<& \t\n\r\f");
constexpr auto EndsVisibleRun = [](char c) { return RunEnds[static_cast<unsigned char>(c)]; };

// Collects the plain text, holding back white space until the next visible
// character, so that none is left at either end.
class PlainTextBuilder
{
public:
    explicit PlainTextBuilder(SourceText &plain) : plain_(plain) { plain_.Clear(); }

    void Space() { space_ = true; }
    // A held space is written only when text already stands before it, and takes the place of the
    // run's first byte. So "  a  b " gives "a b": the first space meets an empty text, and the
    // last is never asked for.
    void Visible(const SourceText &html, std::size_t from, std::size_t to)
    {
        if (space_ && !plain_.Empty())
            plain_.AppendStandIn(" ", html.PlaceOf(from));
        space_ = false;
        plain_.AppendFrom(html, from, to);
    }
    void Character(char32_t cp, InputPlace at)
    {
        Flush(at);
        std::string text;
        AppendUtf8(text, cp);
        plain_.AppendStandIn(text, at);
    }

private:
    void Flush(InputPlace at)
    {
        if (space_ && !plain_.Empty())
            plain_.AppendStandIn(" ", at);
        space_ = false;
    }

    SourceText &plain_;
    bool space_ = false;
};

} // namespace

HtmlOutcome HtmlToPlainText(const SourceText &html, SourceText &plain, Diagnostics &diagnostics)
{
    const std::string_view text = html.Text();
    PlainTextBuilder out(plain);
    ShiftedText shifted;
    HtmlOutcome outcome;
    const auto fault = [&](std::size_t at, std::string message) {
        diagnostics.Fault(html.PositionOf(at), std::move(message));
    };
    // Keeps the first loss only. An empty text means that nothing was lost, which lets endShift
    // pass on its result untested.
    const auto lose = [&](std::size_t at, std::string what) {
        if (outcome.Lost.empty() && !what.empty()) {
            outcome.Lost = std::move(what);
            outcome.LostAt = html.PositionOf(at);
        }
    };
    // Preformatted text shows its line breaks and runs of spaces, which a
    // line of the bank cannot: it is lost only where they stand between
    // its words. (Editors wrap plain sentences in <pre> too.)
    int preformatted = 0;
    // This and the next describe the pre tag opened last: whether it has shown text yet, and the
    // first break after that text. "a\nb" in it is a loss once b arrives; "\na\n" is none, as the
    // first break comes before any text and the last has no text after it.
    bool preformattedText = false;
    std::size_t preformattedBreak = std::string_view::npos;
    const auto visible = [&] {
        if (preformatted == 0)
            return;
        if (preformattedBreak != std::string_view::npos)
            lose(preformattedBreak, "preformatted text with its line breaks or spacing (<pre>)");
        preformattedText = true;
    };
    const auto endShift = [&] {
        const std::size_t at = shifted.At();
        const ShiftedText::Ending ending = shifted.End();
        lose(at, ending.Lost);
        for (const char32_t cp : ending.Characters)
            out.Character(cp, html.PlaceOf(at));
    };
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (IsHtmlSpace(c)) {
            std::size_t end = at + 1;
            while (end < text.size() && IsHtmlSpace(text[end]))
                ++end;
            // A lone space survives in plain text anyway, so only a longer run or another kind of
            // white space counts as a break.
            if (preformatted > 0 && preformattedText && preformattedBreak == std::string_view::npos &&
                text.substr(at, end - at) != " ")
                preformattedBreak = at;
            if (!shifted.Active())
                out.Space();
            at = end;
            continue;
        }
        // Must come before the tag test, which also accepts "<!" and would end the comment at its
        // first ">". No space is put in, so "a<!--x-->b" gives "ab".
        if (c == '<' && text.substr(at).starts_with("<!--")) {
            const std::size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos) {
                fault(at, "the HTML comment is not closed with \"-->\"");
                return outcome;
            }
            at = end + 3;
            continue;
        }
        if (c == '<' && at + 1 < text.size() &&
            (IsAsciiLetter(text[at + 1]) || text[at + 1] == '/' || text[at + 1] == '!' || text[at + 1] == '?')) {
            const std::size_t end = TagEnd(text, at);
            if (end == std::string_view::npos) {
                fault(at, "the HTML tag is not closed with \">\" (write &lt; for a \"<\")");
                return outcome;
            }
            const std::string_view tag = text.substr(at, end + 1 - at);
            const bool closing = tag[1] == '/';
            if (tag[1] != '!' && tag[1] != '?') { // declarations say nothing
                const std::string name = TagName(tag);
                switch (KindOfTag(name)) {
                case TagKind::Inline:
                    break;
                case TagKind::Block:
                    // The shifted part has to come out before the space is asked for, or the space
                    // would land in front of its characters.
                    endShift();
                    out.Space();
                    if (preformatted > 0 && preformattedText && preformattedBreak == std::string_view::npos)
                        preformattedBreak = at;
                    break;
                case TagKind::Preformatted:
                    endShift();
                    out.Space();
                    if (!closing) {
                        ++preformatted;
                        preformattedText = false;
                        preformattedBreak = std::string_view::npos;
                    } else if (preformatted > 0) {
                        --preformatted;
                    }
                    break;
                case TagKind::Super:
                case TagKind::Sub:
                    // Opening and closing tags alike finish the part that is open, so parts do not
                    // nest: a sup inside a sub ends the sub.
                    endShift();
                    if (!closing)
                        shifted.Start(name == "sup" ? 1 : -1, at);
                    break;
                case TagKind::Picture:
                    outcome.Pictures.push_back({DecodedAttribute(AttributeOf(tag, "src")), html.PositionOf(at)});
                    break;
                case TagKind::Link:
                    if (const std::string href = DecodedAttribute(AttributeOf(tag, "href")); LeadsToMedia(href))
                        lose(at, "a link to the sound or film \"" + href + "\"");
                    break;
                case TagKind::Span: {
                    const std::string_view style = AttributeOf(tag, "style");
                    if (ContainsCaseless(style, "line-through"))
                        lose(at, "struck-out text (<span style>)");
                    else if (ContainsCaseless(style, "vertical-align"))
                        lose(at, "raised or lowered text (<span style>)");
                    break;
                }
                case TagKind::Other:
                    // Said once, at the opening tag.
                    if (!closing)
                        lose(at, std::string(MeaningOf(name)) + " (<" + name + ">)");
                    break;
                }
            }
            at = end + 1;
            continue;
        }
        if (c == '&') {
            const Reference reference = ReadReference(text, at);
            if (reference.Length > 0) {
                visible();
                if (reference.Value == 0)
                    fault(at, "unknown HTML character reference \"" + reference.Name + "\" (write &amp; for an \"&\")");
                else if (shifted.Active())
                    shifted.Add(reference.Value);
                else
                    out.Character(reference.Value, html.PlaceOf(at));
                at += reference.Length;
                continue;
            }
        }
        // A run of visible text, taken as it stands; outside a raised or
        // lowered part it runs on over single spaces between words, which
        // collapsing white space leaves as they are.
        visible();
        // Starting one past at guarantees progress and steps over a "<" or "&" that turned out to
        // be plain text.
        std::size_t end = at + 1;
        for (;;) {
            end = static_cast<std::size_t>(
                std::find_if(text.begin() + static_cast<std::ptrdiff_t>(end), text.end(), EndsVisibleRun) -
                text.begin());
            // Goes on only when a single space is followed by a visible character; both are then
            // stepped over. In "ab cd  e" the search stops at 2, moves to 4, stops at 5 before a
            // second space, and the run is "ab cd".
            if (shifted.Active() || end + 1 >= text.size() || text[end] != ' ' || EndsVisibleRun(text[end + 1]))
                break;
            end += 2;
        }
        if (shifted.Active())
            shifted.Add(text.substr(at, end - at));
        else
            out.Visible(html, at, end);
        at = end;
    }
    // A sup or sub still open at the end of the text is let out here; without this its characters
    // would be missing.
    endShift();
    return outcome;
}
