#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "bank/pages.h"

// One question of the bank. Texts are single-byte Windows-1252 strings,
// exactly as read from the file (the loader adds only the degree sign 0xB0).
// They view memory owned by the TQuestionList that holds the record.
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

// The question bank: owns its records and the bytes of their texts. A bank
// of a hundred megabytes holds over a million records, so both live in a
// few large blocks rather than in a string apiece: a record is 128 bytes
// and its texts share one region with no per-text overhead. Records are
// never moved once added, so references to them stay valid for the list's
// life; a record's position is its bank index.
class TQuestionList
{
public:
    class const_iterator;
    using value_type = TQuestionObject;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const TQuestionObject &;
    using const_reference = const TQuestionObject &;
    using iterator = const_iterator;

    TQuestionList() = default;
    // Copies the records and their texts.
    TQuestionList(std::initializer_list<TQuestionObject> records);
    TQuestionList(TQuestionList &&other) noexcept { Swap(other); }
    TQuestionList &operator=(TQuestionList &&other) noexcept
    {
        TQuestionList(std::move(other)).Swap(*this);
        return *this;
    }
    TQuestionList(const TQuestionList &) = delete;
    TQuestionList &operator=(const TQuestionList &) = delete;
    ~TQuestionList() = default;

    size_type size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const TQuestionObject &operator[](size_type index) const
    {
        const size_type shifted = index + FirstSegmentRecords;
        const auto segment = static_cast<std::size_t>(std::bit_width(shifted)) - 1 - FirstSegmentShift;
        const size_type offset = shifted - (FirstSegmentRecords << segment);
        return Records(segment)[offset];
    }
    const TQuestionObject &front() const { return (*this)[0]; }
    const TQuestionObject &back() const { return (*this)[size_ - 1]; }
    const_iterator begin() const;
    const_iterator end() const;

    // Adds a record at the end; its texts are copied into the list's own
    // memory, so the record passed in may view anything.
    void Append(const TQuestionObject &record);
    // Makes room for this many bytes of texts in one block, ahead of
    // appending records whose texts are known to take no more.
    void ReserveText(std::size_t bytes)
    {
        if (static_cast<std::size_t>(textEnd_ - freeText_) < bytes)
            NewTextBlock(bytes);
    }
    // Releases every record and text.
    void clear() { *this = TQuestionList(); }

private:
    // Segment s holds FirstSegmentRecords << s records: the room doubles as
    // the list grows but nothing already there moves.
    static constexpr std::size_t FirstSegmentShift = 8;
    static constexpr std::size_t FirstSegmentRecords = std::size_t{1} << FirstSegmentShift;

    const TQuestionObject *Records(std::size_t segment) const
    {
        return reinterpret_cast<const TQuestionObject *>(segments_[segment].data());
    }
    std::string_view CopyText(std::string_view text);
    // Starts a text block of at least `bytes`. A block that no text was
    // copied into yet is freed.
    void NewTextBlock(std::size_t bytes);

    void Swap(TQuestionList &other) noexcept
    {
        std::swap(segments_, other.segments_);
        std::swap(size_, other.size_);
        std::swap(textBlocks_, other.textBlocks_);
        std::swap(freeText_, other.freeText_);
        std::swap(textEnd_, other.textEnd_);
    }

    std::vector<PageBlock> segments_;
    size_type size_ = 0;
    std::vector<PageBlock> textBlocks_;
    char *freeText_ = nullptr;
    char *textEnd_ = nullptr;
};

static_assert(std::is_trivially_copyable_v<TQuestionObject> && std::is_trivially_destructible_v<TQuestionObject>,
              "records are kept in raw pages and never destroyed one by one");

class TQuestionList::const_iterator
{
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = TQuestionObject;
    using difference_type = std::ptrdiff_t;
    using pointer = const TQuestionObject *;
    using reference = const TQuestionObject &;

    const_iterator() = default;
    const_iterator(const TQuestionList *list, std::size_t index) : list_(list), index_(index) {}

    reference operator*() const { return (*list_)[index_]; }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }

    const_iterator &operator++() { ++index_; return *this; }
    const_iterator operator++(int) { auto old = *this; ++index_; return old; }
    const_iterator &operator--() { --index_; return *this; }
    const_iterator operator--(int) { auto old = *this; --index_; return old; }
    const_iterator &operator+=(difference_type n) { index_ += static_cast<std::size_t>(n); return *this; }
    const_iterator &operator-=(difference_type n) { index_ -= static_cast<std::size_t>(n); return *this; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator &a, const const_iterator &b)
    {
        return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.index_ == b.index_; }
    friend auto operator<=>(const const_iterator &a, const const_iterator &b) { return a.index_ <=> b.index_; }

private:
    const TQuestionList *list_ = nullptr;
    std::size_t index_ = 0;
};

static_assert(std::random_access_iterator<TQuestionList::const_iterator>);

inline TQuestionList::const_iterator TQuestionList::begin() const { return {this, 0}; }
inline TQuestionList::const_iterator TQuestionList::end() const { return {this, size_}; }
