/*
 * Joins a question's lines into one text and notes the offsets of its special characters as the
 * lines come. Searches and ExtractText then walk that ascending list instead of the whole text,
 * and At turns offsets back into input lines and columns. Clear has to run between questions,
 * since the text, the marks and the cached position belong together.
 */
#include "exchange/giftblock.h"

#include <algorithm>

#include "base/utf8.h"
#include "exchange/text.h"

namespace {

// The characters GIFT's syntax is made of, and the backslash.
constexpr std::array<bool, 256> MarkBytes = ByteTable("\\{}=~#:");
// char may be signed, and a byte above 127 would then index before the table without the cast.
constexpr auto IsMark = [](char c) { return MarkBytes[static_cast<unsigned char>(c)]; };

} // namespace

void GiftBlock::Clear()
{
    text_.clear();
    lines_.clear();
    marks_.clear();
    firstLine_ = 0;
    cacheLine_ = std::string_view::npos;
}

void GiftBlock::AddLine(std::string_view line, int number)
{
    if (text_.empty() && lines_.empty()) {
        firstLine_ = number;
    } else {
        // "\n" is not in the table, so it is noted here, before the line's own marks:
        // FirstMarkFrom's binary search needs ascending offsets.
        marks_.push_back(text_.size());
        text_ += '\n';
    }
    lines_.push_back({text_.size(), number});
    const std::size_t start = text_.size();
    text_.append(line);
    const auto begin = text_.cbegin() + static_cast<std::ptrdiff_t>(start);
    for (auto at = std::find_if(begin, text_.cend(), IsMark); at != text_.cend();
         at = std::find_if(at, text_.cend(), IsMark)) {
        // An escaped character is stepped over and gets no mark: "a\=b=c" notes offsets 1 and 4,
        // not 2.
        marks_.push_back(static_cast<std::size_t>(at - text_.cbegin()));
        // A backslash escapes the next character, whatever it is; one at
        // the end of the line escapes the line break.
        at += *at == '\\' && at + 1 != text_.cend() ? 2 : 1;
    }
}

std::vector<std::size_t>::const_iterator GiftBlock::FirstMarkFrom(std::size_t offset) const
{
    return std::lower_bound(marks_.begin(), marks_.end(), offset);
}

SourcePosition GiftBlock::At(std::size_t offset) const
{
    offset = std::min(offset, text_.size());
    const auto nextStart = [this](std::size_t line) {
        return line + 1 < lines_.size() ? lines_[line + 1].Offset : text_.size() + 1;
    };
    // The cached column can only be counted on forwards within its line; otherwise counting starts
    // again at the line's start.
    if (cacheLine_ == std::string_view::npos || offset < cacheOffset_ || offset >= nextStart(cacheLine_)) {
        const auto after = std::upper_bound(lines_.begin(), lines_.end(), offset,
                                            [](std::size_t o, const LineStart &l) { return o < l.Offset; });
        cacheLine_ = static_cast<std::size_t>(after - lines_.begin()) - 1;
        cacheOffset_ = lines_[cacheLine_].Offset;
        cacheColumn_ = 1;
    }
    cacheColumn_ += static_cast<int>(Utf8Length(std::string_view(text_).substr(cacheOffset_, offset - cacheOffset_)));
    cacheOffset_ = offset;
    return {lines_[cacheLine_].Number, cacheColumn_};
}

std::size_t GiftBlock::SkipSpace(std::size_t at, std::size_t end) const
{
    while (at < end && (IsBlank(text_[at]) || text_[at] == '\n'))
        ++at;
    return at;
}

void GiftBlock::ExtractText(std::size_t from, std::size_t to, SourceText &out) const
{
    out.Clear();
    out.SetStart({*this, from});
    std::size_t run = from;
    // Blanks are dropped before a line break but kept before an escape, where they belong to the
    // text.
    const auto flush = [&](std::size_t end, bool trimEnd) {
        std::string_view piece = std::string_view(text_).substr(run, end - run);
        if (trimEnd)
            while (!piece.empty() && IsBlank(piece.back()))
                piece.remove_suffix(1);
        if (!piece.empty())
            out.AppendCopied(piece, {*this, run});
    };
    for (auto mark = FirstMarkFrom(from); mark != marks_.end() && *mark < to; ++mark) {
        const std::size_t i = *mark;
        const char c = text_[i];
        if (c == '\\' && i + 1 < to && GiftEscapable.find(text_[i + 1]) != std::string_view::npos) {
            flush(i, false);
            out.AppendStandIn(std::string_view(&text_[i + 1], 1), {*this, i});
            run = i + 2;
            continue;
        }
        // A line break, written or as "\n" (as platforms export one), joins
        // the lines with one space.
        if (c == '\n' || (c == '\\' && i + 1 < to && text_[i + 1] == 'n')) {
            flush(i, true);
            run = i + (c == '\n' ? 1 : 2);
            while (run < to && IsBlank(text_[run]))
                ++run;
            // No space is added at the start or after another one, so several breaks in a row give
            // a single space.
            if (!out.Empty() && !out.Text().ends_with(' '))
                out.AppendStandIn(" ", {*this, i});
        }
        // Other marks, and a backslash before any other character, are
        // text.
    }
    flush(to, false);
    out.TrimBlanks();
}
