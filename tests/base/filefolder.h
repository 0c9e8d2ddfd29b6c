/*
 * Gives a test a real, empty folder and small helpers to fill and inspect it; googletest builds a
 * new fixture object for each test, so no files pass from one to the next.
 */
#pragma once

// What the file tests of base share: a fresh folder of real files, removed
// afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

class FileFolder : public ::testing::Test
{
protected:
    FileFolder()
    {
        // mkdtemp writes the final name over the six X's, so it needs this writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "vantor-files-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    ~FileFolder() override { std::filesystem::remove_all(folder_); }

    std::string Path(const std::string &name) const { return (folder_ / name).string(); }
    void Make(const std::string &name, std::string_view bytes) const
    {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string, just like an empty one.
    std::string Read(const std::string &name) const
    {
        std::ifstream file(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::filesystem::path folder_;
};
