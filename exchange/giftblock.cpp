/*
 * Builds one question's text from its lines and turns offsets in it back into input lines and
 * columns. AddLine notes where each line starts. At searches those starts and counts the column on
 * from its last answer, so a line must have been added before a position is asked for. ExtractText
 * copies a range in pieces and gets the position of each from At.
 */
#include "exchange/giftblock.h"

#include <algorithm>

#include "base/utf8.h"
#include "exchange/text.h"

void GiftBlock::Clear()
{
    text_.clear();
    lines_.clear();
    firstLine_ = 0;
    // At() takes this as "nothing cached" and sets cacheOffset_ and cacheColumn_ anew, so they
    // need no reset here.
    cacheLine_ = std::string_view::npos;
}

void GiftBlock::AddLine(std::string_view line, int number)
{
    // An empty first line leaves text_ empty, so lines_ is tested too: the second line must still
    // get its line break.
    if (text_.empty() && lines_.empty())
        firstLine_ = number;
    else
        text_ += '\n';
    lines_.push_back({text_.size(), number});
    text_.append(line);
}

SourcePosition GiftBlock::At(std::size_t offset)
{
    offset = std::min(offset, text_.size());
    const auto nextStart = [this](std::size_t line) {
        // The last line also owns the offset just past its end, which the clamped offset may
        // equal.
        return line + 1 < lines_.size() ? lines_[line + 1].Offset : text_.size() + 1;
    };
    if (cacheLine_ == std::string_view::npos || offset < cacheOffset_ || offset >= nextStart(cacheLine_)) {
        // With the lines "ab" and "cd" the starts are 0 and 3. For offset 4 the search ends past
        // both, which gives index 1, and the column is 1 plus the length of "c", so 2.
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

void GiftBlock::ExtractText(std::size_t from, std::size_t to, SourceText &out)
{
    out.Clear();
    out.SetStart(At(from));
    std::size_t run = from;
    const auto flush = [&](std::size_t end, bool trimEnd) {
        std::string_view piece = std::string_view(text_).substr(run, end - run);
        if (trimEnd)
            while (!piece.empty() && IsBlank(piece.back()))
                piece.remove_suffix(1);
        if (!piece.empty())
            out.AppendCopied(piece, At(run));
    };
    for (std::size_t i = from; i < to;) {
        i = scan::FindAny<'\\', '\n'>(text_, i, to);
        if (i == std::string_view::npos)
            break;
        const char c = text_[i];
        // Tested before the written "\n", so that in "\\n" the first backslash escapes the second
        // and a plain "n" follows.
        if (c == '\\' && i + 1 < to && GiftEscapable.find(text_[i + 1]) != std::string_view::npos) {
            flush(i, false);
            out.AppendStandIn(std::string_view(&text_[i + 1], 1), At(i));
            i += 2;
            run = i;
            continue;
        }
        // A line break, written or as "\n" (as platforms export one), joins
        // the lines with one space.
        if (c == '\n' || (c == '\\' && i + 1 < to && text_[i + 1] == 'n')) {
            flush(i, true);
            const std::size_t lineEnd = i;
            i += c == '\n' ? 1 : 2;
            while (i < to && IsBlank(text_[i]))
                ++i;
            // Several breaks in a row still give one space, and breaks before any text give none.
            if (!out.Empty() && !out.Text().ends_with(' '))
                out.AppendStandIn(" ", At(lineEnd));
            run = i;
            continue;
        }
        // Any other backslash stays in the run as written.
        ++i;
    }
    flush(to, false);
    out.TrimBlanks();
}
