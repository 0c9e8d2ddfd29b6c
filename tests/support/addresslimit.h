#pragma once

// Memory running out, for real: the process's address space limited as
// "ulimit -v" limits it, a little above what it uses, so that a large
// allocation fails while the rest of the process goes on. Processes
// started meanwhile inherit the limit.

#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

// A figure of /proc/self/status in KiB: "VmSize" (address space), "VmRSS"
// (resident memory), "VmHWM" (its high-water mark).
inline std::uint64_t ProcessStatusKiB(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stoull(line.substr(field.size() + 1));
    }
    return 0;
}

// Leaves the process spare bytes of address space over what it uses (or
// over floor, where that is more), until it goes.
class AddressLimit
{
public:
    explicit AddressLimit(std::uint64_t spare, std::uint64_t floor = 0)
    {
        ::getrlimit(RLIMIT_AS, &saved_);
        rlimit little = saved_;
        const std::uint64_t inUse = ProcessStatusKiB("VmSize") * 1024;
        little.rlim_cur = (inUse > floor ? inUse : floor) + spare;
        set_ = ::setrlimit(RLIMIT_AS, &little) == 0;
    }
    ~AddressLimit() { ::setrlimit(RLIMIT_AS, &saved_); }
    AddressLimit(const AddressLimit &) = delete;
    AddressLimit &operator=(const AddressLimit &) = delete;

    bool Set() const { return set_; }

private:
    rlimit saved_{};
    bool set_ = false;
};
