#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "base/encoding.h"

// One question of the bank. Texts are bytes in the bank's encoding (see
// TQuestionList::Encoding), exactly as read from the file: the loader adds
// only the degree sign. They view memory owned by the TQuestionList that
// holds the record.
struct TQuestionObject
{
    std::string_view Question;
    std::string_view ImageName;
    std::int32_t Level = 0;
    // The file's answers in order; Answers[0] is the correct one.
    std::array<std::string_view, 5> Answers;
    // Answers[0 .. AnswerCount-1] are in use; 0..5.
    std::int32_t AnswerCount = 5;
};

// Memory for the bank's large arrays. A block of some megabytes asks the
// system for huge pages, which take one page fault per 2 MiB instead of one
// per 4 KiB: first touches of memory were most of what loading a large bank
// cost. Otherwise the ordinary heap, so that tools that watch it (address
// sanitizers, leak checkers) see every block.
void AdviseHugePages(void *block, std::size_t bytes) noexcept;

template <typename T>
struct LargeBlockAllocator
{
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U> &) noexcept
    {
    }

    T *allocate(std::size_t count)
    {
        T *block = std::allocator<T>().allocate(count);
        AdviseHugePages(block, count * sizeof(T));
        return block;
    }
    void deallocate(T *block, std::size_t count) noexcept { std::allocator<T>().deallocate(block, count); }

    friend bool operator==(const LargeBlockAllocator &, const LargeBlockAllocator &) { return true; }
};

// The question bank: owns its records and the bytes of their texts. A bank
// of a hundred megabytes holds over a million records, so the texts are not
// a string apiece but copies side by side in a few large blocks, with no
// per-text overhead; a record is 128 bytes. Texts never move once copied,
// so the records' views stay valid for the list's life, however it grows;
// a record's position is its bank index.
class TQuestionList
{
    using Records = std::vector<TQuestionObject, LargeBlockAllocator<TQuestionObject>>;

public:
    using value_type = TQuestionObject;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const TQuestionObject &;
    using const_reference = const TQuestionObject &;
    using const_iterator = Records::const_iterator;
    using iterator = const_iterator;

    TQuestionList() = default;
    // Copies the records and their texts.
    TQuestionList(std::initializer_list<TQuestionObject> records);
    TQuestionList(TQuestionList &&other) noexcept;
    TQuestionList &operator=(TQuestionList &&other) noexcept;
    TQuestionList(const TQuestionList &) = delete;
    TQuestionList &operator=(const TQuestionList &) = delete;
    ~TQuestionList() = default;

    size_type size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const TQuestionObject &operator[](size_type index) const { return records_[index]; }
    const TQuestionObject &front() const { return records_.front(); }
    const TQuestionObject &back() const { return records_.back(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }

    // Adds a record at the end; its texts are copied into the list's own
    // memory, so the record passed in may view anything.
    void Append(const TQuestionObject &record);
    // A hint ahead of appending: room for this many records, and for this
    // many bytes of texts in one block. Untouched room costs address space
    // only. Where the system refuses that much (a limit on the process's
    // address space), the list keeps what it has and grows as records come,
    // in smaller blocks; returns whether all the room was had.
    bool Reserve(size_type records, std::size_t textBytes) noexcept;
    // Releases every record and text.
    void clear() { *this = TQuestionList(); }

    // The encoding of every text in the list, the bank file's: Windows-1252
    // unless set. Convert a text for the screen or a message with
    // BankTextToUtf8(text, Encoding()).
    TextEncoding Encoding() const { return encoding_; }
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }

private:
    struct TextBlock
    {
        std::unique_ptr<char[]> data;
        std::size_t size = 0;
    };

    std::string_view CopyText(std::string_view text);
    std::size_t TextRoom() const { return textBlocks_.empty() ? 0 : textBlocks_.back().size - textUsed_; }
    // Starts a text block of at least `bytes`; a block that no text was
    // copied into yet is freed. Throws std::bad_alloc.
    void NewTextBlock(std::size_t bytes);

    Records records_;
    std::vector<TextBlock> textBlocks_;
    std::size_t textUsed_ = 0; // bytes used in the last block
    TextEncoding encoding_ = TextEncoding::Windows1252;
};
