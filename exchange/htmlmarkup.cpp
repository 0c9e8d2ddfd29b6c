/*
 * Answers questions about the piece of HTML at a given offset: where a tag ends, what it is
 * called, what it does to the text, what an attribute holds, which character a reference stands
 * for. Nothing here keeps state between calls. A tag is first measured with TagEnd and cut out
 * whole, then given to TagName and AttributeOf, and its name to KindOfTag. FindHtmlTag goes
 * through the same steps to spot tags in text that is not marked as HTML.
 */
#include "exchange/htmlmarkup.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/ascii.h"
#include "base/encoding.h"
#include "base/utf8.h"

namespace {

// A tag listed here vanishes without a word, so one whose loss changes the meaning must stay out.
// Names are in lower case, as KindOfTag compares them exactly.
constexpr std::string_view InlineTags[] = {
    "abbr", "acronym", "b", "bdi", "bdo", "big", "cite", "code", "dfn", "em", "font", "i",
    "ins", "kbd", "label", "mark", "nobr", "samp", "small", "strong", "time", "tt", "u", "var", "wbr"};

constexpr std::string_view BlockTags[] = {
    "address", "article", "aside", "blockquote", "center", "div", "footer", "h1", "h2", "h3",
    "h4", "h5", "h6", "header", "main", "nav", "p", "section", "br"};

// What the loss of other tags takes away, for the warning.
struct LostMeaning
{
    // Eight slots fit the longest row. Those a shorter row leaves free are empty and would match
    // an empty name, so MeaningOf is asked only about real names: FindHtmlTag skips empty ones
    // first, and HtmlToPlainText asks at opening tags, whose name starts with a letter.
    std::string_view Tags[8];
    std::string_view Meaning;
};

constexpr LostMeaning LostMeanings[] = {
    {{"s", "strike", "del"}, "struck-out text"},
    {{"ul", "ol", "li", "dl", "dt", "dd", "menu"}, "a list"},
    {{"table", "tr", "td", "th", "thead", "tbody", "tfoot", "caption"}, "a table"},
    {{"audio", "video", "source", "object", "embed", "iframe", "track"}, "embedded media"},
    {{"math", "svg", "canvas"}, "a drawing or formula"},
    {{"textarea"}, "a text field"},
};

struct NamedEntity
{
    // Written without "&" and ";". Case counts: "Delta" and "delta" are different letters.
    std::string_view Name;
    char32_t Value;
};

// The Latin-1 and Windows-1252 characters by name, and a few common ones
// beyond them (which then meet the code page check with a clear message).
constexpr NamedEntity Entities[] = {
    {"AElig", 0xC6}, {"Aacute", 0xC1}, {"Acirc", 0xC2}, {"Agrave", 0xC0}, {"Aring", 0xC5}, {"Atilde", 0xC3},
    {"Auml", 0xC4}, {"Ccedil", 0xC7}, {"Dagger", 0x2021}, {"Delta", 0x394}, {"ETH", 0xD0}, {"Eacute", 0xC9},
    {"Ecirc", 0xCA}, {"Egrave", 0xC8}, {"Euml", 0xCB}, {"Iacute", 0xCD}, {"Icirc", 0xCE}, {"Igrave", 0xCC},
    {"Iuml", 0xCF}, {"Ntilde", 0xD1}, {"OElig", 0x152}, {"Oacute", 0xD3}, {"Ocirc", 0xD4}, {"Ograve", 0xD2},
    {"Omega", 0x3A9}, {"Oslash", 0xD8}, {"Otilde", 0xD5}, {"Ouml", 0xD6}, {"Pi", 0x3A0}, {"Scaron", 0x160},
    {"Sigma", 0x3A3}, {"THORN", 0xDE}, {"Uacute", 0xDA}, {"Ucirc", 0xDB}, {"Ugrave", 0xD9}, {"Uuml", 0xDC},
    {"Yacute", 0xDD}, {"Yuml", 0x178}, {"Zcaron", 0x17D}, {"aacute", 0xE1}, {"acirc", 0xE2}, {"acute", 0xB4},
    {"aelig", 0xE6}, {"agrave", 0xE0}, {"alpha", 0x3B1}, {"amp", '&'}, {"apos", '\''}, {"aring", 0xE5},
    {"asymp", 0x2248}, {"atilde", 0xE3}, {"auml", 0xE4}, {"bdquo", 0x201E}, {"beta", 0x3B2}, {"brvbar", 0xA6},
    {"bull", 0x2022}, {"ccedil", 0xE7}, {"cedil", 0xB8}, {"cent", 0xA2}, {"circ", 0x2C6}, {"copy", 0xA9},
    {"curren", 0xA4}, {"dagger", 0x2020}, {"darr", 0x2193}, {"deg", 0xB0}, {"delta", 0x3B4}, {"divide", 0xF7},
    {"eacute", 0xE9}, {"ecirc", 0xEA}, {"egrave", 0xE8}, {"emsp", 0x2003}, {"ensp", 0x2002}, {"eth", 0xF0},
    {"euml", 0xEB}, {"euro", 0x20AC}, {"fnof", 0x192}, {"frac12", 0xBD}, {"frac14", 0xBC}, {"frac34", 0xBE},
    {"gamma", 0x3B3}, {"ge", 0x2265}, {"gt", '>'}, {"harr", 0x2194}, {"hellip", 0x2026}, {"iacute", 0xED},
    {"icirc", 0xEE}, {"iexcl", 0xA1}, {"igrave", 0xEC}, {"infin", 0x221E}, {"iquest", 0xBF}, {"iuml", 0xEF},
    {"lambda", 0x3BB}, {"laquo", 0xAB}, {"larr", 0x2190}, {"ldquo", 0x201C}, {"le", 0x2264}, {"lrm", 0x200E},
    {"lsaquo", 0x2039}, {"lsquo", 0x2018}, {"lt", '<'}, {"macr", 0xAF}, {"mdash", 0x2014}, {"micro", 0xB5},
    {"middot", 0xB7}, {"minus", 0x2212}, {"mu", 0x3BC}, {"nbsp", 0xA0}, {"ndash", 0x2013}, {"ne", 0x2260},
    {"not", 0xAC}, {"ntilde", 0xF1}, {"oacute", 0xF3}, {"ocirc", 0xF4}, {"oelig", 0x153}, {"ograve", 0xF2},
    {"omega", 0x3C9}, {"ordf", 0xAA}, {"ordm", 0xBA}, {"oslash", 0xF8}, {"otilde", 0xF5}, {"ouml", 0xF6},
    {"para", 0xB6}, {"permil", 0x2030}, {"pi", 0x3C0}, {"plusmn", 0xB1}, {"pound", 0xA3}, {"prod", 0x220F},
    {"quot", '"'}, {"radic", 0x221A}, {"raquo", 0xBB}, {"rarr", 0x2192}, {"rdquo", 0x201D}, {"reg", 0xAE},
    {"rlm", 0x200F}, {"rsaquo", 0x203A}, {"rsquo", 0x2019}, {"sbquo", 0x201A}, {"scaron", 0x161}, {"sect", 0xA7},
    {"shy", 0xAD}, {"sigma", 0x3C3}, {"sum", 0x2211}, {"sup1", 0xB9}, {"sup2", 0xB2}, {"sup3", 0xB3},
    {"szlig", 0xDF}, {"theta", 0x3B8}, {"thinsp", 0x2009}, {"thorn", 0xFE}, {"tilde", 0x2DC}, {"times", 0xD7},
    {"trade", 0x2122}, {"uacute", 0xFA}, {"uarr", 0x2191}, {"ucirc", 0xFB}, {"ugrave", 0xF9}, {"uml", 0xA8},
    {"uuml", 0xFC}, {"yacute", 0xFD}, {"yen", 0xA5}, {"yuml", 0xFF}, {"zcaron", 0x17E}, {"zwj", 0x200D},
    {"zwnj", 0x200C}};

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string_view MeaningOf(std::string_view name)
{
    for (const LostMeaning &lost : LostMeanings) {
        if (std::find(std::begin(lost.Tags), std::end(lost.Tags), name) != std::end(lost.Tags))
            return lost.Meaning;
    }
    // FindHtmlTag compares with this very word to tell unknown tags, so both must change together.
    return "markup";
}

TagKind KindOfTag(std::string_view name)
{
    if (name == "sup")
        return TagKind::Super;
    if (name == "sub")
        return TagKind::Sub;
    if (name == "img")
        return TagKind::Picture;
    if (name == "a")
        return TagKind::Link;
    if (name == "span")
        return TagKind::Span;
    if (name == "pre")
        return TagKind::Preformatted;
    if (std::find(std::begin(InlineTags), std::end(InlineTags), name) != std::end(InlineTags))
        return TagKind::Inline;
    if (std::find(std::begin(BlockTags), std::end(BlockTags), name) != std::end(BlockTags))
        return TagKind::Block;
    // An unknown tag counts as a loss and not as styling, so it is not dropped unsaid.
    return TagKind::Other;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The same five characters stand in RunEnds of html.cpp. One added only here would be swallowed as
// visible text in the middle of a run instead of ending it.
bool IsHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Remembers which quote opened a value, so that a ">" or the other kind of quote inside it is
// passed over. For <a title="x>y"> the result is 14, not 11. A quote that is not closed runs to
// the end and gives npos.
std::size_t TagEnd(std::string_view text, std::size_t at)
{
    char quote = 0;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string TagName(std::string_view tag)
{
    std::size_t i = 1;
    if (i < tag.size() && tag[i] == '/')
        ++i;
    std::string name;
    while (i < tag.size() && (IsAsciiLetter(tag[i]) || IsAsciiDigit(tag[i])))
        name += AsciiLower(tag[i++]);
    return name;
}

// Reads the attributes from left to right, values included, so that text inside one value is not
// taken for another attribute: <img alt="src=a" SRC=b.jpg> gives "b.jpg" for "src". The name asked
// for has to be in lower case. The first match wins, and the view points into tag, so it lives no
// longer than the text behind it.
std::string_view AttributeOf(std::string_view tag, std::string_view name)
{
    std::size_t at = 1;
    while (at < tag.size() && (IsAsciiLetter(tag[at]) || IsAsciiDigit(tag[at]) || tag[at] == '/'))
        ++at;
    while (at < tag.size()) {
        while (at < tag.size() && (IsHtmlSpace(tag[at]) || tag[at] == '/'))
            ++at;
        const std::size_t nameStart = at;
        while (at < tag.size() && !IsHtmlSpace(tag[at]) && tag[at] != '=' && tag[at] != '>' && tag[at] != '/')
            ++at;
        const std::string attribute = AsciiLowered(tag.substr(nameStart, at - nameStart));
        // At the closing ">" the name is empty. Without this return nothing would move past that
        // character and the loop would not end.
        if (attribute.empty())
            return {};
        while (at < tag.size() && IsHtmlSpace(tag[at]))
            ++at;
        std::string_view value;
        if (at < tag.size() && tag[at] == '=') {
            ++at;
            while (at < tag.size() && IsHtmlSpace(tag[at]))
                ++at;
            if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
                const char quote = tag[at++];
                const std::size_t end = std::min(tag.find(quote, at), tag.size());
                value = tag.substr(at, end - at);
                at = end + 1;
            } else {
                // An unquoted value may hold slashes, so unlike in a name they do not end it:
                // href=a/b.mp3 gives "a/b.mp3".
                const std::size_t start = at;
                while (at < tag.size() && !IsHtmlSpace(tag[at]) && tag[at] != '>')
                    ++at;
                value = tag.substr(start, at - start);
            }
        }
        if (attribute == name)
            return value;
    }
    return {};
}

// Decodes in one pass and does not look at its own output again: "%2541" gives "%41". A "%"
// without two hex digits after it stays as written. The result is raw bytes and need not be valid
// UTF-8.
std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
            HexDigitValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Cuts the query and the fragment off first, so "Clip.MP3?x=1" is judged as "clip.mp3".
bool LeadsToMedia(std::string_view href)
{
    const std::string target = AsciiLowered(href.substr(0, href.find_first_of("?#")));
    for (const std::string_view ending : {".mp3", ".wav", ".ogg", ".oga", ".m4a", ".aac", ".flac", ".opus", ".wma",
                                          ".mid", ".midi", ".mp4", ".m4v", ".webm", ".ogv", ".mov", ".avi"}) {
        if (target.ends_with(ending))
            return true;
    }
    return false;
}

// Length and Value tell three cases apart: Length 0 means the "&" is plain text, Length without
// Value a well-formed but unknown reference, and both a character. For "&#x41;" the value is 4 *
// 16 + 1 = 65 and Length is 6, with "&" and ";" counted.
Reference ReadReference(std::string_view text, std::size_t at)
{
    Reference reference;
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '#') {
        ++i;
        const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        if (hex)
            ++i;
        const std::size_t digits = i;
        std::uint64_t value = 0;
        while (i < text.size() && (hex ? HexDigitValue(text[i]) >= 0 : IsAsciiDigit(text[i]))) {
            const char c = text[i++];
            const auto digit = static_cast<unsigned>(hex ? HexDigitValue(c) : c - '0');
            // Held at 0x110000, one past the last code point, so however many digits follow, the
            // number cannot overflow and still fails the range test below.
            value = std::min<std::uint64_t>(value * (hex ? 16 : 10) + digit, 0x110000);
        }
        if (i == digits || i >= text.size() || text[i] != ';')
            return reference;
        reference.Length = i + 1 - at;
        if (value > 0 && value < 0x110000 && !(value >= 0xD800 && value <= 0xDFFF))
            reference.Value = static_cast<char32_t>(value);
        reference.Name = std::string(text.substr(at, reference.Length));
        return reference;
    }
    const std::size_t name = i;
    while (i < text.size() && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i])))
        ++i;
    if (i == name || i >= text.size() || text[i] != ';' || !IsAsciiLetter(text[name]))
        return reference;
    reference.Length = i + 1 - at;
    reference.Name = std::string(text.substr(at, reference.Length));
    const std::string_view wanted = text.substr(name, i - name);
    for (const NamedEntity &entity : Entities) {
        if (entity.Name == wanted)
            reference.Value = entity.Value;
    }
    return reference;
}

// Unlike HtmlToPlainText it reports nothing: an "&" that starts no known reference is copied as it
// is, so "a?x=1&y=2" comes out unchanged.
std::string DecodedAttribute(std::string_view value)
{
    std::string decoded;
    for (std::size_t at = 0; at < value.size();) {
        if (value[at] == '&') {
            const Reference reference = ReadReference(value, at);
            if (reference.Length > 0 && reference.Value != 0) {
                AppendUtf8(decoded, reference.Value);
                at += reference.Length;
                continue;
            }
        }
        decoded += value[at++];
    }
    return decoded;
}

std::size_t FindHtmlTag(std::string_view text)
{
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string name = HtmlTagAt(text, at);
        if (name.empty())
            continue;
        // Angle brackets also occur in ordinary text, so a name that is in none of the tables is
        // passed over: "<stdio.h>" reads as "stdio" and is not reported.
        if (KindOfTag(name) != TagKind::Other || MeaningOf(name) != "markup")
            return at;
    }
    return std::string_view::npos;
}

// Needs the closing ">" as well, so the mere start of a tag gives an empty name; comments and
// declarations do too.
std::string HtmlTagAt(std::string_view text, std::size_t at)
{
    if (at + 1 >= text.size() || text[at] != '<' || !(IsAsciiLetter(text[at + 1]) || text[at + 1] == '/'))
        return {};
    const std::size_t end = TagEnd(text, at);
    if (end == std::string_view::npos)
        return {};
    return TagName(text.substr(at, end + 1 - at));
}
