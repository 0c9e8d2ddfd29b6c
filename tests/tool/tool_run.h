#pragma once

// Runs the built vantor-bank as its users do: a process of its own with its
// standard streams on files, in a working folder of the test's choosing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

extern char **environ;

struct ToolRun
{
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

inline std::string ReadAll(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// How standard output is opened, as the shell's redirections open it.
enum class OutputOpening
{
    Truncated, // > FILE
    Appended,  // >> FILE
    InPlace,   // 1<> FILE: read and write, from the start, nothing cut
};

struct ToolStreams
{
    std::string in = "/dev/null";
    std::string out;       // captured into ToolRun::out when empty
    std::string capturedOut;
    std::string capturedErr;
    OutputOpening opening = OutputOpening::Truncated;
};

inline int OpenFlags(OutputOpening opening)
{
    switch (opening) {
    case OutputOpening::Appended:
        return O_WRONLY | O_CREAT | O_APPEND;
    case OutputOpening::InPlace:
        return O_RDWR | O_CREAT;
    case OutputOpening::Truncated:
        break;
    }
    return O_WRONLY | O_CREAT | O_TRUNC;
}

inline ToolRun RunTool(const std::vector<std::string> &arguments, const std::string &folder,
                       const ToolStreams &streams)
{
    const bool captureOut = streams.out.empty();
    const std::string outPath = captureOut ? streams.capturedOut : streams.out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, streams.in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), OpenFlags(streams.opening), 0600);
    posix_spawn_file_actions_addopen(&actions, 2, streams.capturedErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<std::string> words{VANTOR_BANK_TOOL};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    ToolRun run;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, VANTOR_BANK_TOOL, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << VANTOR_BANK_TOOL;
        return run;
    }
    int wait = 0;
    ::waitpid(child, &wait, 0);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
    if (captureOut)
        run.out = ReadAll(outPath);
    run.err = ReadAll(streams.capturedErr);
    return run;
}
