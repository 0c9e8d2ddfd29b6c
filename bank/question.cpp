#include "bank/question.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

// From this size on a block asks for huge pages; smaller ones (those of a
// small bank) stay in ordinary pages so they cost no more than they use.
constexpr std::size_t HugePageBlock = std::size_t{4} << 20;

// Text blocks for copied records grow to this size and no further.
constexpr std::size_t FirstCopyBlock = std::size_t{64} << 10;
constexpr std::size_t LargestCopyBlock = std::size_t{16} << 20;

} // namespace

PageBlock::PageBlock(std::size_t bytes)
{
    void *pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    data_ = static_cast<char *>(pages);
    size_ = bytes;
    // Only a hint: without huge pages the block works the same.
    if (bytes >= HugePageBlock)
        ::madvise(pages, bytes, MADV_HUGEPAGE);
}

TQuestionList::TQuestionList(std::initializer_list<TQuestionObject> records)
{
    for (const TQuestionObject &record : records)
        Append(record);
}

void TQuestionList::Append(const TQuestionObject &record)
{
    const std::size_t shifted = size_ + FirstSegmentRecords;
    const auto segment = static_cast<std::size_t>(std::bit_width(shifted)) - 1 - FirstSegmentShift;
    if (segment == segments_.size())
        segments_.emplace_back((FirstSegmentRecords << segment) * sizeof(TQuestionObject));
    TQuestionObject copy = record;
    copy.Question = CopyText(record.Question);
    copy.ImageName = CopyText(record.ImageName);
    for (std::string_view &answer : copy.Answers)
        answer = CopyText(answer);
    auto *records = reinterpret_cast<TQuestionObject *>(segments_[segment].data());
    std::construct_at(records + (shifted - (FirstSegmentRecords << segment)), copy);
    ++size_;
}

std::string_view TQuestionList::CopyText(std::string_view text)
{
    if (text.empty())
        return {};
    if (static_cast<std::size_t>(textEnd_ - freeText_) < text.size()) {
        const std::size_t last = textBlocks_.empty() ? 0 : textBlocks_.back().size();
        NewTextBlock(std::max(text.size(), std::clamp(2 * last, FirstCopyBlock, LargestCopyBlock)));
    }
    char *copy = freeText_;
    std::memcpy(copy, text.data(), text.size());
    freeText_ += text.size();
    return {copy, text.size()};
}

void TQuestionList::NewTextBlock(std::size_t bytes)
{
    PageBlock block(bytes);
    if (!textBlocks_.empty() && freeText_ == textBlocks_.back().data())
        textBlocks_.back() = std::move(block);
    else
        textBlocks_.push_back(std::move(block));
    freeText_ = textBlocks_.back().data();
    textEnd_ = freeText_ + textBlocks_.back().size();
}
