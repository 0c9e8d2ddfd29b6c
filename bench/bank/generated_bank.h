#pragma once

// A generated bank file of about the requested size in a temporary folder
// laid out like the program's data folder, removed when the object goes.

#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

// How long the generated questions are, in words: shorter questions make
// more records of the same number of bytes.
struct BankShape
{
    int fewestWords = 6;
    int moreWords = 13; // up to this many more than the fewest
    // A UTF-8 bank: the mark in front, and a quarter of the words in other
    // scripts (two or three bytes a letter).
    bool utf8 = false;
    // Of a UTF-8 bank: written without the mark, as Linux editors save it.
    bool unmarked = false;
};

class GeneratedBank
{
public:
    GeneratedBank(std::size_t bytes, BankShape shape)
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "vantor-bench-bank-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        root_ = pattern;
        fs::create_directories(root_ / "data/orvel/system");
        fs::create_directories(root_ / "data/orvel/images");
        path_ = (root_ / "data/orvel/system/questions.dat").string();
        Write(bytes, shape);
    }
    ~GeneratedBank() { std::filesystem::remove_all(root_); }
    GeneratedBank(const GeneratedBank &) = delete;
    GeneratedBank &operator=(const GeneratedBank &) = delete;

    // The folder that holds data/orvel, with a trailing "/".
    std::string Root() const { return root_.string() + "/"; }
    const std::string &Path() const { return path_; }
    std::size_t Bytes() const { return bytes_; }
    std::size_t Lines() const { return lines_; }

private:
    // Lines shaped like hand-written ones: a level, sometimes a picture, a
    // question of varying length, two to five answers, some degree signs.
    // Written a line at a time, so the writer stays small.
    void Write(std::size_t target, BankShape shape)
    {
        static constexpr std::string_view Words[] = {
            "which", "of", "these", "is", "the", "largest", "river", "planet", "number", "colour",
            "capital", "city", "in", "Europe", "measured", "at", "sea", "level", "first", "famous"};
        static constexpr std::string_view OtherScripts[] = {
            "\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xC5\xBC\xC3\xB3\xC5\x82w", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1",
            "\xD1\x80\xD0\xB5\xD0\xBA\xD0\xB0", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xE4\xB8\xAD\xE6\x96\x87"};
        std::mt19937 random(20071006);
        const auto word = [&]() -> std::string_view {
            if (shape.utf8 && random() % 4 == 0)
                return OtherScripts[random() % std::size(OtherScripts)];
            return Words[random() % std::size(Words)];
        };
        std::ofstream file(path_, std::ios::binary);
        if (shape.utf8 && !shape.unmarked) {
            file << "\xEF\xBB\xBF";
            bytes_ += 3;
        }
        std::string line;
        while (bytes_ < target) {
            line.clear();
            line += random() % 3 == 0 ? "2~" : "1~";
            if (random() % 10 == 0)
                line += "picture" + std::to_string(random() % 500) + "^";
            const int words = shape.fewestWords + static_cast<int>(random() % (shape.moreWords + 1));
            for (int w = 0; w < words; ++w) {
                line += word();
                line += ' ';
            }
            line += std::to_string(lines_) + "?$";
            const int answers = 2 + static_cast<int>(random() % 4);
            for (int a = 0; a < answers; ++a) {
                line += word();
                line += random() % 8 == 0 ? " 20?d?C*" : " answer*";
            }
            line += answers < 5 ? "*\r\n" : "\r\n";
            file << line;
            bytes_ += line.size();
            ++lines_;
        }
        file.close();
        if (!file)
            throw std::runtime_error("cannot write " + path_);
    }

    std::filesystem::path root_;
    std::string path_;
    std::size_t bytes_ = 0;
    std::size_t lines_ = 0;
};
