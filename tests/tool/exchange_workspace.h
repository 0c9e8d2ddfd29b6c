#pragma once

// What the import and export tests share: a data folder like the program's
// with the built tool run in it, and a small Aiken quiz with the bank it
// becomes.

#include "jpegwriter.h"
#include "tool_run.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A data folder like the program's: bank/system/ for banks, bank/images/
// for pictures; the tool runs in bank/system/.
class Workspace
{
public:
    Workspace()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantor-bank-exchange-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(System());
        std::filesystem::create_directories(root_ / "bank" / "images");
        std::filesystem::create_directories(root_ / "captured");
    }
    ~Workspace() { std::filesystem::remove_all(root_); }

    std::filesystem::path System() const { return root_ / "bank" / "system"; }
    std::string File(const std::string &name, std::string_view bytes) const
    {
        const std::filesystem::path path = System() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string Read(const std::string &name) const { return ReadAll(System() / name); }
    // A real JPEG picture, as check reads its size.
    void Picture(const std::string &name) const
    {
        WriteJpeg((root_ / "bank" / "images" / (name + ".jpg")).string(), {.Width = 40, .Height = 30},
                  SolidColour(20, 120, 200));
    }
    std::set<std::string> SystemFiles() const
    {
        std::set<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(System()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Standard input from stdinPath (/dev/null unless given), standard
    // output to stdoutPath (captured unless given), opened as asked.
    ToolRun Tool(const std::vector<std::string> &arguments, const std::string &stdinPath = "/dev/null",
                 const std::string &stdoutPath = "", OutputOpening opening = OutputOpening::Truncated) const
    {
        return RunTool(arguments, System().string(),
                       {stdinPath, stdoutPath, (root_ / "captured" / "stdout").string(),
                        (root_ / "captured" / "stderr").string(), opening});
    }

private:
    std::filesystem::path root_;
};

inline constexpr std::string_view AikenQuiz = "Which planet is largest?\nA. Mars\nB. Jupiter\nC. Venus\nANSWER: B\n\n"
                                              "Water boils at sea level at\nA. 90 \xC2\xB0" "C\nB. 100 \xC2\xB0" "C\nANSWER: B\n";
inline constexpr std::string_view AikenBank = "1~Which planet is largest?$Jupiter*Mars*Venus**\r\n"
                                              "1~Water boils at sea level at$100 \xB0" "C*90 \xB0" "C**\r\n";
