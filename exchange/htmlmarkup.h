#pragma once

// The pieces an [html] text is made of, read one at a time: tags and what
// each kind does to the text, their attributes, and character references.

#include <cstddef>
#include <string>
#include <string_view>

enum class TagKind
{
    Inline,       // styles text: dropped
    Block,        // separates text: a space (<br> too)
    Super,        // <sup>: its digits and signs raised
    Sub,          // <sub>: lowered
    Picture,      // <img>
    Link,         // <a>: dropped, unless it leads to a sound or a film
    Span,         // <span>: dropped, unless its style strikes, raises or lowers
    Preformatted, // <pre>: as a block, unless its line breaks or spacing matter
    Other,        // carries meaning plain text cannot: lost
};

// The kind of a tag, by its name in lower case.
TagKind KindOfTag(std::string_view name);
// What the loss of a tag of kind Other takes away, for the warning ("a
// list"), or "markup" for a tag of no known meaning.
std::string_view MeaningOf(std::string_view name);

bool IsAsciiLetter(char c);
bool IsHtmlSpace(char c);

// The offset of the ">" that closes the tag opened at text[at], skipping
// quoted attribute values, or npos.
std::size_t TagEnd(std::string_view text, std::size_t at);
// The name of a whole tag ("<P class=x>", "</p>"), in lower case.
std::string TagName(std::string_view tag);
// The value of an attribute of a tag ("<img src='x.jpg'>"), as written,
// or empty.
std::string_view AttributeOf(std::string_view tag, std::string_view name);
// An attribute's value with its character references decoded.
std::string DecodedAttribute(std::string_view value);
// An address with its %XX escapes decoded ("boil%20point.jpg").
std::string PercentDecoded(std::string_view text);
// Whether a link leads to a sound or a film.
bool LeadsToMedia(std::string_view href);

struct Reference
{
    std::size_t Length = 0; // 0: not a character reference at all
    char32_t Value = 0;     // 0: malformed or unknown
    std::string Name;
};

// The character reference starting with "&" at text[at].
Reference ReadReference(std::string_view text, std::size_t at);

// The offset of the first HTML tag in a text not marked [html] ("<br>",
// "</p>", ...), or npos: such a text keeps the tag as written.
std::size_t FindHtmlTag(std::string_view text);
// The tag's name at text[at], as FindHtmlTag found it.
std::string HtmlTagAt(std::string_view text, std::size_t at);
