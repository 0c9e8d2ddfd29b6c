#pragma once

// What the bank tests share: records parsed from bytes with what the parser
// tells of each, and a scratch folder for bank files.

#include "bank/bank.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using Answers = std::array<std::string, 5>;

struct Loaded
{
    TQuestionList records;
    std::vector<BankRecordInfo> infos;

    BankRecordSink Sink()
    {
        return [this](TQuestionObject &&record, const BankRecordInfo &info) {
            records.push_back(std::move(record));
            infos.push_back(info);
        };
    }
    std::vector<std::string> Questions() const
    {
        std::vector<std::string> questions;
        for (const auto &record : records)
            questions.emplace_back(record.Question);
        return questions;
    }
    std::vector<int> Lines() const
    {
        std::vector<int> lines;
        for (const auto &info : infos)
            lines.push_back(info.Line);
        return lines;
    }
};

// The encoding the loader gives a whole bank.
inline TextEncoding EncodingOf(std::string_view bytes)
{
    BankEncodingProbe probe;
    probe.Feed(bytes);
    return probe.Encoding();
}

inline Loaded Parse(std::string_view bytes)
{
    Loaded loaded;
    ParseBank(bytes, loaded.Sink());
    return loaded;
}

// A scratch folder of its own for each test, removed afterwards.
class TempFolder
{
public:
    TempFolder()
    {
        // mkdtemp writes the chosen name over the X's, so it needs a buffer it may change.
        std::string pattern = (std::filesystem::temp_directory_path() / "vantor-bank-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string &name, std::string_view bytes) const
    {
        const std::string path = (path_ / name).string();
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Path(const std::string &name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
