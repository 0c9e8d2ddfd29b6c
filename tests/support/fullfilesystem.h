#pragma once

// A small file system with no room left, mounted over a folder for one
// test: the real "disk full" that /dev/full stood in for before the report
// stopped writing through links. Mounting needs root, which the tests run
// as; the test process first moves into a mount namespace of its own where
// it can, so that the mount is seen by no one else and goes with it. Where
// mounting is refused, Mounted() is false and the test says so and skips.

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class FullFileSystem
{
public:
    explicit FullFileSystem(const std::filesystem::path &folder) : folder_(folder)
    {
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        (void)ownNamespace;
        std::filesystem::create_directories(folder_);
        if (::mount("vantor-full", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
            reason_ = std::strerror(errno);
            return;
        }
        mounted_ = true;
        Fill();
    }
    ~FullFileSystem()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    bool Mounted() const { return mounted_; }
    // Why it could not be mounted.
    const std::string &Reason() const { return reason_; }
    // Frees the room the filler took, as a user clearing the disk would.
    void MakeRoom() const { std::filesystem::remove(folder_ / Filler); }

private:
    static constexpr const char *Filler = ".filler";

    void Fill() const
    {
        std::ofstream filler(folder_ / Filler, std::ios::binary);
        const std::vector<char> block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }

    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string reason_;
};
