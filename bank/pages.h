#pragma once

#include <cstddef>
#include <utility>

#include <sys/mman.h>

// A block of memory mapped straight from the system: freeing it returns it
// whole, and a large one may be backed by huge pages, which takes one page
// fault per 2 MiB instead of one per 4 KiB. The pages are zero until
// written and cost nothing until first touched.
class PageBlock
{
public:
    PageBlock() = default;
    // Throws std::bad_alloc when the system refuses.
    explicit PageBlock(std::size_t bytes);
    PageBlock(PageBlock &&other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
    {
    }
    PageBlock &operator=(PageBlock &&other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    ~PageBlock()
    {
        if (data_)
            ::munmap(data_, size_);
    }

    char *data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    char *data_ = nullptr;
    std::size_t size_ = 0;
};
