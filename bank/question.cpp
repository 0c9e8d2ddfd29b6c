#include "bank/question.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOR_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VANTOR_ASAN 1
#endif
#ifdef VANTOR_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

// From this size on a block asks for huge pages; smaller ones (those of a
// small bank) stay as the heap gives them, costing no more than they use.
constexpr std::size_t HugePageBlock = std::size_t{4} << 20;

// Text blocks for records appended without a reservation grow to this size
// and no further.
constexpr std::size_t FirstCopyBlock = std::size_t{64} << 10;
constexpr std::size_t LargestCopyBlock = std::size_t{16} << 20;

// A text block's room not yet copied into may not be read: the address
// sanitizer is told so, and learns of each text as it is copied.
void MarkUnused([[maybe_unused]] const char *room, [[maybe_unused]] std::size_t bytes)
{
#ifdef VANTOR_ASAN
    ASAN_POISON_MEMORY_REGION(room, bytes);
#endif
}

void MarkUsed([[maybe_unused]] const char *text, [[maybe_unused]] std::size_t bytes)
{
#ifdef VANTOR_ASAN
    ASAN_UNPOISON_MEMORY_REGION(text, bytes);
#endif
}

} // namespace

void AdviseHugePages(void *block, std::size_t bytes) noexcept
{
    if (bytes < HugePageBlock)
        return;
    // Only whole pages can take advice; the block's ragged ends stay as they are.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    // Only a hint: without huge pages the block works the same.
    if (end > start)
        ::madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
}

TQuestionList::TQuestionList(std::initializer_list<TQuestionObject> records)
{
    for (const TQuestionObject &record : records)
        Append(record);
}

TQuestionList::TQuestionList(TQuestionList &&other) noexcept
    : records_(std::move(other.records_)), textBlocks_(std::move(other.textBlocks_)),
      textUsed_(std::exchange(other.textUsed_, 0)),
      encoding_(std::exchange(other.encoding_, TextEncoding::Windows1252))
{
    other.records_.clear();
    other.textBlocks_.clear();
}

TQuestionList &TQuestionList::operator=(TQuestionList &&other) noexcept
{
    if (this != &other) {
        records_ = std::exchange(other.records_, {});
        textBlocks_ = std::exchange(other.textBlocks_, {});
        textUsed_ = std::exchange(other.textUsed_, 0);
        encoding_ = std::exchange(other.encoding_, TextEncoding::Windows1252);
    }
    return *this;
}

bool TQuestionList::Reserve(size_type records, std::size_t textBytes) noexcept
{
    bool had = true;
    try {
        records_.reserve(records);
    } catch (const std::exception &) { // bad_alloc, or length_error for an absurd count
        had = false;
    }
    try {
        if (TextRoom() < textBytes)
            NewTextBlock(textBytes);
    } catch (const std::bad_alloc &) {
        had = false;
    }
    return had;
}

void TQuestionList::Append(const TQuestionObject &record)
{
    TQuestionObject copy = record;
    copy.Question = CopyText(record.Question);
    copy.ImageName = CopyText(record.ImageName);
    for (std::string_view &answer : copy.Answers)
        answer = CopyText(answer);
    records_.push_back(copy);
}

std::string_view TQuestionList::CopyText(std::string_view text)
{
    if (text.empty())
        return {};
    if (TextRoom() < text.size()) {
        const std::size_t last = textBlocks_.empty() ? 0 : textBlocks_.back().size;
        NewTextBlock(std::max(text.size(), std::clamp(2 * last, FirstCopyBlock, LargestCopyBlock)));
    }
    char *copy = textBlocks_.back().data.get() + textUsed_;
    MarkUsed(copy, text.size());
    std::memcpy(copy, text.data(), text.size());
    textUsed_ += text.size();
    return {copy, text.size()};
}

void TQuestionList::NewTextBlock(std::size_t bytes)
{
    TextBlock block{std::make_unique_for_overwrite<char[]>(bytes), bytes};
    AdviseHugePages(block.data.get(), bytes);
    MarkUnused(block.data.get(), bytes);
    if (!textBlocks_.empty() && textUsed_ == 0)
        textBlocks_.back() = std::move(block);
    else
        textBlocks_.push_back(std::move(block));
    textUsed_ = 0;
}
