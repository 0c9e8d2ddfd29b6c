#include "exchange/sourcetext.h"

#include <algorithm>

#include "base/utf8.h"
#include "exchange/text.h"

void SourceText::Clear()
{
    text_.clear();
    anchors_.clear();
    start_ = {};
    started_ = false;
}

void SourceText::SetStart(SourcePosition at)
{
    start_ = at;
    started_ = true;
}

void SourceText::Anchored(SourcePosition at, bool copied)
{
    if (!started_)
        SetStart(at);
    if (!anchors_.empty() && anchors_.back().Offset == text_.size())
        anchors_.back() = {text_.size(), at, copied};
    else
        anchors_.push_back({text_.size(), at, copied});
}

void SourceText::AppendCopied(std::string_view utf8, SourcePosition at)
{
    if (utf8.empty()) {
        if (!started_)
            SetStart(at);
        return;
    }
    Anchored(at, true);
    text_.append(utf8);
}

void SourceText::AppendStandIn(std::string_view utf8, SourcePosition at)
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
    Anchored(other.PositionOf(from), copied);
    for (; anchor != other.anchors_.end() && anchor->Offset < to; ++anchor)
        anchors_.push_back({text_.size() + (anchor->Offset - from), anchor->At, anchor->Copied});
    text_.append(other.text_, from, to - from);
}

SourcePosition SourceText::PositionOf(std::size_t offset) const
{
    const auto after = std::upper_bound(anchors_.begin(), anchors_.end(), offset,
                                        [](std::size_t o, const Anchor &a) { return o < a.Offset; });
    if (after == anchors_.begin())
        return start_;
    const Anchor &anchor = *(after - 1);
    if (!anchor.Copied)
        return anchor.At;
    SourcePosition at = anchor.At;
    const std::size_t skipped = Utf8Length(std::string_view(text_).substr(anchor.Offset, offset - anchor.Offset));
    at.Column = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(at.Column) + skipped,
                                                       std::numeric_limits<int>::max()));
    return at;
}

void SourceText::RemovePrefix(std::size_t count)
{
    if (count == 0)
        return;
    count = std::min(count, text_.size());
    const auto after = std::upper_bound(anchors_.begin(), anchors_.end(), count,
                                        [](std::size_t o, const Anchor &a) { return o < a.Offset; });
    const bool copied = after != anchors_.begin() && (after - 1)->Copied;
    const SourcePosition at = PositionOf(count);
    anchors_.erase(anchors_.begin(), after);
    for (Anchor &anchor : anchors_)
        anchor.Offset -= count;
    text_.erase(0, count);
    if (!text_.empty() && (anchors_.empty() || anchors_.front().Offset > 0))
        anchors_.insert(anchors_.begin(), Anchor{0, at, copied});
    start_ = at;
}

void SourceText::RemoveTrailingBlanks()
{
    std::size_t end = text_.size();
    while (end > 0 && IsBlank(text_[end - 1]))
        --end;
    text_.resize(end);
    while (!anchors_.empty() && anchors_.back().Offset >= end)
        anchors_.pop_back();
}

void SourceText::TrimBlanks()
{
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
