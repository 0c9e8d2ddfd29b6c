/*
 * Builds text piece by piece beside a list of anchors, each holding the byte offset where a piece
 * starts, its place in the input and whether it was copied one for one. Appending lays the anchor
 * before adding the bytes, and PlaceOf finds it again by binary search, so anchors_ must stay
 * sorted by offset. ImportedQuestion gathers such texts for one question and reuses its answer
 * slots for the next.
 */
#include "exchange/sourcetext.h"

#include <algorithm>

#include "base/utf8.h"
#include "exchange/text.h"

void SourceText::Clear()
{
    cursorOffset_ = std::string::npos;
    text_.clear();
    anchors_.clear();
    start_ = {};
    started_ = false;
}

void SourceText::SetStart(InputPlace at)
{
    start_ = at;
    started_ = true;
}

void SourceText::Anchored(InputPlace at, bool copied)
{
    cursorOffset_ = std::string::npos;
    if (!started_)
        SetStart(at);
    if (!anchors_.empty() && anchors_.back().Offset == text_.size())
        anchors_.back() = Anchor(text_.size(), at, copied);
    else
        anchors_.emplace_back(text_.size(), at, copied);
}

void SourceText::AppendCopied(std::string_view utf8, InputPlace at)
{
    // An empty piece lays no anchor but may still set the start, so an empty field has a place to
    // report.
    if (utf8.empty()) {
        if (!started_)
            SetStart(at);
        return;
    }
    Anchored(at, true);
    text_.append(utf8);
}

void SourceText::AppendStandIn(std::string_view utf8, InputPlace at)
{
    if (utf8.empty()) {
        if (!started_)
            SetStart(at);
        return;
    }
    Anchored(at, false);
    text_.append(utf8);
}

void SourceText::AppendFrom(const SourceText &other, std::size_t from, std::size_t to)
{
    to = std::min(to, other.text_.size());
    if (from >= to)
        return;
    auto anchor = std::upper_bound(other.anchors_.begin(), other.anchors_.end(), from,
                                   [](std::size_t o, const Anchor &a) { return o < a.Offset; });
    const bool copied = anchor == other.anchors_.begin() || (anchor - 1)->Copied;
    Anchored(other.PlaceOf(from), copied);
    // text_ has not grown yet, so its size is where the copy begins: taking [3, 8) onto 10 bytes
    // puts an anchor from 5 at 12.
    for (; anchor != other.anchors_.end() && anchor->Offset < to; ++anchor)
        anchors_.emplace_back(text_.size() + (anchor->Offset - from), anchor->At, anchor->Copied);
    text_.append(other.text_, from, to - from);
}

InputPlace SourceText::PlaceOf(std::size_t offset) const
{
    const auto after = std::upper_bound(anchors_.begin(), anchors_.end(), offset,
                                        [](std::size_t o, const Anchor &a) { return o < a.Offset; });
    if (after == anchors_.begin())
        return start_;
    const std::size_t index = static_cast<std::size_t>(after - anchors_.begin()) - 1;
    const Anchor &anchor = anchors_[index];
    if (!anchor.Copied)
        return anchor.At;
    if (anchor.At.IsOffset())
        return anchor.At.MovedOn(offset - anchor.Offset);
    std::size_t from = anchor.Offset;
    SourcePosition at = anchor.At.Position();
    std::size_t column = static_cast<std::size_t>(at.Column);
    // Counts on from the last answer when it lies in the same piece at or before offset, else from
    // the anchor. In ASCII text starting at column 5, offset 3 gives column 8, and offset 10 then
    // adds 7 to make 15. The line stays the anchor's, so a piece given by position must not span a
    // line end.
    if (cursorAnchor_ == index && cursorOffset_ != std::string::npos && cursorOffset_ >= from &&
        cursorOffset_ <= offset) {
        from = cursorOffset_;
        column = static_cast<std::size_t>(cursorColumn_);
    }
    column += Utf8Length(std::string_view(text_).substr(from, offset - from));
    at.Column = static_cast<int>(std::min<std::size_t>(column, std::numeric_limits<int>::max()));
    cursorAnchor_ = index;
    cursorOffset_ = offset;
    cursorColumn_ = at.Column;
    return at;
}

void SourceText::RemovePrefix(std::size_t count)
{
    cursorOffset_ = std::string::npos;
    if (count == 0)
        return;
    count = std::min(count, text_.size());
    const auto after = std::upper_bound(anchors_.begin(), anchors_.end(), count,
                                        [](std::size_t o, const Anchor &a) { return o < a.Offset; });
    const bool copied = after != anchors_.begin() && (after - 1)->Copied;
    const InputPlace at = PlaceOf(count);
    anchors_.erase(anchors_.begin(), after);
    for (Anchor &anchor : anchors_)
        anchor.Offset -= count;
    text_.erase(0, count);
    // With anchors at 0 and 4, removing 2 bytes drops the first and shifts the second to 2; the
    // rest of the cut piece needs a new anchor at 0.
    if (!text_.empty() && (anchors_.empty() || anchors_.front().Offset > 0))
        anchors_.insert(anchors_.begin(), Anchor{0, at, copied});
    start_ = at;
}

void SourceText::RemoveTrailingBlanks()
{
    cursorOffset_ = std::string::npos;
    std::size_t end = text_.size();
    while (end > 0 && IsBlank(text_[end - 1]))
        --end;
    text_.resize(end);
    // An anchor left at a higher offset would be out of order once new text is appended at end.
    while (!anchors_.empty() && anchors_.back().Offset >= end)
        anchors_.pop_back();
}

void SourceText::TrimBlanks()
{
    // The end goes first: an all-blank text is then already empty, and RemovePrefix(0) leaves its
    // start where it was.
    RemoveTrailingBlanks();
    std::size_t begin = 0;
    while (begin < text_.size() && IsBlank(text_[begin]))
        ++begin;
    RemovePrefix(begin);
}

void ImportedQuestion::Clear()
{
    At = {};
    Level.reset();
    LevelAt = {};
    Picture.Clear();
    PictureMustBeThere = false;
    EmbeddedPictureName.clear();
    EmbeddedPicture.clear();
    EmbeddedPictureAt = {};
    Question.Clear();
    count_ = 0;
}

SourceText &ImportedQuestion::AddAnswer()
{
    // Slots past count_ still hold earlier texts, hence the Clear below. Growing the vector can
    // move the answers, so a reference from an earlier call must not be used after this one.
    if (count_ == answers_.size())
        answers_.emplace_back();
    SourceText &answer = answers_[count_++];
    answer.Clear();
    return answer;
}

void ImportedQuestion::RemoveLastAnswer()
{
    if (count_ > 0)
        --count_;
}
